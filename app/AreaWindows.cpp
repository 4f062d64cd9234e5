#include "app/AreaWindows.h"

#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/YearWindows.h"
#include "core/CompanyHeading.h"
#include "masters/MastersWindows.h"
#include "production/ProductionWindows.h"
#include "reports/ReportsWindows.h"

void RegisterAreaWindows()
{
    SetCompanyHeadingSource([] {
        return CompanyHeading { CurrentCompany.strCompName, CurrentCompany.strAddress, CurrentCompany.strDistrict };
    });
    registerYearWindows();
    const auto registerWindow = [](const QString& command, ui::FormRegistry::Factory factory) {
        CommandRegistry::registerWindow(command, std::move(factory));
    };
    registerMastersWindows(registerWindow);
    registerProductionWindows(registerWindow);
    registerReportsWindows(registerWindow);
}
