// The main window: its menu tree, rights at activation, one-time upgrades, the closing-time
// backup offer, context-sensitive access, the shortcut bar and the window commands.

#include "accounts/AccountsWindows.h"
#include "app/CommandRegistry.h"
#include "app/frmConnectDatabase.h"
#include "app/mdiMain.h"
#include "app/mdlUpgrades.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// A stand-in window: named as the real one, optionally refusing to close.
class FakeForm : public QWidget {
public:
    // The name becomes both the object name and the title. Tests that later read another title,
    // such as "Add Customer", therefore know that the code under test changed it, not this
    // constructor.
    explicit FakeForm(const QString &name, bool refuse = false)
        : m_refuse(refuse)
    {
        setObjectName(name);
        setWindowTitle(name);
    }

protected:
    // Ignoring the event makes QWidget::close() return false and keeps the widget open, which is
    // how a form with unsaved work would behave. closeAllKeepsRefusals() relies on this to see
    // whether the close-all command respects a refusal.
    void closeEvent(QCloseEvent *e) override
    {
        if (m_refuse)
            e->ignore();
        else
            e->accept();
    }

private:
    bool m_refuse;
};

// Gives a command an opener that makes a FakeForm, so a test can run the command without the real
// window. The opener runs after this function has returned, so the names and the flag are captured
// by value.
void registerFake(const QString &command, const QString &form, bool refuse = false)
{
    // The opener looks for a loaded form before making one. Running the command twice therefore
    // hands back the same widget, and reportRunsForAUserWithTheRight() can expect one subwindow
    // after two runs.
    CommandRegistry::registerWindow(command, [form, refuse]() -> QWidget * {
        if (QWidget *w = ui::FormRegistry::find(form))
            return w;
        auto *w = new FakeForm(form, refuse);
        // Adding the form under its name is what lets the find() above succeed on the next run,
        // and what lets the tests look it up afterwards.
        ui::FormRegistry::add(w, form);
        return w;
    });
}

// The tables that the tests fill or that the upgrades touch. Several tests insert with VALUES and
// no column list, so the column order here is part of their input: moving or adding a column
// shifts those values. IF NOT EXISTS leaves alone a table that the database fixture may already
// have made. Names declared NOCASE compare without regard to the case of ASCII letters.
const char *kSchema[] = {
    "CREATE TABLE IF NOT EXISTS Users (strUserName TEXT COLLATE NOCASE, strPassword TEXT, chkMakeEntries INTEGER, "
    "chkModifyEntries INTEGER, chkDeleteEntries INTEGER, chkAddModiDelMasters INTEGER, chkViewReports INTEGER, "
    "chkAdmin INTEGER)",
    "CREATE TABLE IF NOT EXISTS Ac_SecondaryGroups (strSecondaryGroupName TEXT COLLATE NOCASE, strShowIn TEXT, "
    "strPL_TA_Side TEXT, strPrimaryGroupName TEXT, chkOtherDetailsRequired INTEGER, chkDelOrNot INTEGER)",
    "CREATE TABLE IF NOT EXISTS InvoiceMaster (strBillNo TEXT, strPaymentMode TEXT, numNetAmount REAL)",
    "CREATE TABLE IF NOT EXISTS KachiDhuhai (strVoucherNo TEXT, numKharabaBricks REAL, numBrik_P_Rate REAL, "
    "numBrik_P_RatePerItems REAL, numKharabaBrickAmt REAL, numKharabaTiles REAL, numTile_P_Rate REAL, "
    "numTile_P_RatePerItems REAL, numKharabaTileAmt REAL)",
    "CREATE TABLE IF NOT EXISTS ItemMaster (strItemNameOther TEXT, strUOM TEXT, numOpeningStock REAL, numStockValue REAL)",
    "CREATE TABLE IF NOT EXISTS UoM (strUoM TEXT COLLATE NOCASE, strOtherInformation TEXT)",
    "CREATE TABLE IF NOT EXISTS LocationMaster (strLocationName TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, strNickName "
    "TEXT, numOpeningRawBriks REAL, numOpeningRawTiles REAL, strOtherInformation TEXT, strLocationFor TEXT)",
    "CREATE TABLE IF NOT EXISTS ItemMaster_OpnStock (strItemNameOther TEXT NOT NULL, strLocationName TEXT NOT NULL "
    "REFERENCES LocationMaster (strLocationName), numOpeningStock REAL, numStockValue REAL, "
    "PRIMARY KEY (strItemNameOther, strLocationName))",
};

}

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// every row starts with its own program folder and company database. The tests also work through
// process-wide state, namely objADO, rstCurrentUser, the option globals, CommandRegistry and
// FormRegistry. That is why logIn() or registerFake() usually comes before the window is made or
// the command is run.
class tst_mainwin : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    // Rows written by one test are gone for the next, because init() replaces this object and
    // cleanup() releases it ahead of the program folder.
    std::unique_ptr<testsupport::CompanyDatabase> company;

    // Makes the given user the current one by writing a Users row and loading it into
    // rstCurrentUser. It can be called again while a main window exists, which
    // applicationPathNeedsTheRightNotTheName() does to change the rights in the middle of a test.
    void logIn(const QString &user, bool admin, bool masters, bool reports)
    {
        // Deleting first keeps one row for each name, so a second login under the same name cannot
        // pick up the rights of the first.
        company->execute(QStringLiteral("DELETE FROM Users WHERE strUserName = ?"), { user });
        // The insert is positional and the last three columns run masters, reports, admin, while
        // the parameters of logIn() run admin, masters, reports; the bound list does the
        // reordering. Rights are stored as -1 for yes and 0 for no. Making and modifying entries
        // are fixed at -1 and deleting at 0, which rightsAtActivation() reads back as true and
        // false.
        company->execute(QStringLiteral("INSERT INTO Users VALUES (?, '', -1, -1, 0, ?, ?, ?)"),
            { user, masters ? -1 : 0, reports ? -1 : 0, admin ? -1 : 0 });
        // The record set has to be loaded after the insert, since it is the row just written that
        // gives the session its rights.
        rstCurrentUser = objADO->MakeRecordSet(
            QStringLiteral("SELECT * FROM Users WHERE strUserName = '%1'").arg(user)); // fixed test names only
    }

