/*
 * Holds one fixed table of per-view settings and lays the matching row over a configuration the
 * caller has already filled. The table is built on first use; a name index, also built once,
 * points into it, and the overlay goes through that index. The form name and the defaults must
 * therefore be in the configuration before the overlay, since whatever a row leaves unset passes
 * through as it came. Nothing here changes after it is built, so the references and pointers
 * handed out stay good while the program runs.
 */
#include "core/ReportViewTable.h"

#include "core/ReportViewConfig.h"

#include <QHash>

namespace ReportViewTable {

namespace {

    using Box = ReportViewRow::AutoRefreshBox;
    using LetGo = ReportViewRow::CtrlLetGo;

    // The grid's two hints take turns / the find hint stands alone; the common report's closing rule
    // spans the printed columns.
    constexpr ReportViewRow alternating { .gridHintAlternates = true };
    // A stated false is not the same as leaving the hint out: it fills the optional, so applied()
    // overwrites a default of true, where {} would let that default stand.
    constexpr ReportViewRow findHintAlone { .gridHintAlternates = false };

}

// Returns a reference to the one static list rather than a list made per call, because rowOf()
// hands out pointers to the rows inside it.
const QList<Entry>& rows()
{
    // An entry of {} states nothing, yet still counts as a row: applied() then leaves the optional
    // settings alone but sets reloadWaitsForFilter to false. Designated initializers must follow
    // the order in which ReportViewRow declares its fields, so a new setting goes in at its
    // declared place or the entry does not compile.
    static const QList<Entry> table = {
        // Moulding and carrying registers, the pather and agent views.
        { "frmViewDtWiseRepOfPathai", {} },
        { "frmViewRegisterofPathers", {} },
        { "frmViewPatherWiseAveragePathai", {} },
        { "frmViewRegisterOfPather2", {} },
        { "frmViewCarrierWiseAverageDhuhai", {} },
        { "frmViewRegisterofCarriers", {} },
        { "frmViewDateWiseDhuhaiRegister", {} },
        { "frmViewDateWiseDhuhaiRegister2", alternating },
        { "frmViewDateWiseKachiBharaiSummary", alternating },
        { "frmViewAgentWiseLabourList", alternating },
        { "frmViewLbrOnPendingStock", alternating },
        { "frmViewPatherRegister", {} },
        { "frmViewPatherWiseLedger", {} },
        { "frmViewPatherAgentWisePatherSummary", alternating },
        { "frmViewPatherAgentWiseActualSummary", alternating },
        { "frmViewPatherWiseDailyReport1", {} },
        { "frmViewPatherWiseDailyReport", alternating },
        // Raw stock by location and by pather.
        { "frmViewLocWiseStkSmry", findHintAlone },
        { "frmViewLocWiseRawStockLedger", {} },
        { "frmViewRawStorageWiseStkSmry", {} },
        { "frmViewRawStrLocWiseStkLedger", {} },
        { "frmViewPthWiseRawStockLedger", {} },
        { "frmViewPatherWiseRawStockSummary", { .footerRuleToWidth = true } },
        { "frmViewPatherWiseRawStockSummary_Old", {} },
        // Production chain, kiln, unloading, gher and firing.
        { "frmViewDhuhaiBharaiDifference", {} },
        { "frmViewSSBtwnNikas1and2", { .autoRefreshBox = Box::AtOpening } },
        { "frmViewBirdsEyeView", { .autoRefreshBox = Box::AtOpening, .footerRuleToWidth = false } },
        { "frmViewBharaiRegister", {} },
        { "frmViewChakkarWiseBalInKiln", {} },
        { "frmViewChakkarWiseBharai", {} },
        { "frmViewChakkarWiseNikasiRegister", {} },
        { "frmViewChakkeWiseNikasiRegister", findHintAlone },
        { "frmViewCrosstabNikasiRegister", findHintAlone },
        { "frmViewCrosstabNikasiAgentWise", findHintAlone },
        { "frmViewApprosimateBalanceNikasi", {} },
        { "frmViewGherWiseBharaiandNikasi", alternating },
        { "frmViewPawaWiseBharaiandNikasi", alternating },
        { "frmViewPamayashandBharaiDetail", alternating },
        { "frmViewJalaiRegister", alternating },
        { "frmViewJalaiStockReport", alternating },
        { "frmViewJalaiCoalConsumptionSummary", {} },
        { "frmViewJalaiCoalConsDetail", {} },
        // Finished stock.
        // The stock ledgers' grids let the range totals' Ctrl go on a key-up alone.
        { "frmViewPakkaStockLedger", { .autoRefreshBox = Box::Never, .ctrlLetGo = LetGo::KeyUp } },
        { "frmViewChakkeStockLedger", { .autoRefreshBox = Box::Never, .ctrlLetGo = LetGo::KeyUp } },
        { "frmViewPakkaStockSummary", alternating },
        { "frmViewChakkaWiseStockSummary", alternating },
        { "frmViewChakkeWiseStkSmry_Old", { .gridHintAlternates = false, .autoRefreshBox = Box::AtOpening } },
        // Sales, orders and their registers.
        { "frmViewSaleRegister", findHintAlone },
        { "frmViewSaleBook", { .reloadWaitsForFilter = true } },
        { "frmViewSaleSmryGrpdByMonth", findHintAlone },
        { "frmViewAverageRate", findHintAlone },
        { "frmViewTrackRates", findHintAlone },
        { "frmViewVehicleWiseSale", findHintAlone },
        { "frmViewPerchaPart1", {} },
        { "frmViewPendingOrders", {} },
        { "frmViewOrderRegister", {} },
        { "frmViewPayment_Reminder", {} },
        // Accounts.
        { "frmAc_ViewPLStatement", { .gridHintAlternates = false, .printTips = false, .autoRefreshBox = Box::Never } },
        // A key pressed with Ctrl on the trial balance's grid arms its range totals until they show.
        { "frmAC_ViewTrialBalance", { .printTips = false, .autoRefreshBox = Box::Never, .ctrlLetGo = LetGo::Neither } },
        { "frmAc_ViewBalanceSheet", { .gridHintAlternates = false, .autoRefreshBox = Box::Never } },
        { "frmAc_ViewAnnexure", { .autoRefreshBox = Box::Never, .footerRuleToWidth = true } },
        { "frmAC_ViewLedgersNew", findHintAlone },
        { "frmViewPartyLedger", {} },
        { "frmAC_ViewGroupSummary", { .gridHintAlternates = false, .footerRuleToWidth = true } },
        // The month-wise breakups' grids let the range totals' Ctrl go on a key-up alone.
        { "frmAC_ViewGrpSmryMnthly", { .ctrlLetGo = LetGo::KeyUp } },
        { "frmAC_ViewLedgerMonthly", { .ctrlLetGo = LetGo::KeyUp } },
        { "frmAc_ViewLedgersDailyBreakup", findHintAlone },
        { "frmViewLedgerList", { .gridHintAlternates = false, .footerRuleToWidth = true } },
        { "frmViewListOfDrAndCr", { .gridHintAlternates = false, .reloadWaitsForFilter = true } },
        { "frmViewListofNilAccounts", {} },
        { "frmViewListofCashReturns", {} },
        { "frmViewListofExtraCharges", {} },
        { "frmViewSaleAgentSummary", {} },
        { "frmViewAgentWisePartyDetails", {} },
        // Purchases, stock heads and accessories.
        { "frmViewPurchRegisterSummarized", { .printTips = false, .footerRuleToWidth = true } },
        { "frmViewPartyWisePurchReg", { .printTips = false, .footerRuleToWidth = true } },
        { "frmViewNextOrderDateReminder", { .printTips = false } },
        { "frmViewItemWisePurchRegr", alternating },
        { "frmViewPurchRegAllInOne", alternating },
        // The stock-head ledger's grid, as the other stock ledgers', lets the Ctrl go on a key-up alone.
        { "frmViewStockLedger", { .autoRefreshBox = Box::Never, .ctrlLetGo = LetGo::KeyUp } },
        { "frmViewStockSummary", { .gridHintAlternates = true, .autoRefreshBox = Box::AtOpening } },
        { "frmViewPartyWiseIssueofMiscItems", findHintAlone },
        { "frmViewPathaiAccStkSmry", findHintAlone },
        { "frmViewPathaiAssIsuReg", {} },
        // Vehicles and raw-material transport.
        { "frmViewVehicleWisePLSmry", {} },
        { "frmViewVehicleWisePLDetail", {} },
        { "frmViewVehicleInsuranceReminder", {} },
        { "frmViewVehicleAverage", {} },
        { "frmViewMittiTransaction", alternating },
        { "frmViewVehicleWiseWork", alternating },
        { "frmViewDateWiseVehicleRound", alternating },
    };
    return table;
}

// The match is exact and case-sensitive, which matters because the table has names beginning with
// both "frmAc_" and "frmAC_". The row returned belongs to the table; the caller must not delete
// it.
const ReportViewRow* rowOf(const QString& formName)
{
    static const QHash<QString, const ReportViewRow*> byName = [] {
        QHash<QString, const ReportViewRow*> h;
        // The loop variable has to be a reference: with a copy, &e.row would point at an object
        // gone after each pass. Should a form name stand twice in the table, the later entry
        // replaces the earlier one in the index, though both stay in rows().
        for (const Entry& e : rows())
            h.insert(QString::fromLatin1(e.formName), &e.row);
        return h;
    }();
    return byName.value(formName, nullptr);
}

// Takes its own copy of the configuration, so the caller's object is unchanged and the result has
// to be used. For "frmViewSaleRegister", for example, the row states only gridHintAlternates =
// false, so that and reloadWaitsForFilter are written and the rest is returned as passed in.
ReportViewConfig applied(ReportViewConfig config)
{
    const ReportViewRow* row = rowOf(config.formName);
    // Without a row even reloadWaitsForFilter keeps the value it came with, unlike for a view
    // listed with {}.
    if (!row)
        return config;
    // The condition asks whether the row states a value, not whether that value is true; the
    // dereference then copies it, so a stated false gets through. The other optional settings
    // below work the same way.
    if (row->gridHintAlternates)
        config.gridHintAlternates = *row->gridHintAlternates;
    if (row->printTips)
        config.printTips = *row->printTips;
    // One choice becomes two flags: Never gives false and false, AfterOk gives true and false,
    // AtOpening gives true and true. Both are written together so that an opening flag from the
    // defaults cannot outlast a row that says Never or AfterOk.
    if (row->autoRefreshBox) {
        config.autoRefreshBox = *row->autoRefreshBox != Box::Never;
        config.autoRefreshBoxAtOpening = *row->autoRefreshBox == Box::AtOpening;
    }
    // This field is a plain bool and cannot be unset, so it is copied every time: a row that does
    // not mention it turns off a true already in the configuration.
    config.reloadWaitsForFilter = row->reloadWaitsForFilter;
    if (row->footerRuleToWidth)
        config.print.footerRuleToWidth = *row->footerRuleToWidth;
    // Again two flags from one choice: KeyUpAndGridFocus sets both, KeyUp only the first, Neither
    // clears both. The stock ledgers' KeyUp thus ends as true and false, and the trial balance's
    // Neither as false and false.
    if (row->ctrlLetGo) {
        config.ctrlLetGoOnKeyUp = *row->ctrlLetGo != LetGo::Neither;
        config.ctrlLetGoOnGridFocus = *row->ctrlLetGo == LetGo::KeyUpAndGridFocus;
    }
    return config;
}

}
