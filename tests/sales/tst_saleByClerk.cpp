// The sale voucher as a clerk meets it: opened by its Transactions command in the real main
// window as a user holding exactly the entry rights a case needs, keys sent where the focus is,
// buttons pressed by their access keys, the real message boxes read.
//
// Fixture, financial year 2024-25, working date 10-05-2024:
//   Parties  Ram Traders (nick RT, Ludhiana), Sham & Co (nick SC, Jalandhar), Sundry Debtors
//   Payment  Cash (Cash in Hand), State Bank (Bank Accounts)
//   Labour   Gang Loaders (Agent Other Labour)
//   Order    7  20-04-2024  Ram Traders  Brick A 3000 at 5000 per 1000, none of it billed
//   Bills    1  25-04-2024  Ram Traders  Ludhiana   GP 11-A  gross 10000  net 11200  "Bricks"
//            2  15-05-2024  Sham & Co    Jalandhar  GP 12-B  gross  4000  net  4400  "Tiles"

#include "SmsGateway.h"
#include "accounts/frmAc_CreateLedger.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmSaleVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using testsupport::settle;

db::Connection& cn() { return objADO->CmnConection(); }

QString tejora() { return ui::MsgBox::caption(QString()); }

// A button's access key where the focus is, let go once no button of the window is down.
void access(Qt::Key k)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QWidget* window = target->window();
    QTest::keyClick(target, k, Qt::AltModifier);
    const auto down = [window] {
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
    };
    QTRY_VERIFY(!down());
    settle();
}

void storeBills()
{
    cn().execute(QStringLiteral("DELETE FROM InvoiceDetails"));
    cn().execute(QStringLiteral("DELETE FROM InvoiceMaster"));
    const auto bill = [](int no, const QDate& day, const char* party, const char* city, int gp, const char* suffix,
                          double gross, double freight, const char* remark) {
        cn().execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                                    "strPartyName, strTargetLocation, strCity, numGatePassNo, strGatePassPrefix, "
                                    "numGrossAmount, numFreightAmount, numNetAmount, numTotalQuantity, strTaxType, "
                                    "strNaration) VALUES (?, ?, ?, ?, ?, 'Market', ?, ?, ?, ?, ?, ?, ?, 'NA', ?)"),
            { no, QString::number(no), day, QLatin1String(party), QLatin1String(party), QLatin1String(city), gp,
                QLatin1String(suffix), gross, freight, gross + freight, gross / 5, QLatin1String(remark) });
        cn().execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                    "numTotalQuantity, strUnit, numRate, numRatePerItems, numFreight, numNetRate, "
                                    "numAmount, strItemType_DontUse) VALUES (?, 1, 'Brick A', ?, 'Nos', 5000, 1000, "
                                    "?, ?, ?, 'Brik')"),
            { no, gross / 5, freight * 5000 / gross, 5000 + freight * 5000 / gross, gross + freight });
    };
    bill(1, QDate(2024, 4, 25), "Ram Traders", "Ludhiana", 11, "A", 10000, 1200, "Bricks");
    bill(2, QDate(2024, 5, 15), "Sham & Co", "Jalandhar", 12, "B", 4000, 400, "Tiles");
}

}

