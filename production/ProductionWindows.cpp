/*
 * Builds the one table that ties the production area's menu commands to the windows they open.
 * Entry windows go in as form rows and report views with a class of their own as view rows, while
 * configuredView rows carry only a pointer to a config function and need no class derived from
 * ReportView. The drill-downs in the Nikasi views name their targets as text, such as "frmNikasi",
 * so renaming a window type here means changing those strings too.
 */
#include "production/ProductionWindows.h"

#include "production/KilnViews.h"
#include "production/NikasiViews.h"
#include "production/ChainViews.h"
#include "production/frmAddStockAdjustment.h"
#include "production/frmApplyNewPathaiRates.h"
#include "production/frmBharai.h"
#include "production/frmEnterWaste.h"
#include "production/frmJalaiVoucher.h"
#include "production/frmJalaiVoucherNew.h"
#include "production/frmKachiDhuhai.h"
#include "production/frmKachiDhuhaiMethod2.h"
#include "production/frmMarkAbsents.h"
#include "production/frmNikasi.h"
#include "production/frmNikasiStep1.h"
#include "production/frmOpeningBharai.h"
#include "production/frmOpeningofNikasiStep1.h"
#include "production/frmRecordPathai.h"
#include "production/frmViewGherWiseBharaiandNikasi.h"
#include "production/frmViewJalaiCoalConsDetail.h"
#include "production/frmViewApproxCoalStock.h"
#include "production/frmViewJalaiRegister.h"
#include "production/frmViewJalaiStockReport.h"
#include "production/frmViewPamayashandBharaiDetail.h"
#include "production/frmViewPawaWiseBharaiandNikasi.h"

// Callers get a reference to a shared constant list, which stays valid until the program ends, so
// they need not copy it.
const QList<WindowRow>& productionWindows()
{
    // Built on the first call and kept from then on; later calls return the same rows. Rows with
    // no menu name or an empty one have no command of their own. Names do not always pair up as
    // expected: mnuKachiDhuhai opens frmKachiDhuhaiMethod2 and mnuKachiDhuhaiMethod1 opens
    // frmKachiDhuhai, while mnuJalaiVoucher opens frmJalaiVoucherNew and the plain frmJalaiVoucher
    // has no command. Go by the type in the row when tracing a menu item.
    static const QList<WindowRow> rows = {
        WindowRow::form<frmRecordPathai>("mnuPathai"),
        WindowRow::form<frmEnterWaste>("mnuKharaba"),
        WindowRow::form<frmMarkAbsents>("mnuMarkAbsents"),
        WindowRow::form<frmBharai>("mnuBharai"),
        WindowRow::form<frmNikasiStep1>("mnuNikasiStep1"),
        WindowRow::form<frmNikasi>("mnuNikasi"),
        WindowRow::form<frmKachiDhuhaiMethod2>("mnuKachiDhuhai"),
        WindowRow::form<frmKachiDhuhai>("mnuKachiDhuhaiMethod1"),
        WindowRow::form<frmApplyNewPathaiRates>("mnuApplyNewPathaiRates"),
        WindowRow::form<frmApplyNewDuhaiRates>("mnuApplyNewDuhaiRates"),
        WindowRow::form<frmJalaiVoucherNew>("mnuJalaiVoucher"),
        WindowRow::form<frmJalaiVoucher>(),
        WindowRow::form<frmAddStockAdjustment>("mnuStockAdjustment"),
        WindowRow::form<frmOpeningofNikasiStep1>("mnuOpeningOfNikasiStep1"),
        WindowRow::form<frmOpeningBharai>("mnuOpeningBharai"),
        WindowRow::configuredView("mnuBharaiRegister", &frmViewBharaiRegister::config),
        WindowRow::configuredView("mnuChakkarWiseBalanceIntheKiln", &frmViewChakkarWiseBalInKiln::config),
        WindowRow::configuredView("mnuChakkarWiseBharai", &frmViewChakkarWiseBharai::config),
        WindowRow::configuredView("mnuChakkarWiseNikasiRegister", &frmViewChakkarWiseNikasiRegister::config),
        WindowRow::view<frmViewChakkeWiseNikasiRegister>("mnuNikasiRegisterChakkeWise"),
        WindowRow::view<frmViewCrosstabNikasiRegister>("mnuNikasiRegisterSummarized"),
        WindowRow::view<frmViewCrosstabNikasiAgentWise>("mnuNikasiAgentWiseCrossTab"),
        WindowRow::configuredView("mnuApproxCoalBalance", &frmViewApprosimateBalanceNikasi::config),
        WindowRow::configuredView("mnuSSBtwnNikasi1And2", &frmViewSSBtwnNikas1and2::config),
        WindowRow::configuredView("mnuDhuhaiPathaiDifference", &frmViewDhuhaiBharaiDifference::config),
        WindowRow::view<frmViewBirdsEyeView>("mnuBirdsEyeView"),
        WindowRow::configuredView("mnuGherWiseBharaiNikasi", &frmViewGherWiseBharaiandNikasi::config),
        WindowRow::configuredView("", &frmViewPawaWiseBharaiandNikasi::config),
        WindowRow::configuredView("mnuJalaiRegister", &frmViewJalaiRegister::config),
        WindowRow::view<frmViewPamayashandBharaiDetail>(""),
        WindowRow::view<frmViewJalaiStockReport>("mnuJalaiStockReport"),
        WindowRow::form<frmViewApproxCoalStock>(), // no menu item: the custom menu reaches it
        WindowRow::view<frmViewJalaiCoalConsumptionSummary>("mnuJalaiCoalConsumptionSmry"),
        WindowRow::view<frmViewJalaiCoalConsDetail>("mnuJalaiCoalConsmDetail"),
    };
    return rows;
}
