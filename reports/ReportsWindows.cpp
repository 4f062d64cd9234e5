#include "reports/ReportsWindows.h"

#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofPathers.h"

void registerReportsWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory factory)>& registerWindow)
{
    ui::FormRegistry::registerForm<frmViewDtWiseRepOfPathai>();
    ui::FormRegistry::registerForm<frmViewPatherWiseAveragePathai>();
    ui::FormRegistry::registerForm<frmViewRegisterofPathers>();
    ui::FormRegistry::registerForm<frmViewRegisterOfPather2>();
    if (!registerWindow)
        return;
    registerWindow(QStringLiteral("mnuDtWiseReportingOfPathai"),
        [] { return ui::FormRegistry::instance<frmViewDtWiseRepOfPathai>(); });
    registerWindow(QStringLiteral("mnuPatherWiseAvgPathai"),
        [] { return ui::FormRegistry::instance<frmViewPatherWiseAveragePathai>(); });
    registerWindow(QStringLiteral("mnuRegisterOfPathers"),
        [] { return ui::FormRegistry::instance<frmViewRegisterofPathers>(); });
    registerWindow(QStringLiteral("mnuRegisterOfPathersActualPathai"),
        [] { return ui::FormRegistry::instance<frmViewRegisterOfPather2>(); });
}
