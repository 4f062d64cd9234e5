// A sale bill keyed by a clerk through Transactions > Sale Voucher in the real main window: the
// party's look-up and the boxes it fills and passes over, an item picked in the lines by Enter,
// the checks of a save and where they leave the cursor, the receipt number's star, a modified
// bill and the bill shown after it.
//
// Fixture, financial year 2024-25, working date 10-05-2024:
//   Parties  Ram Traders (RT, Sundry Debtors, Mall Road, Ludhiana, 98140, opening 1000 Dr)
//            Sham & Co (SC, Sundry Debtors, no address, Jalandhar, no phone)
//            State Bank (SB, Bank Accounts, nothing else), Cash (Cash in Hand)
//   Items    Brick A (BA, Nos, 5000 per 1000, Brik)
//   Cities   Ludhiana (LDH, 15 km, Per Thousand)
//   Bills    1  25-04-2024  Ram Traders  GP 11-A  gross 10000  "Bricks"
//            2  15-05-2024  Sham & Co    GP 12-B  gross  4000  "Tiles"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmSaleVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using testsupport::settle;

db::Connection& cn() { return objADO->CmnConection(); }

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
    for (const char* table : { "InvoiceDetails", "InvoiceMaster", "Invoice_Chakka_Details", "InvoiceLoadingDetail" })
        cn().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    const auto bill = [](int no, const QDate& day, const char* party, const char* city, int gp, const char* suffix,
                          double gross, const char* remark) {
        cn().execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                                    "strPartyName, strTargetLocation, strCity, numGatePassNo, strGatePassPrefix, "
                                    "numGrossAmount, numNetAmount, numTotalQuantity, strTaxType, strNaration) "
                                    "VALUES (?, ?, ?, ?, ?, 'Market', ?, ?, ?, ?, ?, ?, 'NA', ?)"),
            { no, QString::number(no), day, QLatin1String(party), QLatin1String(party), QLatin1String(city), gp,
                QLatin1String(suffix), gross, gross, gross / 5, QLatin1String(remark) });
        cn().execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                    "numTotalQuantity, strUnit, numRate, numRatePerItems, numFreight, numNetRate, "
                                    "numAmount, strItemType_DontUse) VALUES (?, 1, 'Brick A', ?, 'Nos', 5000, 1000, "
                                    "0, 5000, ?, 'Brik')"),
            { no, gross / 5, gross });
    };
    bill(1, QDate(2024, 4, 25), "Ram Traders", "Ludhiana", 11, "A", 10000, "Bricks");
    bill(2, QDate(2024, 5, 15), "Sham & Co", "Jalandhar", 12, "B", 4000, "Tiles");
}

QString bufferOf(const QString& ledger)
{
    for (rstBFR_TB->moveFirst(); !rstBFR_TB->eof(); rstBFR_TB->moveNext())
        if (rstBFR_TB->value(QStringLiteral("strLedgerName")).toString() == ledger)
            return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
    return QString();
}

}

class tst_SaleBillByClerk : public QObject {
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
    QString shown() const { return script->shownTexts().join(QLatin1Char('|')); }
    // From the grid's first item cell: Brick A by its nick, 2000 of it, Enter on to the next line.
    void typeFirstLine(FlexGrid* g)
    {
        key(Qt::Key_Return);
        type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        type(QStringLiteral("2000"));
        for (int i = 0; i < 4 && g->row() == 1; ++i)
            key(Qt::Key_Return);
    }

