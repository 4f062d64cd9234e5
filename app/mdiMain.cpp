#include "app/mdiMain.h"
#include "core/ExportTarget.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "app/CompanyOpening.h"
#include "app/CustomMenu.h"
#include "app/Startup.h"
#include "app/StartupReminders.h"
#include "app/frmBackPicture.h"
#include "app/frmConnectDatabase.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmDatabaseKey.h"
#include "app/frmLogin.h"
#include "app/frmManageUsers.h"
#include "app/frmSelectYear.h"
#include "app/mdlUpgrades.h"
#include "accounts/clsAccounts.h"
#include "core/BalanceRefresh.h"
#include "core/SummaryPane.h"
#include "core/KeyFieldHost.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbKeys.h"
#include "platform/ui/DesignFaces.h"

#include <QApplication>
#include <QStatusBar>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

bool blnMainWindowLoaded = false;
bool blnCloseWithoutAsking = false;
bool blnMakeEntries = false;
bool blnModifyEntries = false;
bool blnDeleteEntries = false;
int intDialogRed = 0;
int intDialogGreen = 0;
int intDialogBlue = 0;

namespace {

const mdiMain::MenuRow kMenuTree[] = {
    { "", "mnuMasters", "Masters", "", true, 'M', "", 0 },
    { "", "mnuProcess", "Process", "", true, 'M', "", 0 },
    { "", "mnuTransactions", "Transactions", "", true, 'M', "", 0 },
    { "", "mnuReports", "Reports", "", true, 'M', "", 0 },
    { "", "mnuExtras", "Extras", "", true, 'M', "", 0 },
    { "", "mnuWindows", "Windows", "", true, 'M', "", 0 },
    { "", "mnuHelp", "Help", "", true, 'M', "", 0 },
    { "mnuHelp", "mnuShowHelp", "Help", "", true, 'I', "", 0 },
    { "mnuHelp", "mnuAboutUs", "About Us!", "", true, 'I', "frmAboutUs", 'C' },
    { "", "mnuQuit", "Quit!", "", true, 'I', "", 0 },
    { "", "mnuMainCustom", "", "", true, 'M', "", 0 },
    { "mnuMainCustom", "mnuCusomMenu(0)", "", "", true, 'I', "", 0 },
    { "", "mnu1", "", "", true, 'I', "", 0 },
    { "", "mnu2", "", "", true, 'I', "", 0 },
    { "", "mnuCurrentUser", "Current User", "", true, 'I', "", 0 },
    { "mnuMasters", "mnuApplyNewPathaiRates", "Apply New Rates", "", true, 'I', "frmApplyNewPathaiRates", 'B' },
    { "mnuMasters", "mnuMitti", "Raw Material", "", true, 'M', "", 0 },
    { "mnuMitti", "mnuMaterialType", "Raw Material Type", "", true, 'I', "frmAddMaterial_Type", 'A' },
    { "mnuMitti", "mnuMittiLocation", "Raw Material Location ", "", true, 'I', "frmAddMittiLocation", 'A' },
    { "mnuMitti", "mnuMitti_Vehicle", "Raw Material Vehicle ", "", false, 'I', "frmMitti_Vehicle", 'A' },
    { "mnuMasters", "mnuApplyNewDuhaiRates", "Apply New Duhai Rates", "", false, 'I', "frmApplyNewDuhaiRates", 'B' },
    { "mnuMasters", "mnuChangeApplicationPath", "Change Application Path", "", true, 'I', "frmConnectDatabase", 'B' },
    { "mnuMasters", "mnuDatabaseKey", "Database Key...", "", true, 'I', "", 0 },
    { "mnuMasters", "mnuOpeningBharai", "Opening Bharai", "", true, 'I', "frmOpeningBharai", 'A' },
    { "mnuMasters", "mnuAddCustomer", "Add Customer", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuMasters", "mnuCreateLedger", "Create Ledger", "", true, 'I', "frmAc_CreateLedger", 'L' },
    { "mnuMasters", "mnuCreateGroup", "Create Group", "", true, 'I', "frmAc_CreateGroup", 'A' },
    { "mnuMasters", "mnuDefineFinishedItems", "Define Finished Items", "", true, 'I', "frmDefineFinishedItems", 'A' },
    { "mnuMasters", "mnuOpeningOfNikasiStep1", "Opening of Nikasi Step 1", "", true, 'I', "frmOpeningofNikasiStep1", 'A' },
    { "mnuMasters", "mnuAddVillage", "Add Village", "", true, 'I', "frmAddVillage", 'A' },
    { "mnuMasters", "mnuAddCities", "Add Cities", "", true, 'I', "frmAddCity", 'A' },
    { "mnuMasters", "mnuAddPathaiLocation", "Location Master", "", true, 'I', "frmAddPathaiLocation", 'A' },
    { "mnuMasters", "mnuAddPawa", "Add Pawa", "", true, 'I', "frmAddPawaMaster", 'A' },
    { "mnuMasters", "mnuAddVechicle", "Add Vechicle", "", true, 'I', "frmVehicleMaster", 'A' },
    { "mnuMasters", "mnuAddStates", "Add States", "", true, 'I', "frmListOfStates", 'A' },
    { "mnuMasters", "mnuAddStockHeads", "Add Stock Heads", "", true, 'I', "frmAddStockHeads", 'A' },
    { "mnuMasters", "mnuAddMiscItems", "Add Misc Items (Pathai Accessory)", "", false, 'I', "frmAddMiscItems", 'A' },
    { "mnuMasters", "mnuAddMiscMasters", "Create Misc Heads", "", true, 'M', "", 0 },
    { "mnuMasters", "mnuDefineUnits", "Create Units", "", true, 'I', "frmCreateUnits", 'A' },
    { "mnuMasters", "mnuDefineFreight", "Define Freight", "", true, 'I', "frmDefineFreightStructure", 'A' },
    { "mnuMasters", "mnuFinancialPeriod", "Financial Period", "", true, 'M', "", 0 },
    { "mnuFinancialPeriod", "mnuCloseCurFinYear", "Close Current Financial Year", "", true, 'I', "", 0 },
    { "mnuFinancialPeriod", "mnuVewPreviousYears", "View Previous Years", "", true, 'I', "", 0 },
    { "mnuFinancialPeriod", "mnuUpdateOpeningBalances", "Update Opening Balances", "", true, 'I', "", 0 },
    { "mnuFinancialPeriod", "mnuSetFinancialYear", "Set Financial Year", "", true, 'I', "frmSetFinancialYear", 'B' },
    { "mnuMasters", "mnuCreateSelectCompany", "Create/Select Company", "Ctrl+W", true, 'I', "", 0 },
    { "mnuAddMiscMasters", "mnuAddPathers", "Add Pathers", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddCarriers", "Add Carriers", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddAgentOtherLabour", "Add Agent Other Labour", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddNikasiPersonnel", "Add Nikasi Personnel", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddAgentCarriers", "Add Agent Carriers", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddAgentPathers", "Add Agent Pathers", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddAgentSales", "Add Agent Sales", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddMuneem", "Add Muneem", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddDirvers", "Add Drivers", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuAddMiscMasters", "mnuAddSuppliers", "Add Suppliers", "", true, 'I', "frmAc_CreateLedger", 'P' },
    { "mnuProcess", "mnuAddAgreements", "Add Lease Agreements", "", true, 'I', "frmAddLeaseAgreements", 'A' },
    { "mnuProcess", "mnuIssuePathaiAccessory", "Issue Pathai Accessory", "", false, 'I', "frmIssueMiscItems", 'A' },
    { "mnuProcess", "mnuPathai", "Pathai", "Ctrl+P", true, 'I', "frmRecordPathai", 'A' },
    { "mnuProcess", "mnuKachiDhuhaiMethod1", "Kachi Bharai", "", false, 'I', "frmKachiDhuhai", 'A' },
    { "mnuProcess", "mnuKachiDhuhai", "Kachi Bharai", "Ctrl+D", true, 'I', "frmKachiDhuhaiMethod2", 'A' },
    { "mnuProcess", "mnuKharaba", "Pamayash", "Ctrl+K", true, 'I', "frmEnterWaste", 'A' },
    { "mnuProcess", "mnuBharai", "Bharai", "Ctrl+B", true, 'I', "frmBharai", 'A' },
    { "mnuProcess", "mnuJalaiVoucher", "Jalai Voucher", "Ctrl+J", true, 'I', "frmJalaiVoucherNew", 'A' },
    { "mnuProcess", "mnuNikasiStep1", "Nikasi Step 1", "Ctrl+R", false, 'I', "frmNikasiStep1", 'A' },
    { "mnuProcess", "mnuNikasi", "Nikasi", "Ctrl+N", true, 'I', "frmNikasi", 'A' },
    { "mnuProcess", "mnuStockAdjustment", "Stock Adjustment", "", true, 'I', "frmAddStockAdjustment", 'A' },
    { "mnuTransactions", "mnuMittiTransaction", "Raw Material Transaction", "", true, 'I', "frmMitti_Master", 'A' },
    { "mnuTransactions", "mnuMarkAbsents", "Mark Absents", "", true, 'I', "frmMarkAbsents", 'A' },
    { "mnuTransactions", "mnuOrderBook", "Order Booking", "Ctrl+O", true, 'I', "frmBookOrders", 'A' },
    { "mnuTransactions", "mnuSaleVoucher", "Sale Voucher", "F6", true, 'I', "frmSaleVoucher", 'A' },
    { "mnuTransactions", "mnuReceipts", "Receipts", "F7", true, 'I', "frmReceiptVoucher", 'A' },
    { "mnuTransactions", "mnuReceivables", "Receivables (Other Expenses)", "Shift+F7", true, 'I', "frmReceivables", 'A' },
    { "mnuTransactions", "mnuPayments", "Payments", "F8", true, 'I', "frmPaymentVoucher", 'A' },
    { "mnuTransactions", "mnuBulkPayment", "Bulk Payment", "Shift+F8", true, 'I', "frmBulkPayments", 'A' },
    { "mnuTransactions", "mnuCashReturn", "Cash Return", "", true, 'I', "frmCashReturn", 'A' },
    { "mnuTransactions", "mnuVoucher", "Accounting Voucher", "F5", true, 'I', "frmAc_Voucher", 'A' },
    { "mnuTransactions", "mnuPurchase", "Purchase", "Ctrl+U", true, 'I', "frmPurchaseVoucher", 'A' },
    { "mnuTransactions", "mnuMaterialIssue", "Material Issue/Sale/Return", "Ctrl+M", true, 'I', "frmMaterialIssueVoucher", 'A' },
    { "mnuTransactions", "mnuHourlyBasisVehicleTran", "Hourly Basis Vehicle Transaction", "", true, 'I', "frmHourlyBasisVehicleTransaction", 'A' },
    { "mnuExtras", "mnuRefresh", "Refresh", "", true, 'I', "", 0 },
    { "mnuExtras", "mnuManageUsers", "Manage Users", "", true, 'I', "", 0 },
    { "mnuExtras", "mnuManageCustomMenu", "Manage Custom Menu", "", true, 'I', "frmManageCustomMenu", 'B' },
    { "mnuExtras", "mnuBackupAndRestore", "&Backup and Restore...", "", true, 'I', "frmBackupAndRestore", 'B' },
    { "mnuExtras", "mnuSMSUserDetail", "SMS User Detail", "", true, 'I', "frmUserDetail", 'A' },
    { "mnuExtras", "mnuCalculator", "Calculator", "Ctrl+F2", true, 'I', "frmCalculator", 'B' },
    { "mnuExtras", "mnuLetterPad", "&Letter Pad", "", true, 'I', "", 0 },
    { "mnuExtras", "mnuChangeDate", "Change Date", "Shift+F2", true, 'I', "", 0 },
    { "mnuExtras", "mnuOptions", "&Options...", "F2", true, 'I', "frmOptions", 'A' },
    { "mnuExtras", "mnuPostSalary", "Post Salary", "", true, 'I', "", 0 },
    { "mnuExtras", "mnuShowToolbar", "&Show Toolbar", "", false, 'I', "", 0 },
    { "mnuWindows", "mnuCascade", "Cascade", "", true, 'I', "", 0 },
    { "mnuWindows", "mnuTileHorizontly", "Tile Horizontly", "", true, 'I', "", 0 },
    { "mnuWindows", "mnuTileVertically", "Tile Vertically", "", true, 'I', "", 0 },
    { "mnuWindows", "mnuCloseAllOpenWindows", "Close All Open Windows", "Alt+Backspace", true, 'I', "", 0 },
    { "mnuWindows", "mnuContextSensitiveAccess", "Context Sensitive Access", "F1", true, 'I', "", 0 },
    { "mnuReports", "mnuAccounts", "&1   Accounts", "", true, 'M', "", 0 },
    { "mnuReports", "mnuRawMaterial", "&2   Raw Material", "", true, 'M', "", 0 },
    { "mnuReports", "mnuPathaiReports", "&3   Pathai", "", true, 'M', "", 0 },
    { "mnuReports", "mnuDhuhaiReports", "&4   Kachi Bharai", "", true, 'M', "", 0 },
    { "mnuReports", "mnuBharaiReports", "&4   Bharai", "", false, 'M', "", 0 },
    { "mnuReports", "mnuJalaiReports", "&5   Jalai", "", true, 'M', "", 0 },
    { "mnuReports", "mnuNikasiReports", "&6   Nikasi", "", true, 'M', "", 0 },
    { "mnuReports", "mnuSale", "&7   Sale", "", true, 'M', "", 0 },
    { "mnuReports", "mnuPurchaseReports", "&8   Purchase", "", true, 'M', "", 0 },
    { "mnuReports", "mnuStockKacha", "&9   Raw Bricks Stock", "", true, 'M', "", 0 },
    { "mnuReports", "mnuStockPakka", "&A   Finished Bricks Stock", "", true, 'M', "", 0 },
    { "mnuReports", "mnuStockReports", "&B   Stock Misc. Heads", "", true, 'M', "", 0 },
    { "mnuReports", "mnuOrderReports", "&C   Orders", "", true, 'M', "", 0 },
    { "mnuReports", "mnuPathaiAssessoryReports", "&D   Pathai Assessory", "", false, 'M', "", 0 },
    { "mnuReports", "mnuParchaPart1", "&D   Percha", "", true, 'I', "frmViewPerchaPart1", 'R' },
    { "mnuReports", "mnuAgentWiseLabourList", "&E   Agent Wise Labour List", "", true, 'I', "frmViewAgentWiseLabourList", 'R' },
    { "mnuReports", "mnuBirdsEyeView", "&E   Overall Summary", "", false, 'I', "frmViewBirdsEyeView", 'R' },
    { "mnuReports", "mnuVehicleReports", "&F   Vehicle", "", true, 'M', "", 0 },
    { "mnuReports", "mnuSepBar2", "-", "", true, 'S', "", 0 },
    { "mnuReports", "mnuExportToExcel", "Export to Excel", "Ctrl+E", true, 'I', "", 0 },
    { "mnuAccounts", "mnuSASummary", "&0   Sale Agent Wise Summary", "", true, 'I', "frmViewSaleAgentSummary", 'R' },
    { "mnuAccounts", "mnuSADetail", "&1   Sale Agent Wise Detail", "", true, 'I', "frmViewAgentWisePartyDetails", 'R' },
    { "mnuAccounts", "mnuLgrActualEntries", "&2   Ledgers - Accounts", "", true, 'I', "frmAC_ViewLedgersNew", 'R' },
    { "mnuAccounts", "mnuPartyLedger", "&3   Party Ledger", "", true, 'I', "frmViewPartyLedger", 'R' },
    { "mnuAccounts", "mnuDayBookGeneral", "&4   Day Book", "", true, 'I', "frmDatesCommon", 'R' },
    { "mnuAccounts", "mnuTrialBalance", "&5   Trial Balance", "", true, 'I', "frmAC_ViewTrialBalance", 'R' },
    { "mnuAccounts", "mnuPLStatement", "&6   Profit and Loss Statement && Balance Sheet", "", true, 'I', "frmAc_ViewPLStatement", 'R' },
    { "mnuAccounts", "mnuVehclwisePlSummary", "&7   Vehicle Wise Profit && Loss Summary", "", true, 'I', "frmViewVehicleWisePLSmry", 'R' },
    { "mnuAccounts", "mnuVehicleWisePLDetail", "&8   Vehicle Wise Profit && Loss Statement", "", true, 'I', "frmViewVehicleWisePLDetail", 'R' },
    { "mnuAccounts", "mnuListOfDrAndCr", "&9   List of Debtors and Creditors", "", true, 'I', "frmViewListOfDrAndCr", 'R' },
    { "mnuAccounts", "mnuGrpSmryMonthWise", "&A   Group Summary - Month Wise", "", true, 'I', "frmAC_ViewGrpSmryMnthly", 'R' },
    { "mnuAccounts", "mnuGrpSmryDateWise", "&B   Group Summary - Date Wise", "", true, 'I', "frmAC_ViewGroupSummary", 'R' },
    { "mnuAccounts", "mnuLgrsMnthlyBreakup", "&C   Ledgers - Monthly Breakup", "", true, 'I', "frmAC_ViewLedgerMonthly", 'R' },
    { "mnuAccounts", "mnuLgrsDailyBreakup", "&D   Leders - Daily Breakup", "", true, 'I', "frmAc_ViewLedgersDailyBreakup", 'R' },
    { "mnuAccounts", "mnuShowNilAccounts", "&E   Show Nil Accounts", "", true, 'I', "frmViewListofNilAccounts", 'R' },
    { "mnuAccounts", "mnuListOfCashReturns", "&F   List of Cash Returns", "", true, 'I', "frmViewListofCashReturns", 'R' },
    { "mnuAccounts", "mnuListOfExtraCharges", "&G   List of Extra Charges", "", true, 'I', "frmViewListofExtraCharges", 'R' },
    { "mnuAccounts", "mnuLedgerList", "&H   Ledger List", "", true, 'I', "frmViewLedgerList", 'R' },
    { "mnuRawMaterial", "mnuMitti_Transaction", "Date Wise Raw Material Detail", "", true, 'I', "frmViewMittiTransaction", 'R' },
    { "mnuRawMaterial", "mnuDateWiseVehicleRound", "Date Wise Vehicle Detail", "", true, 'I', "frmViewDateWiseVehicleRound", 'R' },
    { "mnuPathaiReports", "mnuDtWiseReportingOfPathai", "&1   Date Wise Pathai Register", "", true, 'I', "frmViewDtWiseRepOfPathai", 'R' },
    { "mnuPathaiReports", "mnuPatherWiseAvgPathai", "&2   Pather Wise Average Register", "", true, 'I', "frmViewPatherWiseAveragePathai", 'R' },
    { "mnuPathaiReports", "mnuPatherWiseDailyReport", "&3   Pather Wise / Agent Wise Register", "", true, 'I', "frmViewPatherWiseDailyReport1", 'R' },
    { "mnuPathaiReports", "mnuRegisterOfPathers", "&3   Register of Pathers (Labour on Carried Items)", "", false, 'I', "frmViewRegisterofPathers", 'R' },
    { "mnuPathaiReports", "mnuRegisterOfPathersActualPathai", "&4   Register of Pathers (Labour on Actual Pathai)", "", false, 'I', "frmViewRegisterOfPather2", 'R' },
    { "mnuPathaiReports", "mnuRegisterOfAgent", "&5   Pather Agent Wise Summary (Labour on Carried Items)", "", false, 'I', "frmViewPatherAgentWisePatherSummary", 'R' },
    { "mnuPathaiReports", "mnuRegisterOfAgentActualPathai", "&6   Pather Agent Wise Summary (Labour on Actual Pathai)", "", false, 'I', "frmViewPatherAgentWiseActualSummary", 'R' },
    { "mnuPathaiReports", "mnuPatherSummaryandLedger", "&4   Pather Summary and Ledger", "", true, 'I', "frmViewPatherWiseRawStockSummary", 'R' },
    { "mnuPathaiReports", "mnuPatherWiseDetail", "&5   Pather Wise Detail", "", true, 'I', "frmViewPthWiseRawStockLedger", 'R' },
    { "mnuPathaiReports", "mnuLabourOnPendingStock", "&8   Labour on Pending Stock", "", false, 'I', "frmViewLbrOnPendingStock", 'R' },
    { "mnuPathaiReports", "mnuPatherLedger", "&9   Pather Wise Ledger", "", false, 'I', "frmViewPatherWiseLedger", 'R' },
    { "mnuPathaiReports", "mnuPatherRegister", "&6   Pather Agent Wise Register", "", true, 'I', "frmViewPatherRegister", 'R' },
    { "mnuDhuhaiReports", "mnuCarrierWiseAverageDhuhai", "&1   Carrier Wise Average Kachi Bharai", "", false, 'I', "frmViewCarrierWiseAverageDhuhai", 'R' },
    { "mnuDhuhaiReports", "mnuRegisterOfKachiDhuhai", "&1   Register of Kachi Bharai", "", true, 'I', "frmViewRegisterofCarriers", 'R' },
    { "mnuDhuhaiReports", "mnuDateWiseKachiBharaiSummary", "&2   Date Wise Kachi Bharai Summary", "", true, 'I', "frmViewDateWiseKachiBharaiSummary", 'R' },
    { "mnuDhuhaiReports", "mnuDtWiseDhuhaiRegister", "&3   Date Wise Kachi Bharai Register", "", true, 'I', "frmViewDateWiseDhuhaiRegister2", 'R' },
    { "mnuDhuhaiReports", "mnuAllInOnePatherSummary", "&4   All in One", "", true, 'I', "frmViewPatherWiseRawStockSummary", 'R' },
    { "mnuBharaiReports", "mnuBharaiRegister", "&1   Bharai Register", "", true, 'I', "frmViewBharaiRegister", 'R' },
    { "mnuBharaiReports", "mnuChakkarWiseBharai", "&2   Chakkar Wise Bharai Register", "", false, 'I', "frmViewChakkarWiseBharai", 'R' },
    { "mnuBharaiReports", "mnuDhuhaiPathaiDifference", "&3   Difference Between Dhuhai and Bharai", "", false, 'I', "frmViewDhuhaiBharaiDifference", 'R' },
    { "mnuJalaiReports", "mnuJalaiCoalConsumptionSmry", "&1   Jalai/Coal Consumption Summary", "", true, 'I', "frmViewJalaiCoalConsumptionSummary", 'R' },
    { "mnuJalaiReports", "mnuJalaiCoalConsmDetail", "&2   Jalai/Coal Consumption Detail", "", true, 'I', "frmViewJalaiCoalConsDetail", 'R' },
    { "mnuJalaiReports", "mnuJalaiRegister", "&3 Jalai Register", "", true, 'I', "frmViewJalaiRegister", 'R' },
    { "mnuJalaiReports", "mnuJalaiStockReport", "&4 Jalai Stock Report", "", true, 'I', "frmViewJalaiStockReport", 'R' },
    { "mnuNikasiReports", "mnuNikasiRegisterSummarized", "&1   Nikasi Register - Summarized", "", true, 'I', "frmViewCrosstabNikasiRegister", 'R' },
    { "mnuNikasiReports", "mnuNikasiRegisterChakkeWise", "&2   Nikasi Register - Chakke Wise", "", true, 'I', "frmViewChakkeWiseNikasiRegister", 'R' },
    { "mnuNikasiReports", "mnuGherWiseBharaiNikasi", "&3   Gher Wise Kachi Bharai and Nikasi", "", true, 'I', "frmViewGherWiseBharaiandNikasi", 'R' },
    { "mnuNikasiReports", "mnuNikasiAgentWiseCrossTab", "&4   Agent Wise Nikasi Register ", "", true, 'I', "frmViewCrosstabNikasiAgentWise", 'R' },
    { "mnuNikasiReports", "mnuChakkarWiseBalanceIntheKiln", "&3   Chakkar Wise Balance in the Kiln", "", false, 'I', "frmViewChakkarWiseBalInKiln", 'R' },
    { "mnuNikasiReports", "mnuChakkarWiseNikasiRegister", "&4   Chakkar Wise Nikasi Register", "", false, 'I', "frmViewChakkarWiseNikasiRegister", 'R' },
    { "mnuSale", "mnuSaleRegister", "&1   Sale Register - All in One", "", true, 'I', "frmViewSaleRegister", 'R' },
    { "mnuSale", "mnuAverageSaleRate", "&2   Average Rate", "", true, 'I', "frmViewAverageRate", 'R' },
    { "mnuSale", "mnuVehicleWiseSale", "&3   Vehicle Wise Sale", "", true, 'I', "frmViewVehicleWiseSale", 'R' },
    { "mnuSale", "mnuSaleBook", "&4   Sale Book", "", true, 'I', "frmViewSaleBook", 'R' },
    { "mnuSale", "mnuSaleSummaryGrpdByMonth", "&5   Sale Summary Grouped  by Month", "", true, 'I', "frmViewSaleSmryGrpdByMonth", 'R' },
    { "mnuPurchaseReports", "mnuDtWisePurchaseRegister", "&1   Date Wise Purchase Register", "", true, 'I', "frmViewPurchRegisterSummarized", 'R' },
    { "mnuPurchaseReports", "mnuPartyWisePurchaseRegister", "&2   Party Wise Purchase Register", "", true, 'I', "frmViewPartyWisePurchReg", 'R' },
    { "mnuPurchaseReports", "mnuItemWisePurchaseRegister", "&3   Item Wise Purchase Register", "", true, 'I', "frmViewItemWisePurchRegr", 'R' },
    { "mnuPurchaseReports", "mnuPurchaseRegAllInOne", "&4   Purchase Register All in One", "", true, 'I', "frmViewPurchRegAllInOne", 'R' },
    { "mnuStockKacha", "mnuLocWiseRawStkSmry", "&1   Location Wise Raw Stock Summary", "", true, 'I', "frmViewLocWiseStkSmry", 'R' },
    { "mnuStockKacha", "mnuLocWiseRawStkLedger", "&2   Location Wise Raw Stock Ledger", "", true, 'I', "frmViewLocWiseRawStockLedger", 'R' },
    { "mnuStockKacha", "mnuRepSep1", "-", "", true, 'S', "", 0 },
    { "mnuStockKacha", "mnuRawStroageLocationWiseStkSmry", "&3   Raw Storage Location Wise Stock Summary", "", false, 'I', "frmViewRawStorageWiseStkSmry", 'R' },
    { "mnuStockKacha", "mnRawStorageLocationWiseStkLedger", "&4   Raw Storage Location Wise Stock Ledger", "", false, 'I', "frmViewRawStrLocWiseStkLedger", 'R' },
    { "mnuStockKacha", "mnuSepBar1", "-", "", false, 'S', "", 0 },
    { "mnuStockKacha", "mnuPatherWiseRawStockSmry", "&3   Pather Wise Raw Stock Summary", "", true, 'I', "frmViewPatherWiseRawStockSummary", 'R' },
    { "mnuStockKacha", "mnuPatherWiseRawStkLdgr", "&4   Pather Wise Raw Stock Ledger", "", true, 'I', "frmViewPthWiseRawStockLedger", 'R' },
    { "mnuStockPakka", "mnuStockSummaryPakka", "&1   Stock Summary", "", true, 'I', "frmViewPakkaStockSummary", 'R' },
    { "mnuStockPakka", "mnuStockLedgerPakka", "&2   Stock Ledger", "", true, 'I', "frmViewPakkaStockLedger", 'R' },
    { "mnuStockPakka", "mnuSSBtwnNikasi1And2", "&3   Stock Summary Between Nikasi Step 1 and Step 2", "", true, 'I', "frmViewSSBtwnNikas1and2", 'R' },
    { "mnuStockPakka", "mnuChakkeWiseStkSmry", "&4   Chakke Wise Stock Summary", "", true, 'I', "frmViewChakkaWiseStockSummary", 'R' },
    { "mnuStockPakka", "mnuChakkeWiseStkLedger", "&5   Chakke Wise Stock Ledger", "", true, 'I', "frmViewChakkeStockLedger", 'R' },
    { "mnuStockReports", "mnuStockSummary", "&1   Stock Summary", "", true, 'I', "frmViewStockSummary", 'R' },
    { "mnuStockReports", "mnuStockLedger", "&2   Stock Ledger", "", true, 'I', "frmViewStockLedger", 'R' },
    { "mnuStockReports", "mnuApproxCoalBalance", "&3   Approximate Item Balance (Based on Nikasi)", "", true, 'I', "frmViewApprosimateBalanceNikasi", 'R' },
    { "mnuStockReports", "mnuDCCBasedonJalai", "&4   Daily Consumption (Based on Jalai)", "", true, 'I', "", 'R' },
    { "mnuOrderReports", "mnuPendingOrders", "Pending Orders", "", true, 'I', "frmViewPendingOrders", 'R' },
    { "mnuOrderReports", "mnuPartyWiseOrderDetail", "Party Wise Order Detail", "", true, 'I', "frmViewOrderRegister", 'R' },
    { "mnuPathaiAssessoryReports", "mnuPartyWiseIssueOfMiscItems", "&1   Party Wise Issue of Misc Items (Pathai Accessory)", "", true, 'I', "frmViewPartyWiseIssueofMiscItems", 'R' },
    { "mnuPathaiAssessoryReports", "mnuPathaiAccStkSmry", "&2   Pathai Accessory Stock Summary", "", true, 'I', "frmViewPathaiAccStkSmry", 'R' },
    { "mnuPathaiAssessoryReports", "mnuPathaiIssueRegisterComplete", "&3   Pathai Issue Register Complete", "", true, 'I', "frmViewPathaiAssIsuReg", 'R' },
    { "mnuVehicleReports", "mnuVehicleAvg", "Vehicle Wise Diesel Average", "", true, 'I', "frmViewVehicleAverage", 'R' },
    { "mnuVehicleReports", "mnuVehicleWiseWork", "Vehicle Wise Work Register", "", true, 'I', "frmViewVehicleWiseWork", 'R' },
};

QString productName() { return QStringLiteral("Tejora"); }

// "~" + the product name without blanks + "~": the backup dialog's folder name.
QString backupFolderName() { return QLatin1Char('~') + QString(productName()).remove(QLatin1Char(' ')) + QLatin1Char('~'); }

int twips(int t) { return t / 15; }

}

const QList<mdiMain::MenuRow> &mdiMain::menuTree()
{
    static const QList<MenuRow> rows(std::begin(kMenuTree), std::end(kMenuTree));
    return rows;
}

QStringList mdiMain::shortcutCommands()
{
    return { QStringLiteral("mnuPathai"), QStringLiteral("mnuKachiDhuhai"), QStringLiteral("mnuKharaba"),
        QStringLiteral("mnuBharai"), QStringLiteral("mnuNikasiStep1"), QStringLiteral("mnuNikasi"),
        QStringLiteral("mnuSaleVoucher"), QStringLiteral("mnuReceipts"), QStringLiteral("mnuPayments"),
        QStringLiteral("mnuBulkPayment"), QStringLiteral("mnuVoucher"), QStringLiteral("mnuPurchase"),
        QStringLiteral("mnuMaterialIssue") };
}

void mdiMain::RegisterForm() { ui::FormRegistry::registerForm<mdiMain>(); }

mdiMain::mdiMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiMain"));
    // The shortcut captions are measured in the screen face as they are built.
    ui::registerFontSubstitutions();
    buildUi();
    buildMenus();
    registerCommands();
    registerAccountsCommands();
    BalanceRefresh::installDashboardRefresh([] {
        auto* back = qobject_cast<frmBackPicture*>(ui::FormRegistry::find(QStringLiteral("frmBackPicture")));
        try {
            if (back)
                back->RefreshTB();
        } catch (const ProgramEnd&) {
            throw;
        } catch (...) {
            // The figure stays as it was; the dashboard's next activation tries again.
        }
    });
    // The party ledger shows and fills the summary pane. A later main window installs its own;
    // a closed one is skipped.
    SummaryPane::install(
        [w = QPointer<mdiMain>(this)] {
            if (w)
                w->pictSummary->setVisible(true);
        },
        [w = QPointer<mdiMain>(this)](
            const QString& start, const QString& end, const QString& party, const QString& vehicle) {
            if (w)
                w->FillData(start, end, party, vehicle);
        },
        [w = QPointer<mdiMain>(this)](const QString& caption, const QString& text) {
            if (w)
                w->AddSummaryColumn(caption, text);
        });
    SummaryPane::installHide([w = QPointer<mdiMain>(this)] {
        if (w)
            w->pictSummary->setVisible(false);
    });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &mdiMain::Timer2_Timer);
    connect(&CommandRegistry::instance(), &CommandRegistry::commandsChanged, this, &mdiMain::RefreshCommandStates);
    RefreshCommandStates();
    // Alt+letter and F10 reach the menus from whichever child window holds the focus.
    qApp->installEventFilter(this);
    MDIForm_Load();
}

