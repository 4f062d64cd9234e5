// The party ledger: the statement of a party with bill lines counted once, the running balance,
// the open quantity of orders, totals that balance, refusals of unknown parties, drill-down by
// kind, the column chooser and further windows.
#include "LedgerViewsEnv.h"

#include "accounts/AccountsWindows.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmPaymentVoucher.h"
#include "accounts/frmReceiptVoucher.h"
#include "accounts/frmViewPartyLedger.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SummaryPane.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/ProductionWindows.h"
#include "tests/support/FormDriving.h"
#include "tests/support/GridTexts.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

using P = frmViewPartyLedger;

// Sale bills as the sale voucher will write them: a bill debits the party and credits sales,
// and its item lines join the party ledger by the bill's movement.
const char* kBillMovements = R"(-- source-table: TestBills
SELECT B.datDate AS datDate, B.strLedgerName AS strLedgerName, B.numAmount AS numDr, 0 AS numCr,
       'Sales A/c' AS strOtherLedger, 'Sale' AS strDetails, B.numBillNo AS numVoucherNo, 'Sale' AS strVoucherType,
       NULL AS strNaration, 'TestBills' AS strSource, B.numBillNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       B.numBillNo AS numVoucherID
FROM TestBills AS B
UNION ALL
SELECT B.datDate AS datDate, 'Sales A/c' AS strLedgerName, 0 AS numDr, B.numAmount AS numCr,
       B.strLedgerName AS strOtherLedger, 'Sale' AS strDetails, B.numBillNo AS numVoucherNo, 'Sale' AS strVoucherType,
       NULL AS strNaration, 'TestBills' AS strSource, B.numBillNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       B.numBillNo AS numVoucherID
FROM TestBills AS B)";

const char* kBillLines = R"(-- source-table: TestBillLines
SELECT 'TestBills' AS strSource, L.numBillNo AS numVoucherID, L.numSrNo AS numLineNo, 'Dr' AS strPartySide, 'GP' || L.numBillNo AS strGPNo,
       L.strItemName AS strItemName, L.numQuantity AS numTotalQuantity, L.numRate AS numRate, 0 AS numFreight,
       L.numRate AS numNetRate, L.numQuantity * L.numRate / 1000 AS numAmount, 0 AS numFreightAmount,
       'HR 01' AS strVehicleNo, 'Sonipat' AS strCity, '' AS strAreaName, '' AS strPhone, L.strOrderNo AS strOrderNo
FROM TestBillLines AS L)";

struct PartyEnv : LedgerViewsEnv {
    PartyEnv()
    {
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TestBills (numBillNo INTEGER PRIMARY KEY, datDate DATE, "
                            "strLedgerName TEXT COLLATE NOCASE, numAmount REAL)"));
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TestBillLines (numBillNo INTEGER, numSrNo INTEGER, "
                            "strItemName TEXT COLLATE NOCASE, numQuantity REAL, numRate REAL, strOrderNo TEXT)"));
        db::QueryCatalog::addQuery(QStringLiteral("Ac_Mov_TestBills"), QLatin1String(kBillMovements));
        db::QueryCatalog::addQuery(QStringLiteral("PL_Lines_TestBills"), QLatin1String(kBillLines));
        ledger(QStringLiteral("Sales A/c"), 0, QStringLiteral("Cr"), QStringLiteral("Sales Accounts"));
    }
    ~PartyEnv()
    {
        db::QueryCatalog::removeQuery(QStringLiteral("Ac_Mov_TestBills"));
        db::QueryCatalog::removeQuery(QStringLiteral("PL_Lines_TestBills"));
    }

    struct Item {
        QString name;
        double quantity;
        double rate; // per thousand
        QString order;
    };
    void bill(int no, const QString& date, const QString& party, const QList<Item>& items)
    {
        double amount = 0;
        int sr = 1;
        for (const Item& i : items) {
            exec(QStringLiteral("INSERT INTO TestBillLines VALUES (?, ?, ?, ?, ?, ?)"),
                { no, sr++, i.name, i.quantity, i.rate, i.order });
            amount += i.quantity * i.rate / 1000;
        }
        exec(QStringLiteral("INSERT INTO TestBills VALUES (?, ?, ?, ?)"), { no, date, party, amount });
    }
    void order(int no, const QString& party, const QString& item, double quantity)
    {
        exec(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES (?, '2024-04-01', ?)"),
            { no, party });
        exec(QStringLiteral(
                 "INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity) VALUES (?, 1, ?, ?)"),
            { no, item, quantity });
    }
};

