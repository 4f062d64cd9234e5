/*
 * Builds the table that ties menu commands to report views. A row pairs a command with either a
 * `config` function or a view class, depending on whether the view is described by its settings
 * alone or has code of its own. The table is built once, on the first call, and later calls hand
 * back the same list. Views that drill into one another do so by class name, as the carrier
 * averages do with `frmViewRegisterofCarriers`, and the targets they name have rows here too.
 */
#include "reports/ReportsWindows.h"

#include "core/ReportView.h"
#include "reports/AgentSummaries.h"
#include "reports/DailyReports.h"
#include "reports/frmViewAgentWiseLabourList.h"
#include "reports/frmViewLbrOnPendingStock.h"
#include "reports/RawStockViews.h"
#include "reports/frmViewCarrierWiseAverageDhuhai.h"
#include "reports/frmViewDateWiseDhuhaiRegister.h"
#include "reports/frmViewDateWiseDhuhaiRegister2.h"
#include "reports/frmViewDateWiseKachiBharaiSummary.h"
#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherRegister.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewPatherWiseLedger.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofCarriers.h"
#include "reports/frmViewRegisterofPathers.h"

// The reference stays good until the program ends, because the list is a static local; callers can
// hold it without copying.
const QList<WindowRow>& reportsWindows()
{
    // `configuredView` receives only the address of a `config` function, so it cannot know of any
    // overrides. A class that overrides `LoadRows` or similar needs `view<T>`:
    // `frmViewLbrOnPendingStock` entered by its `config` would show its rows without the note on
    // unrated pathers that its own `LoadRows` writes.
    static const QList<WindowRow> rows = {
        WindowRow::configuredView("mnuDtWiseReportingOfPathai", &frmViewDtWiseRepOfPathai::config),
        WindowRow::configuredView("mnuPatherWiseAvgPathai", &frmViewPatherWiseAveragePathai::config),
        WindowRow::configuredView("mnuRegisterOfPathers", &frmViewRegisterofPathers::config),
        WindowRow::configuredView("mnuRegisterOfPathersActualPathai", &frmViewRegisterOfPather2::config),
        WindowRow::configuredView("mnuAgentWiseLabourList", &frmViewAgentWiseLabourList::config),
        WindowRow::view<frmViewLbrOnPendingStock>("mnuLabourOnPendingStock"),
        WindowRow::view<frmViewPatherRegister>("mnuPatherRegister"),
        WindowRow::configuredView("mnuPatherLedger", &frmViewPatherWiseLedger::config),
        WindowRow::view<frmViewPatherWiseDailyReport1>("mnuPatherWiseDailyReport"),
        // No menu item opens the earlier daily report; the custom menu can.
        WindowRow::view<frmViewPatherWiseDailyReport>(""),
        // Hidden menu items: only the custom menu runs them.
        WindowRow::configuredView("mnuRegisterOfAgent", &frmViewPatherAgentWisePatherSummary::config),
        WindowRow::configuredView("mnuRegisterOfAgentActualPathai", &frmViewPatherAgentWiseActualSummary::config),
        WindowRow::configuredView("mnuLocWiseRawStkSmry", &frmViewLocWiseStkSmry::config),
        WindowRow::view<frmViewLocWiseRawStockLedger>("mnuLocWiseRawStkLedger"),
        WindowRow::configuredView("mnuRawStroageLocationWiseStkSmry", &frmViewRawStorageWiseStkSmry::config),
        WindowRow::view<frmViewRawStrLocWiseStkLedger>("mnRawStorageLocationWiseStkLedger"),
        WindowRow::view<frmViewPthWiseRawStockLedger>("mnuPatherWiseRawStkLdgr"),
        WindowRow::view<frmViewPatherWiseRawStockSummary>("mnuPatherWiseRawStockSmry"),
        // No menu item opens the older summary: it is reached by name (the custom menu).
        WindowRow::view<frmViewPatherWiseRawStockSummary_Old>(""),
        WindowRow::configuredView("mnuCarrierWiseAverageDhuhai", &frmViewCarrierWiseAverageDhuhai::config),
        WindowRow::configuredView("mnuRegisterOfKachiDhuhai", &frmViewRegisterofCarriers::config),
        WindowRow::configuredView("mnuDateWiseKachiBharaiSummary", &frmViewDateWiseKachiBharaiSummary::config),
        WindowRow::configuredView("mnuDtWiseDhuhaiRegister", &frmViewDateWiseDhuhaiRegister2::config),
        WindowRow::configuredView("", &frmViewDateWiseDhuhaiRegister::config),
    };
    // The first call runs the initialiser above, and C++ guarantees that it runs once even if two
    // threads arrive together.
    return rows;
}
