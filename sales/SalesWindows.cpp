/*
 * Builds the one table that ties the sales windows to their menu names. Some rows name a window
 * class as a template argument, while the configuredView rows hand over only a config function.
 * salesWindows returns the whole table by reference.
 */
#include "sales/SalesWindows.h"

#include "sales/FinishedStockViews.h"
#include "sales/OrderViews.h"
#include "sales/SaleViews.h"
#include "sales/frmBookOrders.h"
#include "sales/frmSaleVoucher.h"
#include "sales/frmViewPerchaPart1.h"

const QList<WindowRow>& salesWindows()
{
    // Being a function-local static, the list is built on the first call and the same list is
    // returned after that, so a caller may keep the reference. A row added here needs its class's
    // header included above.
    static const QList<WindowRow> rows = {
        WindowRow::form<frmSaleVoucher>("mnuSaleVoucher"),
        WindowRow::form<frmBookOrders>("mnuOrderBook"),
        WindowRow::configuredView("mnuPendingOrders", &frmViewPendingOrders::config),
        WindowRow::view<frmViewOrderRegister>("mnuPartyWiseOrderDetail"),
        WindowRow::configuredView("", &frmViewPayment_Reminder::config),
        WindowRow::configuredView("mnuStockSummaryPakka", &frmViewPakkaStockSummary::config),
        WindowRow::view<frmViewPakkaStockLedger>("mnuStockLedgerPakka"),
        WindowRow::view<frmViewChakkaWiseStockSummary>("mnuChakkeWiseStkSmry"),
        WindowRow::view<frmViewChakkeStockLedger>("mnuChakkeWiseStkLedger"),
        WindowRow::view<frmViewChakkeWiseStkSmry_Old>(""),
        WindowRow::view<frmViewSaleRegister>("mnuSaleRegister"),
        WindowRow::view<frmViewSaleSmryGrpdByMonth>("mnuSaleSummaryGrpdByMonth"),
        WindowRow::view<frmViewAverageRate>("mnuAverageSaleRate"),
        WindowRow::view<frmViewTrackRates>(""),
        WindowRow::view<frmViewSaleBook>("mnuSaleBook"),
        WindowRow::configuredView("mnuVehicleWiseSale", &frmViewVehicleWiseSale::config),
        WindowRow::view<frmViewPerchaPart1>("mnuParchaPart1"),
    };
    return rows;
}
