/*
 * Names the purchases area's windows in one table, its rows pairing a key string with what opens
 * the window. Entry forms and reports with behaviour of their own are given by class; reports that
 * are settings alone are given by the address of their config function, which the views' own
 * sources define.
 */
#include "purchases/PurchasesWindows.h"

#include "purchases/AccessoryViews.h"
#include "purchases/StockHeadViews.h"
#include "purchases/frmHourlyBasisVehicleTransaction.h"
#include "purchases/frmIssueMiscItems.h"
#include "purchases/frmMaterialIssueVoucher.h"
#include "purchases/frmMitti_Master.h"
#include "purchases/frmPurchaseVoucher.h"
#include "purchases/frmViewNextOrderDateReminder.h"
#include "purchases/frmViewPartyWisePurchReg.h"
#include "purchases/frmViewPurchRegisterSummarized.h"
#include "purchases/VehicleViews.h"

// Hands out a reference to the one shared list, which stays valid until the program ends, so
// callers need no copy.
const QList<WindowRow>& purchasesWindows()
{
    // Filled on the first call and not again. A report class that overrides loading, totals or
    // clicks must be listed with view, because its config function alone does not carry those
    // overrides; frmViewVehicleAverage is such a class, while frmViewVehicleWiseWork has nothing
    // but config.
    static const QList<WindowRow> rows = {
        WindowRow::form<frmPurchaseVoucher>("mnuPurchase"),
        WindowRow::form<frmMaterialIssueVoucher>("mnuMaterialIssue"),
        WindowRow::form<frmIssueMiscItems>("mnuIssuePathaiAccessory"),
        WindowRow::form<frmMitti_Master>("mnuMittiTransaction"),
        WindowRow::form<frmHourlyBasisVehicleTransaction>("mnuHourlyBasisVehicleTran"),
        WindowRow::configuredView("mnuDtWisePurchaseRegister", &frmViewPurchRegisterSummarized::config),
        WindowRow::configuredView("mnuPartyWisePurchaseRegister", &frmViewPartyWisePurchReg::config),
        WindowRow::configuredView("", &frmViewNextOrderDateReminder::config),
        WindowRow::configuredView("mnuItemWisePurchaseRegister", &frmViewItemWisePurchRegr::config),
        WindowRow::configuredView("mnuPurchaseRegAllInOne", &frmViewPurchRegAllInOne::config),
        WindowRow::configuredView("mnuPartyWiseIssueOfMiscItems", &frmViewPartyWiseIssueofMiscItems::config),
        WindowRow::configuredView("mnuPathaiAccStkSmry", &frmViewPathaiAccStkSmry::config),
        WindowRow::configuredView("mnuPathaiIssueRegisterComplete", &frmViewPathaiAssIsuReg::config),
        WindowRow::configuredView("mnuMitti_Transaction", &frmViewMittiTransaction::config),
        WindowRow::configuredView("", &frmViewVehicleInsuranceReminder::config),
        WindowRow::configuredView("mnuVehicleWiseWork", &frmViewVehicleWiseWork::config),
        WindowRow::configuredView("mnuVehclwisePlSummary", &frmViewVehicleWisePLSmry::config),
        WindowRow::configuredView("mnuVehicleWisePLDetail", &frmViewVehicleWisePLDetail::config),
        WindowRow::view<frmViewDateWiseVehicleRound>("mnuDateWiseVehicleRound"),
        WindowRow::view<frmViewVehicleAverage>("mnuVehicleAvg"),
        WindowRow::configuredView("mnuStockSummary", &frmViewStockSummary::config),
        WindowRow::view<frmViewStockLedger>("mnuStockLedger"),
    };
    return rows;
}
