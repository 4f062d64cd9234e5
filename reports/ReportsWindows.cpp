#include "reports/ReportsWindows.h"

#include "core/ReportView.h"
#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofPathers.h"

namespace {

// A view that only configures is one row: its menu command and its configuration, whose form
// name opens it by drill-down too. A view with its own class would give ReportView::instance<V>
// as its factory instead.
struct ReportWindow {
    const char* command;
    ReportViewConfig (*config)();
};

const ReportWindow kReportWindows[] = {
    { "mnuDtWiseReportingOfPathai", &frmViewDtWiseRepOfPathai::config },
    { "mnuPatherWiseAvgPathai", &frmViewPatherWiseAveragePathai::config },
    { "mnuRegisterOfPathers", &frmViewRegisterofPathers::config },
    { "mnuRegisterOfPathersActualPathai", &frmViewRegisterOfPather2::config },
};

}

void registerReportsWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory factory)>& registerWindow)
{
    for (const ReportWindow& w : kReportWindows) {
        const ui::FormRegistry::Factory factory = ReportView::factory(w.config);
        ui::FormRegistry::registerForm(w.config().formName, factory);
        if (registerWindow)
            registerWindow(QLatin1String(w.command), factory);
    }
}
