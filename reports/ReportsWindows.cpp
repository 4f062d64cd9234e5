#include "reports/ReportsWindows.h"

#include "core/ReportView.h"
#include "reports/RawStockViews.h"
#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofPathers.h"

const QList<WindowRow>& reportsWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::configuredView("mnuDtWiseReportingOfPathai", &frmViewDtWiseRepOfPathai::config),
        WindowRow::configuredView("mnuPatherWiseAvgPathai", &frmViewPatherWiseAveragePathai::config),
        WindowRow::configuredView("mnuRegisterOfPathers", &frmViewRegisterofPathers::config),
        WindowRow::configuredView("mnuRegisterOfPathersActualPathai", &frmViewRegisterOfPather2::config),
        WindowRow::configuredView("mnuLocWiseRawStkSmry", &frmViewLocWiseStkSmry::config),
        WindowRow::view<frmViewLocWiseRawStockLedger>("mnuLocWiseRawStkLedger"),
        WindowRow::configuredView("mnuRawStroageLocationWiseStkSmry", &frmViewRawStorageWiseStkSmry::config),
        WindowRow::view<frmViewRawStrLocWiseStkLedger>("mnRawStorageLocationWiseStkLedger"),
        WindowRow::view<frmViewPthWiseRawStockLedger>("mnuPatherWiseRawStkLdgr"),
        WindowRow::view<frmViewPatherWiseRawStockSummary>("mnuPatherWiseRawStockSmry"),
        // No menu item opens the older summary: it is reached by name (the custom menu).
        WindowRow::configuredView("", &frmViewPatherWiseRawStockSummary_Old::config),
    };
    return rows;
}
