/*
 * Gathers the window tables of the separate areas into one list and registers them with the
 * command registry. It also hands core two callbacks, one that supplies the company heading and
 * one that shows a form opened from a report.
 */
#include "app/AreaWindows.h"

#include "accounts/AccountsWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/SettingsWindows.h"
#include "app/YearWindows.h"
#include "core/CompanyHeading.h"
#include "core/ReportView.h"
#include "core/frmCalculator.h"
#include "masters/MastersWindows.h"
#include "production/ProductionWindows.h"
#include "purchases/PurchasesWindows.h"
#include "reports/ReportsWindows.h"
#include "sales/SalesWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The areas' tables; the main window's own (the financial year) registers with its host.
QList<WindowRow> areaTables()
{
    QList<WindowRow> rows;
    for (const QList<WindowRow>* table : { &settingsWindows(), &mastersWindows(), &productionWindows(),
             &reportsWindows(), &accountsWindows(), &salesWindows(), &purchasesWindows() })
        rows.append(*table);
    // The program's own tools.
    rows.append(WindowRow::form<frmCalculator>("mnuCalculator"));
    return rows;
}

}

QList<WindowRow> AreaWindowRows() { return yearWindows() + areaTables(); }

void RegisterAreaWindows()
{
    // The fields are read when the heading is asked for, not here, so a company opened later is
    // the one shown.
    SetCompanyHeadingSource([] {
        return CompanyHeading { CurrentCompany.strCompName, CurrentCompany.strAddress, CurrentCompany.strDistrict,
            CurrentCompany.strPhoneOff, CurrentCompany.strPhoneResi, CurrentCompany.strVAT };
    });
    registerYearWindows();
    // A window a report opens by drill-down goes into the main window's work area.
    ReportView::setFormShower([](QWidget* form) {
        // Hosting comes first because the parent looked up below decides how the form is brought
        // forward: through its MDI subwindow, or as a window of its own.
        CommandRegistry::instance().host(form);
        form->show();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
            CommandRegistry::bringIntoView(sub);
            return;
        }
        form->raise();
        form->activateWindow();
    });
    // The year's rows are left out here, since registerYearWindows has already dealt with them.
    const QList<WindowRow> rows = areaTables();
    WindowRow::registerForms(rows);
    for (const WindowRow& row : rows)
        CommandRegistry::registerRow(row);
}