mdiMain::~mdiMain()
{
    CommandRegistry::instance().setWindowHost({});
    // The windows closed by the base's destruction move the focus and send their events through
    // the application's filters: this window no longer answers either.
    disconnect(qApp, &QApplication::focusChanged, mdiArea, nullptr);
    qApp->removeEventFilter(this);
}

void mdiMain::buildUi()
{
    resize(1024, 700);
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);

    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->viewport()->installEventFilter(this);
    // A closed window hands the front to the one the clerk had active before it.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window larger than the area scrolls to the control the clerk moves to.
    connect(qApp, &QApplication::focusChanged, mdiArea, [this](QWidget* old, QWidget* now) {
        if (old)
            rememberFocus(old, now);
        if (now && mdiArea->viewport()->isAncestorOf(now))
            CommandRegistry::scrollIntoView(mdiArea, now);
    });
    row->addWidget(mdiArea, 1);
    // The dashboard's activation runs each time it becomes the active child window; it then
    // stays behind the others.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!sub)
            return; // the main window itself lost the focus
        // The work area takes the focus out of a window it leaves and, coming back, gives it
        // to the window's first control: the control the clerk left takes it back instead.
        QTimer::singleShot(0, sub, [this, sub] { restoreFocus(sub); });
        const bool again = sub == m_lastActive;
        m_lastActive = sub;
        frmBackPicture* back = backPicture();
        if (!back || sub->widget() != back)
            return;
        sub->lower();
        if (!again)
            back->Form_Activate();
    });

    pictShortcuts = new QFrame(central);
    pictShortcuts->setObjectName(QStringLiteral("pictShortcuts"));
    // A click gives the bar the arrow keys; Tab from a form never lands on it.
    pictShortcuts->setFocusPolicy(Qt::ClickFocus);
    pictShortcuts->setAutoFillBackground(true);
    pictShortcuts->setFixedWidth(twips(ShortcutOpenWidth));
    pictShortcuts->installEventFilter(this);
    const QStringList captions = { QStringLiteral(" Pathai      Ctrl+P"), QStringLiteral(" Dhuhai     Ctrl+D"),
        QStringLiteral(" Kharaba  Ctrl+K"), QStringLiteral(" Bharai      Ctrl+B"), QStringLiteral(" Nikasi (1) Ctrl+R"),
        QStringLiteral(" Nikasi (2) Ctrl+N"), QStringLiteral(" Sale               F6"),
        QStringLiteral(" Receipts         F7"), QStringLiteral(" Payments       F8"),
        QStringLiteral(" BulkPmt Shift+F8"), QStringLiteral(" Ac Voucher    F5"), QStringLiteral(" Purchase Ctrl+U"),
        QStringLiteral(" Issue      Ctrl+M") };
    const int tops[] = { 15, 405, 795, 1185, 1575, 1965, 2355, 2745, 3150, 3540, 3930, 4320, 4710 };
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(9.75);
    // The labels are as wide as the longest caption needs, the designed width at least, so
    // no caption is clipped whatever the font's metrics.
    int labelWidth = twips(1590);
    for (int i = 0; i < captions.size(); ++i) {
        auto *label = new QLabel(captions.at(i), pictShortcuts);
        label->setObjectName(QStringLiteral("lblShortCut(%1)").arg(i));
        label->setFont(font);
        label->setGeometry(twips(15), twips(tops[i]), twips(1590), twips(330));
        labelWidth = qMax(labelWidth, label->sizeHint().width() + twips(90)); // a little air after the key
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        lblShortCut.append(label);
    }
    for (QLabel *label : lblShortCut)
        label->resize(labelWidth, label->height());
    m_shortcutOpenWidth = qMax(twips(ShortcutOpenWidth), labelWidth + 2 * twips(15));
    pictShortcuts->setFixedWidth(m_shortcutOpenWidth);
    lblShortCut.at(9)->setToolTip(QStringLiteral("Bulk Payments"));
    lblShortCut.at(12)->setToolTip(QStringLiteral("Material Issue"));
    lblCurrrentDate = new QLabel(pictShortcuts);
    lblCurrrentDate->setObjectName(QStringLiteral("lblCurrrentDate"));
    lblCurrrentDate->setGeometry(twips(15), twips(5160), labelWidth, twips(330) * 2);
    HighlightShortcut(0);
    row->addWidget(pictShortcuts);
    outer->addLayout(row, 1);

    pictSummary = new QFrame(central);
    pictSummary->setObjectName(QStringLiteral("pictSummary"));
    pictSummary->setVisible(false); // shown by the views that fill it
    pictSummary->setFixedHeight(twips(1310));
    auto* summaryLayout = new QVBoxLayout(pictSummary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    fGrid = new FlexGrid(pictSummary);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setFixedRows(1);
    fGrid->setFixedCols(0);
    summaryLayout->addWidget(fGrid);
    connect(fGrid, &FlexGrid::dblClick, pictSummary, [this] { pictSummary->setVisible(false); });
    outer->addWidget(pictSummary);
    setCentralWidget(central);

    CommandRegistry::instance().setWindowHost([area = QPointer<QMdiArea>(mdiArea)](QWidget *w) {
        CommandRegistry::hostInWorkArea(area, w);
    });
}

void mdiMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    for (const MenuRow &r : menuTree()) {
        const QString name = QString::fromLatin1(r.name);
        const QString parentName = QString::fromLatin1(r.parent);
        QMenu *parentMenu = parentName.isEmpty() ? nullptr : m_menus.value(parentName);
        QAction *action = nullptr;
        if (r.kind == 'M') {
            auto *m = new QMenu(QString::fromUtf8(r.caption), parentMenu ? static_cast<QWidget *>(parentMenu) : bar);
            m->setObjectName(name);
            action = m->menuAction();
            if (parentMenu)
                parentMenu->addMenu(m);
            else
                bar->addMenu(m);
            m_menus.insert(name, m);
        } else if (r.kind == 'S') {
            action = parentMenu->addSeparator();
        } else {
            action = new QAction(QString::fromUtf8(r.caption), parentMenu ? static_cast<QObject *>(parentMenu) : bar);
            if (parentMenu)
                parentMenu->addAction(action);
            else
                bar->addAction(action);
            if (*r.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(r.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, [name] { CommandRegistry::instance().run(name); });
        }
        action->setObjectName(name);
        action->setVisible(r.visible);
        m_actions.insert(name, action);
        if (action->menu() == nullptr && !action->isSeparator())
            addAction(action); // keys work from every child window
    }
    // The custom menu shows once it has a caption and items.
    m_menus.value(QStringLiteral("mnuMainCustom"))->menuAction()->setVisible(false);
    // Qt gives no key to a hidden item, yet a hidden item's key still runs its command: such
    // keys are bound on the window itself, live only while the item is hidden.
    for (const MenuRow& r : menuTree()) {
        if (r.kind != 'I' || !*r.shortcut)
            continue;
        const QString name = QString::fromLatin1(r.name);
        m_hiddenKeys.insert(
            name, CommandRegistry::instance().bindKey(this, QKeySequence(QString::fromLatin1(r.shortcut)), name));
        for (QString item = name; !item.isEmpty(); item = QString::fromLatin1(menuRow(item).parent))
            connect(m_actions.value(item), &QAction::visibleChanged, this, &mdiMain::RefreshCommandStates);
    }
    if (QAction *tick = m_actions.value(QStringLiteral("mnuShowToolbar"))) {
        tick->setCheckable(true);
        tick->setChecked(true);
    }
    // The window list follows the Windows menu's items.
    QMenu *windows = m_menus.value(QStringLiteral("mnuWindows"));
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        for (QAction *a : windows->actions())
            if (a->property("windowListEntry").toBool())
                windows->removeAction(a), a->deleteLater();
        const auto list = mdiArea->subWindowList();
        if (!list.isEmpty())
            windows->addSeparator()->setProperty("windowListEntry", true);
        for (QMdiSubWindow *sub : list) {
            QAction *a = windows->addAction(sub->windowTitle());
            a->setProperty("windowListEntry", true);
            a->setCheckable(true);
            a->setChecked(sub == mdiArea->activeSubWindow());
            // The chosen window comes into view, in front, with the focus in it.
            connect(a, &QAction::triggered, mdiArea,
                [p = QPointer<QMdiSubWindow>(sub)] { CommandRegistry::bringIntoView(p); });
        }
    });
}