    // From the date box by Tab to the party, its nick name typed and the box left by Tab; the
    // controls the cursor visits from there up to the lines.
    QStringList walkFromTheParty(const QString& nick)
    {
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        if (focusName() != QLatin1String("strLedgerName"))
            return { QStringLiteral("not at the party: ") + focusName() };
        type(nick);
        QStringList walked;
        for (int i = 0; i < 16; ++i) {
            key(Qt::Key_Tab);
            walked << focusName();
            if (walked.last() == QLatin1String("fGrid_DSFOE"))
                break;
        }
        return walked;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1), [] {
            datWorkingDate = QDate(2024, 5, 10);
            blnUseChakka = false;
            cn().execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, strAddress, strCity, "
                "strPhone, numOpeningBalance, strDrCr, datDate) VALUES ('Ram Traders', 'RT', 'Sundry Debtors', 'Mall "
                "Road', 'Ludhiana', '98140', 1000, 'Dr', '2024-04-01'), ('Sham & Co', 'SC', 'Sundry Debtors', NULL, "
                "'Jalandhar', NULL, 0, 'Dr', '2024-04-01'), ('State Bank', 'SB', 'Bank Accounts', NULL, NULL, NULL, "
                "0, 'Dr', '2024-04-01')"));
            cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) SELECT "
                                        "'Cash', 'Cash in Hand' WHERE NOT EXISTS (SELECT 1 FROM Ac_LedgerMaster "
                                        "WHERE strLedgerName = 'Cash')"));
            cn().execute(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
            cn().execute(QStringLiteral("INSERT INTO Cities (strCity, strNickName, numDistance, strFreightBase, "
                                        "numFreightRate) VALUES ('Ludhiana', 'LDH', 15, 'Per Thousand', 0)"));
            cn().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, "
                                        "numSaleRate, numSaleRatePerUnits, strUoM) VALUES ('Brick A', 'BA', 'Brik', "
                                        "5000, 1000, 'Nos')"));
            // The address box is on the bill only with its option.
            SaveOption(QStringLiteral("chkShowPartyAddress"), QStringLiteral("1"));
            storeBills();
            // The program's own saves move the balance buffer as they commit.
            InstallBalanceRefresh();
            CreateBuffers(QStringLiteral("All"));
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
        testsupport::logInAs(QStringLiteral("Clerk"),
            { { "chkMakeEntries", true }, { "chkModifyEntries", true }, { "chkDeleteEntries", true } });
        script->clearRecords();
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }

    // The party picked by its nick name and left by Tab: a debtor fills the party's boxes from
    // its ledger and the cursor passes over those it filled; a cash sale fills nothing and stops
    // in each; the reminder date is for parties other than bank and cash.
    void partyFillsTheBoxesAndPassesThemOver_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QStringList>("walk");
        QTest::addColumn<QStringList>("filled"); // party, address, contacts, city, distance
        QTest::addColumn<bool>("reminder");
        const QStringList end { "numGatePassNo", "strGatePassPrefix", "fGrid_DSFOE" };
        // Ludhiana of the city list brings its 15 km, and the distance is passed over; Jalandhar,
        // which the list lacks, brings none, and the distance is asked for.
        QTest::newRow("debtor with every detail")
            << "RT" << QStringList { "numOrderNo", "strTargetLocation", "strVillage" } + end
            << QStringList { "Ram Traders", "Mall Road", "98140", "Ludhiana", "15" } << true;
        QTest::newRow("debtor without address or phone")
            << "SC"
            << QStringList { "numOrderNo", "strPartyAddress", "strContactNos", "strTargetLocation", "strVillage",
                   "numDistance" }
                + end
            << QStringList { "Sham & Co", "", "", "Jalandhar", "" } << true;
        // The city box left empty completes to the list's entry, which brings its distance.
        QTest::newRow("bank without details") << "SB"
                                              << QStringList { "numOrderNo", "strPartyAddress", "strContactNos",
                                                     "strTargetLocation", "strCity", "strVillage" }
                + end << QStringList { "State Bank", "", "", "Ludhiana", "15" }
                                              << false;
        QTest::newRow("cash sale") << "Cash"
                                   << QStringList { "numOrderNo", "strPartyName", "strPartyAddress", "strContactNos",
                                          "strTargetLocation", "strCity", "strVillage" }
                + end << QStringList { "", "", "", "Ludhiana", "15" }
                                   << false;
    }
    void partyFillsTheBoxesAndPassesThemOver()
    {
        QFETCH(QString, nick);
        QFETCH(QStringList, walk);
        QFETCH(QStringList, filled);
        QFETCH(bool, reminder);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(walkFromTheParty(nick), walk);
        QCOMPARE(QStringList({ form->strPartyName->text(), form->strPartyAddress->text(), form->strContactNos->text(),
                     form->strCity->text(), form->numDistance->text() }),
            filled);
        QCOMPARE(form->datPayReminder->isVisible(), reminder);
        // The previous balance from the balance buffer: Ram Traders 1000 Dr opening + bill 1's 10000.
        if (nick == QLatin1String("RT")) {
            QCOMPARE(bufferOf(QStringLiteral("Ram Traders")).simplified(), QStringLiteral("11000.00 Dr"));
            QCOMPARE(form->lblStatus->text(),
                QStringLiteral("Previous Balance: ") + bufferOf(QStringLiteral("Ram Traders")));
        }
        if (nick == QLatin1String("Cash"))
            QCOMPARE(form->lblStatus->text(), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // An item picked by its nick name and Enter brings its unit, rate, rate base and type; the
    // quantity typed prices the line (2000 x 5000 / 1000 = 10000). Enter on the empty item cell
    // holds in the first line and leaves the lines from the next one, which goes with it.
    void itemPickedAndTheLinesLeftByEnter()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(QStringLiteral("RT"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(g->col(), int(frmSaleVoucher::colItem));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        // The first line's empty item cell: Enter moves along the line, not out of the lines.
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->row(), 1);
        access(Qt::Key_C);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        walkFromTheParty(QStringLiteral("RT"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(g->textMatrix(1, frmSaleVoucher::colUnit), QStringLiteral("Nos"));
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colRate)), 5000.0);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colRatePer)), 1000.0);
        QCOMPARE(g->textMatrix(1, frmSaleVoucher::colItemType), QStringLiteral("Brik"));
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->col(), int(frmSaleVoucher::colActQty));
        type(QStringLiteral("2000"));
        key(Qt::Key_Return);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colAmount)), 10000.0);
        for (int i = 0; i < 3 && g->row() == 1; ++i)
            key(Qt::Key_Return);
        QCOMPARE(g->row(), 2);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datPayReminder"));
        QCOMPARE(g->rows(), 2);
        // A count of pieces, written as its plain number.
        QCOMPARE(form->numTotalQuantity->text(), QStringLiteral("2000"));
        QCOMPARE(vb::val(form->numGrossAmount->text()), 10000.0);
        QCOMPARE(vb::val(form->numNetAmount->text()), 10000.0);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // A second line with a quantity but no item is left by Enter on its empty item cell: it
    // stays in the grid (the save asks about it), only wholly empty lines go.
    void partlyFilledLineStaysWhenTheLinesAreLeft()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(QStringLiteral("RT"));
        FlexGrid* g = form->fGrid_DSFOE;
        typeFirstLine(g);
        QCOMPARE(g->row(), 2);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        // The editor closed, the quantity cell of line 2 reached by the arrows and 300 typed.
        key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        for (int i = 0; i < 6 && g->col() != int(frmSaleVoucher::colActQty); ++i)
            key(Qt::Key_Right);
        QCOMPARE(g->col(), int(frmSaleVoucher::colActQty));
        key(Qt::Key_Return);
        type(QStringLiteral("300"));
        key(Qt::Key_Return);
        QCOMPARE(vb::val(g->textMatrix(2, frmSaleVoucher::colActQty)), 300.0);
        if (focusName() != QLatin1String("fGrid_DSFOE"))
            key(Qt::Key_Escape);
        while (g->col() > int(frmSaleVoucher::colItem))
            key(Qt::Key_Left);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datPayReminder"));
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->textMatrix(2, frmSaleVoucher::colItem), QString());
        QCOMPARE(vb::val(g->textMatrix(2, frmSaleVoucher::colActQty)), 300.0);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // The lines' columns as shares of the grid's width W, freight column hidden: Sr 5.0336 %,
    // item 23.6298 % + 9.3680 % - 300 twips, quantity 10.9060 % + 300 twips, unit 7.8300 %,
    // rate 10.2069 %, net rate 13.8423 %, amount 13.5626 %, the rest 0.
    void lineColumnsTakeTheirShares_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("twips");
        QTest::newRow("Sr") << 0 << 5.0336 << 0;
        QTest::newRow("Item Name") << 1 << 23.6298 + 9.3680 << -300;
        QTest::newRow("Act Qty") << 4 << 10.9060 << 300;
        QTest::newRow("Unit") << 5 << 7.8300 << 0;
        // The rate at its share alone (853 twips of an 8352-twip grid): only a figure it would
        // cut widens it.
        QTest::newRow("Rate") << 6 << 10.2069 << 0;
        QTest::newRow("Rate Per Items") << 7 << 0.0 << 0;
        QTest::newRow("Freight") << 8 << 0.0 << 0;
        QTest::newRow("Net Rate") << 9 << 13.8423 << 0;
        QTest::newRow("Amount") << 10 << 13.5626 << 0;
        QTest::newRow("Item Type") << 11 << 0.0 << 0;
        QTest::newRow("Freight Amt") << 12 << 0.0 << 0;
    }
    void lineColumnsTakeTheirShares()
    {
        QFETCH(int, col);
        QFETCH(double, percent);
        QFETCH(int, twips);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        const double w = ui::twips::fromPixels(g->width());
        QVERIFY2(qAbs(g->colWidth(col) - (w * percent / 100 + twips)) <= 2,
            qPrintable(QStringLiteral("%1 twips of %2").arg(g->colWidth(col)).arg(w)));
    }

    // The bill keyed and saved by Alt+S: a check that fails says so in its words, titled
    // "Error!", and puts the cursor where the clerk must mend; a bill that passes is stored and
    // the form is left for the next one.
    void savedByKeys_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("focus");
        QTest::newRow("tax with tax type NA") << "RT"
                                              << "tax"
                                              << "You cannot impose tax if Tax Type is 'NA'"
                                              << "strTaxType";
        QTest::newRow("gate pass of the series taken") << "RT"
                                                       << "gate pass"
                                                       << "Duplicate Gate Pass No."
                                                       << "";
        // Another user removes the bank the bill is for before it is saved: the refusal names it.
        QTest::newRow("party removed meanwhile")
            << "SB"
            << "party removed"
            << "Ledger \"State Bank\" was not found: another user may have removed it meanwhile. Nothing was saved."
            << "";
        // A discount of the whole gross leaves no net amount: the cursor goes to its box.
        QTest::newRow("no net amount") << "RT"
                                       << "discount"
                                       << "Enter Net Amount"
                                       << "numNetAmount";
        QTest::newRow("saved") << "RT"
                               << ""
                               << ""
                               << "datDate";
    }
    void savedByKeys()
    {
        QFETCH(QString, nick);
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(nick);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        type(QStringLiteral("2000"));
        key(Qt::Key_Return);
        for (int i = 0; i < 3 && form->fGrid_DSFOE->row() == 1; ++i)
            key(Qt::Key_Return);
        key(Qt::Key_Return);
        QVERIFY(focusName() != QLatin1String("strItemName_DSFOE"));
        if (change == QLatin1String("tax")) {
            // Shown by the detail box; a tax of 0.5 a brick on 2000 bricks is 1000.
            QTest::mouseClick(form->chkDetail, Qt::LeftButton);
            settle();
            QTest::mouseClick(testsupport::boxOf(form->numTaxRate), Qt::LeftButton);
            settle();
            QCOMPARE(focusName(), QStringLiteral("numTaxRate"));
            type(QStringLiteral("0.5"));
            key(Qt::Key_Tab);
            QCOMPARE(vb::val(form->numTaxAmount->text()), 1000.0);
            // Put away again: the refusal shows the detail frame itself.
            QTest::mouseClick(form->chkDetail, Qt::LeftButton);
            settle();
        }
        if (change == QLatin1String("discount")) {
            QTest::mouseClick(form->chkDetail, Qt::LeftButton);
            settle();
            QTest::mouseClick(testsupport::boxOf(form->numDiscount), Qt::LeftButton);
            settle();
            QCOMPARE(focusName(), QStringLiteral("numDiscount"));
            type(QStringLiteral("10000"));
            key(Qt::Key_Tab);
            QCOMPARE(vb::val(form->numNetAmount->text()), 0.0);
            QTest::mouseClick(form->chkDetail, Qt::LeftButton);
            settle();
        }
        if (change == QLatin1String("gate pass")) {
            // The suffix proposed is the last bill's, B, whose gate pass 12 is taken.
            QCOMPARE(form->strGatePassPrefix->text(), QStringLiteral("B"));
            QTest::mouseClick(testsupport::boxOf(form->numGatePassNo), Qt::LeftButton);
            settle();
            type(QStringLiteral("12"));
            key(Qt::Key_Tab);
        }
        const auto putBack = qScopeGuard([&change] {
            if (change == QLatin1String("party removed"))
                cn().execute(QStringLiteral(
                    "INSERT OR IGNORE INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                    "numOpeningBalance, strDrCr, datDate) VALUES ('State Bank', 'SB', 'Bank Accounts', 0, 'Dr', "
                    "'2024-04-01')"));
        });
        if (change == QLatin1String("party removed"))
            QVERIFY(testsupport::runPeer(cn().dataSource(),
                { QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'State Bank'") }));
        script->clearRecords();
        access(Qt::Key_S);
        const int stored = cn().scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt();
        if (!message.isEmpty()) {
            QCOMPARE(shown(), message);
            QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
            if (!focus.isEmpty())
                QCOMPARE(focusName(), focus);
            if (change == QLatin1String("tax"))
                QVERIFY(form->frameDetail->isVisible());
            QCOMPARE(stored, 2);
            QCOMPARE(form->fGrid_DSFOE->textMatrix(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
            return;
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(stored, 3);
        // Stored with zero as Null: no cash, no order.
        const QList<QVariantList> bill = cn().rows(
            QStringLiteral("SELECT strBillNo, strLedgerName, strPartyName, strCity, numTotalQuantity, numGrossAmount, "
                           "numNetAmount, numCashReceived, numOrderNo, strGatePassPrefix FROM InvoiceMaster WHERE "
                           "numSaleVoucherNo = 3"));
        QCOMPARE(bill.size(), 1);
        QCOMPARE(bill[0][0].toString(), QStringLiteral("3"));
        QCOMPARE(bill[0][1].toString(), QStringLiteral("Ram Traders"));
        QCOMPARE(bill[0][2].toString(), QStringLiteral("Ram Traders"));
        QCOMPARE(bill[0][3].toString(), QStringLiteral("Ludhiana"));
        QCOMPARE(bill[0][4].toDouble(), 2000.0);
        QCOMPARE(bill[0][5].toDouble(), 10000.0);
        QCOMPARE(bill[0][6].toDouble(), 10000.0);
        QVERIFY(bill[0][7].isNull());
        QVERIFY(bill[0][8].isNull());
        QCOMPARE(bill[0][9].toString(), QStringLiteral("B"));
        // Without chakka-wise stock the brick line is booked on chakka 1.
        const QList<QVariantList> chakkas = cn().rows(QStringLiteral(
            "SELECT strItemName, strChakkaNo, numQuantity, numRoraWaste FROM Invoice_Chakka_Details WHERE "
            "numSaleVoucherNo = 3"));
        QCOMPARE(chakkas.size(), 1);
        QCOMPARE(chakkas[0][0].toString(), QStringLiteral("Brick A"));
        QCOMPARE(chakkas[0][1].toString(), QStringLiteral("1"));
        QCOMPARE(chakkas[0][2].toDouble(), 2000.0);
        QCOMPARE(chakkas[0][3].toDouble(), 0.0);
        // The next bill: number 4, the lines empty, the cursor in the date; the party's previous
        // balance moved by the bill (11000 Dr + 10000).
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("4"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, frmSaleVoucher::colItem), QString());
        QCOMPARE(focusName(), focus);
        QCOMPARE(bufferOf(QStringLiteral("Ram Traders")), QStringLiteral("21000 Dr"));
    }

    // A priced line left without its item (the editor no longer lets a clerk empty it, so the
    // grid is set as other paths can leave it): asked about the incomplete row and told Yes, the
    // save finds a bill without lines, worth nothing, and stores nothing.
    void billLeftWithoutLinesIsNotStored()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(QStringLiteral("RT"));
        FlexGrid* g = form->fGrid_DSFOE;
        typeFirstLine(g);
        key(Qt::Key_Return);
        QCOMPARE(vb::val(form->numGrossAmount->text()), 10000.0);
        g->setTextMatrix(1, frmSaleVoucher::colItem, QString());
        script->clearRecords();
        script->answer(vbYes);
        access(Qt::Key_S);
        const QStringList seen = script->shownTexts();
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen.first().startsWith(QStringLiteral("Row 1 is incomplete")), qPrintable(seen.first()));
        QCOMPARE(seen.last(), QStringLiteral("Enter Gross Amount"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("numGrossAmount"));
        QCOMPARE(cn().scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(), 2);
    }

    // With the freight column shown the freight of a line is typed in its own editor: 50 on a
    // line of 2000 Brick A at 5000 per 1000 makes the net rate 5050 and the amount 10100, the
    // gross amount staying the goods' 10000.
    void freightTypedInItsOwnEditor()
    {
        SaveOption(QStringLiteral("chkShowFreightColumn"), QStringLiteral("1"));
        const auto restore
            = qScopeGuard([] { SaveOption(QStringLiteral("chkShowFreightColumn"), QStringLiteral("0")); });
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(QStringLiteral("RT"));
        FlexGrid* g = form->fGrid_DSFOE;
        key(Qt::Key_Return);
        type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        type(QStringLiteral("2000"));
        key(Qt::Key_Return);
        for (int i = 0; i < 4 && g->col() != int(frmSaleVoucher::colFreight); ++i)
            key(Qt::Key_Return);
        QCOMPARE(g->col(), int(frmSaleVoucher::colFreight));
        QCOMPARE(focusName(), QStringLiteral("nedoGrdFRSrc_DSFOE"));
        key(Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Backspace);
        type(QStringLiteral("50"));
        key(Qt::Key_Return);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colFreight)), 50.0);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colNetRate)), 5050.0);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colAmount)), 10100.0);
        QCOMPARE(vb::val(form->numGrossAmount->text()), 10000.0);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // A modification saved shows the bill after it in view mode; the last bill modified stays.
    void modifiedBillShowsTheNextOne_data()
    {
        QTest::addColumn<int>("goTo"); // access key of First or Last
        QTest::addColumn<QString>("modified");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("first bill") << int(Qt::Key_F) << "1"
                                    << "2";
        QTest::newRow("last bill") << int(Qt::Key_L) << "2"
                                   << "2";
    }
    void modifiedBillShowsTheNextOne()
    {
        QFETCH(int, goTo);
        QFETCH(QString, modified);
        QFETCH(QString, shownAfter);
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key(goTo));
        QCOMPARE(form->numSaleVoucherNo->text(), modified);
        access(Qt::Key_M);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QTest::mouseClick(testsupport::boxOf(form->strTargetLocation), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strTargetLocation"));
        key(Qt::Key_End);
        type(QStringLiteral(" East"));
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(cn().scalar(QStringLiteral("SELECT strTargetLocation FROM InvoiceMaster WHERE numSaleVoucherNo = ?"),
                         { modified.toInt() })
                     .toString(),
            QStringLiteral("Market East"));
        QCOMPARE(form->numSaleVoucherNo->text(), shownAfter);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(form->strTargetLocation->text(),
            shownAfter == modified ? QStringLiteral("Market East") : QStringLiteral("Market"));
    }

    // With "Receipt No is Compulsory" the receipt number's caption takes a star while cash is
    // received, and loses it when the cash goes.
    void receiptNumberStarredWithCash()
    {
        SaveOption(QStringLiteral("chkReceiptNoCompulsory"), QStringLiteral("1"));
        frmSaleVoucher* form = open();
        SaveOption(QStringLiteral("chkReceiptNoCompulsory"), QStringLiteral("0"));
        QVERIFY(form);
        QVERIFY(form->chkReceiptNoCompulsory->isChecked());
        QCOMPARE(form->lblReceiptNo->text(), QStringLiteral("&J Receipt No"));
        QTest::mouseClick(testsupport::boxOf(form->numCashReceived), Qt::LeftButton);
        settle();
        type(QStringLiteral("500"));
        QCOMPARE(form->lblReceiptNo->text(), QStringLiteral("&J Receipt No *"));
        key(Qt::Key_Backspace);
        key(Qt::Key_Backspace);
        key(Qt::Key_Backspace);
        QCOMPARE(form->lblReceiptNo->text(), QStringLiteral("&J Receipt No"));
    }

    // The order box entered with no party chosen says so and sends the cursor to the party.
    void orderBoxWantsTheParty()
    {
        frmSaleVoucher* form = open();
        QVERIFY(form);
        QTest::mouseClick(testsupport::boxOf(form->numOrderNo), Qt::LeftButton);
        settle();
        QCOMPARE(shown(), QStringLiteral("Select Party first."));
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
    }

    // With chakka-wise stock, moving into a brick line's quantity opens the pick-up titled with
    // the item; chakkas picked by keys (C1 1500 with 20 rora waste, C2 500) make the line's
    // quantity 2000 and the bill's chakka rows; the rora waste is not billed; a chakka the list
    // lacks ("9") is refused in words and its box emptied.
    void chakkasPickedByKeys()
    {
        blnUseChakka = true;
        auto restore = qScopeGuard([] { blnUseChakka = false; });
        cn().execute(QStringLiteral("DELETE FROM FinishedItems_O_Bal"));
        cn().execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
                                    "('Brick A', 'C1', 3000), ('Brick A', 'C2', 4000)"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(QStringLiteral("RT"));
        key(Qt::Key_Return);
        type(QStringLiteral("BA"));
        QStringList seen;
        QPoint placed;
        int dialogWidth = 0;
        int listHeight = 0;
        QString unlistedLeft = QStringLiteral("not typed");
        // The dialog is modal: it is driven from inside its own loop.
        QTimer::singleShot(0, this, [&seen, &placed, &dialogWidth, &listHeight, &unlistedLeft] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* dialog = QApplication::activeModalWidget();
            seen << dialog->windowTitle();
            placed = dialog->pos();
            dialogWidth = dialog->width();
            // 1785 twips, in the whole rows the list shows.
            if (auto* list = dialog->findChild<Pikro*>(QStringLiteral("strChakkaNo_DSFOE")))
                listHeight = list->listHeight() + 1785 % list->rowHeight(list->fixedRows());
            QTRY_COMPARE(focusName(), QStringLiteral("strChakkaNo_DSFOE"));
            // A chakka the list lacks is refused in words at Enter, the box emptied.
            type(QStringLiteral("9"));
            key(Qt::Key_Return);
            if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                unlistedLeft = box->text();
            for (const char* t : { "C1", "1500", "20", "C2", "500", "0" }) {
                type(QLatin1String(t));
                key(Qt::Key_Return);
            }
            // Enter on the empty chakka of the third row leaves the grid for OK.
            key(Qt::Key_Return);
            seen << focusName();
            // OK pressed by its key (Enter on a focused button is the program's, not this test's).
            key(Qt::Key_Space);
        });
        key(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(seen, QStringList({ "Brick A", "cmdChakkaInputOK" }));
        QCOMPARE(unlistedLeft, QString());
        // At the voucher's top right: the top of its window, the right edge of its inside.
        auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QVERIFY(sub);
        QCOMPARE(placed.y(), sub->mapToGlobal(QPoint(0, 0)).y());
        QCOMPARE(placed.x(), form->mapToGlobal(QPoint(form->width() - dialogWidth, 0)).x());
        QCOMPARE(listHeight, 1785);
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 2000.0);
        // Back in the line, on its rate.
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->col(), int(frmSaleVoucher::colRate));
        QStringList rows;
        for (int r = form->fgChakkaDet->fixedRows(); r < form->fgChakkaDet->rows(); ++r)
            rows << QStringList { form->fgChakkaDet->textMatrix(r, 0), form->fgChakkaDet->textMatrix(r, 1),
                vb::cstr(vb::val(form->fgChakkaDet->textMatrix(r, 2))),
                vb::cstr(vb::val(form->fgChakkaDet->textMatrix(r, 3))) }
                        .join(QLatin1Char('|'));
        QCOMPARE(rows, QStringList({ "Brick A|C1|1500|20", "Brick A|C2|500|0" }));
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("\"9\" is not in the list. Type or choose one of its entries.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Not in the List"));
    }

    // Bill 1 (Ram Traders, Brick A 2000) made against order 7 (Brick A 3000); order 12 of Ram
    // Traders (500) and order 20 of Sham & Co (100) open too. In the modified bill the order list
    // holds the shown party's orders, balances counting the bill itself (7: 3000 - 2000 = 1000),
    // as wide as the box, the number in half of it less 350 twips, searched entry by entry with
    // the tip "number - balance"; raising the line above what is pending names the pending
    // without the bill's own 2000. A new bill's clerk types order 12 whole.
    void ordersOfTheShownParty()
    {
        cn().execute(QStringLiteral("DELETE FROM OrderDetail"));
        cn().execute(QStringLiteral("DELETE FROM OrderMaster"));
        const auto dropOrders = qScopeGuard([] {
            cn().execute(QStringLiteral("DELETE FROM OrderDetail"));
            cn().execute(QStringLiteral("DELETE FROM OrderMaster"));
        });
        cn().execute(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES (7, "
                                    "'2024-04-20', 'Ram Traders'), (12, '2024-04-21', 'Ram Traders'), (20, "
                                    "'2024-04-22', 'Sham & Co')"));
        cn().execute(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                                    "numCommittedRate, numAmount) VALUES (7, 1, 'Brick A', 3000, 5000, 15000), (12, "
                                    "1, 'Brick A', 500, 5000, 2500), (20, 1, 'Brick A', 100, 5000, 500)"));
        cn().execute(QStringLiteral("UPDATE InvoiceMaster SET numOrderNo = 7 WHERE numSaleVoucherNo = 1"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        access(Qt::Key_F);
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("1"));
        access(Qt::Key_M);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        Pikro* orders = form->numOrderNo;
        QTest::mouseClick(testsupport::boxOf(orders), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("numOrderNo"));
        QStringList listed;
        for (int r = orders->fixedRows(); r < orders->rows(); ++r)
            listed << orders->textMatrix(r, 0) + QLatin1Char('=') + vb::cstr(vb::val(orders->textMatrix(r, 1)));
        QCOMPARE(listed, QStringList({ "7=1000", "12=500" }));
        const int w = int(ui::twips::fromPixels(orders->width()));
        QVERIFY2(qAbs(orders->listWidth() - w) <= 15, qPrintable(QString::number(orders->listWidth())));
        QVERIFY(qAbs(orders->colWidth(0) - (w / 2 - 350)) <= 15);
        QVERIFY(qAbs(orders->colWidth(1) - (w - w / 2)) <= 15);
        QCOMPARE(orders->searchType(), 0);
        QCOMPARE(orders->makeSearchTip(), QStringLiteral("[0] - [1]"));
        QCOMPARE(orders->text(), QStringLiteral("7"));
        // The line's quantity raised above what the order has left besides this bill.
        FlexGrid* g = form->fGrid_DSFOE;
        testsupport::clickCell(g, 1, frmSaleVoucher::colActQty);
        settle();
        if (focusName() != QLatin1String("nedoGrdSrc_DSFOE"))
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        key(Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Backspace);
        script->clearRecords();
        type(QStringLiteral("3001"));
        key(Qt::Key_Return);
        QCOMPARE(shown(), QStringLiteral("Only 1000 items are pending in the selected order."));
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 2000.0);
        script->clearRecords();
        if (focusName() != QLatin1String("nedoGrdSrc_DSFOE")) {
            testsupport::clickCell(g, 1, frmSaleVoucher::colActQty);
            settle();
            if (focusName() != QLatin1String("nedoGrdSrc_DSFOE"))
                key(Qt::Key_Return);
        }
        key(Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Backspace);
        type(QStringLiteral("3000"));
        key(Qt::Key_Return);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 3000.0);
        key(Qt::Key_Escape);
        access(Qt::Key_C);
        script->clearRecords();
        // A new bill of Ram Traders: order 12 typed, both digits taken.
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(QStringLiteral("RT"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("numOrderNo"));
        type(QStringLiteral("12"));
        QCOMPARE(orders->text(), QStringLiteral("12"));
        key(Qt::Key_Tab);
        QCOMPARE(orders->text(), QStringLiteral("12"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // A brick line of 600 picked from chakka C1, whose pick-up is then emptied (its row deleted,
    // OK): the line keeps 600 but no chakka holds it, and the save refuses rather than store a
    // sale no chakka's stock shows.
    void emptiedPickUpRefusesTheSave()
    {
        blnUseChakka = true;
        auto restore = qScopeGuard([] { blnUseChakka = false; });
        cn().execute(QStringLiteral("DELETE FROM FinishedItems_O_Bal"));
        cn().execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
                                    "('Brick A', 'C1', 3000)"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        walkFromTheParty(QStringLiteral("RT"));
        key(Qt::Key_Return);
        type(QStringLiteral("BA"));
        auto ok = [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdChakkaInputOK")), Qt::LeftButton);
        };
        QTimer::singleShot(0, this, [ok] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QTRY_COMPARE(focusName(), QStringLiteral("strChakkaNo_DSFOE"));
            for (const char* t : { "C1", "600", "0" }) {
                type(QLatin1String(t));
                key(Qt::Key_Return);
            }
            ok();
        });
        key(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 600.0);
        // Back to the line's quantity by the arrows, and its pick-up opened by Enter.
        if (focusName() != QLatin1String("fGrid_DSFOE"))
            key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        while (g->col() > int(frmSaleVoucher::colActQty))
            key(Qt::Key_Left);
        QCOMPARE(g->col(), int(frmSaleVoucher::colActQty));
        QTimer::singleShot(0, this, [ok] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* rows = QApplication::activeModalWidget()->findChild<FlexGrid*>(QStringLiteral("fgChakkaInput_DSFOE"));
            QVERIFY(rows);
            // Its one row, on the rows themselves, deleted by its key.
            QTRY_VERIFY(focusName() == QLatin1String("fgChakkaInput_DSFOE")
                || focusName() == QLatin1String("strChakkaNo_DSFOE"));
            if (focusName() != QLatin1String("fgChakkaInput_DSFOE"))
                key(Qt::Key_Escape);
            QCOMPARE(focusName(), QStringLiteral("fgChakkaInput_DSFOE"));
            rows->setRow(1);
            rows->setCol(0);
            key(Qt::Key_Delete);
            QCOMPARE(rows->textMatrix(1, 0), QString());
            ok();
        });
        key(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        if (focusName() == QLatin1String("nedoGrdSrc_DSFOE"))
            key(Qt::Key_Escape);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 600.0);
        script->clearRecords();
        access(Qt::Key_S);
        QCOMPARE(shown(), QStringLiteral("The chakkas of Brick A hold 0, its line 600. Pick its chakkas again."));
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(cn().scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(), 2);
        QCOMPARE(cn().scalar(QStringLiteral("SELECT count(*) FROM Invoice_Chakka_Details")).toInt(), 0);
    }

    // The first order number left in a new bill's order box stands unasked; changed later the
    // clerk is asked first, and No puts the first number back.
    void orderNumberChangedAsks()
    {
        cn().execute(QStringLiteral("DELETE FROM OrderDetail"));
        cn().execute(QStringLiteral("DELETE FROM OrderMaster"));
        cn().execute(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES (7, "
                                    "'2024-04-20', 'Ram Traders'), (8, '2024-04-22', 'Ram Traders')"));
        cn().execute(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                                    "numCommittedRate, numAmount) VALUES (7, 1, 'Brick A', 3000, 5000, 15000), (8, 1, "
                                    "'Brick A', 1000, 5000, 5000)"));
        frmSaleVoucher* form = open();
        QVERIFY(form);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(QStringLiteral("RT"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("numOrderNo"));
        type(QStringLiteral("7"));
        key(Qt::Key_Tab);
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("7"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QTest::mouseClick(testsupport::boxOf(form->numOrderNo), Qt::LeftButton);
        settle();
        key(Qt::Key_Backspace);
        type(QStringLiteral("8"));
        script->answer(vbNo);
        key(Qt::Key_Tab);
        QCOMPARE(shown(),
            QStringLiteral("If you change order no then entire entry relating to items will be erased.\nDo "
                           "you want to continue?"));
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm!"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("7"));
        cn().execute(QStringLiteral("DELETE FROM OrderDetail"));
        cn().execute(QStringLiteral("DELETE FROM OrderMaster"));
    }
};

TEJORA_TEST(tst_SaleBillByClerk)
#include "tst_saleBillByClerk.moc"
