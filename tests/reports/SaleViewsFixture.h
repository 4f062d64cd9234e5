#pragma once
// The sale and account views open by name as the start-up registers them; the vouchers they
// lead to are stand-ins that record the key they were shown at.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "core/WindowTable.h"
#include "sales/SalesWindows.h"

inline void registerSaleViews()
{
    QList<WindowRow> views;
    for (const WindowRow& row : salesWindows() + accountsWindows())
        if (row.formName.startsWith(QLatin1String("frmView")))
            views << row;
    WindowRow::registerForms(views);
    for (const char* name : { "frmSaleVoucher", "frmReceiptVoucher", "frmCashReturn" }) {
        const QString form = QLatin1String(name);
        ui::FormRegistry::registerForm(form, [form]() -> QWidget* {
            if (QWidget* w = ui::FormRegistry::find(form))
                return w;
            auto* w = new VoucherFormStub(form);
            ui::FormRegistry::add(w, form);
            return w;
        });
    }
}