void mdiMain::registerCommands()
{
    CommandRegistry &reg = CommandRegistry::instance();
    using Right = CommandRegistry::Right;
    using Kind = CommandRegistry::Kind;
    QHash<QString, QString> parents;
    for (const MenuRow &r : menuTree())
        parents.insert(QString::fromLatin1(r.name), QString::fromLatin1(r.parent));
    auto under = [&parents](QString name, const QString &ancestor) {
        while (!name.isEmpty()) {
            name = parents.value(name);
            if (name == ancestor)
                return true;
        }
        return false;
    };
    const QSet<QString> adminOnly = { QStringLiteral("mnuApplyNewPathaiRates"), QStringLiteral("mnuApplyNewDuhaiRates"),
        QStringLiteral("mnuIssuePathaiAccessory"), QStringLiteral("mnuOptions"), QStringLiteral("mnuBackupAndRestore"),
        QStringLiteral("mnuSetFinancialYear") };

    QPointer<mdiMain> self(this);
    auto own = [self](void (mdiMain::*slot)()) {
        return [self, slot] {
            if (self)
                (self.data()->*slot)();
        };
    };

    for (const MenuRow &r : menuTree()) {
        if (r.kind != 'I')
            continue;
        const QString name = QString::fromLatin1(r.name);
        if (name == QLatin1String("mnu1") || name == QLatin1String("mnu2") || name.startsWith(QLatin1String("mnuCusomMenu")))
            continue;
        CommandRegistry::Command c;
        c.name = name;
        c.formName = QString::fromLatin1(r.form);
        c.kind = r.command == 'C' ? Kind::C : (r.command == 'A' || r.command == 'R' || r.command == 'P') ? Kind::A : Kind::B;
        if (under(name, QStringLiteral("mnuReports")))
            c.right = Right::ViewReports;
        else if (under(name, QStringLiteral("mnuFinancialPeriod")) || adminOnly.contains(name))
            c.right = Right::Admin;
        else if (under(name, QStringLiteral("mnuMasters")))
            c.right = Right::Masters;
        reg.add(c);
    }

    // Commands with their own code or presets.
    auto set = [&reg](const QString &name, auto change) {
        CommandRegistry::Command c;
        c.name = name;
        for (const MenuRow &r : menuTree())
            if (name == QLatin1String(r.name))
                c.formName = QString::fromLatin1(r.form);
        change(c);
        reg.add(c);
    };
    set(QStringLiteral("mnuExportToExcel"), [self](auto &c) {
        c.right = Right::None;
        c.action = [self] {
            if (!self)
                return;
            QMdiSubWindow *sub = self->mdiArea ? self->mdiArea->activeSubWindow() : nullptr;
            ExportActiveGridToExcel(sub && sub->widget() ? sub->widget() : self.data());
        };
    });
    // The company window, the login and the application-path dialog are the start-up's own
    // windows: these commands show them as the start-up does, not as plain child windows.
    set(QStringLiteral("mnuCreateSelectCompany"), [](auto& c) {
        c.formName.clear();
        c.kind = Kind::C;
        c.action = [] {
            // An archived year open belongs to this company: back to its current year first,
            // and no other company while that fails.
            if (IsPreviousYearOpen() && !frmSelectYear::ResumeCurrentYear())
                return;
            blnCloseWithoutAsking = true;
            PrepareCompanySelection();
            auto* companies = ui::FormRegistry::instance<frmCreateSelectCompany>();
            companies->show();
            companies->activateWindow();
        };
    });
    set(QStringLiteral("mnuCurrentUser"), [self](auto& c) {
        c.formName.clear();
        c.kind = Kind::C;
        c.action = [self] {
            // The login closes every other window, the dashboard with it: no closing question.
            blnCloseWithoutAsking = true;
            auto* login = ui::FormRegistry::instance<frmLogin>();
            login->strCallForm = QStringLiteral("mdiMain");
            if (!login->Form_Load() || ProgramEndRequested()) {
                ui::FormRegistry::unload(login);
                return;
            }
            if (self)
                self->hide();
            login->show();
            login->activateWindow();
        };
    });
    set(QStringLiteral("mnuChangeApplicationPath"), [](auto &c) {
        c.right = Right::Admin;
        c.refusal = QStringLiteral("Only Administrator is authorized to use this option.");
        c.formName.clear();
        c.action = [] {
            frmConnectDatabase dialog;
            dialog.showModal();
        };
    });
    set(QStringLiteral("mnuDatabaseKey"), [](auto& c) {
        // The window refuses anyone but an administrator itself.
        c.right = Right::None;
        c.kind = Kind::C;
        c.action = [] { ShowDatabaseKeyWindow(); };
    });
    set(QStringLiteral("mnuRefresh"), [](auto& c) {
        c.right = Right::None;
        c.kind = Kind::B;
        c.action = [] {
            CreateBuffers(QStringLiteral("All"));
            CompanyOpening::LinkNewLedgers();
        };
    });
    set(QStringLiteral("mnuPostSalary"), [](auto& c) {
        c.right = Right::None;
        c.kind = Kind::B;
        c.action = [] {
            PostSalaries();
            ui::MsgBox::show(QStringLiteral("Salary Posted Successfully"), vbInformation, productName());
        };
    });
    set(QStringLiteral("mnuSetFinancialYear"), [](auto &c) {
        c.right = Right::Admin;
        c.modal = true;
        c.child = false;
        c.prepare = [](QWidget *w) {
            w->setProperty("POPULATE_DATES_TABLE", true);
            w->setProperty("ALLOW_MORE_THAN_12_MONTHS", true);
        };
    });
    // The calculator stays on top as a window of its own, beside whatever the clerk works in.
    set(QStringLiteral("mnuCalculator"), [](auto& c) {
        c.kind = Kind::B;
        c.child = false;
    });
    set(QStringLiteral("mnuSMSUserDetail"), [](auto &c) {
        c.right = Right::ViewReports;
        c.kind = Kind::A;
    });
    set(QStringLiteral("mnuBackupAndRestore"), [](auto &c) {
        c.right = Right::Admin;
        c.modal = true;
        c.child = false;
        c.prepare = [](QWidget *w) { w->setProperty("BackupFolderName", backupFolderName()); };
    });
    set(QStringLiteral("mnuSaleVoucher"), [](auto &c) {
        c.kind = Kind::A;
        c.prepare = [](QWidget *w) { w->setProperty("VOUCHER_TYPE", QStringLiteral("Credit")); };
    });
    set(QStringLiteral("mnuVehclwisePlSummary"), [](auto &c) {
        c.right = Right::ViewReports;
        c.kind = Kind::B;
    });
    set(QStringLiteral("mnuDCCBasedonJalai"), [](auto &c) { c.alias = QStringLiteral("mnuJalaiCoalConsumptionSmry"); });
    // An administrator gets every user; anyone else only his own account.
    frmManageUsers::RegisterWindows();
    set(QStringLiteral("mnuManageUsers"), [](auto &c) {
        c.formName = QStringLiteral("frmManageUsers");
        c.action = [] {
            ui::MousePointer::Busy busy;
            const UserRights rights = UserRights::current();
            auto factory = CommandRegistry::instance().factory(QStringLiteral("mnuManageUsers"));
            QWidget *w = factory ? factory() : nullptr;
            if (!w)
                return;
            CommandRegistry::instance().host(w);
            w->show();
            w->activateWindow();
            ui::focusForm(w);
            if (!rights.Admin) {
                QApplication::processEvents();
                if (auto *host = dynamic_cast<KeyFieldHost *>(w))
                    host->FindKeyFieldOfMaster(rights.UserName);
            }
        };
    });
    set(QStringLiteral("mnuCreateLedger"), [](auto &c) {
        c.right = Right::Masters;
        c.action = [] {
            QList<QWidget *> open;
            for (QWidget *w : ui::FormRegistry::loadedForms())
                if (w->objectName() == QLatin1String("frmAc_CreateLedger"))
                    open.append(w);
            for (QWidget *w : open)
                w->setProperty("blnRefreshRst", true);
            if (open.size() >= 5)
                return; // at most five ledger masters at a time
            ui::MousePointer::Busy busy;
            auto factory = CommandRegistry::instance().factory(QStringLiteral("mnuCreateLedger"));
            QWidget *w = factory ? factory() : ui::FormRegistry::open(QStringLiteral("frmAc_CreateLedger"));
            if (!w)
                return;
            if (!open.isEmpty() && !open.contains(w)) {
                QPalette p = w->palette();
                p.setColor(QPalette::Window, QColor(255, 255, 192));
                w->setPalette(p);
                w->setAutoFillBackground(true);
            }
            CommandRegistry::instance().host(w);
            w->show();
            w->activateWindow();
            ui::focusForm(w);
        };
    });

    // Window commands of the main window itself.
    for (auto [name, slot] : std::initializer_list<std::pair<const char *, void (mdiMain::*)()>> {
             { "mnuQuit", &mdiMain::mnuQuit_Click },
             { "mnuCascade", &mdiMain::mnuCascade_Click },
             { "mnuTileHorizontly", &mdiMain::mnuTileHorizontly_Click },
             { "mnuTileVertically", &mdiMain::mnuTileVertically_Click },
             { "mnuCloseAllOpenWindows", &mdiMain::mnuCloseAllOpenWindows_Click },
             { "mnuContextSensitiveAccess", &mdiMain::mnuContextSensitiveAccess_Click },
             { "mnuShowToolbar", &mdiMain::mnuShowToolbar_Click },
             { "mnuChangeDate", &mdiMain::mnuChangeDate_Click },
             { "mnuShowHelp", &mdiMain::mnuShowHelp_Click },
             { "mnuLetterPad", &mdiMain::mnuLetterPad_Click },
             { "mnuCloseCurFinYear", &mdiMain::mnuCloseCurFinYear_Click },
             { "mnuUpdateOpeningBalances", &mdiMain::mnuUpdateOpeningBalances_Click },
         })
        reg.setAction(QString::fromLatin1(name), own(slot));
}

