#include "app/AreaWindows.h"

#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/SettingsWindows.h"
#include "app/YearWindows.h"
#include "core/CompanyHeading.h"
#include "core/ReportView.h"
#include "masters/MastersWindows.h"
#include "production/ProductionWindows.h"
#include "reports/ReportsWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void RegisterAreaWindows()
{
    SetCompanyHeadingSource([] {
        return CompanyHeading { CurrentCompany.strCompName, CurrentCompany.strAddress, CurrentCompany.strDistrict };
    });
    registerYearWindows();
    // A window a report opens by drill-down goes into the main window's work area.
    ReportView::setFormShower([](QWidget* form) {
        CommandRegistry::instance().host(form);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
            sub->show();
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        }
        form->show();
        form->raise();
        form->activateWindow();
    });
    const auto registerWindow = [](const QString& command, ui::FormRegistry::Factory factory) {
        CommandRegistry::registerWindow(command, std::move(factory));
    };
    registerMastersWindows(registerWindow);
    registerProductionWindows(registerWindow);
    registerReportsWindows(registerWindow);
    registerSettingsWindows(registerWindow);
}