class tst_SaleByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmSaleVoucher* open()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuSaleVoucher"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmSaleVoucher*>(sub->widget()) : nullptr;
    }
    static void logInClerk(bool make = true, bool modify = true, bool remove = true)
    {
        testsupport::logInAs(QStringLiteral("Clerk"),
            { { "chkMakeEntries", make }, { "chkModifyEntries", modify }, { "chkDeleteEntries", remove } });
    }
    void saw(const QString& text, const QString& title)
    {
        QCOMPARE(script->shownTexts(), QStringList { text });
        QCOMPARE(script->shown().first().title, title);
        script->clearRecords();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1), [] {
            datWorkingDate = QDate(2024, 5, 10);
            cn().execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, strCity) VALUES "
                "('Ram Traders', 'RT', 'Sundry Debtors', 'Ludhiana'), ('Sham & Co', 'SC', 'Sundry Debtors', "
                "'Jalandhar'), ('State Bank', NULL, 'Bank Accounts', NULL), ('Gang Loaders', NULL, 'Agent Other "
                "Labour', NULL)"));
            cn().execute(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES "
                                        "(7, '2024-04-20', 'Ram Traders')"));
            cn().execute(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                                        "numCommittedRate, numAmount) VALUES (7, 1, 'Brick A', 3000, 5000, 15000)"));
            cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) SELECT "
                                        "'Cash', 'Cash in Hand' WHERE NOT EXISTS (SELECT 1 FROM Ac_LedgerMaster "
                                        "WHERE strLedgerName = 'Cash')"));
            logInClerk();
        }));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init()
    {
        storeBills();
        logInClerk();
        script->clearRecords();
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }

    // Opened by Transactions > Sale Voucher: its caption, the next number proposed (no tab stop),
    // the working date, the last gate pass, the focus in the date box, the mode buttons.
    void opensByItsCommand()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Sale Voucher"));
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("3"));
        QVERIFY(!(form->numSaleVoucherNo->focusPolicy() & Qt::TabFocus));
        QCOMPARE(form->datDate->text(), QStringLiteral("10-05-2024"));
        QCOMPARE(form->lblLastGatePass->text(), QStringLiteral("Last Gate Pass: 12-B"));
        QCOMPARE(form->strGatePassPrefix->text(), QStringLiteral("B"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(form->cmdSave->toolTip(), QStringLiteral("Adds New Record"));
        QCOMPARE(form->cmdFindKeyFieldOfMaster->text(), QStringLiteral("F&ind..."));
        QCOMPARE(form->cmdFindKeyFieldOfMaster->toolTip(), QStringLiteral("Cntrl+F"));
        QVERIFY(script->shown().isEmpty());
    }

    // Each entry right decides its button on every activation, whatever the other two say.
    void rightsOnEveryActivation_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::newRow("no modify") << true << false << true;
        QTest::newRow("no make") << false << true << true;
        QTest::newRow("no delete") << true << true << false;
    }
    void rightsOnEveryActivation()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        logInClerk(make, modify, remove);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(form->cmdSave->isEnabled(), make);
            QCOMPARE(form->cmdModify->isEnabled(), modify);
            QCOMPARE(form->cmdDelete->isEnabled(), remove);
            // Another window in front, then the sale voucher again by its command.
            main->menuItem(QStringLiteral("mnuPathai"))->trigger();
            settle();
            QVERIFY(main->mdiArea->activeSubWindow()->widget() != form);
            QCOMPARE(open(), form);
        }
    }

    // The header in its fields' order, from the date on by Tab, the party's ledger chosen by its
    // nick name on the way (the party name and city are then taken from it and passed over).
    void headerInItsTabOrder()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QStringList walked { focusName() };
        for (int i = 0; i < 20 && walked.last() != QLatin1String("fGrid_DSFOE"); ++i) {
            if (walked.last() == QLatin1String("strLedgerName"))
                type(QStringLiteral("SC"));
            key(Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked,
            QStringList(
                { "datDate", "strAgentName", "strLedgerName", "numOrderNo", "strContactNos", "strTargetLocation",
                    "strVillage", "numDistance", "numGatePassNo", "strGatePassPrefix", "fGrid_DSFOE" }));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Sham & Co"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // Enter on a required box left empty keeps the focus there; filled, it moves on, also past
    // the order number left empty.
    void enterHoldsOnAnEmptyRequiredBox()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strAgentName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        QCOMPARE(form->strLedgerName->text(), QString());
        type(QStringLiteral("RT"));
        key(Qt::Key_Return);
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Ram Traders"));
        QCOMPARE(focusName(), QStringLiteral("numOrderNo"));
        // The party's open order is offered, not taken: passed with Enter the box stays empty.
        key(Qt::Key_Return);
        QVERIFY(focusName() != QLatin1String("numOrderNo"));
        QCOMPARE(form->numOrderNo->text(), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // Modify and Delete with no bill shown only tell so, in a box of the program's own title.
    void modifyAndDeleteWithoutABill()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_M);
        saw(QStringLiteral("Search the record you want to modify."), tejora());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        access(Qt::Key_D);
        saw(QStringLiteral("Search the record you want to Delete."), tejora());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
    }

    // In view mode a letter typed into a locked box is refused with its message and the focus
    // stays; Modify unlocks the bill, New leaves it for an empty one.
    void viewModeRefusesTypingUntilModify()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_L);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(form->strPartyName->text(), QStringLiteral("Sham & Co"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QTest::mouseClick(
            form->strPartyName->focusProxy() ? form->strPartyName->focusProxy() : form->strPartyName, Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        type(QStringLiteral("x"));
        saw(QStringLiteral("For modifications you have to click Modify button first."), QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        QCOMPARE(form->strPartyName->text(), QStringLiteral("Sham & Co"));
        access(Qt::Key_M);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        access(Qt::Key_N);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("3"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        // A new bill starts on the working date, not on the date of the bill shown before; Clear
        // as New.
        QCOMPARE(form->datDate->text(), QStringLiteral("10-05-2024"));
        access(Qt::Key_L);
        QCOMPARE(form->datDate->text(), QStringLiteral("15-05-2024"));
        QTest::mouseClick(form->cmdClear, Qt::LeftButton, {}, form->cmdClear->rect().center());
        settle();
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("3"));
        QCOMPARE(form->datDate->text(), QStringLiteral("10-05-2024"));
    }

    // Esc hides the options frame first, then the filter frame or the summary, and only then asks.
    void escapeTakesTheFramesFirst()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        settle();
        QVERIFY(form->frameOptions->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!form->frameOptions->isVisible());
        QVERIFY(script->shown().isEmpty());
        access(Qt::Key_T);
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        key(Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(script->shown().isEmpty());
        // The summary, like the other floating dialogs, closes without a question.
        QTest::mouseClick(form->chkDetail, Qt::LeftButton, {}, QPoint(8, form->chkDetail->height() / 2));
        settle();
        QVERIFY(form->frameDetail->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!form->frameDetail->isVisible());
        QVERIFY(script->shown().isEmpty());
        // An open cell editor of the lines goes before the question.
        testsupport::startGrid(form->fGrid_DSFOE, 1, frmSaleVoucher::colItem);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        key(Qt::Key_Escape);
        QVERIFY(!form->strItemName_DSFOE->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        saw(QStringLiteral("Do you want to close this form?"), QStringLiteral("Confirm"));
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
    }

    // The filter typed from its list: the refusals with their titles, no match, a match that
    // shows its first bill and hides the dialog, and Next staying within the filter.
    void filterByKeys_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("shown");
        QTest::newRow("star alone") << "City"
                                    << "*"
                                    << "Invalid Search Criteria."
                                    << "Error!"
                                    << "txtSearchCriteria"
                                    << "3";
        QTest::newRow("an apostrophe") << "City"
                                       << "Lud'"
                                       << "Invalid Search Criteria."
                                       << "Error!"
                                       << "txtSearchCriteria"
                                       << "3";
        QTest::newRow("no entry chosen") << ""
                                         << "Lud"
                                         << "Select an item from List and enter value in Condition."
                                         << "Error!"
                                         << ""
                                         << "3";
        QTest::newRow("no date") << "Date"
                                 << "32/13/2024"
                                 << "Invalid Date"
                                 << "Error!"
                                 << "txtSearchCriteria"
                                 << "3";
        QTest::newRow("no match") << "City"
                                  << "Delhi"
                                  << "No matching record found" << tejora() << "txtSearchCriteria"
                                  << "3";
        QTest::newRow("text contained") << "Naration"
                                        << "ile"
                                        << ""
                                        << ""
                                        << "cmdNext"
                                        << "2";
        QTest::newRow("bill number read as a number") << "Bill No"
                                                      << "1abc"
                                                      << ""
                                                      << ""
                                                      << "cmdNext"
                                                      << "1";
        QTest::newRow("date read day first") << "Date"
                                             << "25/04/2024"
                                             << ""
                                             << ""
                                             << "cmdNext"
                                             << "1";
    }
    void filterByKeys()
    {
        QFETCH(QString, entry);
        QFETCH(QString, criterion);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(QString, shown);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_T);
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        QCOMPARE(form->lstSearch->currentIndex(), -1);
        if (!entry.isEmpty()) {
            const int at = form->lstSearch->findText(entry);
            QVERIFY(at >= 0);
            for (int i = 0; i <= at; ++i)
                key(Qt::Key_Down);
            QCOMPARE(form->lstSearch->currentText(), entry);
        }
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
        type(criterion);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdApplyFilter"));
        key(Qt::Key_Space);
        if (message.isEmpty()) {
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
            QVERIFY(!form->FrameSearch->isVisible());
        } else {
            saw(message, title);
        }
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        QCOMPARE(form->numSaleVoucherNo->text(), shown);
        if (message.isEmpty()) {
            // Next from the one bill of the filter stays on it.
            access(Qt::Key_X);
            QCOMPARE(form->numSaleVoucherNo->text(), shown);
            // Clear lets the filter go: the next number as without it, Last the last bill.
            access(Qt::Key_C);
            QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("3"));
            access(Qt::Key_L);
            QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        }
    }

    // Ctrl+F from the date box asks the bill number; thousands separators are dropped.
    void findByCtrlF_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("found") << "2"
                               << ""
                               << "2";
        QTest::newRow("with thousands") << "1,234"
                                        << "Bill No 1234 not found."
                                        << "3";
        QTest::newRow("empty answer") << ""
                                      << ""
                                      << "3";
    }
    void findByCtrlF()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        script->answerInput(answer);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter Bill No"));
        QCOMPARE(script->inputs().first().title, QStringLiteral("Find Bill No"));
        if (message.isEmpty())
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        else
            saw(message, QStringLiteral("Find Bill No"));
        QCOMPARE(form->numSaleVoucherNo->text(), shown);
    }

    // Print and Preview by their access keys with no bill shown tell so, titled "Print Bill".
    void printButtonsWithoutABill()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_P);
        saw(QStringLiteral("Search the Bill you want to Preview."), QStringLiteral("Print Bill"));
        access(Qt::Key_E);
        saw(QStringLiteral("Search the Bill you want to Preview."), QStringLiteral("Print Bill"));
    }

    // Amount Received left with cash in it sets "Cash" and hides the cheque details; a bank
    // picked shows them; passing the cash box again sets "Cash" once more and empties the cheque;
    // no cash empties the mode.
    void paymentModeFollowsTheCash()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QTest::mouseClick(form->chkDetail, Qt::LeftButton);
        settle();
        QTest::mouseClick(testsupport::boxOf(form->numCashReceived), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("numCashReceived"));
        type(QStringLiteral("500"));
        key(Qt::Key_Return);
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("Cash"));
        QVERIFY(!form->FrmChequeDetail->isVisible());
        QTest::mouseClick(testsupport::boxOf(form->strPaymentMode), Qt::LeftButton);
        settle();
        key(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        type(QStringLiteral("State"));
        key(Qt::Key_Return);
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("State Bank"));
        QVERIFY(form->FrmChequeDetail->isVisible());
        QTest::mouseClick(testsupport::boxOf(form->strChequeNo), Qt::LeftButton);
        settle();
        type(QStringLiteral("123456"));
        QTest::mouseClick(testsupport::boxOf(form->numCashReceived), Qt::LeftButton);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("Cash"));
        QVERIFY(!form->FrmChequeDetail->isVisible());
        QCOMPARE(form->strChequeNo->text(), QString());
        QTest::mouseClick(testsupport::boxOf(form->numCashReceived), Qt::LeftButton);
        settle();
        key(Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Backspace);
        key(Qt::Key_Return);
        QCOMPARE(form->strPaymentMode->text(), QString());
        QVERIFY(form->FrmChequeDetail->isVisible());
        // A bill not paid keeps no mode when the clerk passes through the empty box.
        QTest::mouseClick(testsupport::boxOf(form->strPaymentMode), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strPaymentMode"));
        key(Qt::Key_Tab);
        QVERIFY(focusName() != QLatin1String("strPaymentMode"));
        QCOMPARE(form->strPaymentMode->text(), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The summary is a floating dialog: closed at load; Detail opens it in the middle of the form,
    // captioned " Summary", with the focus on the tax type, and shows itself unticked again; its
    // OK refuses cash received without a payment mode, keeps the dialog open and puts the focus
    // on the mode; with the mode it closes.
    void summaryDialogByDetail()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QFrame* dialog = form->frameDetail;
        QVERIFY(!dialog->isVisible());
        auto* strip = dialog->findChild<QLabel*>(QStringLiteral("lblDetail(5)"));
        QVERIFY(strip);
        QCOMPARE(strip->text(), QStringLiteral(" Summary"));
        QTest::mouseClick(form->chkDetail, Qt::LeftButton, {}, QPoint(8, form->chkDetail->height() / 2));
        settle();
        QVERIFY(dialog->isVisible());
        QVERIFY(!form->chkDetail->isChecked());
        QCOMPARE(dialog->pos(), QPoint((form->width() - dialog->width()) / 2, (form->height() - dialog->height()) / 2));
        QCOMPARE(focusName(), QStringLiteral("strTaxType"));
        // Tax type, tax rate, discount, then the cash.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numCashReceived"));
        type(QStringLiteral("500"));
        key(Qt::Key_Return);
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("Cash"));
        // The list keeps its entry when emptied by keys: the empty mode is set as a stored bill
        // without one would show it.
        form->strPaymentMode->setText(QString());
        QTest::mouseClick(form->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Select Payment Code") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().icon, int(vbCritical));
        script->clearRecords();
        QVERIFY(dialog->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPaymentMode"));
        type(QStringLiteral("Cash"));
        key(Qt::Key_Return);
        QTest::mouseClick(form->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!dialog->isVisible());
        // The figures stay with the bill while their dialog is closed.
        QCOMPARE(vb::val(form->numCashReceived->text()), 500.0);
        // Opened again on a cash bill, the cheque row hidden: a bank chosen brings the row in, and
        // the dialog, which keeps its size as the mode changes, still holds every row whole.
        QTest::mouseClick(form->chkDetail, Qt::LeftButton, {}, QPoint(8, form->chkDetail->height() / 2));
        settle();
        QVERIFY(dialog->isVisible() && !form->FrmChequeDetail->isVisible());
        const QSize opened = dialog->size();
        QTest::mouseClick(testsupport::boxOf(form->strPaymentMode), Qt::LeftButton);
        settle();
        key(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        type(QStringLiteral("State"));
        key(Qt::Key_Return);
        settle();
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("State Bank"));
        QVERIFY(form->FrmChequeDetail->isVisible());
        QCOMPARE(dialog->size(), opened);
        const QSize least = dialog->minimumSizeHint();
        QVERIFY2(dialog->width() >= least.width() && dialog->height() >= least.height(),
            qPrintable(QStringLiteral("%1x%2, its rows need %3x%4")
                           .arg(dialog->width())
                           .arg(dialog->height())
                           .arg(least.width())
                           .arg(least.height())));
    }

    // The vehicle frame stands on the form while any of the five vehicle options is ticked, as
    // the options are loaded and as the clerk ticks them.
    void vehicleFrameFollowsItsOptions_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("none") << QStringList {};
        QTest::newRow("vehicle number") << QStringList { "chkShowVehicleNo" };
        QTest::newRow("driver name") << QStringList { "chkShowDriverName" };
        QTest::newRow("diesel litres") << QStringList { "chkShowDeiselLtrs" };
        QTest::newRow("cash for diesel") << QStringList { "chkShowCashPaidForDeisel" };
        QTest::newRow("other vehicle expenses") << QStringList { "chkShowOtherVehicleExpenses" };
        QTest::newRow("party address only") << QStringList { "chkShowPartyAddress" };
        QTest::newRow("vehicle and driver")
            << QStringList { "chkShowVehicleNo", "chkShowDriverName", "chkShowFooterFreight" };
    }
    void vehicleFrameFollowsItsOptions()
    {
        QFETCH(QStringList, ticked);
        const QStringList vehicle { "chkShowVehicleNo", "chkShowDriverName", "chkShowDeiselLtrs",
            "chkShowCashPaidForDeisel", "chkShowOtherVehicleExpenses" };
        const QStringList all = vehicle + QStringList { "chkShowPartyAddress", "chkShowFooterFreight" };
        auto reset = [&all] {
            for (const QString& name : all)
                SaveOption(name, QStringLiteral("0"));
        };
        reset();
        const auto restore = qScopeGuard(reset);
        for (const QString& name : ticked)
            SaveOption(name, QStringLiteral("1"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        auto* frame = form->findChild<QFrame*>(QStringLiteral("frameVehicleDetails"));
        QVERIFY(frame);
        const bool any
            = std::any_of(ticked.begin(), ticked.end(), [&](const QString& n) { return vehicle.contains(n); });
        QCOMPARE(frame->isVisible(), any);
        // By hand in the options frame: every ticked box unticked, then the driver's ticked.
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        settle();
        auto click = [form](const QString& name) {
            auto* box = form->frameOptions->findChild<QCheckBox*>(name);
            QVERIFY(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            settle();
        };
        for (const QString& name : ticked)
            click(name);
        QVERIFY(!frame->isVisible());
        click(QStringLiteral("chkShowDriverName"));
        QVERIFY(frame->isVisible());
        QVERIFY(form->strDriverName->isVisible());
    }

    // A bill on view shows its own meter reading; the next bill, which has none, shows no
    // reading rather than the one before.
    void readingOfTheShownBillOnly()
    {
        cn().execute(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, numOldReading, numNewReading, "
                                    "numSaleVoucherNo) VALUES (4, 100, 104, 1)"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_F);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(vb::val(form->numOldReading->text()), 100.0);
        QCOMPARE(vb::val(form->numNewReading->text()), 104.0);
        // Shown as plain numbers, with no fixed decimals.
        QCOMPARE(form->numOldReading->text(), QStringLiteral("100"));
        QCOMPARE(form->numNewReading->text(), QStringLiteral("104"));
        // Captioned "Meter Reading", "Old" and "New".
        QStringList captions;
        for (int i : { 41, 42, 43 }) {
            auto* label = form->findChild<QLabel*>(QStringLiteral("lblCaptions(%1)").arg(i));
            QVERIFY(label);
            captions << label->text();
        }
        QCOMPARE(captions, QStringList({ "Meter Reading", "Old", "New" }));
        access(Qt::Key_X);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(form->numOldReading->text(), QString());
        QCOMPARE(form->numNewReading->text(), QString());
        cn().execute(QStringLiteral("DELETE FROM HourBaseVehicleDetail"));
    }

    // A bill on view shows its stored amounts and readings as plain numbers (a reading never
    // stored as 0); only the labour amounts keep two decimals. Bill 1 with, besides its fixture:
    // distance 100, driver rate 20.5, loading rate 150 and amount 300, cash received 5000,
    // readings none and 2500.5. Balance 11200 - 5000 = 6200.
    void shownBillAmountsArePlainNumbers()
    {
        cn().execute(QStringLiteral("UPDATE InvoiceMaster SET numDistance = 100, numDrvrLbrRate = 20.5, "
                                    "numLoadingRate = 150, numLoadingLabourAmt = 300, numCashReceived = 5000, "
                                    "strPaymentMode = 'Cash' WHERE numSaleVoucherNo = 1"));
        cn().execute(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, numOldReading, numNewReading, "
                                    "numSaleVoucherNo) VALUES (4, NULL, 2500.5, 1)"));
        const auto tidy = qScopeGuard([] { cn().execute(QStringLiteral("DELETE FROM HourBaseVehicleDetail")); });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_F);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("1"));
        const QList<std::pair<Nedo*, QString>> shown = { { form->numDistance, "100" }, { form->numDrvrLbrRate, "20.5" },
            { form->numLoadingRate, "150" }, { form->numLoadingLabourAmt, "300.00" }, { form->numOldReading, "0" },
            { form->numNewReading, "2500.5" }, { form->numGrossAmount, "10000" }, { form->numFreightAmount, "1200" },
            { form->numNetAmount, "11200" }, { form->numCashReceived, "5000" }, { form->numBalance, "6200" } };
        QStringList differ;
        for (const auto& [box, text] : shown)
            if (box->text() != text)
                differ << QStringLiteral("%1 shows %2, not %3").arg(box->objectName(), box->text(), text);
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
        // The summary shows the boxes' texts.
        QCOMPARE(form->fDetail->textMatrix(1, 0), QStringLiteral("Gross Amount"));
        QCOMPARE(form->fDetail->textMatrix(1, 1), QStringLiteral("10000"));
        QCOMPARE(form->fDetail->textMatrix(0, 3), QStringLiteral("11200"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // "Mannual Billing" puts the bill number box where the voucher number box stood and hides
    // the latter; the vehicle list is read only while "Show Vehicle Number" is ticked; "Calc
    // Freight on Per Thousand" is offered only while the freight base reads "Per Kilometer".
    void optionsPlaceAndReadTheirBoxes()
    {
        const QStringList options { "chkMannualBilling", "chkShowVehicleNo", "chkShowFooterFreight" };
        for (const QString& name : options)
            SaveOption(name, QStringLiteral("0"));
        // The freight base is on the bill with the footer freight.
        SaveOption(QStringLiteral("chkShowFooterFreight"), QStringLiteral("1"));
        cn().execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, chkThisVehicleisHired) "
                                    "VALUES ('PB10 1234', 'PB', 0)"));
        const auto restore = qScopeGuard([&options] {
            for (const QString& name : options)
                SaveOption(name, QStringLiteral("0"));
            cn().execute(QStringLiteral("DELETE FROM VehicleMaster"));
        });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        auto listed = [form] {
            Pikro* p = form->strVehicleNumber;
            QStringList out;
            for (int r = p->fixedRows(); r < p->rows(); ++r)
                if (p->cols() > 1 && !p->textMatrix(r, 1).isEmpty())
                    out << p->textMatrix(r, 1);
            return out;
        };
        QCOMPARE(listed(), QStringList());
        const QRect where = form->numSaleVoucherNo->geometry();
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        settle();
        auto click = [form](const QString& name) {
            auto* box = form->frameOptions->findChild<QCheckBox*>(name);
            QVERIFY(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            settle();
        };
        click(QStringLiteral("chkMannualBilling"));
        QVERIFY(form->strBillNo->isVisible());
        QVERIFY(!form->numSaleVoucherNo->isVisible());
        QCOMPARE(form->strBillNo->geometry(), where);
        click(QStringLiteral("chkShowVehicleNo"));
        QCOMPARE(listed(), QStringList({ "PB10 1234" }));
        key(Qt::Key_Escape);
        QVERIFY(!form->frameOptions->isVisible());
        // The freight base, in the summary, by keys.
        QTest::mouseClick(form->chkDetail, Qt::LeftButton);
        settle();
        QComboBox* base = form->strFreightBase;
        QCOMPARE(base->currentText(), QStringLiteral("Per Kilometer"));
        QVERIFY(!form->chkCalcuateFreightOnThousand->isHidden());
        base->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Down);
        QCOMPARE(base->currentText(), QStringLiteral("Per Thousand"));
        QVERIFY(form->chkCalcuateFreightOnThousand->isHidden());
        key(Qt::Key_Up);
        QCOMPARE(base->currentText(), QStringLiteral("Per Kilometer"));
        QVERIFY(!form->chkCalcuateFreightOnThousand->isHidden());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // Each look-up list is laid out as it takes the focus: the agent's 4000 twips wide with its
    // names 3700, the city's, village's and item's 4000 with 3650, the party's, vehicle's and
    // driver's as wide as the box with the names 350 narrower; dropped, it shows whole, past the
    // window's side where the window leaves too little room.
    void listsLaidOutOnFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("listWidth"); // -1: the box's width
        QTest::addColumn<int>("nameWidth"); // below 0: the list's width less so much
        QTest::newRow("agent") << "strAgentName" << 4000 << 3700;
        QTest::newRow("party") << "strLedgerName" << -1 << -350;
        QTest::newRow("city") << "strCity" << 4000 << 3650;
        QTest::newRow("village") << "strVillage" << 4000 << 3650;
        QTest::newRow("vehicle") << "strVehicleNumber" << -1 << -350;
        QTest::newRow("driver") << "strDriverName" << -1 << -350;
        QTest::newRow("item") << "strItemName_DSFOE" << 4000 << 3650;
    }
    void listsLaidOutOnFocus()
    {
        QFETCH(QString, box);
        QFETCH(int, listWidth);
        QFETCH(int, nameWidth);
        const QStringList options { "chkShowVehicleNo", "chkShowDriverName" };
        for (const QString& name : options)
            SaveOption(name, QStringLiteral("1"));
        const auto restore = qScopeGuard([&options] {
            for (const QString& name : options)
                SaveOption(name, QStringLiteral("0"));
        });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        auto* list = form->findChild<Pikro*>(box);
        QVERIFY(list);
        // Spoilt first, so that only the focus can lay it out again.
        list->setListWidth(1);
        list->setColWidth(0, 5);
        if (box == QLatin1String("strItemName_DSFOE")) {
            testsupport::clickCell(form->fGrid_DSFOE, 1, frmSaleVoucher::colItem);
            settle();
            if (focusName() != box)
                key(Qt::Key_Return);
        } else {
            QTest::mouseClick(testsupport::boxOf(list), Qt::LeftButton);
            settle();
        }
        QCOMPARE(focusName(), box);
        // Never narrower than the box.
        const int own = int(ui::twips::fromPixels(list->width()));
        const int wide = std::max(listWidth, own);
        QVERIFY2(qAbs(list->listWidth() - wide) <= 15,
            qPrintable(QStringLiteral("%1 for %2").arg(list->listWidth()).arg(wide)));
        const int name = list->listWidth() - (nameWidth < 0 ? -nameWidth : listWidth - nameWidth);
        QVERIFY2(qAbs(list->colWidth(0) - name) <= 15,
            qPrintable(QStringLiteral("%1 for %2").arg(list->colWidth(0)).arg(name)));
        if (!list->listIsOpen())
            key(Qt::Key_F4);
        settle();
        QVERIFY(list->grid()->isVisible());
        QCOMPARE(list->grid()->width(), ui::twips::toPixels(list->listWidth()));
        QCOMPARE(list->grid()->visibleRegion().boundingRect(), list->grid()->rect());
    }

    // Vehicle "Self": the driver box is passed over, captioned without its star, and may be
    // left empty.
    void selfVehicleNeedsNoDriver()
    {
        const QStringList options { "chkShowVehicleNo", "chkShowDriverName" };
        for (const QString& name : options)
            SaveOption(name, QStringLiteral("1"));
        cn().execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, chkThisVehicleisHired) "
                                    "VALUES ('Self', 'SELF', 1)"));
        cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                    "VALUES ('Driver Raju', 'DR', 'Driver')"));
        const auto restore = qScopeGuard([&options] {
            for (const QString& name : options)
                SaveOption(name, QStringLiteral("0"));
            cn().execute(QStringLiteral("DELETE FROM VehicleMaster"));
            cn().execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Driver Raju'"));
        });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QTest::mouseClick(testsupport::boxOf(form->strVehicleNumber), Qt::LeftButton);
        settle();
        type(QStringLiteral("SELF"));
        key(Qt::Key_Tab);
        QCOMPARE(form->strVehicleNumber->text(), QStringLiteral("Self"));
        auto* caption = form->findChild<QLabel*>(QStringLiteral("lblCaptions(21)"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("&O Driver Name"));
        QTest::mouseClick(testsupport::boxOf(form->strDriverName), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strDriverName"));
        key(Qt::Key_Tab);
        QVERIFY(focusName() != QLatin1String("strDriverName"));
        QCOMPARE(form->strDriverName->text(), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // A customer made by Masters > Add Customer while the cursor waits in the party box is the
    // party when the clerk comes back to the bill; leaving the party box forgets it.
    void customerJustMadeIsTheParty()
    {
        testsupport::logInAs(QStringLiteral("Clerk"),
            { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" } });
        const auto drop = qScopeGuard(
            [] { cn().execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'New Party'")); });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QTest::mouseClick(testsupport::boxOf(form->strLedgerName), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        QAction* add = main->menuItem(QStringLiteral("mnuAddCustomer"));
        QVERIFY(add && add->isEnabled());
        add->trigger();
        settle();
        QWidget* ledger = main->mdiArea->activeSubWindow()->widget();
        QVERIFY(ledger && ledger != form);
        QWidget* name = ledger->findChild<QWidget*>(QStringLiteral("strLedgerName"));
        QVERIFY(name);
        QTest::mouseClick(testsupport::boxOf(name), Qt::LeftButton);
        settle();
        type(QStringLiteral("New Party"));
        key(Qt::Key_Tab);
        if (auto* nick = ledger->findChild<QWidget*>(QStringLiteral("strNickName"))) {
            QTest::mouseClick(testsupport::boxOf(nick), Qt::LeftButton);
            settle();
            type(QStringLiteral("NP"));
            key(Qt::Key_Tab);
        }
        QTest::mouseClick(ledger->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(cn().scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'New Party'"))
                     .toInt(),
            1);
        ui::FormRegistry::unload(ledger);
        settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        settle();
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("New Party"));
        key(Qt::Key_Tab);
        QCOMPARE(form->strPartyName->text(), QStringLiteral("New Party"));
        QCOMPARE(strLastSavedLedger, QString());
    }

    // The options by keys: opened on the first box, Space writes the box's value under its name
    // at once and the freight column follows; Esc puts the frame away.
    void optionsByKeys()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        settle();
        QCOMPARE(form->cmdOptions->text(), QStringLiteral("Options <<"));
        QCOMPARE(focusName(), QStringLiteral("chkShowFreightColumn"));
        key(Qt::Key_Space);
        QCOMPARE(GetOption(QStringLiteral("chkShowFreightColumn"), true), QStringLiteral("1"));
        QVERIFY(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colFreight) > 0);
        key(Qt::Key_Space);
        QCOMPARE(GetOption(QStringLiteral("chkShowFreightColumn"), true), QStringLiteral("0"));
        QCOMPARE(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colFreight), 0);
        key(Qt::Key_Escape);
        QVERIFY(!form->frameOptions->isVisible());
        QVERIFY(script->shown().isEmpty());
    }

    // The labour dialog by keys: opened by its button on the loading gang, a labourer picked by
    // his first letters takes the company's rate; Enter on the empty name of the next row leaves
    // the gang and copies it to the untouched unloading gang; OK puts the dialog away.
    void labourGangsByKeys()
    {
        SaveOption(QStringLiteral("numFinishedBriksLoadingRate"), QStringLiteral("120"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        // The gangs' lists as filled: the labourer's name 350 twips narrower than the list, which
        // may be left empty.
        for (Pikro* gang : { form->strLoadingLabour_DSFOE, form->strUnLoadingLabour_DSFOE }) {
            QCOMPARE(gang->colWidth(0), gang->listWidth() - 350);
            QVERIFY(gang->allowZeroLengthString());
        }
        QTest::mouseClick(form->chkLoadUnLoading, Qt::LeftButton);
        settle();
        QVERIFY(form->FrameLoading->isVisible());
        QVERIFY(!form->chkLoadUnLoading->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fgLoading_DSFOE"));
        FlexGrid* loading = form->fgLoading_DSFOE;
        loading->setCol(1);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLoadingLabour_DSFOE"));
        type(QStringLiteral("Gan"));
        key(Qt::Key_Return);
        QCOMPARE(loading->textMatrix(1, 1), QStringLiteral("Gang Loaders"));
        QCOMPARE(loading->textMatrix(1, 2), QStringLiteral("120"));
        QCOMPARE(loading->textMatrix(1, 3), QStringLiteral("0"));
        QCOMPARE(loading->textMatrix(1, 4), QStringLiteral("0"));
        if (focusName() == QLatin1String("fgLoading_DSFOE"))
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLoadingLabour_DSFOE"));
        QCOMPARE(loading->row(), 2);
        // The editor on the new row holds that row's empty name.
        QCOMPARE(form->strLoadingLabour_DSFOE->text(), QString());
        key(Qt::Key_End);
        for (int i = form->strLoadingLabour_DSFOE->text().size(); i > 0; --i)
            key(Qt::Key_Backspace);
        QCOMPARE(form->strLoadingLabour_DSFOE->text(), QString());
        key(Qt::Key_Return);
        QVERIFY(focusName() != QLatin1String("strLoadingLabour_DSFOE"));
        QCOMPARE(loading->rows(), 2);
        FlexGrid* unloading = form->fGUnloading_DSFOE;
        QCOMPARE(unloading->rows(), 2);
        QCOMPARE(unloading->textMatrix(1, 1), QStringLiteral("Gang Loaders"));
        QCOMPARE(unloading->textMatrix(1, 2), QStringLiteral("120"));
        QTest::mouseClick(form->cmdOkLoading, Qt::LeftButton);
        settle();
        QVERIFY(!form->FrameLoading->isVisible());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // Delete asks first; No keeps the bill, Yes removes it with its lines and shows the bill
    // that is now last.
    void deleteAsksAndShowsTheNextBill()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_L);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        script->answer(vbNo);
        access(Qt::Key_D);
        saw(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Confirm"));
        QCOMPARE(cn().rows(QStringLiteral("SELECT numSaleVoucherNo FROM InvoiceMaster")).size(), 2);
        script->answer(vbYes);
        access(Qt::Key_D);
        saw(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Confirm"));
        QCOMPARE(cn().rows(QStringLiteral("SELECT numSaleVoucherNo FROM InvoiceMaster")).size(), 1);
        QCOMPARE(cn().rows(QStringLiteral("SELECT * FROM InvoiceDetails WHERE numSaleVoucherNo = 2")).size(), 0);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // With "Send SMS " ticked, deleting the bill on show sends the message to its contact numbers
    // once the deletion is committed, as a new or changed bill does.
    void deletedBillSendsItsMessage()
    {
        SmsGateway gateway;
        cn().execute(
            QStringLiteral("UPDATE InvoiceMaster SET strContactNos = '9814011111' WHERE numSaleVoucherNo = 2"));
        const QList<std::pair<QString, QString>> options { { "txtAPI", gateway.api() }, { "un", "kiln" },
            { "ps", "secret" }, { "si", "KILNCO" }, { "chkSendSms", "1" }, { "strSMSMessage", "Thank you" } };
        for (const auto& [name, value] : options)
            SaveOption(name, value, true);
        auto forget = qScopeGuard([&options] {
            for (const auto& option : options)
                cn().execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = ?"), { option.first });
        });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_L);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        QVERIFY(form->chkSendSms->isChecked());
        script->answer(vbYes);
        access(Qt::Key_D);
        saw(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Confirm"));
        QCOMPARE(cn().rows(QStringLiteral("SELECT 1 FROM InvoiceMaster WHERE numSaleVoucherNo = 2")).size(), 0);
        QTRY_COMPARE(gateway.requests, 1);
        QVERIFY(gateway.lastRequest.contains("to=9814011111&text=Thank"));
    }
};

TEJORA_TEST(tst_SaleByClerk)
#include "tst_saleByClerk.moc"