const mdiMain::MenuRow& mdiMain::menuRow(const QString& name)
{
    static const MenuRow none { "", "", "", "", true, 0, "", 0 };
    for (const MenuRow& r : menuTree())
        if (name == QLatin1String(r.name))
            return r;
    return none;
}

bool mdiMain::itemHidden(const QString& name) const
{
    for (QString item = name; !item.isEmpty(); item = QString::fromLatin1(menuRow(item).parent)) {
        const QAction* a = m_actions.value(item);
        if (a && !a->isVisible())
            return true;
    }
    return false;
}

bool mdiMain::itemEnabled(const QString& name) const
{
    const QAction* a = m_actions.value(name);
    if (!a)
        return false;
    const QVariant set = a->property("enabledWhenShown");
    return !set.isValid() || set.toBool();
}

void mdiMain::setItemEnabled(QAction* item, bool enabled)
{
    item->setEnabled(enabled);
    item->setProperty("enabledWhenShown", enabled);
}

void mdiMain::RefreshCommandStates()
{
    const CommandRegistry &reg = CommandRegistry::instance();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (!reg.contains(it.key()))
            continue;
        const bool enabled = reg.isBuilt(it.key()) && !m_rightsDisabled.contains(it.key());
        setItemEnabled(it.value(), enabled);
        if (QShortcut* key = m_hiddenKeys.value(it.key()))
            key->setEnabled(enabled && itemHidden(it.key()));
    }
}

