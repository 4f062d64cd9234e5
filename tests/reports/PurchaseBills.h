#pragma once
// Purchase bills saved through the purchase voucher for the purchase registers' tests, on top of
// the season company (their dates lie outside every window of its additions).

#include "platform/ui/TestScript.h"
#include "purchases/frmPurchaseVoucher.h"
#include "tests/support/SeasonFixture.h"

#include <QDate>

namespace purchasebills {

// JC-3 of 02-08-2024: three lines of 6 Ton in all, freight excluded at 100 a Ton (600), a
// discount of 500; gross 10000 + 15000 + 5500 = 30500, bill 30500 + 600 - 500 = 30600; next
// order on 10-08-2024, long past.
inline void saveThreeLineBill()
{
    using namespace testsupport;
    ui::TestScript script;
    auto* form = SeasonFixture::openAt<frmPurchaseVoucher>(QDate(2024, 8, 2), 1100, 650);
    typeInto(form->strBillNo, QStringLiteral("JC-3"));
    typeInto(form->strSupplierName, QStringLiteral("Jain Coal Co"));
    typeInto(form->datNxtOrderDate, QStringLiteral("10-08-2024"));
    putRows(form->fGrid_DSFOE,
        { { "1", "Coal", "2", "Ton", "5000", "10000.00" }, { "2", "Coal", "3", "Ton", "5000", "15000.00" },
            { "3", "Coal", "1", "Ton", "5500", "5500.00" } });
    form->GI_Change();
    SeasonFixture::choose(form->strFreightType, QStringLiteral("Excluded"));
    SeasonFixture::choose(form->strFreightCalcBase, QStringLiteral("Quantity"));
    form->numFreightRate->setText(QStringLiteral("100"));
    form->CalculateFreight();
    form->numDiscount->setText(QStringLiteral("500"));
    SeasonFixture::choose(form->strTaxType, QStringLiteral("NA"));
    form->CalculateBillAmounts();
    form->strUnloadLocation->setText(QStringLiteral("Coal Yard"));
    SeasonFixture::saveAndClose(form, form->cmdSave, script, "purchase bill");
}

}