// A company's books as its own windows keep them: sale bills in the sale tables (with item
// lines, freight and cash received), receipts and payments saved through their forms, and
// general vouchers.
struct BooksEnv : PartyEnv {
    BooksEnv()
    {
        for (const char* name : { "Sale A/c", "Freight A/c" })
            ledger(QLatin1String(name), 0, QStringLiteral("Cr"), QStringLiteral("Sales Accounts"));
        ledger(QStringLiteral("Discount"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        ledger(QStringLiteral("Gupta Builders"), 1000, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("GB"));
        ledger(QStringLiteral("Mohan Traders"), 250, QStringLiteral("Cr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("MT"));
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 6, 15);
        testsupport::logInWithEntryRights();
    }

    struct Line {
        QString item;
        double quantity;
        double rate; // per thousand
    };
    // A bill as the sale voucher stores it: lines, gross, freight, net and cash received.
    void saleBill(int no, const QString& date, const QString& party, const QList<Line>& lines, double freight,
        double cash, int gatePass = 0)
    {
        double gross = 0;
        int sr = 1;
        for (const Line& l : lines) {
            const double amount = l.quantity * l.rate / 1000;
            exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                                "numTotalQuantity, numRate, numFreight, numNetRate, numAmount) "
                                "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                { no, sr++, l.item, l.quantity, l.quantity, l.rate, l.rate, amount });
            gross += amount;
        }
        exec(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                            "strCity, strVehicleNumber, strVillage, strContactNos, numGatePassNo, strGatePassPrefix, "
                            "numGrossAmount, numFreightAmount, numNetAmount, numCashReceived, numOrderNo, "
                            "strTaxType) VALUES (?, ?, ?, ?, 'Sonipat', 'HR 69 1234', 'Kundli', '98120', ?, 'A/', "
                            "?, ?, ?, ?, ?, 'NA')"),
            { no, QString::number(no), date, party, gatePass == 0 ? QVariant() : QVariant(gatePass), gross,
                freight == 0 ? QVariant() : QVariant(freight), gross + freight, cash == 0 ? QVariant() : QVariant(cash),
                QVariant() });
    }

    template <class F> static F* form(const char* name)
    {
        auto* f = qobject_cast<F*>(ui::FormRegistry::open(QLatin1String(name)));
        f->show();
        f->Form_Activate();
        return f;
    }
    // A receipt typed into the receipt voucher and saved.
    static void receipt(const QString& date, const QString& party, const QString& amount, const QString& discount = {})
    {
        auto* f = form<frmReceiptVoucher>("frmReceiptVoucher");
        testsupport::typeInto(f->datDate, date, Qt::Key_Tab);
        testsupport::typeInto(f->strCrSideLgrID, party, Qt::Key_Tab);
        testsupport::typeInto(f->numAmount, amount, Qt::Key_Tab);
        testsupport::typeInto(f->numDiscount, discount, Qt::Key_Tab);
        testsupport::typeInto(f->strDrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
        f->cmdSave->click();
    }
    static void payment(const QString& date, const QString& party, const QString& amount)
    {
        auto* f = form<frmPaymentVoucher>("frmPaymentVoucher");
        testsupport::typeInto(f->datDate, date, Qt::Key_Tab);
        testsupport::typeInto(f->strDrSideLgrID, party, Qt::Key_Tab);
        testsupport::typeInto(f->numAmount, amount, Qt::Key_Tab);
        testsupport::typeInto(f->strCrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
        f->cmdSave->click();
    }
};

P* openView()
{
    auto* view = qobject_cast<P*>(ui::FormRegistry::open(QStringLiteral("frmViewPartyLedger")));
    view->show();
    view->Form_Activate();
    return view;
}

void load(P* view, const QString& party, const QString& start = QStringLiteral("01/04/2024"),
    const QString& end = QStringLiteral("31/03/2025"))
{
    // As another view drives it: the party's ledger name written in (its list searches nick
    // names), then OK.
    view->setFilter(start, end, party);
    view->cmdOK_Click();
}

QStringList column(const FlexGrid& g, int c)
{
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.textMatrix(r, c);
    return out;
}

}

class tst_PartyLedger : public QObject {
    Q_OBJECT

private slots:
    void init() { WindowRow::registerForms(accountsWindows()); }
    void cleanup() { CompanyEnv::reset(); }

    // Opening 1500 Dr, a three-line bill of 2000 and a receipt of 3800: the bill's debit stands
    // once, on its first line; every line shows its own quantity and amount.
    void statement()
    {
        PartyEnv env;
        ui::TestScript script;
        env.ledger(QStringLiteral("Gupta Builders"), 1500, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("GUPTA"));
        env.bill(7, QStringLiteral("2024-05-01"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 2000, 500, {} }, { "Bricks B", 1000, 600, {} }, { "Tiles", 1000, 400, {} } });
        env.voucher(QStringLiteral("2024-05-09"), QStringLiteral("Cash"), QStringLiteral("Gupta Builders"), 3800);
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        QCOMPARE(script.shownTexts(), QStringList());
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(g.cols(), 24);
        QCOMPARE(g.rows(), 1 + 1 + 4 + 2);
        QCOMPARE(column(g, P::cItemName),
            (QStringList { "Opening Balane", "Bricks A", "Bricks B", "Tiles", "", QString(50, '='), "" }));
        QCOMPARE(column(g, P::cDebit), (QStringList { "1500.00", "2000", "", "", "0", QString(50, '='), "3500.00" }));
        QCOMPARE(column(g, P::cCredit), (QStringList { "", "0", "", "", "3800", QString(50, '='), "3800.00" }));
        QCOMPARE(
            column(g, P::cBalance).mid(1, 4), (QStringList { "3500.00 Dr", "3500.00 Dr", "3500.00 Dr", "300.00 Cr" }));
        QCOMPARE(
            column(g, P::cVoucherType).mid(0, 5), (QStringList { "OpeningBalane", "Sale", "Sale", "Sale", "Journal" }));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDate), QStringLiteral("Total"));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cQuantity), QStringLiteral("4000.00"));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cAmount), QStringLiteral("2000.00"));
        for (int c : { P::cAcNaration, P::cObal, P::cFilterDt })
            QCOMPARE(g.colWidth(c), 0);
        QCOMPARE(view->windowTitle(), QStringLiteral("Party Ledger of Gupta Builders From 01-04-2024 To 31-03-2025"));
    }

    // A receipt bearing the bill's number keeps its own amounts, before or after the bill.
    void sameNumberKeepsItsAmounts()
    {
        PartyEnv env;
        env.ledger(QStringLiteral("Gupta Builders"), 0, QStringLiteral("Dr"));
        // The voucher's number is its id + 100; the bill bears the same number on the same day.
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Cash"), QStringLiteral("Gupta Builders"), 100);
        env.bill(101, QStringLiteral("2024-05-01"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 1000, 500, {} }, { "Tiles", 1000, 300, {} } });
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(column(g, P::cBillNo).mid(1, 3), (QStringList { "101", "101", "101" }));
        // The bill first, then the receipt of its day.
        QCOMPARE(column(g, P::cDebit).mid(1, 3), (QStringList { "800", "", "0" }));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDebit), QStringLiteral("800.00"));
        QCOMPARE(g.textMatrix(4, P::cBalance), QStringLiteral("700.00 Dr"));
    }

    // An order of 10000 delivered by sales of 4000 (before the period) and 3000: 6000, then 3000;
    // a line of an item the order does not hold shows nothing.
    void orderBalance()
    {
        PartyEnv env;
        env.ledger(QStringLiteral("Gupta Builders"), 0, QStringLiteral("Dr"));
        env.order(12, QStringLiteral("Gupta Builders"), QStringLiteral("Bricks A"), 10000);
        env.bill(
            1, QStringLiteral("2024-04-20"), QStringLiteral("Gupta Builders"), { { "Bricks A", 4000, 500, "12" } });
        env.bill(2, QStringLiteral("2024-06-02"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 3000, 500, "12" }, { "Tiles", 500, 400, "12" } });
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"), QStringLiteral("01/06/2024"), QStringLiteral("30/06/2024"));
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(g.textMatrix(1, P::cDebit), QStringLiteral("2000.00"));
        QCOMPARE(g.textMatrix(2, P::cBalQty), QStringLiteral("3000"));
        QCOMPARE(g.textMatrix(3, P::cBalQty), QString());
        load(view, QStringLiteral("Gupta Builders"));
        QCOMPARE(g.textMatrix(2, P::cBalQty), QStringLiteral("6000"));
        QCOMPARE(g.textMatrix(3, P::cBalQty), QStringLiteral("3000"));
    }

    // Periods before, within and after the party's rows; Debit less Credit is the last balance.
    void periods_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("closing");
        QTest::newRow("whole year") << "01/04/2024"
                                    << "31/03/2025"
                                    << "250.00 Cr" << 3 << "50.00 Cr";
        QTest::newRow("after the first") << "01/06/2024"
                                         << "31/03/2025"
                                         << "750.00 Dr" << 2 << "50.00 Cr";
        QTest::newRow("before every row") << "01/04/2024"
                                          << "15/04/2024"
                                          << "250.00 Cr" << 0 << "250.00 Cr";
        QTest::newRow("after every row") << "01/12/2024"
                                         << "31/03/2025"
                                         << "50.00 Cr" << 0 << "50.00 Cr";
    }
    void periods()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, opening);
        QFETCH(int, rows);
        QFETCH(QString, closing);
        PartyEnv env;
        env.ledger(QStringLiteral("Gupta Builders"), 250, QStringLiteral("Cr"));
        env.bill(1, QStringLiteral("2024-05-01"), QStringLiteral("Gupta Builders"), { { "Bricks A", 2000, 500, {} } });
        env.voucher(QStringLiteral("2024-07-01"), QStringLiteral("Cash"), QStringLiteral("Gupta Builders"), 1000);
        env.voucher(QStringLiteral("2024-08-01"), QStringLiteral("Gupta Builders"), QStringLiteral("Cash"), 200);
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"), start, end);
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(g.rows(), 1 + 1 + rows + 2);
        const bool dr = opening.endsWith(QLatin1String("Dr"));
        QCOMPARE(g.textMatrix(1, dr ? P::cDebit : P::cCredit), opening.section(QLatin1Char(' '), 0, 0));
        if (rows > 0)
            QCOMPARE(g.textMatrix(g.rows() - 3, P::cBalance), closing);
        // Debit less Credit, the opening counted in, is the balance the period ends with.
        const double net = vb::leadingNumber(g.textMatrix(g.rows() - 1, P::cDebit))
            - vb::leadingNumber(g.textMatrix(g.rows() - 1, P::cCredit));
        QCOMPARE(QString::number(qAbs(net), 'f', 2) + (net < 0 ? " Cr" : " Dr"), closing);
    }

    // Over the year the statement ends where the trial balance does, and its totals balance.
    void closingEqualsTrialBalance()
    {
        PartyEnv env;
        QRandomGenerator rng(36);
        const QStringList parties = { "Gupta Builders", "Mohan Traders", "D'Souza" };
        env.ledger(QStringLiteral("Gupta Builders"), 1234.56, QStringLiteral("Dr"));
        env.ledger(QStringLiteral("Mohan Traders"), 99.99, QStringLiteral("Cr"));
        for (int i = 0; i < 60; ++i) {
            const QString party = parties.at(rng.bounded(int(parties.size())));
            const QString date = QDate(2024, 4, 1).addDays(rng.bounded(365)).toString(Qt::ISODate);
            if (rng.bounded(2) == 0)
                env.bill(i + 1, date, party,
                    { { "Bricks A", double(rng.bounded(1, 9000)), rng.bounded(100, 900) + 0.5, {} },
                        { "Tiles", double(rng.bounded(1, 900)), double(rng.bounded(100, 900)), {} } });
            else
                env.voucher(date, QStringLiteral("Cash"), party, rng.bounded(1, 1000000) / 100.0);
        }
        P* view = openView();
        for (const QString& party : parties) {
            load(view, party);
            const FlexGrid& g = *view->fGrid;
            const QString last = g.textMatrix(g.rows() - 3, P::cBalance);
            QCOMPARE(last, env.trialBalance(party));
            const qint64 net = qRound64(vb::leadingNumber(g.textMatrix(g.rows() - 1, P::cDebit)) * 100)
                - qRound64(vb::leadingNumber(g.textMatrix(g.rows() - 1, P::cCredit)) * 100);
            QCOMPARE(QString::number(qAbs(net) / 100.0, 'f', 2), last.section(QLatin1Char(' '), 0, 0));
        }
    }

    // The party comes first, asked for in words; a name that is no ledger is refused; the cash
    // ledgers are not listed.
    void refusals_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no party") << ""
                                  << "01/04/2024"
                                  << "31/03/2025"
                                  << "Enter param Ledger I D";
        QTest::newRow("end before start") << "Ramu"
                                          << "02/05/2024"
                                          << "01/05/2024"
                                          << "End Date cannot be less than Start Date.";
        // The list takes only its parties: a name no party begins with is taken back, and the
        // party is asked for.
        QTest::newRow("unknown party") << "Nobody"
                                       << "01/04/2024"
                                       << "31/03/2025"
                                       << "Enter param Ledger I D";
    }
    void refusals()
    {
        QFETCH(QString, party);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        PartyEnv env;
        ui::TestScript script;
        P* view = openView();
        // Written into the party box as a host sets its Text: the list searches what it is given.
        view->paramLedgerID->setText(party);
        view->datStartDate->setText(start);
        view->datEndDate->setText(end);
        view->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList { message });
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), 1);
    }

    void partyList()
    {
        PartyEnv env;
        env.ledger(QStringLiteral("Gupta Builders"), 1500, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("GUPTA"));
        P* view = openView();
        const Pikro* list = view->paramLedgerID;
        QStringList names;
        for (int r = 0; r < list->rows(); ++r)
            names << list->textMatrix(r, 1);
        QVERIFY(names.contains(QStringLiteral("Gupta Builders")));
        QVERIFY(!names.contains(QStringLiteral("Cash")));
        const int row = int(names.indexOf(QStringLiteral("Gupta Builders")));
        QCOMPARE(list->textMatrix(row, 0), QStringLiteral("GUPTA"));
        QCOMPARE(list->textMatrix(row, 2), QStringLiteral("1500 Dr"));
        QVERIFY(view->chkOrientation->isChecked());
    }

    // The view shows the main window's summary pane when it opens and fills it with the party's
    // period once loaded.
    void summaryPane()
    {
        PartyEnv env;
        ui::TestScript script;
        env.ledger(QStringLiteral("Gupta Builders"), 10, QStringLiteral("Dr"));
        int shown = 0;
        QStringList filled;
        SummaryPane::install([&shown] { ++shown; },
            [&filled](const QString& start, const QString& end, const QString& party, const QString& vehicle) {
                filled = QStringList { start, end, party, vehicle };
            });
        P* view = openView();
        QCOMPARE(shown, 1);
        QVERIFY(filled.isEmpty());
        load(view, QStringLiteral("Gupta Builders"));
        SummaryPane::install({}, {});
        QCOMPARE(filled, (QStringList { view->datStartDate->text(), view->datEndDate->text(), "Gupta Builders", "" }));
        QCOMPARE(filled.first(), QStringLiteral("01-04-2024"));
    }

    // Each kind of row opens its own form; the opening row the party's ledger master.
    void drillDown()
    {
        PartyEnv env;
        WindowRow::registerForms(productionWindows());
        env.setLinkMethod(1);
        env.ledger(QStringLiteral("Gupta Builders"), 10, QStringLiteral("Dr"));
        env.bill(7, QStringLiteral("2024-05-01"), QStringLiteral("Gupta Builders"), { { "Bricks A", 2000, 500, {} } });
        const int id
            = env.voucher(QStringLiteral("2024-05-09"), QStringLiteral("Cash"), QStringLiteral("Gupta Builders"), 3800);
        env.exec(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, numTotal_P_Amount) "
                                "VALUES (4, '2024-05-10', 'Gupta Builders', 25)"));
        env.readBuffers();
        ui::TestScript script;
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        FlexGrid& g = *view->fGrid;
        QCOMPARE(column(g, P::cVoucherType).mid(0, 4), (QStringList { "OpeningBalane", "Sale", "Journal", "Kharaba" }));
        for (int r = 1; r <= 6; ++r) {
            g.setRow(r);
            view->fGrid_DblClick();
        }
        QCOMPARE(LedgerViewsEnv::shownLedger(), QStringLiteral("Gupta Builders"));
        QCOMPARE(LedgerViewsEnv::recorded("frmSaleVoucher")->keys, QStringList { "7" });
        QCOMPARE(LedgerViewsEnv::shownVoucherID(), qint64(id));
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmEnterWaste")));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // Receipt and payment rows of vouchers saved through their own forms open those forms on
    // the voucher, as sale and journal rows do.
    void cashVouchersOpenTheirForms()
    {
        BooksEnv env;
        ui::TestScript script;
        BooksEnv::receipt(QStringLiteral("02-05-2024"), QStringLiteral("GB"), QStringLiteral("600"));
        BooksEnv::receipt(QStringLiteral("03-05-2024"), QStringLiteral("GB"), QStringLiteral("75"));
        BooksEnv::payment(QStringLiteral("04-05-2024"), QStringLiteral("GB"), QStringLiteral("40"));
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), 2);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Payments")).toInt(), 1);
        auto* receipts = qobject_cast<frmReceiptVoucher*>(ui::FormRegistry::find(QStringLiteral("frmReceiptVoucher")));
        auto* payments = qobject_cast<frmPaymentVoucher*>(ui::FormRegistry::find(QStringLiteral("frmPaymentVoucher")));
        receipts->cmdFirst->click();
        QCOMPARE(receipts->numAmount->text().remove(QLatin1Char(',')).toDouble(), 600.0);

        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        FlexGrid& g = *view->fGrid;
        QCOMPARE(
            column(g, P::cVoucherType).mid(0, 4), (QStringList { "OpeningBalane", "Receipts", "Receipts", "Payment" }));
        g.setRow(3);
        view->fGrid_DblClick();
        QCOMPARE(receipts->numReceiptVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(receipts->numAmount->text().remove(QLatin1Char(',')).toDouble(), 75.0);
        g.setRow(4);
        view->fGrid_DblClick();
        QCOMPARE(payments->strDrSideLgrID->text(), QStringLiteral("Gupta Builders"));
        QCOMPARE(payments->numAmount->text().remove(QLatin1Char(',')).toDouble(), 40.0);
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // A bill of the sale tables shows its item lines with vehicle, city, gate pass and balance
    // quantity; its money stands once, and the cash received against it on a row of its own.
    void saleBillLines()
    {
        BooksEnv env;
        ui::TestScript script;
        env.order(3, QStringLiteral("Gupta Builders"), QStringLiteral("Bricks A"), 10000);
        env.saleBill(7, QStringLiteral("2024-05-01"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 20000, 500 }, { "Tiles", 5000, 1200 } }, 500, 1000, 41);
        env.exec(QStringLiteral("UPDATE InvoiceMaster SET numOrderNo = 3"));
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(column(g, P::cItemName).mid(0, 4), (QStringList { "Opening Balane", "Bricks A", "Tiles", "" }));
        QCOMPARE(column(g, P::cQuantity).mid(1, 2), (QStringList { "20000", "5000" }));
        QCOMPARE(column(g, P::cRate).mid(1, 2), (QStringList { "500", "1200" }));
        QCOMPARE(column(g, P::cVehicleNo).mid(1, 2), (QStringList { "HR 69 1234", "HR 69 1234" }));
        QCOMPARE(column(g, P::cGPNo).mid(1, 2), (QStringList { "A/41", "A/41" }));
        QCOMPARE(column(g, P::cOrderNo).mid(1, 2), (QStringList { "3", "3" }));
        QCOMPARE(g.textMatrix(2, P::cBalQty), QStringLiteral("-10000"));
        QCOMPARE(column(g, P::cDebit).mid(0, 4), (QStringList { "1000.00", "16500", "", "0" }));
        QCOMPARE(column(g, P::cCredit).mid(0, 4), (QStringList { "", "0", "", "1000" }));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDebit), QStringLiteral("17500.00"));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cCredit), QStringLiteral("1000.00"));
        QCOMPARE(g.textMatrix(g.rows() - 3, P::cBalance), QStringLiteral("16500.00 Dr"));
        QCOMPARE(env.trialBalance(QStringLiteral("Gupta Builders")), QStringLiteral("16500.00 Dr"));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // Every party of a company with multi-line bills, cash received, receipts, payments and
    // general vouchers: the party ledger, the ledger view and the trial balance agree.
    void booksAgree()
    {
        BooksEnv env;
        ui::TestScript script;
        env.saleBill(1, QStringLiteral("2024-04-20"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 10000, 550 }, { "Bricks B", 4000, 450 }, { "Tiles", 1000, 1100 } }, 300, 2500);
        env.saleBill(2, QStringLiteral("2024-05-11"), QStringLiteral("Mohan Traders"),
            { { "Bricks A", 3000, 560 }, { "Tiles", 250, 1000 } }, 0, 0);
        env.saleBill(3, QStringLiteral("2024-05-11"), QStringLiteral("Gupta Builders"),
            { { "Bricks B", 7000, 480.5 }, { "Bricks A", 1234, 555 } }, 125.5, 700);
        BooksEnv::receipt(
            QStringLiteral("11-05-2024"), QStringLiteral("GB"), QStringLiteral("1500"), QStringLiteral("25"));
        BooksEnv::receipt(QStringLiteral("12-05-2024"), QStringLiteral("MT"), QStringLiteral("999.99"));
        BooksEnv::payment(QStringLiteral("13-05-2024"), QStringLiteral("MT"), QStringLiteral("100"));
        env.voucher(
            QStringLiteral("2024-06-01"), QStringLiteral("Gupta Builders"), QStringLiteral("Mohan Traders"), 333.33);
        env.voucher(QStringLiteral("2024-06-02"), QStringLiteral("Cash"), QStringLiteral("Gupta Builders"), 10);
        QCOMPARE(script.shownTexts(), QStringList());

        P* party = openView();
        auto* ledgers
            = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
        ledgers->show();
        ledgers->Form_Activate();
        for (const char* name : { "Gupta Builders", "Mohan Traders" }) {
            const QString who = QLatin1String(name);
            load(party, who);
            const FlexGrid& g = *party->fGrid;
            const QString last = g.textMatrix(g.rows() - 3, P::cBalance);
            QCOMPARE(last, env.trialBalance(who));
            const qint64 net = qRound64(vb::leadingNumber(g.textMatrix(g.rows() - 1, P::cDebit)) * 100)
                - qRound64(vb::leadingNumber(g.textMatrix(g.rows() - 1, P::cCredit)) * 100);
            QCOMPARE(QString::number(qAbs(net) / 100.0, 'f', 2) + (net < 0 ? " Cr" : " Dr"), last);

            ledgers->paramLedgerID->setText(who);
            ledgers->datStartDate->setText(QStringLiteral("01/04/2024"));
            ledgers->datEndDate->setText(QStringLiteral("31/03/2025"));
            ledgers->cmdOK_Click();
            const FlexGrid& l = *ledgers->fGrid;
            const int closing = l.rows() - 1;
            const QString ledgerClosing = last.endsWith(QLatin1String("Dr"))
                ? l.textMatrix(closing, frmAC_ViewLedgersNew::cCredit)
                : l.textMatrix(closing, frmAC_ViewLedgersNew::cDebit);
            QCOMPARE(ledgerClosing, last);
        }
        QCOMPARE(env.trialBalance(QStringLiteral("Gupta Builders")), QStringLiteral("9472.20 Dr"));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // Within a day the bill comes before the receipt that pays it, whichever was numbered how:
    // Gupta Builders opens at 1000 Dr, is billed 5000 on 11 May and pays 5000 the same day.
    void sameDayReceiptFollowsItsBill()
    {
        BooksEnv env;
        ui::TestScript script;
        BooksEnv::receipt(QStringLiteral("11-05-2024"), QStringLiteral("GB"), QStringLiteral("5000"));
        env.saleBill(8, QStringLiteral("2024-05-11"), QStringLiteral("Gupta Builders"), { { "Bricks A", 10000, 500 } }, 0, 0);
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(column(g, P::cVoucherType).mid(0, 3), (QStringList { "OpeningBalane", "Sale", "Receipts" }));
        QCOMPARE(column(g, P::cDebit).mid(0, 3), (QStringList { "1000.00", "5000", "0" }));
        QCOMPARE(column(g, P::cCredit).mid(1, 2), (QStringList { "0", "5000" }));
        QCOMPARE(column(g, P::cBalance).mid(1, 2), (QStringList { "6000.00 Dr", "1000.00 Dr" }));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // The widths kept when the view last closed (fitted then to a statement of smaller figures)
    // stand for a statement of larger ones but where they would cut a figure or date: the bill's
    // 775100.50 Dr and the larger amounts and dates widen their columns as far as each needs
    // (cut at its edge a balance reads as another, "5100.50 Dr"); every other column as kept.
    // Closed again, the view keeps the widths it showed.
    void keptWidthsWidenForLargerFigures()
    {
        BooksEnv env;
        ui::TestScript script;
        env.saleBill(1, QStringLiteral("2024-04-20"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 100000, 5550 }, { "Bricks B", 44000, 4450 }, { "Tiles", 1000, 11000 } }, 12300.5, 25000);
        BooksEnv::receipt(QStringLiteral("11-05-2024"), QStringLiteral("GB"), QStringLiteral("111111.11"));
        P* first = openView();
        load(first, QStringLiteral("Gupta Builders"), QStringLiteral("01/04/2024"), QStringLiteral("19/04/2024"));
        QVERIFY(first->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(env.hasOption(QStringLiteral("ColSet_frmViewPartyLedger")));
        const QStringList kept = env.option(QStringLiteral("ColSet_frmViewPartyLedger")).split(QLatin1Char(','));
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        testsupport::settle(); // the widths the clerk sees, once the grid has laid its texts out
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(int(kept.size()), g.cols());
        QStringList shown;
        for (int c = 0; c < g.cols(); ++c) {
            const int width = kept.at(c).section(QLatin1Char('-'), 1).toInt();
            QVERIFY2(width == 0 ? g.colWidth(c) == 0 : testsupport::fromGivenWidth(g, c, width),
                qPrintable(QStringLiteral("column %1: %2 for %3 kept, its widest figure %4 px")
                               .arg(c)
                               .arg(g.colWidth(c))
                               .arg(width)
                               .arg(testsupport::widestFigureOf(g, c))));
            shown << QStringLiteral("%1-%2").arg(c).arg(g.colWidth(c));
        }
        // The balance column was kept narrower than the bill's balance: it widened.
        QVERIFY(g.colWidth(P::cBalance) > kept.at(P::cBalance).section(QLatin1Char('-'), 1).toInt());
        QCOMPARE(testsupport::cutFigures(g), QStringList());
        QVERIFY(view->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(env.option(QStringLiteral("ColSet_frmViewPartyLedger")), shown.join(QLatin1Char(',')));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // Five range totals over Ctrl-clicked rows.
    void rangeTotals()
    {
        PartyEnv env;
        env.ledger(QStringLiteral("Gupta Builders"), 1500, QStringLiteral("Dr"));
        env.bill(7, QStringLiteral("2024-05-01"), QStringLiteral("Gupta Builders"),
            { { "Bricks A", 2000, 500, {} }, { "Bricks B", 1000, 600, {} } });
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        FlexGrid& g = *view->fGrid;
        g.setRow(3);
        view->lngRangeStartRow = 3;
        g.setRow(1);
        view->blnCtrlDown = true;
        emit g.mouseUp(1, 2, 0, 0);
        QStringList boxes;
        for (const char* b : { "txtTotalQuantity", "txtAmount", "txtFreightAmount", "txtDebit", "txtCredit" })
            boxes << view->findChild<QLineEdit*>(QLatin1String(b))->text();
        QCOMPARE(boxes, (QStringList { "3,000.00", "1,600.00", "0.00", "3,100.00", "0.00" }));
    }

    // Variant B widths with the question at OK; the caption is never kept; every close keeps
    // 24 widths; the always hidden columns stay hidden whatever the setting says.
    // With no setting kept the chooser opens with nothing ticked; OK then changes nothing, asks
    // nothing and stays open. Date and GP No ticked by key: OK asks whether to keep the setting
    // and, answered No, shows the two at the widths they were laid out at and hides the rest,
    // keeping nothing. The next fill lays the grid out by that setting under the caption typed;
    // Bill No, hidden by it, ticked comes back 1500 wide and is kept on Yes, the caption not.
    void columns()
    {
        PartyEnv env;
        env.ledger(QStringLiteral("Gupta Builders"), 1500, QStringLiteral("Dr"));
        ui::TestScript script;
        P* view = openView();
        load(view, QStringLiteral("Gupta Builders"));
        QList<int> widths;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            widths << view->fGrid->colWidth(c);
        QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
        QCOMPARE(view->lstCols->count(), 24);
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(script.shownTexts(), QStringList());
        for (int c = 0; c < view->fGrid->cols(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), widths.at(c));

        view->lstCols->setFocus();
        QTest::keyClick(view->lstCols, Qt::Key_Home);
        QTest::keyClick(view->lstCols, Qt::Key_Space);
        for (int c = 0; c < P::cGPNo; ++c)
            QTest::keyClick(view->lstCols, Qt::Key_Down);
        QTest::keyClick(view->lstCols, Qt::Key_Space);
        view->txtReportCaption->setText(QStringLiteral("Statement"));
        script.answer(vbNo);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to make new setting Permanent?" });
        QVERIFY(!view->frameCols->isVisible());
        for (int c = 0; c < view->fGrid->cols(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), c == P::cDate || c == P::cGPNo ? widths.at(c) : 0);
        QVERIFY(!env.hasOption(QStringLiteral("ColSet_frmViewPartyLedger")));

        load(view, QStringLiteral("Gupta Builders"));
        QVERIFY(view->windowTitle().startsWith(QLatin1String("Statement of ")));
        QCOMPARE(view->fGrid->colWidth(P::cBillNo), 0);
        QCOMPARE(view->fGrid->colWidth(P::cGPNo), widths.at(P::cGPNo));
        QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
        QCOMPARE(view->lstCols->item(P::cGPNo)->checkState(), Qt::Checked);
        QCOMPARE(view->lstCols->item(P::cBillNo)->checkState(), Qt::Unchecked);
        QTest::keyClick(view->lstCols, Qt::Key_Home);
        QTest::keyClick(view->lstCols, Qt::Key_Down);
        QTest::keyClick(view->lstCols, Qt::Key_Space);
        script.answer(vbYes);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        QCOMPARE(view->fGrid->colWidth(P::cBillNo), 1500);
        QVERIFY(env.option(QStringLiteral("ColSet_frmViewPartyLedger")).contains(QLatin1String(",1-1500,")));
        QVERIFY(!env.hasOption(QStringLiteral("RptCap_frmViewPartyLedger")));

        QVERIFY(view->close());
        const QString kept = env.option(QStringLiteral("ColSet_frmViewPartyLedger"));
        QCOMPARE(kept.split(QLatin1Char(',')).size(), 24);
        QVERIFY(kept.contains(QLatin1String(",14-0,15-0,")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SaveOption(QStringLiteral("ColSet_frmViewPartyLedger"), QStringLiteral("0-900,1-800,2-700,3-600"));
        P* next = openView();
        load(next, QStringLiteral("Gupta Builders"));
        QCOMPARE(next->fGrid->colWidth(0), 900);
        QCOMPARE(next->fGrid->colWidth(P::cAcNaration), 0);
        // The caption typed is shown, not kept.
        QVERIFY(next->windowTitle().startsWith(QLatin1String("Party Ledger of ")));
    }

    void furtherWindows()
    {
        PartyEnv env;
        const WindowRow* row = nullptr;
        for (const WindowRow& r : accountsWindows())
            if (r.command == QLatin1String("mnuPartyLedger"))
                row = &r;
        QVERIFY(row && row->commandCreate);
        QWidget* a = row->commandCreate();
        QWidget* b = row->commandCreate();
        QVERIFY(a && b && a != b);
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmViewPartyLedger")), nullptr);
        P* main = openView();
        QVERIFY(main != a && main != b);
        load(main, QStringLiteral("Ramu"));
        QCOMPARE(qobject_cast<P*>(a)->fGrid->rows(), 1);
    }
};

TEJORA_TEST(tst_PartyLedger)
#include "tst_PartyLedger.moc"