void mdiMain::MDIForm_Load()
{
    lblCurrrentDate->setText(QString());
    intDialogRed = 225;
    intDialogGreen = 225;
    intDialogBlue = 225;
    blnMainWindowLoaded = true;

    // The program reads and writes every date itself as dd/MM/yyyy, so this holds; the warning
    // stays for a platform whose format could differ.
    if (ui::shortDateFormat() != QLatin1String("dd/MM/yyyy")) {
        ui::MsgBox::show(QStringLiteral("You must set date format as Day/Month/Year.\r"
                                        "Software will try to open Regional Setting Properties dialog box. If "
                                        "unsuccessfull then Open Control Panel and double click Regional Sttings to "
                                        "open Regional Setting Properties.\r\r"
                                        "To change date format follow following steps:\r"
                                        "1. In Regional Setting Properties dialog box click on Date tab.\r"
                                        "2. In Short Date Style type dd/MM/yyyy and click OK."),
            vbOKOnly, QStringLiteral("Warning!"));
        ui::MsgBox::show(QStringLiteral("Unable to open Regional Setting Properties.\r"
                                        "To open manually, open Control Panel and double click Regional Sttings."),
            vbOKOnly);
    }

    frmCaption = QStringLiteral("No Company Selected");
    setWindowTitle(frmCaption);
    if (objADO->DbPassword.isEmpty()) {
        // The installation's password is given by the start-up before the first company opens.
    }
    blnRemindersPending = true;
    blnRemindersShown = false;
}

bool mdiMain::OpenNeccessaryAccounts()
{
    if (!m_opening)
        m_opening = std::make_unique<CompanyOpening>();
    CompanyOpening::Hooks hooks;
    hooks.lblCurrentDate = lblCurrrentDate;
    hooks.setChakkaMenusVisible = [this](bool visible) {
        for (const char *name : { "mnuChakkeWiseStkSmry", "mnuChakkeWiseStkLedger" })
            if (QAction *a = menuItem(QString::fromLatin1(name)))
                a->setVisible(visible);
    };
    hooks.takeBackPictureReference
        = [this] { m_backPicture = ui::FormRegistry::find(QStringLiteral("frmBackPicture")); };
    // Each opening gets a fresh dashboard, loaded by the layout once the company is ready.
    unloadBackPicture();
    // The opening's own layout may show the start-up reminders: the company's settings and
    // balances are in place by then.
    hooks.MDIForm_Resize = [this] {
        m_openingLayout = true;
        MDIForm_Resize();
        m_openingLayout = false;
    };
    m_opening->setHooks(hooks);
    // Nothing may read the company until its opening has finished.
    m_companyOpen = false;
    m_companyOpen = m_opening->OpenNeccessaryAccounts(CurrentCompany.strWallPaperPath);
    // A switch of year in the open window shows its fresh dashboard at once.
    if (m_companyOpen && isVisible())
        fitBackPicture();
    return m_companyOpen;
}

void mdiMain::ReturnToCompanySelection()
{
    m_companyOpen = false;
    unloadBackPicture();
    frmSelectYear::ForgetPreviousYear();
    hide();
    mnuCloseAllOpenWindows_Click();
    frmCaption = QStringLiteral("No Company Selected");
    setWindowTitle(frmCaption);
    PrepareCompanySelection();
    auto* companies = ui::FormRegistry::instance<frmCreateSelectCompany>();
    companies->show();
    companies->activateWindow();
}

frmBackPicture* mdiMain::backPicture() const { return qobject_cast<frmBackPicture*>(m_backPicture.data()); }

void mdiMain::loadBackPicture()
{
    if (m_backPicture || !mdiArea)
        return;
    // The dashboard goes behind what is already open (the start-up reminders) and leaves it the
    // active window: showing a sub-window activates it, lowering it does not give that back.
    QMdiSubWindow* wasActive = mdiArea->activeSubWindow();
    auto* back = ui::FormRegistry::instance<frmBackPicture>();
    m_backPicture = back;
    QMdiSubWindow* sub = mdiArea->addSubWindow(back, Qt::FramelessWindowHint | Qt::SubWindow);
    sub->setObjectName(QStringLiteral("frmBackPictureFrame"));
    sub->setFocusPolicy(Qt::ClickFocus);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setContentsMargins(0, 0, 0, 0);
    sub->setGeometry(mdiArea->viewport()->rect());
    CommandRegistry::closeFrameWithWindow(back, sub);
    sub->show();
    sub->lower();
    if (wasActive && wasActive != sub)
        mdiArea->setActiveSubWindow(wasActive);
}

void mdiMain::fitBackPicture()
{
    if (m_companyOpen && !m_backPicture)
        loadBackPicture();
    if (m_backPicture && mdiArea) {
        QWidget* frame = qobject_cast<QMdiSubWindow*>(m_backPicture->parentWidget());
        if (!frame)
            frame = m_backPicture;
        frame->move(0, 0);
        frame->resize(mdiArea->viewport()->size());
    }
}

void mdiMain::fitFillWindows()
{
    // The windows that cover the work area keep covering it when the area changes size (the
    // summary pane shown or hidden, the main window resized), so none reaches past it.
    // One the clerk moved or sized himself stays as he left it.
    const QRect work = mdiArea->viewport()->rect();
    const QRect was = m_workRect;
    m_workRect = work;
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        QWidget* w = sub->widget();
        if (!w || sub->isMaximized() || sub->isMinimized() || sub->geometry() == work)
            continue;
        const bool covering = sub->geometry() == was || sub->geometry().topLeft() == QPoint(0, 0);
        if (covering && w->property("workAreaPlacement").toString() == QLatin1String("fill"))
            sub->setGeometry(work);
    }
}

void mdiMain::unloadBackPicture()
{
    if (auto* back = backPicture()) {
        back->blnCloseQuestionDone = true; // a change of company never asks
        ui::FormRegistry::unload(back);
    }
    m_backPicture = nullptr;
}

template <class F> void mdiMain::arrangeWithoutDashboard(F arrange)
{
    // The dashboard keeps covering the area behind the arranged windows.
    QMdiSubWindow* frame = m_backPicture ? qobject_cast<QMdiSubWindow*>(m_backPicture->parentWidget()) : nullptr;
    if (frame)
        frame->hide();
    arrange();
    if (frame) {
        frame->show();
        frame->setGeometry(mdiArea->viewport()->rect());
        frame->lower();
    }
}