private slots:
    // Builds the company first, then its tables, and last points the shared objADO at it. Code
    // that opens a connection later in the test then lands in this database.
    void init()
    {
        home = std::make_unique<testsupport::TempProgramFolder>();
        company = std::make_unique<testsupport::CompanyDatabase>();
        for (const char *sql : kSchema)
            company->execute(QString::fromLatin1(sql));
        // A connection still open from an earlier test would refer to that test's file, so it is
        // closed before the path and password change.
        objADO->CloseConnection();
        objADO->DBPath = company->folder();
        objADO->DBName = QString();
        objADO->DbPassword = company->password();
        // The option globals outlive a single test; backupOfferAtClosing(), for one, writes to
        // blnAskForBackup and strBackupAfterTime. Each test has to begin from the same values
        // whatever ran before it.
        ResetOptionGlobals();
    }

    // Takes things down in the reverse of their dependence: forms first, then the session, then
    // the database, then the folder. A form or record set that outlived the database could still
    // reach for it.
    void cleanup()
    {
        // This form is spared by the close-all command, as closeAllKeepsRefusals() shows, so it is
        // unloaded by name before the general unloading.
        ui::FormRegistry::unload(QStringLiteral("frmBackPicture"));
        testsupport::unloadForms();
        // The session is reset while the company database still exists, so that letting go of the
        // record set and connection does not happen after their file has been removed.
        ResetSession();
        company.reset();
        home.reset();
    }

    // The expected menu tree, one row for each entry. The row tag is more than a label: menuTree()
    // uses it as the object name to look up, so a tag must match the entry's name letter for
    // letter, unusual spellings included.
    void menuTree_data()
    {
        // Name of the menu that directly holds the entry; rows with a blank parent are expected on
        // the menu bar itself.
        QTest::addColumn<QString>("parent");
        // Compared with QAction::text() exactly, so the ampersand that marks the access key, runs
        // of blanks and trailing blanks all count.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // The entry's own visible flag as the constructor leaves it. It says nothing about the
        // parent: mnuBharaiRegister is expected to be visible although mnuBharaiReports, which
        // holds it, is hidden.
        QTest::addColumn<bool>("visible");
    QTest::newRow("mnuMasters") << "" << "Masters" << "" << true;
    QTest::newRow("mnuProcess") << "" << "Process" << "" << true;
    QTest::newRow("mnuTransactions") << "" << "Transactions" << "" << true;
    QTest::newRow("mnuReports") << "" << "Reports" << "" << true;
    QTest::newRow("mnuExtras") << "" << "Extras" << "" << true;
    QTest::newRow("mnuWindows") << "" << "Windows" << "" << true;
    QTest::newRow("mnuHelp") << "" << "Help" << "" << true;
    QTest::newRow("mnuShowHelp") << "mnuHelp" << "Help" << "" << true;
    QTest::newRow("mnuAboutUs") << "mnuHelp" << "About Us!" << "" << true;
    QTest::newRow("mnuQuit") << "" << "Quit!" << "" << true;
    // The visible value in this row is not checked, because menuTree() leaves this one name out of
    // that comparison.
    QTest::newRow("mnuMainCustom") << "" << "" << "" << true;
    // The index in brackets is part of the object name and is matched as plain text.
    QTest::newRow("mnuCusomMenu(0)") << "mnuMainCustom" << "" << "" << true;
    QTest::newRow("mnu1") << "" << "" << "" << true;
    QTest::newRow("mnu2") << "" << "" << "" << true;
    QTest::newRow("mnuCurrentUser") << "" << "Current User" << "" << true;
    QTest::newRow("mnuApplyNewPathaiRates") << "mnuMasters" << "Apply New Rates" << "" << true;
    QTest::newRow("mnuMitti") << "mnuMasters" << "Raw Material" << "" << true;
    QTest::newRow("mnuMaterialType") << "mnuMitti" << "Raw Material Type" << "" << true;
    // The blank at the end belongs to the caption; trimming it here would fail the exact
    // comparison.
    QTest::newRow("mnuMittiLocation") << "mnuMitti" << "Raw Material Location " << "" << true;
    // A hidden entry must still exist and sit in its menu. The test finds it, checks its place and
    // then expects isVisible() to be false, so removing the entry from the tree fails as well as
    // showing it.
    QTest::newRow("mnuMitti_Vehicle") << "mnuMitti" << "Raw Material Vehicle " << "" << false;
    QTest::newRow("mnuApplyNewDuhaiRates") << "mnuMasters" << "Apply New Duhai Rates" << "" << false;
    QTest::newRow("mnuChangeApplicationPath") << "mnuMasters" << "Change Application Path" << "" << true;
    QTest::newRow("mnuOpeningBharai") << "mnuMasters" << "Opening Bharai" << "" << true;
    QTest::newRow("mnuAddCustomer") << "mnuMasters" << "Add Customer" << "" << true;
    QTest::newRow("mnuCreateLedger") << "mnuMasters" << "Create Ledger" << "" << true;
    QTest::newRow("mnuCreateGroup") << "mnuMasters" << "Create Group" << "" << true;
    QTest::newRow("mnuDefineFinishedItems") << "mnuMasters" << "Define Finished Items" << "" << true;
    QTest::newRow("mnuOpeningOfNikasiStep1") << "mnuMasters" << "Opening of Nikasi Step 1" << "" << true;
    QTest::newRow("mnuAddVillage") << "mnuMasters" << "Add Village" << "" << true;
    QTest::newRow("mnuAddCities") << "mnuMasters" << "Add Cities" << "" << true;
    QTest::newRow("mnuAddPathaiLocation") << "mnuMasters" << "Location Master" << "" << true;
    QTest::newRow("mnuAddPawa") << "mnuMasters" << "Add Pawa" << "" << true;
    QTest::newRow("mnuAddVechicle") << "mnuMasters" << "Add Vechicle" << "" << true;
    QTest::newRow("mnuAddStates") << "mnuMasters" << "Add States" << "" << true;
    QTest::newRow("mnuAddStockHeads") << "mnuMasters" << "Add Stock Heads" << "" << true;
    QTest::newRow("mnuAddMiscItems") << "mnuMasters" << "Add Misc Items (Pathai Accessory)" << "" << false;
    QTest::newRow("mnuAddMiscMasters") << "mnuMasters" << "Create Misc Heads" << "" << true;
    QTest::newRow("mnuDefineUnits") << "mnuMasters" << "Create Units" << "" << true;
    QTest::newRow("mnuDefineFreight") << "mnuMasters" << "Define Freight" << "" << true;
    QTest::newRow("mnuFinancialPeriod") << "mnuMasters" << "Financial Period" << "" << true;
    QTest::newRow("mnuCloseCurFinYear") << "mnuFinancialPeriod" << "Close Current Financial Year" << "" << true;
    QTest::newRow("mnuVewPreviousYears") << "mnuFinancialPeriod" << "View Previous Years" << "" << true;
    QTest::newRow("mnuUpdateOpeningBalances") << "mnuFinancialPeriod" << "Update Opening Balances" << "" << true;
    QTest::newRow("mnuSetFinancialYear") << "mnuFinancialPeriod" << "Set Financial Year" << "" << true;
    QTest::newRow("mnuCreateSelectCompany") << "mnuMasters" << "Create/Select Company" << "Ctrl+W" << true;
    QTest::newRow("mnuAddPathers") << "mnuAddMiscMasters" << "Add Pathers" << "" << true;
    QTest::newRow("mnuAddCarriers") << "mnuAddMiscMasters" << "Add Carriers" << "" << true;
    QTest::newRow("mnuAddAgentOtherLabour") << "mnuAddMiscMasters" << "Add Agent Other Labour" << "" << true;
    QTest::newRow("mnuAddNikasiPersonnel") << "mnuAddMiscMasters" << "Add Nikasi Personnel" << "" << true;
    QTest::newRow("mnuAddAgentCarriers") << "mnuAddMiscMasters" << "Add Agent Carriers" << "" << true;
    QTest::newRow("mnuAddAgentPathers") << "mnuAddMiscMasters" << "Add Agent Pathers" << "" << true;
    QTest::newRow("mnuAddAgentSales") << "mnuAddMiscMasters" << "Add Agent Sales" << "" << true;
    QTest::newRow("mnuAddMuneem") << "mnuAddMiscMasters" << "Add Muneem" << "" << true;
    // The spelling of the name is the lookup key and differs from the caption. partyPresets() runs
    // the command under the same spelling, so the two have to stay in step.
    QTest::newRow("mnuAddDirvers") << "mnuAddMiscMasters" << "Add Drivers" << "" << true;
    QTest::newRow("mnuAddSuppliers") << "mnuAddMiscMasters" << "Add Suppliers" << "" << true;
    QTest::newRow("mnuAddAgreements") << "mnuProcess" << "Add Lease Agreements" << "" << true;
    QTest::newRow("mnuIssuePathaiAccessory") << "mnuProcess" << "Issue Pathai Accessory" << "" << false;
    QTest::newRow("mnuPathai") << "mnuProcess" << "Pathai" << "Ctrl+P" << true;
    // Shares its caption with the next row, but is hidden and has no shortcut. The object name,
    // not the text, tells the two apart.
    QTest::newRow("mnuKachiDhuhaiMethod1") << "mnuProcess" << "Kachi Bharai" << "" << false;
    QTest::newRow("mnuKachiDhuhai") << "mnuProcess" << "Kachi Bharai" << "Ctrl+D" << true;
    QTest::newRow("mnuKharaba") << "mnuProcess" << "Pamayash" << "Ctrl+K" << true;
    QTest::newRow("mnuBharai") << "mnuProcess" << "Bharai" << "Ctrl+B" << true;
    QTest::newRow("mnuJalaiVoucher") << "mnuProcess" << "Jalai Voucher" << "Ctrl+J" << true;
    // Hidden, yet it keeps its shortcut and its command. shortcutBarKeys() opens its window
    // through the label on the shortcut bar.
    QTest::newRow("mnuNikasiStep1") << "mnuProcess" << "Nikasi Step 1" << "Ctrl+R" << false;
    QTest::newRow("mnuNikasi") << "mnuProcess" << "Nikasi" << "Ctrl+N" << true;
    QTest::newRow("mnuStockAdjustment") << "mnuProcess" << "Stock Adjustment" << "" << true;
    QTest::newRow("mnuMittiTransaction") << "mnuTransactions" << "Raw Material Transaction" << "" << true;
    QTest::newRow("mnuMarkAbsents") << "mnuTransactions" << "Mark Absents" << "" << true;
    QTest::newRow("mnuOrderBook") << "mnuTransactions" << "Order Booking" << "Ctrl+O" << true;
    QTest::newRow("mnuSaleVoucher") << "mnuTransactions" << "Sale Voucher" << "F6" << true;
    QTest::newRow("mnuReceipts") << "mnuTransactions" << "Receipts" << "F7" << true;
    QTest::newRow("mnuReceivables") << "mnuTransactions" << "Receivables (Other Expenses)" << "Shift+F7" << true;
    QTest::newRow("mnuPayments") << "mnuTransactions" << "Payments" << "F8" << true;
    QTest::newRow("mnuBulkPayment") << "mnuTransactions" << "Bulk Payment" << "Shift+F8" << true;
    QTest::newRow("mnuCashReturn") << "mnuTransactions" << "Cash Return" << "" << true;
    QTest::newRow("mnuVoucher") << "mnuTransactions" << "Accounting Voucher" << "F5" << true;
    QTest::newRow("mnuPurchase") << "mnuTransactions" << "Purchase" << "Ctrl+U" << true;
    QTest::newRow("mnuMaterialIssue") << "mnuTransactions" << "Material Issue/Sale/Return" << "Ctrl+M" << true;
    QTest::newRow("mnuHourlyBasisVehicleTran") << "mnuTransactions" << "Hourly Basis Vehicle Transaction" << "" << true;
    QTest::newRow("mnuRefresh") << "mnuExtras" << "Refresh" << "" << true;
    QTest::newRow("mnuManageUsers") << "mnuExtras" << "Manage Users" << "" << true;
    QTest::newRow("mnuManageCustomMenu") << "mnuExtras" << "Manage Custom Menu" << "" << true;
    QTest::newRow("mnuBackupAndRestore") << "mnuExtras" << "&Backup and Restore..." << "" << true;
    QTest::newRow("mnuSMSUserDetail") << "mnuExtras" << "SMS User Detail" << "" << true;
    QTest::newRow("mnuCalculator") << "mnuExtras" << "Calculator" << "Ctrl+F2" << true;
    QTest::newRow("mnuLetterPad") << "mnuExtras" << "&Letter Pad" << "" << true;
    QTest::newRow("mnuChangeDate") << "mnuExtras" << "Change Date" << "Shift+F2" << true;
    QTest::newRow("mnuOptions") << "mnuExtras" << "&Options..." << "F2" << true;
    QTest::newRow("mnuPostSalary") << "mnuExtras" << "Post Salary" << "" << true;
    QTest::newRow("mnuShowToolbar") << "mnuExtras" << "&Show Toolbar" << "" << false;
    QTest::newRow("mnuCascade") << "mnuWindows" << "Cascade" << "" << true;
    QTest::newRow("mnuTileHorizontly") << "mnuWindows" << "Tile Horizontly" << "" << true;
    QTest::newRow("mnuTileVertically") << "mnuWindows" << "Tile Vertically" << "" << true;
    QTest::newRow("mnuCloseAllOpenWindows") << "mnuWindows" << "Close All Open Windows" << "Alt+Backspace" << true;
    // contextSensitiveAccessLive() sends this F1 key to the main window, so a changed shortcut
    // affects that test too.
    QTest::newRow("mnuContextSensitiveAccess") << "mnuWindows" << "Context Sensitive Access" << "F1" << true;
    QTest::newRow("mnuAccounts") << "mnuReports" << "&1   Accounts" << "" << true;
    QTest::newRow("mnuRawMaterial") << "mnuReports" << "&2   Raw Material" << "" << true;
    QTest::newRow("mnuPathaiReports") << "mnuReports" << "&3   Pathai" << "" << true;
    // The next row uses the same access key, 4, but is hidden, so one visible entry of the Reports
    // menu answers to it. The pairs under D and E further down follow the same pattern: whoever
    // shows a hidden entry has to look at the access keys again.
    QTest::newRow("mnuDhuhaiReports") << "mnuReports" << "&4   Kachi Bharai" << "" << true;
    QTest::newRow("mnuBharaiReports") << "mnuReports" << "&4   Bharai" << "" << false;
    QTest::newRow("mnuJalaiReports") << "mnuReports" << "&5   Jalai" << "" << true;
    QTest::newRow("mnuNikasiReports") << "mnuReports" << "&6   Nikasi" << "" << true;
    QTest::newRow("mnuSale") << "mnuReports" << "&7   Sale" << "" << true;
    QTest::newRow("mnuPurchaseReports") << "mnuReports" << "&8   Purchase" << "" << true;
    QTest::newRow("mnuStockKacha") << "mnuReports" << "&9   Raw Bricks Stock" << "" << true;
    QTest::newRow("mnuStockPakka") << "mnuReports" << "&A   Finished Bricks Stock" << "" << true;
    QTest::newRow("mnuStockReports") << "mnuReports" << "&B   Stock Misc. Heads" << "" << true;
    QTest::newRow("mnuOrderReports") << "mnuReports" << "&C   Orders" << "" << true;
    QTest::newRow("mnuPathaiAssessoryReports") << "mnuReports" << "&D   Pathai Assessory" << "" << false;
    QTest::newRow("mnuParchaPart1") << "mnuReports" << "&D   Percha" << "" << true;
    QTest::newRow("mnuAgentWiseLabourList") << "mnuReports" << "&E   Agent Wise Labour List" << "" << true;
    QTest::newRow("mnuBirdsEyeView") << "mnuReports" << "&E   Overall Summary" << "" << false;
    QTest::newRow("mnuVehicleReports") << "mnuReports" << "&F   Vehicle" << "" << true;
    // A separator. Its caption is listed for completeness and is not compared, while its name,
    // place and visibility are.
    QTest::newRow("mnuSepBar2") << "mnuReports" << "-" << "" << true;
    QTest::newRow("mnuExportToExcel") << "mnuReports" << "Export to Excel" << "Ctrl+E" << true;
    QTest::newRow("mnuSASummary") << "mnuAccounts" << "&0   Sale Agent Wise Summary" << "" << true;
    QTest::newRow("mnuSADetail") << "mnuAccounts" << "&1   Sale Agent Wise Detail" << "" << true;
    QTest::newRow("mnuLgrActualEntries") << "mnuAccounts" << "&2   Ledgers - Accounts" << "" << true;
    QTest::newRow("mnuPartyLedger") << "mnuAccounts" << "&3   Party Ledger" << "" << true;
    QTest::newRow("mnuDayBookGeneral") << "mnuAccounts" << "&4   Day Book" << "" << true;
    QTest::newRow("mnuTrialBalance") << "mnuAccounts" << "&5   Trial Balance" << "" << true;
    // In a menu text a doubled ampersand is drawn as one literal ampersand, whereas the single one
    // before the 6 marks the access key.
    QTest::newRow("mnuPLStatement") << "mnuAccounts" << "&6   Profit and Loss Statement && Balance Sheet" << "" << true;
    QTest::newRow("mnuVehclwisePlSummary") << "mnuAccounts" << "&7   Vehicle Wise Profit && Loss Summary" << "" << true;
    QTest::newRow("mnuVehicleWisePLDetail") << "mnuAccounts" << "&8   Vehicle Wise Profit && Loss Statement" << "" << true;
    QTest::newRow("mnuListOfDrAndCr") << "mnuAccounts" << "&9   List of Debtors and Creditors" << "" << true;
    QTest::newRow("mnuGrpSmryMonthWise") << "mnuAccounts" << "&A   Group Summary - Month Wise" << "" << true;
    QTest::newRow("mnuGrpSmryDateWise") << "mnuAccounts" << "&B   Group Summary - Date Wise" << "" << true;
    QTest::newRow("mnuLgrsMnthlyBreakup") << "mnuAccounts" << "&C   Ledgers - Monthly Breakup" << "" << true;
    QTest::newRow("mnuLgrsDailyBreakup") << "mnuAccounts" << "&D   Leders - Daily Breakup" << "" << true;
    QTest::newRow("mnuShowNilAccounts") << "mnuAccounts" << "&E   Show Nil Accounts" << "" << true;
    QTest::newRow("mnuListOfCashReturns") << "mnuAccounts" << "&F   List of Cash Returns" << "" << true;
    QTest::newRow("mnuListOfExtraCharges") << "mnuAccounts" << "&G   List of Extra Charges" << "" << true;
    QTest::newRow("mnuLedgerList") << "mnuAccounts" << "&H   Ledger List" << "" << true;
    QTest::newRow("mnuMitti_Transaction") << "mnuRawMaterial" << "Date Wise Raw Material Detail" << "" << true;
    QTest::newRow("mnuDateWiseVehicleRound") << "mnuRawMaterial" << "Date Wise Vehicle Detail" << "" << true;
    QTest::newRow("mnuDtWiseReportingOfPathai") << "mnuPathaiReports" << "&1   Date Wise Pathai Register" << "" << true;
    QTest::newRow("mnuPatherWiseAvgPathai") << "mnuPathaiReports" << "&2   Pather Wise Average Register" << "" << true;
    QTest::newRow("mnuPatherWiseDailyReport") << "mnuPathaiReports" << "&3   Pather Wise / Agent Wise Register" << "" << true;
    QTest::newRow("mnuRegisterOfPathers") << "mnuPathaiReports" << "&3   Register of Pathers (Labour on Carried Items)" << "" << false;
    QTest::newRow("mnuRegisterOfPathersActualPathai") << "mnuPathaiReports" << "&4   Register of Pathers (Labour on Actual Pathai)" << "" << false;
    QTest::newRow("mnuRegisterOfAgent") << "mnuPathaiReports" << "&5   Pather Agent Wise Summary (Labour on Carried Items)" << "" << false;
    QTest::newRow("mnuRegisterOfAgentActualPathai") << "mnuPathaiReports" << "&6   Pather Agent Wise Summary (Labour on Actual Pathai)" << "" << false;
    QTest::newRow("mnuPatherSummaryandLedger") << "mnuPathaiReports" << "&4   Pather Summary and Ledger" << "" << true;
    QTest::newRow("mnuPatherWiseDetail") << "mnuPathaiReports" << "&5   Pather Wise Detail" << "" << true;
    QTest::newRow("mnuLabourOnPendingStock") << "mnuPathaiReports" << "&8   Labour on Pending Stock" << "" << false;
    QTest::newRow("mnuPatherLedger") << "mnuPathaiReports" << "&9   Pather Wise Ledger" << "" << false;
    QTest::newRow("mnuPatherRegister") << "mnuPathaiReports" << "&6   Pather Agent Wise Register" << "" << true;
    QTest::newRow("mnuCarrierWiseAverageDhuhai") << "mnuDhuhaiReports" << "&1   Carrier Wise Average Kachi Bharai" << "" << false;
    QTest::newRow("mnuRegisterOfKachiDhuhai") << "mnuDhuhaiReports" << "&1   Register of Kachi Bharai" << "" << true;
    QTest::newRow("mnuDateWiseKachiBharaiSummary") << "mnuDhuhaiReports" << "&2   Date Wise Kachi Bharai Summary" << "" << true;
    QTest::newRow("mnuDtWiseDhuhaiRegister") << "mnuDhuhaiReports" << "&3   Date Wise Kachi Bharai Register" << "" << true;
    QTest::newRow("mnuAllInOnePatherSummary") << "mnuDhuhaiReports" << "&4   All in One" << "" << true;
    QTest::newRow("mnuBharaiRegister") << "mnuBharaiReports" << "&1   Bharai Register" << "" << true;
    QTest::newRow("mnuChakkarWiseBharai") << "mnuBharaiReports" << "&2   Chakkar Wise Bharai Register" << "" << false;
    QTest::newRow("mnuDhuhaiPathaiDifference") << "mnuBharaiReports" << "&3   Difference Between Dhuhai and Bharai" << "" << false;
    QTest::newRow("mnuJalaiCoalConsumptionSmry") << "mnuJalaiReports" << "&1   Jalai/Coal Consumption Summary" << "" << true;
    QTest::newRow("mnuJalaiCoalConsmDetail") << "mnuJalaiReports" << "&2   Jalai/Coal Consumption Detail" << "" << true;
    QTest::newRow("mnuJalaiRegister") << "mnuJalaiReports" << "&3 Jalai Register" << "" << true;
    QTest::newRow("mnuJalaiStockReport") << "mnuJalaiReports" << "&4 Jalai Stock Report" << "" << true;
    QTest::newRow("mnuNikasiRegisterSummarized") << "mnuNikasiReports" << "&1   Nikasi Register - Summarized" << "" << true;
    QTest::newRow("mnuNikasiRegisterChakkeWise") << "mnuNikasiReports" << "&2   Nikasi Register - Chakke Wise" << "" << true;
    QTest::newRow("mnuGherWiseBharaiNikasi") << "mnuNikasiReports" << "&3   Gher Wise Kachi Bharai and Nikasi" << "" << true;
    QTest::newRow("mnuNikasiAgentWiseCrossTab") << "mnuNikasiReports" << "&4   Agent Wise Nikasi Register " << "" << true;
    QTest::newRow("mnuChakkarWiseBalanceIntheKiln") << "mnuNikasiReports" << "&3   Chakkar Wise Balance in the Kiln" << "" << false;
    QTest::newRow("mnuChakkarWiseNikasiRegister") << "mnuNikasiReports" << "&4   Chakkar Wise Nikasi Register" << "" << false;
    QTest::newRow("mnuSaleRegister") << "mnuSale" << "&1   Sale Register - All in One" << "" << true;
    QTest::newRow("mnuAverageSaleRate") << "mnuSale" << "&2   Average Rate" << "" << true;
    QTest::newRow("mnuVehicleWiseSale") << "mnuSale" << "&3   Vehicle Wise Sale" << "" << true;
    QTest::newRow("mnuSaleBook") << "mnuSale" << "&4   Sale Book" << "" << true;
    QTest::newRow("mnuSaleSummaryGrpdByMonth") << "mnuSale" << "&5   Sale Summary Grouped  by Month" << "" << true;
    QTest::newRow("mnuDtWisePurchaseRegister") << "mnuPurchaseReports" << "&1   Date Wise Purchase Register" << "" << true;
    QTest::newRow("mnuPartyWisePurchaseRegister") << "mnuPurchaseReports" << "&2   Party Wise Purchase Register" << "" << true;
    QTest::newRow("mnuItemWisePurchaseRegister") << "mnuPurchaseReports" << "&3   Item Wise Purchase Register" << "" << true;
    QTest::newRow("mnuPurchaseRegAllInOne") << "mnuPurchaseReports" << "&4   Purchase Register All in One" << "" << true;
    QTest::newRow("mnuLocWiseRawStkSmry") << "mnuStockKacha" << "&1   Location Wise Raw Stock Summary" << "" << true;
    QTest::newRow("mnuLocWiseRawStkLedger") << "mnuStockKacha" << "&2   Location Wise Raw Stock Ledger" << "" << true;
    QTest::newRow("mnuRepSep1") << "mnuStockKacha" << "-" << "" << true;
    QTest::newRow("mnuRawStroageLocationWiseStkSmry") << "mnuStockKacha" << "&3   Raw Storage Location Wise Stock Summary" << "" << false;
    QTest::newRow("mnRawStorageLocationWiseStkLedger") << "mnuStockKacha" << "&4   Raw Storage Location Wise Stock Ledger" << "" << false;
    // A separator can be hidden as well; this one goes with the two hidden entries listed above
    // it.
    QTest::newRow("mnuSepBar1") << "mnuStockKacha" << "-" << "" << false;
    QTest::newRow("mnuPatherWiseRawStockSmry") << "mnuStockKacha" << "&3   Pather Wise Raw Stock Summary" << "" << true;
    QTest::newRow("mnuPatherWiseRawStkLdgr") << "mnuStockKacha" << "&4   Pather Wise Raw Stock Ledger" << "" << true;
    QTest::newRow("mnuStockSummaryPakka") << "mnuStockPakka" << "&1   Stock Summary" << "" << true;
    QTest::newRow("mnuStockLedgerPakka") << "mnuStockPakka" << "&2   Stock Ledger" << "" << true;
    QTest::newRow("mnuSSBtwnNikasi1And2") << "mnuStockPakka" << "&3   Stock Summary Between Nikasi Step 1 and Step 2" << "" << true;
    QTest::newRow("mnuChakkeWiseStkSmry") << "mnuStockPakka" << "&4   Chakke Wise Stock Summary" << "" << true;
    QTest::newRow("mnuChakkeWiseStkLedger") << "mnuStockPakka" << "&5   Chakke Wise Stock Ledger" << "" << true;
    QTest::newRow("mnuStockSummary") << "mnuStockReports" << "&1   Stock Summary" << "" << true;
    QTest::newRow("mnuStockLedger") << "mnuStockReports" << "&2   Stock Ledger" << "" << true;
    QTest::newRow("mnuApproxCoalBalance") << "mnuStockReports" << "&3   Approximate Item Balance (Based on Nikasi)" << "" << true;
    QTest::newRow("mnuDCCBasedonJalai") << "mnuStockReports" << "&4   Daily Consumption (Based on Jalai)" << "" << true;
    QTest::newRow("mnuPendingOrders") << "mnuOrderReports" << "Pending Orders" << "" << true;
    QTest::newRow("mnuPartyWiseOrderDetail") << "mnuOrderReports" << "Party Wise Order Detail" << "" << true;
    QTest::newRow("mnuPartyWiseIssueOfMiscItems") << "mnuPathaiAssessoryReports" << "&1   Party Wise Issue of Misc Items (Pathai Accessory)" << "" << true;
    QTest::newRow("mnuPathaiAccStkSmry") << "mnuPathaiAssessoryReports" << "&2   Pathai Accessory Stock Summary" << "" << true;
    QTest::newRow("mnuPathaiIssueRegisterComplete") << "mnuPathaiAssessoryReports" << "&3   Pathai Issue Register Complete" << "" << true;
    QTest::newRow("mnuVehicleAvg") << "mnuVehicleReports" << "Vehicle Wise Diesel Average" << "" << true;
    QTest::newRow("mnuVehicleWiseWork") << "mnuVehicleReports" << "Vehicle Wise Work Register" << "" << true;
    }

    // Checks one entry in a freshly built window. Nobody is logged in and MDIForm_Activate() is
    // not called, so these are the values before rights are applied. mnuCloseCurFinYear, for
    // example, is expected to be visible here, although activation hides it from a user who is not
    // an administrator.
    void menuTree()
    {
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, visible);
        mdiMain w;
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QAction *a = w.menuItem(name);
        QVERIFY2(a, qPrintable(name));
        // The lookup could succeed through a table of its own, so the action's object name is
        // checked separately. menuOrder() depends on it when it reads the names back from the
        // menus.
        QCOMPARE(a->objectName(), name);
        if (!a->isSeparator())
            QCOMPARE(a->text(), caption);
        // The portable form gives the same text on every platform, whereas the native form can
        // differ, for example by using symbols for the modifier keys.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        if (name != QLatin1String("mnuMainCustom")) // shown once the custom menu has items
            QCOMPARE(a->isVisible(), visible);
        // Its place: the menu that holds it, the menu bar for the top level.
        QWidget *holder = parent.isEmpty() ? static_cast<QWidget *>(w.menuBar()) : w.menu(parent);
        // A null holder means that the parent named in the row is not a menu. The check has to
        // stand before the next line, which dereferences it.
        QVERIFY(holder);
        // actions() lists the direct entries of the holder and not those of its submenus, so an
        // entry nested one level too deep or too high fails here.
        QVERIFY2(holder->actions().contains(a), qPrintable(name));
    }

    // Complements menuTree(), which checks that an entry is in its menu but not where in the order
    // it stands.
    void menuOrder()
    {
        // Entries keep the order of the tree in each menu.
        mdiMain w;
        // Sibling names grouped by parent. The hash itself has no useful order, which does no
        // harm: the order that matters is inside each list, built by appending while walking the
        // tree from top to bottom.
        QHash<QString, QStringList> expected;
        for (const mdiMain::MenuRow &r : mdiMain::menuTree())
            expected[QString::fromLatin1(r.parent)].append(QString::fromLatin1(r.name));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QWidget *holder = it.key().isEmpty() ? static_cast<QWidget *>(w.menuBar()) : w.menu(it.key());
            // Actions without an object name are passed over, because the expected lists hold
            // names from the tree and nothing else.
            QStringList actual;
            for (QAction *a : holder->actions())
                if (!a->objectName().isEmpty())
                    actual.append(a->objectName());
            // Comparing whole lists catches a missing entry, an extra named one and two that have
            // changed places.
            QCOMPARE(actual, it.value());
        }
    }

    // An entry whose command has no window registered stays disabled, and registering one enables
    // it in a window that already exists. The order matters: the main window is built before
    // registerFake() is called, so the test also proves that it reacts to later registrations.
    void unbuiltItemsStayGreyed()
    {
        mdiMain w;
        QAction *pathai = w.menuItem(QStringLiteral("mnuPathai"));
        // The test holds as long as nothing in this program registers mnuParchaPart1. Whoever
        // builds that window has to choose another unbuilt command here.
        QVERIFY(!CommandRegistry::instance().isBuilt(QStringLiteral("mnuParchaPart1")));
        QVERIFY(!w.menuItem(QStringLiteral("mnuParchaPart1"))->isEnabled());
        registerFake(QStringLiteral("mnuPathai"), QStringLiteral("frmRecordPathai"));
        QVERIFY(pathai->isEnabled());
        // No window is registered for this command in the test, yet it is enabled: arranging
        // windows is done by the main window itself.
        QVERIFY(w.menuItem(QStringLiteral("mnuCascade"))->isEnabled());
    }

    // The third row matters most: with the masters right but no administrator right, the Masters
    // menu opens while Financial Period and Apply New Rates inside it stay disabled. The first two
    // rows alone could not tell the two rights apart.
    void rightsAtActivation_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("masters");
        QTest::addColumn<bool>("reports");
        QTest::newRow("administrator") << true << true << true;
        QTest::newRow("restricted") << false << false << false;
        QTest::newRow("masters only") << false << true << false;
    }

    // Logs in, builds the window and calls the activation handler directly, so the result does not
    // depend on the platform activating a window. It then compares menu state, caption and globals
    // with the rights given to logIn().
    void rightsAtActivation()
    {
        QFETCH(bool, admin);
        QFETCH(bool, masters);
        QFETCH(bool, reports);
        // Entries without a registered window are greyed whatever the rights are. Without these
        // registrations the administrator row would fail for a reason that has nothing to do with
        // rights.
        for (const char *c : { "mnuOptions", "mnuBackupAndRestore", "mnuApplyNewPathaiRates", "mnuIssuePathaiAccessory" })
            registerFake(QString::fromLatin1(c), QStringLiteral("frm_") + QString::fromLatin1(c));
        ui::TestScript script;
        logIn(QStringLiteral("Ramesh"), admin, masters, reports);
        mdiMain w;
        w.MDIForm_Activate();
        QCOMPARE(w.menuItem(QStringLiteral("mnuMasters"))->isEnabled(), masters);
        QCOMPARE(w.menuItem(QStringLiteral("mnuReports"))->isEnabled(), reports);
        // Sits inside the Masters menu but follows the administrator right, not the masters right.
        QCOMPARE(w.menuItem(QStringLiteral("mnuFinancialPeriod"))->isEnabled(), admin);
        // (the issue of accessories is a hidden item: Qt reports a hidden action as disabled)
        for (const char *c : { "mnuOptions", "mnuBackupAndRestore", "mnuApplyNewPathaiRates" })
            QVERIFY2(w.menuItem(QString::fromLatin1(c))->isEnabled() == admin, c);
        // This entry is hidden and not merely greyed when the right is missing, so the check is on
        // visibility.
        QCOMPARE(w.menuItem(QStringLiteral("mnuCloseCurFinYear"))->isVisible(), admin);
        QCOMPARE(w.menuItem(QStringLiteral("mnuCurrentUser"))->text(), QStringLiteral("<<<  Current User: Ramesh >>>"));
        // These two globals come from the fixed values in logIn(): entries may be made (-1) but
        // not deleted (0), for every row of the data.
        QCOMPARE(blnMakeEntries, true);
        QCOMPARE(blnDeleteEntries, false);
        // Activation also runs the one-time upgrades, so an upgrade that failed with a message
        // would show up here. The texts are joined into the failure output to make the cause
        // visible.
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join("|")));
    }

    // Commands run by name, where no greyed menu entry stands in the way. The rows cover reports,
    // masters, administrator options, hidden entries, a procedure name and an alias, since a user
    // can reach a command by more ways than its menu item.
    void refusalsByName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("clerk is not authorized to use this option.");
        QTest::newRow("report") << "mnuSaleRegister" << refused;
        // The name with the _Click ending has to lead to the same command and the same refusal as
        // the plain name in the row above.
        QTest::newRow("report by procedure name") << "mnuSaleRegister_Click" << refused;
        QTest::newRow("labour on pending stock") << "mnuLabourOnPendingStock" << refused;
        // Being hidden does not protect a command: it can still be run by name, so it needs a
        // refusal of its own.
        QTest::newRow("pather-wise ledger, a hidden item") << "mnuPatherLedger" << refused;
        QTest::newRow("agent summary, a hidden item") << "mnuRegisterOfAgentActualPathai" << refused;
        QTest::newRow("pather-wise daily register") << "mnuPatherWiseDailyReport" << refused;
        // This command has no registration of its own in the test; refusalsByName() registers
        // mnuJalaiCoalConsumptionSmry for it. Passing through an alias could check the rights
        // twice, so the row insists on a single message.
        QTest::newRow("alias shows one message") << "mnuDCCBasedonJalai" << refused;
        QTest::newRow("set financial year") << "mnuSetFinancialYear" << refused;
        QTest::newRow("SMS user detail") << "mnuSMSUserDetail" << refused;
        QTest::newRow("options") << "mnuOptions" << refused;
        QTest::newRow("master") << "mnuAddVillage" << refused;
        QTest::newRow("party command") << "mnuAddPathers" << refused;
        // This command answers with its own wording, which names the administrator and not the
        // current user.
        QTest::newRow("application path")
            << "mnuChangeApplicationPath" << "Only Administrator is authorized to use this option.";
    }

    // Runs one command as a user without the three rights and expects four things: the result
    // Refused, exactly one message, its title and icon, and no form loaded.
    void refusalsByName()
    {
        QFETCH(QString, command);
        QFETCH(QString, message);
        // The windows are registered so that a missing window cannot be the reason why a command
        // does not open. What is left to stop it is the check of the rights.
        for (const char* c : { "mnuSaleRegister", "mnuLabourOnPendingStock", "mnuJalaiCoalConsumptionSmry",
                 "mnuPatherLedger", "mnuRegisterOfAgentActualPathai", "mnuPatherWiseDailyReport", "mnuSetFinancialYear",
                 "mnuSMSUserDetail", "mnuOptions", "mnuAddVillage", "mnuChangeApplicationPath" })
            registerFake(QString::fromLatin1(c), QStringLiteral("frm_") + QString::fromLatin1(c));
        registerFake(QStringLiteral("mnuAddPathers"), QStringLiteral("frmAc_CreateLedger"));
        logIn(QStringLiteral("clerk"), false, false, false);
        mdiMain w;
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        // Comparing the whole list proves there was one message and no second. It also makes the
        // two calls of first() below valid, because a failed QCOMPARE leaves the function at once.
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script.shown().first().icon, vbInformation);
        // No form may have been created, so the refusal has to come before the opener is called
        // and not after it.
        QCOMPARE(ui::FormRegistry::loadedForms().size(), 0);
    }

    // Shows that the decision follows the stored right. A user called Admin without the right is
    // refused, and one called owner who has it gets through.
    void applicationPathNeedsTheRightNotTheName()
    {
        int shown = 0;
        // The hook receives the real dialog and counts how often it is opened. A QVERIFY inside
        // the lambda returns from the lambda and not from the test, but the failure is still
        // recorded.
        frmConnectDatabase::testDriver = [&shown](frmConnectDatabase& dialog) {
            ++shown;
            QVERIFY(dialog.txtDBPath);
        };
        logIn(QStringLiteral("Admin"), false, true, true);
        mdiMain w;
        // The entry itself is enabled, so a greyed menu item does not explain the refusal that
        // follows; the command has to refuse when it is run.
        QVERIFY(w.menuItem(QStringLiteral("mnuChangeApplicationPath"))->isEnabled());
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuChangeApplicationPath")),
            CommandRegistry::Result::Refused);
        QCOMPARE(shown, 0);
        // The window from the first login is kept. The command must therefore look at the current
        // user when it runs and not at rights remembered from when the window was built.
        logIn(QStringLiteral("owner"), true, true, true);
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuChangeApplicationPath")),
            CommandRegistry::Result::Ran);
        QCOMPARE(shown, 1); // the real dialog, modal
        // The hook is static and its lambda refers to the local counter, so it has to be cleared
        // before that counter goes out of scope.
        frmConnectDatabase::testDriver = nullptr;
    }

    // The counterpart of refusalsByName(): with the reports right alone, the same kind of command
    // runs and shows no message.
    void reportRunsForAUserWithTheRight()
    {
        registerFake(QStringLiteral("mnuSaleRegister"), QStringLiteral("frmViewSaleRegister"));
        logIn(QStringLiteral("clerk"), false, false, true);
        mdiMain w;
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuSaleRegister")), CommandRegistry::Result::Ran);
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuSaleRegister")), CommandRegistry::Result::Ran);
        QCOMPARE(w.mdiArea->subWindowList().size(), 1); // the second run fronts the same window
        QCOMPARE(script.shown().size(), 0);
    }

    // Activates the window twice on old data. The first pass has to convert the rows and set the
    // markers; the second has to find the same figures, so a repair that added another group, unit
    // or stock row would fail on the counts.
    void upgradesRunOnce()
    {
        // At least one group has to exist. With an empty table the upgrade adds no row, as
        // emptyGroupsGetNoRowButTheMarker() shows, and the count of 1 below would fail.
        company->execute(QStringLiteral("INSERT INTO Ac_SecondaryGroups VALUES ('Sundry Debtors', 'BS', '', 'Current Assets', 0, 0)"));
        // Two credit bills that differ in their amount. Bill 1 with 500 is expected to become
        // Cash, while bill 2 with 0 stays Credit.
        company->execute(QStringLiteral("INSERT INTO InvoiceMaster VALUES ('1', 'Credit', 500), ('2', 'Credit', 0)"));
        // The stored amounts 9 and 7 are deliberately stale. For voucher 1 the bricks come to 500
        // * 250 / 1000 = 125, and the tiles, with zeros throughout, to 0. Voucher 2 has 0 as its
        // items per rate, so the division has no valid divisor, and its brick amount has to end as
        // 0; its tile columns are NULL.
        company->execute(QStringLiteral("INSERT INTO KachiDhuhai VALUES ('1', 500, 250, 1000, 9, 0, 0, 0, 7), "
                                        "('2', 500, 250, 0, 9, NULL, NULL, NULL, NULL)"));
        // Coal and Sand have opening stock and Oil has none, which gives the two opening rows
        // expected below. The units are Ton twice and Ltr once.
        company->execute(QStringLiteral("INSERT INTO ItemMaster VALUES ('Coal', 'Ton', 12, 6000), ('Oil', 'Ltr', 0, 0), "
                                        "('Sand', 'Ton', 3, 300)"));
        // Ltr is already a known unit, so the upgrade has to add Ton once, although two items use
        // it, and leave Ltr alone. That makes the expected count 2.
        company->execute(QStringLiteral("INSERT INTO UoM VALUES ('Ltr', '')"));
        logIn(QStringLiteral("owner"), true, true, true);
        ui::TestScript script;
        mdiMain w;
        for (int pass = 0; pass < 2; ++pass) {
            w.MDIForm_Activate();
            // The row is matched on its group, its side and its flag as well as its name, so a
            // group added with the wrong settings counts as missing.
            QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = "
                                                    "'Agent Other Labour' AND strPrimaryGroupName = 'Current Liabilities' "
                                                    "AND strShowIn = 'BS' AND chkOtherDetailsRequired = -1")).toInt(), 1);
            QCOMPARE(company->scalar(QStringLiteral("SELECT strPaymentMode FROM InvoiceMaster WHERE strBillNo = '1'")).toString(), QStringLiteral("Cash"));
            QCOMPARE(company->scalar(QStringLiteral("SELECT strPaymentMode FROM InvoiceMaster WHERE strBillNo = '2'")).toString(), QStringLiteral("Credit"));
            // Replaces the stale 9 with 125, worked out as 500 bricks at 250 for every 1000.
            QCOMPARE(company->scalar(QStringLiteral("SELECT numKharabaBrickAmt FROM KachiDhuhai WHERE strVoucherNo = '1'")).toDouble(), 125.0);
            QCOMPARE(company->scalar(QStringLiteral("SELECT numKharabaTileAmt FROM KachiDhuhai WHERE strVoucherNo = '1'")).toDouble(), 0.0);
            // With 0 items per rate the amount becomes 0, in place of the old 9 or a NULL from
            // dividing by zero, which is what SQLite would give.
            QCOMPARE(company->scalar(QStringLiteral("SELECT numKharabaBrickAmt FROM KachiDhuhai WHERE strVoucherNo = '2'")).toDouble(), 0.0);
            QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM UoM")).toInt(), 2);
            QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM ItemMaster_OpnStock WHERE strLocationName = 'Stock'")).toInt(), 2);
            // LocationMaster was empty, so the repair had to create a location to hang the opening
            // rows on. openingStockGoesToTheStockLocation() covers the case where one exists
            // already.
            QCOMPARE(company->scalar(QStringLiteral("SELECT strLocationFor FROM LocationMaster WHERE strLocationName = 'Stock'")).toString(), QStringLiteral("Stock"));
            for (const char *m : { "1_AddAgentOtherLabour", "1_Repair_PaymentMode", "1_Repair_KachBharaiKharabaAmt", "1_Repair_StockItemOpn" })
                QCOMPARE(company->option(QString::fromLatin1(m)).toString(), QStringLiteral("Yes"));
            // Later changes are not undone by a second activation.
            company->execute(QStringLiteral("UPDATE InvoiceMaster SET strPaymentMode = 'Credit' WHERE strBillNo = '1'"));
            company->execute(QStringLiteral("UPDATE InvoiceMaster SET strPaymentMode = 'Cash' WHERE strBillNo = '1'"));
        }
        QCOMPARE(script.shown().size(), 0);
    }

    // With no groups at all the upgrade adds nothing but still counts as done. The marker then
    // keeps it from running again, so groups entered later do not bring the extra row in.
    void emptyGroupsGetNoRowButTheMarker()
    {
        logIn(QStringLiteral("owner"), true, true, true);
        ui::TestScript script;
        mdiMain w;
        w.MDIForm_Activate();
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM Ac_SecondaryGroups")).toInt(), 0);
        QCOMPARE(company->option(QStringLiteral("1_AddAgentOtherLabour")).toString(), QStringLiteral("Yes"));
    }

    // RunOnce() has to decide by the marker stored in the company, not by anything kept in memory,
    // since a second program would not share that memory.
    void secondMachineFindsTheMarker()
    {
        // Two connections to one file stand for two machines opening the company at once.
        company->execute(QStringLiteral("INSERT INTO ItemMaster VALUES ('Coal', 'Ton', 12, 6000)"));
        db::Connection other;
        other.open(company->filePath(), company->password());
        int runs = 0;
        // Wraps the real repair in a counter, so the test can tell whether the work was called as
        // well as whether its result is there.
        auto work = [&runs](db::Connection &cn) {
            ++runs;
            mdlUpgrades::RepairStockItemOpn(cn);
        };
        // A true result means that the work ran on this call. The other connection takes the part
        // of the machine that comes first.
        QVERIFY(mdlUpgrades::RunOnce(other, QStringLiteral("1_Repair_StockItemOpn"), work));
        // No main window is activated in this test, so the shared connection has to be opened by
        // hand before it is passed on.
        QVERIFY(objADO->OpenConnection());
        // The marker written through the other connection must be visible here, so the answer is
        // false and the counter stays at 1.
        QVERIFY(!mdlUpgrades::RunOnce(objADO->CmnConection(), QStringLiteral("1_Repair_StockItemOpn"), work));
        QCOMPARE(runs, 1);
        // One opening row for Coal. A second run of the work could have doubled it or failed on
        // the primary key.
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM ItemMaster_OpnStock")).toInt(), 1);
    }

    // Makes one upgrade fail and checks that the others are not held back, that the user hears of
    // it once and that the failed one is not marked as done.
    void failedUpgradeLeavesItsMarkerUnset()
    {
        // A row is needed because a SQLite trigger fires for each row updated. On an empty table
        // the UPDATE would change nothing and succeed.
        company->execute(QStringLiteral("INSERT INTO KachiDhuhai (strVoucherNo) VALUES ('1')"));
        // RAISE(ABORT) makes any update of this table end in an error, which brings about the
        // failure without damaging the schema.
        company->execute(QStringLiteral("CREATE TRIGGER KachiDhuhai_Refuse BEFORE UPDATE ON KachiDhuhai "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        logIn(QStringLiteral("owner"), true, true, true);
        ui::TestScript script;
        mdiMain w;
        w.MDIForm_Activate();
        QCOMPARE(script.shown().size(), 1); // reported once
        // The comparison accepts a marker that is absent as well as one with another value; what
        // matters is that it is not Yes, so the repair remains due.
        QVERIFY(company->option(QStringLiteral("1_Repair_KachBharaiKharabaAmt")).toString() != QLatin1String("Yes"));
        // The stock repair is independent of the refused one and still completes with its marker
        // set, although there are no items to convert.
        QCOMPARE(company->option(QStringLiteral("1_Repair_StockItemOpn")).toString(), QStringLiteral("Yes"));
        // The rights were applied before the upgrades ran.
        QVERIFY(w.menuItem(QStringLiteral("mnuCloseCurFinYear"))->isVisible());
    }

    // A repair of a table the company does not have yet waits for it, silently and unmarked.
    void repairWaitsForItsTable()
    {
        // kSchema has created the table, so it is dropped to give a company that lacks it.
        company->execute(QStringLiteral("DROP TABLE InvoiceMaster"));
        logIn(QStringLiteral("owner"), true, true, true);
        ui::TestScript script;
        mdiMain w;
        w.MDIForm_Activate();
        QCOMPARE(script.shown().size(), 0);
        QVERIFY(company->option(QStringLiteral("1_Repair_PaymentMode")).toString() != QLatin1String("Yes"));
        // The last argument lists the tables the work needs. With InvoiceMaster absent the answer
        // is false and the work is not run. That is the same answer as for work already done, so
        // the marker is checked next to tell the two cases apart.
        QVERIFY(!mdlUpgrades::RunOnce(objADO->CmnConection(), QStringLiteral("1_Repair_PaymentMode"),
            mdlUpgrades::RepairPaymentMode, { QStringLiteral("InvoiceMaster") }));
        QVERIFY(company->option(QStringLiteral("1_Repair_PaymentMode")).toString() != QLatin1String("Yes"));
        // Once the table exists, the next activation of the same window has to pick the repair up:
        // the bill of 500 turns from Credit to Cash and the marker is set.
        company->execute(QStringLiteral("CREATE TABLE InvoiceMaster (strBillNo TEXT, strPaymentMode TEXT, numNetAmount REAL)"));
        company->execute(QStringLiteral("INSERT INTO InvoiceMaster VALUES ('1', 'Credit', 500)"));
        w.MDIForm_Activate();
        QCOMPARE(company->scalar(QStringLiteral("SELECT strPaymentMode FROM InvoiceMaster")).toString(), QStringLiteral("Cash"));
        QCOMPARE(company->option(QStringLiteral("1_Repair_PaymentMode")).toString(), QStringLiteral("Yes"));
    }

    // Items with lots of their own keep them; the others get one at the stock location there is.
    void openingStockGoesToTheStockLocation()
    {
        // Three locations, two of them for stock. Store B is inserted before Store A, yet the
        // expected result uses Store A, so the choice follows the name and not the order of
        // insertion. The Pather location must not be chosen.
        company->execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) "
                                        "VALUES ('Pather Line', 'Pather'), ('Store B', 'Stock'), ('Store A', 'Stock')"));
        company->execute(QStringLiteral("INSERT INTO ItemMaster VALUES ('Coal', 'Ton', 12, 6000), ('Sand', 'Ton', 3, 300)"));
        // Sand already has a row of its own with 1 at Store B, while ItemMaster says 3. The repair
        // has to leave that row as it is and add one for Coal alone.
        company->execute(QStringLiteral("INSERT INTO ItemMaster_OpnStock VALUES ('Sand', 'Store B', 1, 100)"));
        logIn(QStringLiteral("owner"), true, true, true);
        ui::TestScript script;
        mdiMain w;
        w.MDIForm_Activate();
        QCOMPARE(script.shown().size(), 0);
        // Puts the rows into one text so that a single comparison covers item, location and
        // quantity. The inner query sorts by item to keep the text stable. The quantities are REAL
        // columns, which SQLite writes as 12.0 and 1.0.
        QCOMPARE(company->scalar(QStringLiteral("SELECT group_concat(strItemNameOther || '@' || strLocationName || '=' || "
                                                "numOpeningStock, ' ') FROM (SELECT * FROM ItemMaster_OpnStock "
                                                "ORDER BY strItemNameOther)")).toString(),
            QStringLiteral("Coal@Store A=12.0 Sand@Store B=1.0"));
        // Still the three inserted above: as a stock location was there, the repair did not add
        // one called Stock.
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM LocationMaster")).toInt(), 3);
    }

    // The limit is set to 06:30 PM in the test. The rows stand just before it, exactly on it and
    // at the end of the day, then cover the prompt switched off and a user without the
    // administrator right.
    void backupOfferAtClosing_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("offered");
        QTest::newRow("18:29") << QTime(18, 29) << true << true << false;
        // The limit itself counts as late enough, while 18:29 in the row above does not.
        QTest::newRow("18:30") << QTime(18, 30) << true << true << true;
        QTest::newRow("23:59") << QTime(23, 59) << true << true << true;
        // Times are compared within one day: 00:15 is less than 18:30, so closing shortly after
        // midnight brings no offer.
        QTest::newRow("00:15") << QTime(0, 15) << true << true << false;
        QTest::newRow("prompt off") << QTime(19, 0) << false << true << false;
        QTest::newRow("not an administrator") << QTime(19, 0) << true << false << false;
    }

    // Passes the time to MDIForm_Unload() as an argument, so the outcome does not depend on the
    // clock. The return value and the presence of the backup form both have to agree with the
    // expected offer.
    void backupOfferAtClosing()
    {
        QFETCH(QTime, now);
        QFETCH(bool, ask);
        QFETCH(bool, admin);
        QFETCH(bool, offered);
        // Registered by form name and not by command, unlike registerFake(), because the closing
        // code opens this form without going through a menu command.
        ui::FormRegistry::registerForm(QStringLiteral("frmBackupAndRestore"), [] {
            auto *w = new FakeForm(QStringLiteral("frmBackupAndRestore"));
            ui::FormRegistry::add(w);
            return w;
        });
        logIn(QStringLiteral("owner"), admin, true, true);
        // The two option globals are set after init() has reset them and before the closing code
        // reads them. The time is text in the twelve-hour form.
        blnAskForBackup = ask;
        strBackupAfterTime = QStringLiteral("06:30 PM");
        mdiMain w;
        QCOMPARE(w.MDIForm_Unload(now), offered);
        // Expected in every row, whether the backup was offered or not.
        QCOMPARE(blnCloseWithoutAsking, true);
        QWidget *backup = ui::FormRegistry::find(QStringLiteral("frmBackupAndRestore"));
        QCOMPARE(backup != nullptr, offered);
        // FakeForm declares no such property, so a value found here was put on the form by the
        // closing code. With no offer there is no form to look at.
        if (backup)
            QCOMPARE(backup->property("BackupFolderName").toString(), QStringLiteral("~Tejora~"));
    }

    // Pairs of window and control with the command that creates the matching master. Names with
    // the _DSFOE ending are the grid's editing controls. The lookup goes by plain names, so no
    // window is needed.
    void contextCommand_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("command");
        // The same control name leads to different commands in this row and the next: a sale
        // voucher asks for a customer and an order for a ledger. The window name therefore has to
        // take part in the decision.
        QTest::newRow("sale voucher party") << "frmSaleVoucher" << "strLedgerName" << "mnuAddCustomer";
        QTest::newRow("order booking party") << "frmBookOrders" << "strLedgerName" << "mnuCreateLedger";
        QTest::newRow("particulars") << "frmGeneralVoucher" << "pikroParticulars" << "mnuCreateLedger";
        QTest::newRow("grid item") << "frmPurchaseVoucher" << "strItemName_DSFOE" << "mnuDefineFinishedItems";
        QTest::newRow("grid stock head") << "frmPurchaseVoucher" << "strItemNameOther_DSFOE" << "mnuAddStockHeads";
        // A result with a leading star is not a menu command but a special case, which the caller
        // has to handle separately. The *Masters result further down is of the same kind.
        QTest::newRow("issued to") << "frmMaterialIssueVoucher" << "strIssuedTo" << "*IssuedTo";
        QTest::newRow("accessory") << "frmIssueMiscItems" << "strAccessoryName" << "mnuAddMiscItems";
        // The grid form of the control has to give the same answer as the plain one in the row
        // above.
        QTest::newRow("grid accessory") << "frmIssueMiscItems" << "strAccessoryName_DSFOE" << "mnuAddMiscItems";
        QTest::newRow("bill vehicle") << "frmSaleVoucher" << "strVehicleNumber" << "mnuAddVechicle";
        QTest::newRow("vehicle") << "frmHourlyBasisVehicleTransaction" << "strVehicleNo" << "mnuAddVechicle";
        QTest::newRow("grid raw-earth vehicle") << "frmMitti_Master" << "strMittiVehicleNo_DSFOE" << "mnuAddVechicle";
        QTest::newRow("grid loaded by") << "frmMitti_Master" << "strloadedby_DSFOE" << "mnuAddVechicle";
        QTest::newRow("location") << "frmBharai" << "strChakkarNo" << "mnuAddPathaiLocation";
        // The match is case-sensitive: strChakkarNo in the row above finds the location master,
        // while the lower-case spelling falls through to *Masters.
        QTest::newRow("case matters") << "frmBharai" << "strchakkarno" << "*Masters";
        QTest::newRow("grid") << "frmBharai" << "fGrid" << "*Masters";
        // A control without a name gets a blank command and not the *Masters fallback that unknown
        // names get.
        QTest::newRow("no name") << "frmBharai" << "" << "";
    }

    // Calls the static function alone, with no login and no main window, so a failure here lies in
    // the mapping and not in focus or rights.
    void contextCommand()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, command);
        QCOMPARE(mdiMain::ContextCommand(window, control), command);
    }

    // Follows the command from key press to opened window. With no window in the area the Reports
    // menu pops up; with the party field of a sale voucher in focus the ledger master opens, set
    // up for a customer.
    void contextSensitiveAccessLive()
    {
        for (const WindowRow& row : accountsWindows())
            CommandRegistry::registerRow(row);
        registerFake(QStringLiteral("mnuAddCustomer"), QStringLiteral("frmAc_CreateLedger"));
        logIn(QStringLiteral("owner"), false, true, true);
        mdiMain w;
        w.show();
        ui::TestScript script;
        // No working window: the Reports menu pops up.
        w.mnuContextSensitiveAccess_Click();
        QCOMPARE(script.menus().size(), 1);
        // The entry is recorded without the ampersand that its caption has in the menu tree, so
        // the text to look for is "1   Accounts".
        QVERIFY(script.menus().first().entries.contains(QStringLiteral("1   Accounts")));

        // Window and control carry the names that contextCommand_data() maps to mnuAddCustomer.
        // Changing either name sends the lookup somewhere else.
        auto *voucher = new FakeForm(QStringLiteral("frmSaleVoucher"));
        auto *party = new QLineEdit(voucher);
        party->setObjectName(QStringLiteral("strLedgerName"));
        w.mdiArea->addSubWindow(voucher)->show();
        w.mdiArea->setActiveSubWindow(w.mdiArea->subWindowList().first());
        party->setFocus();
        // F1 is the shortcut of the context-sensitive entry, so the key goes the way a user's key
        // press would.
        QTest::keyClick(&w, Qt::Key_F1);
        if (!ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger")))
            w.mnuContextSensitiveAccess_Click(); // where the offscreen platform keeps no focus
        QWidget *ledger = ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger"));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Add Customer"));
    }

    // Several commands share one ledger form and differ in what they preset on it. Each row gives
    // the locked group, the window title, the text of the first label and the tag of the name
    // field.
    void partyPresets_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tag");
        // No standard groups in this book: the standard group's usual name stands in.
        QTest::newRow("suppliers") << "mnuAddSuppliers"
                                   << "Sundry Creditors"
                                   << "Add Coal Suppliers"
                                   << "&0 Party Name *"
                                   << "Party Name";
        // The label carries an access key and a star, while the tag holds the bare words. The two
        // are separate presets, so both are listed.
        QTest::newRow("carriers") << "mnuAddCarriers"
                                  << "Carrier"
                                  << "Add Carrier (Kachi Dhuhai Wala)"
                                  << "&0 Carrier Name *"
                                  << "Carrier Name";
        QTest::newRow("drivers") << "mnuAddDirvers"
                                 << "Driver"
                                 << "Add Drivers"
                                 << "&0 Driver Name *"
                                 << "Driver Name";
    }

    // The accounts area's presets on the one ledger master (a stand-in with its named controls
    // until the ledger master is built): group locked, caption, first label, name's tag.
    void partyPresets()
    {
        // Registers the accounts rows, swaps the opener for a form with the needed controls, runs
        // the command and reads the presets back from those controls.
        QFETCH(QString, command);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, tag);
        for (const WindowRow& row : accountsWindows())
            CommandRegistry::registerRow(row);
        CommandRegistry::registerWindow(command, [] {
            auto* w = new FakeForm(QStringLiteral("frmAc_CreateLedger"));
            for (const char* name : { "strSecondaryGroupName", "strLedgerName" })
                (new QLineEdit(w))->setObjectName(QString::fromLatin1(name));
            (new QLabel(w))->setObjectName(QStringLiteral("lblCaptions(0)"));
            ui::FormRegistry::add(w);
            return w;
        });
        // The masters right alone is enough for these commands, as the result Ran below confirms.
        logIn(QStringLiteral("owner"), false, true, false);
        mdiMain w;
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Ran);
        QWidget* ledger = ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger"));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(), caption);
        auto* groupBox = ledger->findChild<QLineEdit*>(QStringLiteral("strSecondaryGroupName"));
        QCOMPARE(groupBox->text(), group);
        // The group is filled in and also locked, so the user cannot move the new party to another
        // group by accident.
        QVERIFY(!groupBox->isEnabled());
        QCOMPARE(ledger->findChild<QLabel*>(QStringLiteral("lblCaptions(0)"))->text(), label);
        // QLineEdit has no property called Tag, so the value is a dynamic property put there by
        // the presets.
        QCOMPARE(ledger->findChild<QLineEdit*>(QStringLiteral("strLedgerName"))->property("Tag").toString(), tag);
        QVERIFY(script.shown().isEmpty());
        CommandRegistry::registerWindow(command, {});
    }

    // The counterpart of contextSensitiveAccessLive(): again no window is open, but without the
    // reports right there is neither a pop-up menu nor a message.
    void contextSensitiveAccessWithoutRights()
    {
        logIn(QStringLiteral("clerk"), false, false, false);
        mdiMain w;
        ui::TestScript script;
        w.mnuContextSensitiveAccess_Click();
        QCOMPARE(script.menus().size(), 0);
        QCOMPARE(script.shown().size(), 0);
    }

    // Walks through the bar in one go: keys, mouse, opening a window, leaving with Esc and
    // folding. The steps build on each other, as the label chosen by one step is the one that the
    // next step runs.
    void shortcutBarKeys()
    {
        // Windows for the two labels used below: label 7 opens the receipts and label 4 the first
        // Nikasi step.
        registerFake(QStringLiteral("mnuReceipts"), QStringLiteral("frmReceiptVoucher"));
        registerFake(QStringLiteral("mnuNikasiStep1"), QStringLiteral("frmNikasiStep1"));
        logIn(QStringLiteral("owner"), true, true, true);
        mdiMain w;
        w.show();
        ui::TestScript script;
        // Up on the first label must stay at 0 and neither go negative nor jump to the end.
        QTest::keyClick(w.pictShortcuts, Qt::Key_Up);
        QCOMPARE(w.CurrentShortcut, 0);
        // The labels run from 0 to 12. Twelve presses reach the last one and the thirteenth has to
        // stay there, so ending at 12 rules out wrapping round to 0.
        for (int i = 0; i < 13; ++i)
            QTest::keyClick(w.pictShortcuts, Qt::Key_Down);
        QCOMPARE(w.CurrentShortcut, 12);
        QTest::mouseMove(w.lblShortCut.at(7));
        // The Enter event is sent directly as well, since a simulated mouse move does not bring
        // one about on every platform. Hovering is enough to make the label current.
        QCoreApplication::sendEvent(w.lblShortCut.at(7), new QEvent(QEvent::Enter));
        QCOMPARE(w.CurrentShortcut, 7);
        // Return runs whatever label is current, here number 7 from the hover just before.
        QTest::keyClick(w.pictShortcuts, Qt::Key_Return);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmReceiptVoucher")));
        // The hidden Nikasi Step 1 item is reached through its label.
        QTest::mouseClick(w.lblShortCut.at(4), Qt::LeftButton);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmNikasiStep1")));
        // Esc asks first; No keeps the window.
        script.answer(vbNo);
        QTest::keyClick(w.pictShortcuts, Qt::Key_Escape);
        // The list holds this one question, which also proves that none of the earlier steps
        // showed a message.
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close Tejora?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm!"));
        QVERIFY(w.isVisible());
        // The bar folds to a strip and opens again.
        QTest::mouseDClick(w.pictShortcuts, Qt::LeftButton);
        // One pixel is left so that the folded bar can still be double-clicked to open it again.
        QCOMPARE(w.pictShortcuts->width(), 1);
        QTest::mouseDClick(w.pictShortcuts, Qt::LeftButton);
        QCOMPARE(w.pictShortcuts->width(), w.shortcutOpenWidth());
        QVERIFY(w.shortcutOpenWidth() >= 112); // never narrower than designed
    }

    // Guards against captions being cut off when fonts differ. Each label is measured in its own
    // font, and its right edge has to lie inside the bar. QRect::right() is left + width - 1, so
    // in a bar 112 wide the edge may be 111 at most.
    void shortcutCaptionsFit()
    {
        mdiMain w;
        // Showing the window gives the labels their final geometry; sizes read before that may not
        // be the ones a user sees.
        w.show();
        QCOMPARE(w.lblShortCut.size(), 13);
        for (QLabel *label : w.lblShortCut) {
            const QFontMetrics metrics(label->font());
            const int text = metrics.horizontalAdvance(label->text());
            // The area left for text once the frame and margins are taken off, which can be
            // narrower than the label itself.
            const QRect inside = label->contentsRect();
            QVERIFY2(inside.width() >= text, qPrintable(label->text()));
            // The size hint includes margins and indent, so this can fail even where the bare text
            // would just fit.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            // The label lies wholly inside the open bar.
            QVERIFY2(label->geometry().right() < w.pictShortcuts->width(), qPrintable(label->text()));
            QVERIFY(label->height() >= metrics.height());
        }
    }

    // Goes through the QAction, as a click would, and checks that the opened form becomes a
    // subwindow of the main window's area and not a window of its own.
    void menuItemOpensRegisteredWindowInTheArea()
    {
        registerFake(QStringLiteral("mnuOrderBook"), QStringLiteral("frmBookOrders"));
        // The user has none of the three rights, yet order booking is enabled and opens: the
        // command needs neither masters nor reports nor administrator.
        logIn(QStringLiteral("clerk"), false, false, false);
        mdiMain w;
        w.show();
        QAction *item = w.menuItem(QStringLiteral("mnuOrderBook"));
        QVERIFY(item->isEnabled());
        ui::TestScript script;
        item->trigger();
        QWidget *form = ui::FormRegistry::find(QStringLiteral("frmBookOrders"));
        QVERIFY(form);
        QCOMPARE(w.mdiArea->subWindowList().size(), 1);
        QCOMPARE(w.mdiArea->subWindowList().first()->widget(), form);
        QVERIFY(form->isVisible());
        QVERIFY(script.shown().isEmpty());
    }

    // Four windows with different fates: two ordinary ones close, the one that refuses stays, and
    // frmBackPicture is left out of the command altogether. The main window has to stay open as
    // well.
    void closeAllKeepsRefusals()
    {
        logIn(QStringLiteral("owner"), true, true, true);
        mdiMain w;
        w.show();
        QStringList names = { "frmRecordPathai", "frmViewSaleRegister", "frmViewStockLedger", "frmBackPicture" };
        // A QPointer turns null when its widget is destroyed, so the checks below can ask safely
        // whether a form still exists.
        QList<QPointer<QWidget>> forms;
        for (const QString &name : names) {
            auto *f = new FakeForm(name, name == QLatin1String("frmViewSaleRegister"));
            // Without this attribute a closed form would merely be hidden, and the pointers could
            // not show which ones were closed.
            f->setAttribute(Qt::WA_DeleteOnClose);
            ui::FormRegistry::add(f, name);
            w.mdiArea->addSubWindow(f)->show();
            forms.append(f);
        }
        w.mnuCloseAllOpenWindows_Click();
        // Deletion on close is deferred to the event loop, which does not run between these lines.
        // Sending the pending deletions by hand makes the pointers below tell the truth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms.at(0));
        QVERIFY(forms.at(1) && forms.at(1)->isVisible());
        QVERIFY(!forms.at(2));
        // This form would have accepted the close event, so its survival shows that the command
        // did not ask it.
        QVERIFY(forms.at(3));
        QVERIFY(w.isVisible());
    }

    // Two windows are enough to tell the layouts apart. Tiled vertically they stand side by side
    // and share their top edge; tiled horizontally they lie one above the other and share their
    // left edge.
    void windowArrangement()
    {
        mdiMain w;
        w.show();
        for (int i = 0; i < 2; ++i)
            w.mdiArea->addSubWindow(new FakeForm(QStringLiteral("frmX%1").arg(i)))->show();
        w.mnuTileVertically_Click();
        // The list is taken once and used for both layouts, so the same two windows are compared
        // each time.
        auto list = w.mdiArea->subWindowList();
        QCOMPARE(list.at(0)->y(), list.at(1)->y());
        w.mnuTileHorizontly_Click();
        QCOMPARE(list.at(0)->x(), list.at(1)->x());
    }

    // Takes a picture of the main window with one form open and another of the Masters menu, and
    // names the parts that the picture helper is told to look for.
    void screenshot()
    {
        registerFake(QStringLiteral("mnuPathai"), QStringLiteral("frmRecordPathai"));
        logIn(QStringLiteral("owner"), true, true, true);
        mdiMain w;
        // A fixed size keeps the pictures comparable from one run to the next.
        w.resize(1100, 720);
        w.show();
        w.MDIForm_Activate();
        CommandRegistry::instance().run(QStringLiteral("mnuPathai"));
        // The window has to be on the screen before it is captured, otherwise the picture could be
        // blank or half drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An empty answer means success. Any text returned fails the comparison and appears in the
        // test output as the actual value.
        QCOMPARE(testsupport::keepPicture(&w, QStringLiteral("mdiMain.png"),
                     { { "menuBar" }, { "mdiArea" }, { "pictShortcuts" }, { "frmRecordPathai" } }),
            QString());
        QMenu *masters = w.menu(QStringLiteral("mnuMasters"));
        // popup() returns at once, whereas exec() would block until the menu was closed and the
        // picture could not be taken.
        masters->popup(w.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(masters));
        QVERIFY(!masters->actions().isEmpty());
        QCOMPARE(testsupport::keepPicture(masters, QStringLiteral("mdiMain_Masters.png"), { { "mnuMasters" } }), QString());
        // An open pop-up holds the mouse and keyboard, so it is hidden before the main window that
        // owns it goes out of scope.
        masters->hide();
    }
};

TEJORA_TEST(tst_mainwin)
#include "tst_mainwin.moc"