bool mdiMain::PostSalariesWhenDue(const QDate& today)
{
    // A company database without the salary table yet waits for it, as the repairs do.
    if (!objADO->OpenConnection() || !objADO->CmnConection().tableExists(QStringLiteral("PostSalary")))
        return false;
    if (GetOption(QStringLiteral("Post_Salary_Date"), true).trimmed().isEmpty())
        SaveOption(QStringLiteral("Post_Salary_Date"), QStringLiteral("01/01/1900"));
    const QDate last = QDate::fromString(
        GetOption(QStringLiteral("Post_Salary_Date"), true).trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A date that cannot be read counts as long ago: posting again only recomputes the rows.
    if (last.isValid() && last >= today)
        return false;
    PostSalaries(today);
    return true;
}

void mdiMain::MDIForm_Resize()
{
    if (m_resizing)
        return; // a reminder's events hand the resize back
    m_resizing = true;
    try {
        if (m_companyOpen || m_openingLayout) {
            RunStartupReminders(blnRemindersShown, [this](StartupReminder which) {
                static const char* const views[]
                    = { "frmViewVehicleInsuranceReminder", "frmViewPayment_Reminder", "frmViewNextOrderDateReminder" };
                const QString name = QString::fromLatin1(views[static_cast<int>(which)]);
                if (!ui::FormRegistry::isRegistered(name))
                    return false;
                QWidget* view = ui::FormRegistry::open(name);
                if (!view)
                    return false;
                QApplication::processEvents();
                CommandRegistry::instance().host(view);
                view->show();
                view->activateWindow();
                ui::focusForm(view);
                if (which == StartupReminder::VehicleInsurance) {
                    // Filled for today by the view's own OK, which checks the date first.
                    if (auto* date = view->findChild<QWidget*>(QStringLiteral("datStartDate")))
                        date->setProperty("Text", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
                    if (auto* report = qobject_cast<ReportView*>(view))
                        report->cmdOK_Click();
                }
                return true;
            });
        }
    } catch (...) {
        // The reminders never keep the window from its layout.
    }
    fitBackPicture();
    m_resizing = false;
}

void mdiMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (isVisible())
        MDIForm_Resize();
}

void mdiMain::Timer2_Timer()
{
    Timer2->stop();
    if (m_companyOpen)
        if (frmBackPicture* back = backPicture())
            back->DrawGraphs();
}

void mdiMain::ApplyRights(const UserRights &rights)
{
    blnMakeEntries = rights.MakeEntries;
    blnModifyEntries = rights.ModifyEntries;
    blnDeleteEntries = rights.DeleteEntries;
    if (QAction *user = menuItem(QStringLiteral("mnuCurrentUser")))
        user->setText(QStringLiteral("<<<  Current User: ") + rights.UserName + QStringLiteral(" >>>"));
    setItemEnabled(menuItem(QStringLiteral("mnuMasters")), rights.AddModiDelMasters);
    setItemEnabled(menuItem(QStringLiteral("mnuReports")), rights.ViewReports);
    setItemEnabled(menuItem(QStringLiteral("mnuFinancialPeriod")), rights.Admin);
    m_rightsDisabled.clear();
    if (!rights.Admin)
        m_rightsDisabled = { QStringLiteral("mnuOptions"), QStringLiteral("mnuIssuePathaiAccessory"),
            QStringLiteral("mnuBackupAndRestore"), QStringLiteral("mnuApplyNewPathaiRates") };
    menuItem(QStringLiteral("mnuCloseCurFinYear"))->setVisible(rights.Admin);
    RefreshCommandStates();
}

void mdiMain::MDIForm_Activate()
{
    if (m_activating)
        return; // a message box of the activation hands the activation back
    m_activating = true;
    // Rights first: nothing that fails below may leave the last user's menus in place.
    ApplyRights(UserRights::current());
    REFRESH_BUFFERS = false;
    if (!isMinimized()) {
        if (auto* grid = pictSummary->findChild<QWidget*>(QStringLiteral("fGrid")))
            grid->resize(pictSummary->contentsRect().width(), grid->height());
    }
    if (objADO.exists() && !objADO->DBPath.isEmpty()) {
        mdlUpgrades::RunOneTimeUpgrades();
        try {
            PostSalariesWhenDue(QDate::currentDate());
        } catch (const ProgramEnd&) {
            m_activating = false;
            throw;
        } catch (...) {
            // Left for the next activation: the stored day moves only with a finished posting.
            ShowErrorMessage();
        }
    }
    MDIForm_Resize();
    CustomMenuOnActivate(*this);
    Timer2->start();
    m_activating = false;
}

bool mdiMain::BackupDueAt(const QTime &now, const QString &strBackupTime)
{
    const QString text = strBackupTime.trimmed().toUpper();
    QTime at;
    for (const char *format : { "h:mm AP", "hh:mm AP", "h:mm:ss AP", "H:mm", "HH:mm", "H:mm:ss", "h:mmAP" }) {
        at = QTime::fromString(text, QString::fromLatin1(format));
        if (at.isValid())
            break;
    }
    if (!at.isValid())
        return false;
    const int minutesNow = now.hour() * 60 + now.minute();
    const int minutesAt = at.hour() * 60 + at.minute();
    return minutesAt - minutesNow <= 0;
}

bool mdiMain::MDIForm_Unload(const QTime &now)
{
    blnCloseWithoutAsking = true;
    // Only an administrator may run a backup, so only an administrator is offered one.
    if (!blnAskForBackup || !UserRights::current().Admin || !BackupDueAt(now, strBackupAfterTime))
        return false;
    if (QWidget *backup = ui::FormRegistry::open(QStringLiteral("frmBackupAndRestore"))) {
        backup->setProperty("BackupFolderName", backupFolderName());
        backup->show();
    }
    return true;
}

void mdiMain::closeEvent(QCloseEvent *e)
{
    // The dashboard's question comes first; its No keeps the program open.
    if (frmBackPicture* back = backPicture(); back && !back->QueryClose()) {
        e->ignore();
        return;
    }
    const bool backupOffered = MDIForm_Unload(QTime::currentTime());
    e->accept();
    m_companyOpen = false;
    Timer2->stop();
    // The program ends with its main window: every other top-level window closes with it (a
    // list window, the year dialog, the company window). The backup dialog offered at closing
    // time stays as the last window and ends the program itself.
    QWidget* backup = backupOffered ? ui::FormRegistry::find(QStringLiteral("frmBackupAndRestore")) : nullptr;
    QList<QPointer<QWidget>> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w != backup && w->isVisible() && !w->isAncestorOf(this))
            others.append(w);
    for (const QPointer<QWidget>& w : others)
        if (w && w->isVisible())
            w->close();
    if (!backup)
        Startup::requestProgramEnd(0);
}

bool mdiMain::event(QEvent *e)
{
    // Once another top-level window has taken the activation the dashboard closes without its
    // question; only Quit! asks again.
    if (e->type() == QEvent::WindowDeactivate)
        blnCloseWithoutAsking = true;
    if (e->type() == QEvent::WindowActivate)
        MDIForm_Activate();
    return QMainWindow::event(e);
}

void mdiMain::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton)
        ui::popupMenu(menu(QStringLiteral("mnuReports")), e->globalPosition().toPoint());
    QMainWindow::mouseReleaseEvent(e);
}

// Context-sensitive access.
QString mdiMain::ContextCommand(const QString &windowName, const QString &controlName)
{
    struct Row {
        QStringList controls;
        const char *command;
    };
    static const QList<Row> table = {
        { { "strLedgerName", "strCrSideLgrID", "strDrSideLgrID", "strContracterName" }, "*Ledger" },
        { { "strUnLoadingLabour_DSFOE", "strLoadingLabour_DSFOE" }, "mnuAddAgentOtherLabour" },
        { { "pikroParticulars" }, "mnuCreateLedger" },
        { { "strLocationName", "strLocationName_DSFOE", "strUnloadedLocation_DSFOE", "strUnloadLocation",
              "strStockLocation", "strRawStorageLocationID", "strRawStorageLocationID_DSFOE", "strGherNo",
              "strChakkarNo" },
            "mnuAddPathaiLocation" },
        { { "strLocationName1_DSFOE" }, "mnuMittiLocation" },
        { { "strCity" }, "mnuAddCities" },
        { { "strVillage" }, "mnuAddVillage" },
        { { "strState" }, "mnuAddStates" },
        { { "strCompanyName" }, "mnuCreateLedger" },
        { { "strItemName", "strItemName_DSFOE" }, "mnuDefineFinishedItems" },
        { { "strItemNameOther", "strItemNameOther_DSFOE" }, "mnuAddStockHeads" },
        { { "strUoM" }, "mnuDefineUnits" },
        { { "strAgentName" }, "mnuAddAgentSales" },
        { { "strDriverName" }, "mnuAddDirvers" },
        { { "strVehicleNumber", "strVehicleNo", "strMittiVehicleNo_DSFOE", "strloadedby_DSFOE" }, "mnuAddVechicle" },
        { { "strCarrierName" }, "mnuAddCarriers" },
        { { "strPatherName", "strPatherName_DSFOE" }, "mnuAddPathers" },
        { { "strSupplierName" }, "mnuAddSuppliers" },
        { { "strNikasiWala_DSFOE" }, "mnuAddNikasiPersonnel" },
        { { "strIssuedTo" }, "*IssuedTo" },
        { { "strAccessoryName", "strAccessoryName_DSFOE" }, "mnuAddMiscItems" },
        { { "strSecondaryGroupName" }, "mnuCreateGroup" },
        { { "strLoadingBy", "strAgentOtherLabour" }, "mnuAddAgentOtherLabour" },
        { { "strMittiLocationName_DSFOE", "strLocationFrom" }, "mnuMittiLocation" },
        { { "strMaterialType_DSFOE" }, "mnuMaterialType" },
        { { "strLineType", "strPawaType_DSFOE" }, "mnuAddPawa" },
    };
    if (controlName.isEmpty())
        return QString();
    for (const Row &row : table) {
        if (!row.controls.contains(controlName)) // exact, case-sensitive
            continue;
        const QString command = QString::fromLatin1(row.command);
        if (command == QLatin1String("*Ledger"))
            return windowName == QLatin1String("frmSaleVoucher") ? QStringLiteral("mnuAddCustomer")
                                                                 : QStringLiteral("mnuCreateLedger");
        return command;
    }
    return QStringLiteral("*Masters");
}

void mdiMain::popupAtShortcutBar(QMenu *m, int extraTwips)
{
    QLabel *last = lblShortCut.last();
    const QPoint local(centralWidget()->width(), last->geometry().bottom() + 1 + twips(extraTwips));
    // Under the shortcut bar, at the right edge of the main window's inner area.
    ui::popupMenu(m,
        QPoint(centralWidget()->mapToGlobal(QPoint(local.x(), 0)).x(),
            pictShortcuts->mapToGlobal(QPoint(0, local.y())).y()));
}

void mdiMain::mnuContextSensitiveAccess_Click()
{
    const UserRights rights = UserRights::current();
    QWidget *active = mdiArea->activeSubWindow() ? mdiArea->activeSubWindow()->widget() : nullptr;
    int working = 0;
    for (QMdiSubWindow *sub : mdiArea->subWindowList())
        if (sub->widget() && sub->widget()->objectName() != QLatin1String("frmBackPicture"))
            ++working;
    const QString windowName = active ? active->objectName() : objectName();
    if (working == 0 || !active || windowName.contains(QLatin1String("View"))) {
        if (rights.ViewReports)
            popupAtShortcutBar(menu(QStringLiteral("mnuReports")), 50);
        return;
    }
    if (!rights.AddModiDelMasters)
        return;
    // The named control the focus is in (a control's inner editor has no name of its own). A
    // look-up list or a number box is the field itself: its inner boxes carry names of their own.
    QString control;
    for (QWidget *w = active->focusWidget(); w && w != active; w = w->parentWidget())
        if (qobject_cast<Pikro*>(w) || qobject_cast<Nedo*>(w)) {
            control = w->objectName();
            break;
        }
    for (QWidget *w = active->focusWidget(); control.isEmpty() && w && w != active; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            control = w->objectName();
            break;
        }
    const QString command = ContextCommand(windowName, control);
    if (command.isEmpty())
        return;
    if (command == QLatin1String("*Masters")) {
        popupAtShortcutBar(menu(QStringLiteral("mnuMasters")), 0);
        return;
    }
    if (command == QLatin1String("*IssuedTo")) {
        ui::MousePointer::Busy busy;
        if (QWidget *ledger = ui::FormRegistry::open(QStringLiteral("frmAc_CreateLedger"))) {
            if (QWidget *frame = ledger->findChild<QWidget *>(QStringLiteral("frameInformation")))
                frame->setVisible(true);
            CommandRegistry::instance().host(ledger);
            ledger->show();
            ledger->activateWindow();
        }
        return;
    }
    CommandRegistry::instance().run(command);
}

// Window commands.
void mdiMain::mnuCascade_Click()
{
    arrangeWithoutDashboard([this] { mdiArea->cascadeSubWindows(); });
}

namespace {

// The work area's windows but the back picture in equal bands, shown normal: bands from top to
// bottom, each as wide as the area, or side by side, each as high as it.
void tileInBands(QMdiArea* mdiArea, QWidget* backPicture, bool topToBottom)
{
    auto list = mdiArea->subWindowList();
    if (backPicture)
        list.removeAll(qobject_cast<QMdiSubWindow*>(backPicture->parentWidget()));
    if (list.isEmpty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const int h = topToBottom ? area.height() / list.size() : area.height();
    const int w = topToBottom ? area.width() : area.width() / list.size();
    for (int i = 0; i < list.size(); ++i) {
        list.at(i)->showNormal();
        list.at(i)->setGeometry(topToBottom ? 0 : i * w, topToBottom ? i * h : 0, w, h);
    }
}

}

void mdiMain::mnuTileHorizontly_Click() { tileInBands(mdiArea, m_backPicture, true); }

void mdiMain::mnuTileVertically_Click() { tileInBands(mdiArea, m_backPicture, false); }

void mdiMain::mnuCloseAllOpenWindows_Click()
{
    QList<QPointer<QWidget>> forms;
    for (QMdiSubWindow *sub : mdiArea->subWindowList())
        if (sub->widget())
            forms.append(sub->widget());
    for (QWidget *w : ui::FormRegistry::loadedForms())
        if (!forms.contains(w))
            forms.append(w);
    for (const QPointer<QWidget> &w : forms) {
        if (!w || w == this)
            continue;
        const QString name = w->objectName();
        if (name == QLatin1String("mdiMain") || name == QLatin1String("frmBackPicture"))
            continue;
        // Each form's own close runs; one that refuses stays open and the rest still close.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->close();
        else
            w->close();
    }
}

void mdiMain::mnuQuit_Click()
{
    blnCloseWithoutAsking = false;
    close();
}

void mdiMain::mnuShowToolbar_Click()
{
    QAction *tick = menuItem(QStringLiteral("mnuShowToolbar"));
    tick->setChecked(!tick->isChecked());
    pictShortcuts->setFixedWidth(tick->isChecked() ? m_shortcutOpenWidth : twips(ShortcutClosedWidth));
}

// Shortcut bar.
void mdiMain::showButtonFace(QLabel* label) const
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    label->setPalette(p);
}

void mdiMain::HighlightShortcut(int index)
{
    for (QLabel *label : lblShortCut)
        showButtonFace(label);
    if (index < 0 || index >= lblShortCut.size())
        return;
    QPalette p = lblShortCut.at(index)->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    lblShortCut.at(index)->setPalette(p);
    CurrentShortcut = index;
}

void mdiMain::lblShortCut_Click(int index)
{
    const QStringList commands = shortcutCommands();
    if (index >= 0 && index < commands.size())
        CommandRegistry::instance().run(commands.at(index));
}

void mdiMain::pictShortcuts_KeyDown(int KeyCode)
{
    switch (KeyCode) {
    case 40: // down
        if (CurrentShortcut < lblShortCut.size() - 1)
            ++CurrentShortcut;
        HighlightShortcut(CurrentShortcut);
        break;
    case 38: // up
        if (CurrentShortcut > 0)
            --CurrentShortcut;
        HighlightShortcut(CurrentShortcut);
        break;
    case 13:
        lblShortCut_Click(CurrentShortcut);
        break;
    case 27:
        if (ui::MsgBox::show(QStringLiteral("Do you want to Close ") + productName() + QStringLiteral("?"), vbYesNo,
                QStringLiteral("Confirm!"))
            == vbYes)
            close();
        break;
    default:
        break;
    }
}

// Alt with a menu's first letter opens that menu, F10 the first menu. A form's own access key
// is a shortcut and has taken its key before this is asked.
bool mdiMain::openMenuByKey(QObject* receiver, QKeyEvent* k)
{
    auto* target = qobject_cast<QWidget*>(receiver);
    if (!target || target->window() != this || QApplication::activePopupWidget())
        return false;
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool f10 = k->key() == Qt::Key_F10 && mods == Qt::NoModifier;
    const bool alt = mods == Qt::AltModifier && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z;
    if (!f10 && !alt)
        return false;
    const QChar letter(QLatin1Char(char('A' + (k->key() - Qt::Key_A))));
    for (QAction* a : menuBar()->actions()) {
        if (!a->menu() || !a->isVisible() || !a->isEnabled())
            continue;
        const QString caption = QString(a->text()).remove(QLatin1Char('&')).trimmed();
        if (caption.isEmpty() || (!f10 && caption.at(0).toUpper() != letter))
            continue;
        menuBar()->setActiveAction(a);
        return true;
    }
    return false;
}

bool mdiMain::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && openMenuByKey(watched, static_cast<QKeyEvent*>(e)))
        return true;
    // A text box claims some Ctrl keys for its own editing (Ctrl+U, Ctrl+D, Ctrl+E …); the menu
    // commands on those keys come first, from a box or an open grid cell as from anywhere.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *target = qobject_cast<QWidget *>(watched);
        const auto *k = static_cast<QKeyEvent *>(e);
        if (target && target->window() == this && !QApplication::activePopupWidget()
            && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QKeySequence pressed(k->keyCombination());
            bool command = false;
            for (const QAction *a : std::as_const(m_actions))
                command = command || (a->isEnabled() && a->isVisible() && a->shortcut() == pressed);
            for (const QShortcut *s : std::as_const(m_hiddenKeys))
                command = command || (s->isEnabled() && s->key() == pressed);
            if (command) {
                e->ignore();
                return true;
            }
        }
    }
    if (watched == pictShortcuts) {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            int code = 0;
            switch (k->key()) {
            case Qt::Key_Down:
                code = 40;
                break;
            case Qt::Key_Up:
                code = 38;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                code = 13;
                break;
            case Qt::Key_Escape:
                code = 27;
                break;
            default:
                break;
            }
            if (code) {
                pictShortcuts_KeyDown(code);
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            mnuShowToolbar_Click();
            return true;
        } else if (e->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            ui::popupMenu(menu(QStringLiteral("mnuExtras")), static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    if (watched == mdiArea->viewport() && e->type() == QEvent::Resize)
        fitFillWindows();
    if (watched == mdiArea->viewport() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        ui::popupMenu(menu(QStringLiteral("mnuReports")), static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
        return true;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    const int index = label ? lblShortCut.indexOf(label) : -1;
    if (index >= 0) {
        switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            HighlightShortcut(index);
            break;
        case QEvent::MouseButtonPress:
            showButtonFace(label);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken); // the pressed look
            break;
        case QEvent::MouseButtonRelease:
            showButtonFace(label);
            label->setFrameStyle(QFrame::NoFrame);
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && label->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                lblShortCut_Click(index);
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// Kept as the focus leaves a window: the control the clerk was in when another window took over.
void mdiMain::rememberFocus(QWidget* old, QWidget* now)
{
    for (QWidget* w = old->parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->mdiArea() == mdiArea && !(now && sub->isAncestorOf(now)))
                sub->setProperty("lastFocus", QVariant::fromValue(QPointer<QWidget>(old)));
            return;
        }
}

void mdiMain::restoreFocus(QMdiSubWindow* sub)
{
    if (!mdiArea || mdiArea->activeSubWindow() != sub)
        return;
    const QPointer<QWidget> last = sub->property("lastFocus").value<QPointer<QWidget>>();
    QWidget* focus = QApplication::focusWidget();
    if (!last || last == focus || !sub->isAncestorOf(last) || !last->isVisible() || !last->isEnabled()
        || last->focusPolicy() == Qt::NoFocus)
        return;
    // Only the work area's own choice gives way: a window that put the focus somewhere on
    // its activation keeps it there.
    QWidget* first = sub->nextInFocusChain();
    while (first && first != sub && first->focusPolicy() == Qt::NoFocus)
        first = first->nextInFocusChain();
    if (focus && focus != sub && focus != first)
        return;
    last->setFocus(Qt::ActiveWindowFocusReason);
}
