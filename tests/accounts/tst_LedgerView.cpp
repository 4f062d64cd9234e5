// The ledger view: balances of a period against the ledger's own opening and earlier lines, the
// closing row against the trial balance, the filter's checks (the ledger read by its name), the
// cash book, drill-down, range totals, further windows and the settings a window keeps.
#include "LedgerViewsEnv.h"

#include "accounts/AccountsWindows.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/ProductionWindows.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

namespace {

using V = frmAC_ViewLedgersNew;

struct Line {
    QString date;
    double debit; // to the ledger under test
    double credit;
};

V* openView()
{
    auto* view = qobject_cast<V*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
    view->show();
    view->Form_Activate();
    return view;
}

void load(V* view, const QString& ledger, const QString& start = QStringLiteral("01/04/2024"),
    const QString& end = QStringLiteral("31/03/2025"))
{
    // As other views do: the name written in as it stands.
    view->paramLedgerID->showStoredText(ledger);
    view->datStartDate->setText(start);
    view->datEndDate->setText(end);
    view->cmdOK_Click();
}

// Column 6 labels to row numbers.
int rowOf(const FlexGrid& g, const QString& label)
{
    for (int r = 0; r < g.rows(); ++r)
        if (g.textMatrix(r, V::cNaration) == label)
            return r;
    return -1;
}

}

Q_DECLARE_METATYPE(Line)

class tst_LedgerView : public QObject {
    Q_OBJECT

private slots:
    void init() { WindowRow::registerForms(accountsWindows()); }
    void cleanup() { CompanyEnv::reset(); }

    // Opening, totals, grand totals and closing of a period, and the balance before and after
    // each line shown.
    void balances_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("expected"); // opening, debit total, credit total, closing
        QTest::addColumn<QStringList>("balances"); // after each line shown

        QTest::newRow("debit opening, debits and credits")
            << 100.0 << "Dr" << QList<Line> { { "2024-05-01", 50, 0 }, { "2024-05-02", 0, 30 } } << "01/04/2024"
            << "31/03/2025" << QStringList { "100.00 Dr", "50.00", "30.00", "120.00 Dr" }
            << QStringList { "150.00 Dr", "120.00 Dr" };
        QTest::newRow("period after earlier lines")
            << 100.0 << "Dr" << QList<Line> { { "2024-04-10", 0, 250 }, { "2024-06-05", 40, 0 } } << "01/06/2024"
            << "30/06/2024" << QStringList { "150.00 Cr", "40.00", "0.00", "110.00 Cr" } << QStringList { "110.00 Cr" };
        QTest::newRow("period after every line")
            << 0.0 << "Dr" << QList<Line> { { "2024-04-10", 75.5, 0 } } << "01/05/2024"
            << "31/05/2024" << QStringList { "75.50 Dr", "0.00", "0.00", "75.50 Dr" } << QStringList {};
        QTest::newRow("back to nothing keeps the debit side")
            << 100.0 << "Dr" << QList<Line> { { "2024-04-20", 0, 100 } } << "01/04/2024"
            << "31/03/2025" << QStringList { "100.00 Dr", "0.00", "100.00", "0.00 Dr" } << QStringList { "0.00 Dr" };
        QTest::newRow("back to nothing keeps the credit side")
            << 60.0 << "Cr" << QList<Line> { { "2024-04-20", 60, 0 } } << "01/04/2024"
            << "31/03/2025" << QStringList { "60.00 Cr", "60.00", "0.00", "0.00 Cr" } << QStringList { "0.00 Cr" };
        QTest::newRow("no lines") << 1500.0 << "Dr" << QList<Line> {} << "01/04/2024"
                                  << "31/03/2025" << QStringList { "1500.00 Dr", "0.00", "0.00", "1500.00 Dr" }
                                  << QStringList {};
        QTest::newRow("zero opening") << 0.0 << "" << QList<Line> {} << "01/04/2024"
                                      << "31/03/2025" << QStringList { "0.00 Dr", "0.00", "0.00", "0.00 Dr" }
                                      << QStringList {};
        // No opening: the period opens at 0.00 Dr whatever side the ledger stores, and the first
        // line's own sign gives its side.
        QTest::newRow("zero credit opening, no line before the period")
            << 0.0 << "Cr" << QList<Line> { { "2024-04-19", 0, 100 } } << "01/04/2024"
            << "10/04/2024" << QStringList { "0.00 Dr", "0.00", "0.00", "0.00 Dr" } << QStringList {};
        QTest::newRow("zero credit opening, lines in the period")
            << 0.0 << "Cr" << QList<Line> { { "2024-04-19", 0, 100 }, { "2024-04-20", 30, 0 } } << "01/04/2024"
            << "31/03/2025" << QStringList { "0.00 Dr", "30.00", "100.00", "70.00 Cr" }
            << QStringList { "100.00 Cr", "70.00 Cr" };
        QTest::newRow("paise add up exactly")
            << 0.0 << "Dr"
            << QList<Line> { { "2024-04-02", 0.1, 0 }, { "2024-04-03", 0.2, 0 }, { "2024-04-04", 0, 0.3 } }
            << "01/04/2024"
            << "31/03/2025" << QStringList { "0.00 Dr", "0.30", "0.30", "0.00 Dr" }
            << QStringList { "0.10 Dr", "0.30 Dr", "0.00 Dr" };
    }
    void balances()
    {
        QFETCH(double, opening);
        QFETCH(QString, side);
        QFETCH(QList<Line>, lines);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, balances);

        LedgerViewsEnv env;
        ui::TestScript script;
        env.ledger(QStringLiteral("Mohan Traders"), opening, side);
        for (const Line& l : lines) {
            if (l.debit != 0)
                env.voucher(l.date, QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), l.debit);
            else
                env.voucher(l.date, QStringLiteral("Cash"), QStringLiteral("Mohan Traders"), l.credit);
        }
        V* view = openView();
        load(view, QStringLiteral("Mohan Traders"), start, end);
        QCOMPARE(script.shownTexts(), QStringList());
        const FlexGrid& g = *view->fGrid;

        QCOMPARE(g.cols(), 11);
        QCOMPARE(g.textMatrix(1, V::cNaration), QStringLiteral("Opening Balance"));
        QCOMPARE(g.textMatrix(1, V::cBalance), expected.at(0));
        QCOMPARE(g.rows(), 1 + 1 + int(balances.size()) + 6);
        for (int i = 0; i < balances.size(); ++i) {
            QCOMPARE(g.textMatrix(2 + i, V::cBalance), balances.at(i));
            // The balance before each line is the one after the line before (or the opening).
            if (i > 0)
                QCOMPARE(g.textMatrix(2 + i, V::cOpening), balances.at(i - 1));
        }
        const int total = rowOf(g, QStringLiteral("Total"));
        QCOMPARE(g.textMatrix(total - 1, 0), QString(50, QLatin1Char('=')));
        QCOMPARE(g.textMatrix(total, V::cDebit), expected.at(1));
        QCOMPARE(g.textMatrix(total, V::cCredit), expected.at(2));
        const int added = rowOf(g, QStringLiteral("Add Opening Balance"));
        const QString openAmount = expected.at(0).section(QLatin1Char(' '), 0, 0);
        const bool openDr = expected.at(0).endsWith(QLatin1String("Dr"));
        QCOMPARE(g.textMatrix(added, openDr ? V::cDebit : V::cCredit), openAmount);
        QCOMPARE(g.textMatrix(added, openDr ? V::cCredit : V::cDebit), QString());
        const int grand = rowOf(g, QStringLiteral("Grand Total"));
        const double gd = expected.at(1).toDouble() + (openDr ? openAmount.toDouble() : 0);
        const double gc = expected.at(2).toDouble() + (openDr ? 0 : openAmount.toDouble());
        QCOMPARE(g.textMatrix(grand, V::cDebit), QString::number(gd, 'f', 2));
        QCOMPARE(g.textMatrix(grand, V::cCredit), QString::number(gc, 'f', 2));
        const int closing = g.rows() - 1;
        QCOMPARE(closing, rowOf(g, QStringLiteral("Balance")));
        // A debit closing stands in the credit column (it balances the account), and the reverse.
        const bool closeDr = expected.at(3).endsWith(QLatin1String("Dr"));
        QCOMPARE(g.textMatrix(closing, closeDr ? V::cCredit : V::cDebit), expected.at(3));
        QCOMPARE(g.textMatrix(closing, closeDr ? V::cDebit : V::cCredit), QString());
        // The caption carries the dates as the boxes show them.
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Ledger of Mohan Traders From ") + QString(start).replace(QLatin1Char('/'), QLatin1Char('-'))
                + QStringLiteral(" To ") + QString(end).replace(QLatin1Char('/'), QLatin1Char('-')));
    }

    // The ledger's very first line opens with the ledger's opening as listed; later lines with
    // the balance before them; the ID column is hidden and the added rows carry none.
    void lineCells()
    {
        LedgerViewsEnv env;
        env.ledger(QStringLiteral("Mohan Traders"), 1500, QStringLiteral("Dr"));
        const int id = env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Mohan Traders"),
            QStringLiteral("Cash"), 200, QStringLiteral("bricks"));
        env.voucher(QStringLiteral("2024-05-02"), QStringLiteral("Cash"), QStringLiteral("Mohan Traders"), 12.05);
        env.voucher(QStringLiteral("2024-05-03"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 7.1);
        env.voucher(QStringLiteral("2024-05-04"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 0.125);
        env.voucher(
            QStringLiteral("2024-05-05"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 0.43995600439956);
        V* view = openView();
        load(view, QStringLiteral("Mohan Traders"));
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(g.textMatrix(2, V::cDate), QStringLiteral("01/05/2024"));
        QCOMPARE(g.textMatrix(2, V::cOpening), QStringLiteral("1500 Dr"));
        QCOMPARE(g.textMatrix(2, V::cVoucherNo), QString::number(id));
        QCOMPARE(g.textMatrix(2, V::cParticulars), QStringLiteral("Cash"));
        QCOMPARE(g.textMatrix(2, V::cVchrType), QStringLiteral("Journal"));
        QCOMPARE(g.textMatrix(2, V::cNaration), QStringLiteral("bricks"));
        QCOMPARE(g.textMatrix(2, V::cBalance), QStringLiteral("1700.00 Dr"));
        // Amounts rounded to paise, as the balances count them.
        QCOMPARE(g.textMatrix(2, V::cDebit), QStringLiteral("200"));
        QCOMPARE(g.textMatrix(2, V::cCredit), QStringLiteral("0"));
        QCOMPARE(g.textMatrix(3, V::cCredit), QStringLiteral("12.05"));
        QCOMPARE(g.textMatrix(4, V::cDebit), QStringLiteral("7.1"));
        QCOMPARE(g.textMatrix(5, V::cDebit), QStringLiteral("0.13"));
        QCOMPARE(g.textMatrix(5, V::cBalance), QStringLiteral("1695.18 Dr"));
        QCOMPARE(g.textMatrix(6, V::cDebit), QStringLiteral("0.44"));
        QCOMPARE(g.textMatrix(6, V::cBalance), QStringLiteral("1695.62 Dr"));
        QVERIFY(!g.textMatrix(2, V::cID).isEmpty());
        QVERIFY(!g.textMatrix(2, V::cID).contains(QLatin1String("CUSTOM")));
        QCOMPARE(g.colWidth(V::cID), 0);
        QCOMPARE(g.textMatrix(0, V::cDebit).trimmed(), QStringLiteral("Debit"));
        for (const char* label : { "Opening Balance", "Total", "Add Opening Balance", "Grand Total", "Balance" })
            QCOMPARE(g.textMatrix(rowOf(g, QLatin1String(label)), V::cID), QString());
    }

    // Over the whole year every ledger's closing row equals its trial-balance figure, whatever
    // kind of document moved it.
    void closingEqualsTrialBalance_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 7") << 7u;
        QTest::newRow("seed 2024") << 2024u;
    }
    void closingEqualsTrialBalance()
    {
        QFETCH(quint32, seed);
        LedgerViewsEnv env;
        QRandomGenerator rng(seed);
        const QStringList ledgers
            = { "Cash", "Labour A/c", "Pather A", "Pather B", "D'Souza", "Ramu", "Mohan Traders", "Bank" };
        env.ledger(QStringLiteral("Mohan Traders"), 2345.67, QStringLiteral("Cr"));
        env.ledger(QStringLiteral("Bank"), 0.1, QStringLiteral("Dr"), QStringLiteral("Bank Accounts"));
        const QDate first(2024, 4, 1);
        for (int i = 0; i < 120; ++i) {
            const int a = rng.bounded(int(ledgers.size()));
            int b = rng.bounded(int(ledgers.size()) - 1);
            if (b >= a)
                ++b;
            const double amount = rng.bounded(1, 10000000) / 100.0;
            env.voucher(first.addDays(rng.bounded(365)).toString(Qt::ISODate), ledgers.at(a), ledgers.at(b), amount);
        }
        // Moulding moves the pathers too (the company pays on moulded bricks).
        env.exec(QStringLiteral(
            "INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (7, '2024-05-02', 'Ground')"));
        env.exec(QStringLiteral(
            "INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, numTotalPAmount) "
            "VALUES (7, 1, 'Pather A', 5000, 512.35), (7, 2, 'Pather B', 3000, 300.05)"));
        V* view = openView();
        for (const QString& l : ledgers) {
            load(view, l);
            const FlexGrid& g = *view->fGrid;
            const QString tb = env.trialBalance(l);
            const bool dr = tb.endsWith(QLatin1String("Dr"));
            QCOMPARE(g.textMatrix(g.rows() - 1, dr ? V::cCredit : V::cDebit), tb);
        }
    }

    // The filter's refusals; a name is read as a ledger, never through the list's current row.
    void refusals_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no ledger") << ""
                                   << "01/04/2024"
                                   << "31/03/2025"
                                   << "Enter Ledger.";
        QTest::newRow("unknown ledger") << "Nobody"
                                        << "01/04/2024"
                                        << "31/03/2025"
                                        << "Ledger Nobody not found.";
        QTest::newRow("end before start") << "Cash"
                                          << "02/05/2024"
                                          << "01/05/2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("start outside the year") << "Cash"
                                                << "31/03/2024"
                                                << "31/03/2025"
                                                << "Date must be between 01/04/2024 and 31/03/2025";
    }
    void refusals()
    {
        QFETCH(QString, ledger);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        LedgerViewsEnv env;
        ui::TestScript script;
        V* view = openView();
        load(view, ledger, start, end);
        QCOMPARE(script.shownTexts().size(), 1);
        QVERIFY2(script.shownTexts().first().contains(message), qPrintable(script.shownTexts().first()));
        QVERIFY(!view->mblnLedgerLoaded);
        QVERIFY(view->frameFilter->isVisible());
    }

    void emptyDatesTakeTheYear()
    {
        LedgerViewsEnv env;
        V* view = openView();
        load(view, QStringLiteral("Cash"), QString(), QString());
        QVERIFY(view->mblnLedgerLoaded);
        QCOMPARE(view->windowTitle(), QStringLiteral("Cash Book (From 01-04-2024 To 31-03-2025)"));
    }

    // The list's current row naming another ledger changes nothing: the opening balance and the
    // group are the named ledger's.
    void ledgerReadByName()
    {
        LedgerViewsEnv env;
        env.ledger(QStringLiteral("Ram Lal"), 700, QStringLiteral("Cr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("RL"));
        V* view = openView();
        Pikro* list = view->paramLedgerID;
        // A nick-named ledger is listed twice, under its name and under "nick-name"; both rows
        // carry the name, the opening balance and the group, and the list searches column 0 only.
        QStringList shown;
        for (int r = 0; r < list->rows(); ++r)
            shown << list->textMatrix(r, 0);
        QCOMPARE(shown.count(QStringLiteral("RL-Ram Lal")), 1);
        QCOMPARE(shown.count(QStringLiteral("Ram Lal")), 1);
        for (const QString& entry : { QStringLiteral("RL-Ram Lal"), QStringLiteral("Ram Lal") }) {
            const int r = int(shown.indexOf(entry));
            QCOMPARE(list->textMatrix(r, 1), QStringLiteral("Ram Lal"));
            QCOMPARE(list->textMatrix(r, 2), QStringLiteral("700 Cr"));
            QCOMPARE(list->textMatrix(r, 3), QStringLiteral("Sundry Debtors"));
        }
        QCOMPARE(view->lngLedgerCount, list->rows());
        QCOMPARE(list->secondSearchCol(), -1);

        list->setText(QStringLiteral("Ram Lal"));
        int cashRow = -1;
        for (int r = 0; r < list->rows(); ++r)
            if (list->textMatrix(r, 1) == QLatin1String("Cash"))
                cashRow = r;
        list->setRow(cashRow);
        view->datStartDate->setText(QStringLiteral("01/04/2024"));
        view->datEndDate->setText(QStringLiteral("31/03/2025"));
        view->cmdOK_Click();
        QCOMPARE(view->fGrid->textMatrix(1, V::cBalance), QStringLiteral("700.00 Cr"));
        QCOMPARE(view->strLedgerGroup, QStringLiteral("Sundry Debtors"));
        QCOMPARE(view->fGrid->textMatrix(0, V::cDebit).trimmed(), QStringLiteral("Debit"));

        // The nick-name entry loads the same ledger.
        load(view, QStringLiteral("RL-Ram Lal"));
        QCOMPARE(view->windowTitle().left(18), QStringLiteral("Ledger of Ram Lal "));
        QCOMPARE(view->fGrid->textMatrix(1, V::cBalance), QStringLiteral("700.00 Cr"));
    }

    // A named period fills the dates and locks them; "Custom Dates" chosen by the user frees them.
    void periodList()
    {
        LedgerViewsEnv env;
        V* view = openView();
        Pikro* periods = view->pikroOptions;
        QCOMPARE(periods->textMatrix(0, 0), QStringLiteral("Custom Dates"));
        int yearly = -1;
        for (int r = 0; r < periods->rows(); ++r)
            if (periods->textMatrix(r, 0) == QLatin1String("Yearly"))
                yearly = r;
        QVERIFY(yearly > 0);
        periods->setText(QStringLiteral("Yearly"));
        QCOMPARE(periods->row(), yearly);
        QVERIFY(!view->datStartDate->isEnabled());
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(view->datEndDate->text(), QStringLiteral("31-03-2025"));
    }

    // A long text put into the period list by code, as drill-downs put names into lists, is cut
    // back to the beginning of an entry; the window goes on.
    void longTextInThePeriodList()
    {
        LedgerViewsEnv env;
        V* view = openView();
        Pikro* periods = view->pikroOptions;
        periods->setText(QString(10000, QLatin1Char('Y')));
        QCOMPARE(periods->text(), QStringLiteral("Y"));
        QVERIFY(periods->textMatrix(periods->row(), 0).startsWith(QLatin1Char('Y')));
        periods->setText(QStringLiteral("Yearly"));
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-04-2024"));
    }

    // Unticking a group drops its ledgers from the list and clears a chosen one.
    void groupsFilterTheList()
    {
        LedgerViewsEnv env;
        V* view = openView();
        view->paramLedgerID->setText(QStringLiteral("Pather A"));
        QList<QListWidgetItem*> pather = view->strGroups->findItems(QStringLiteral("Pather"), Qt::MatchExactly);
        if (pather.isEmpty())
            QSKIP("no Pather group in the seed");
        pather.first()->setCheckState(Qt::Unchecked);
        view->RefreshLists();
        for (int r = 0; r < view->paramLedgerID->rows(); ++r)
            QVERIFY(view->paramLedgerID->textMatrix(r, 1) != QLatin1String("Pather A"));
        QCOMPARE(view->paramLedgerID->text(), QString());
        view->chkSelectAll->setCheckState(Qt::Unchecked);
        emit view->chkSelectAll->clicked(false);
        view->RefreshLists();
        QCOMPARE(view->paramLedgerID->rows(), 1);
        QCOMPARE(view->paramLedgerID->textMatrix(0, 0), QString());
    }

    // With every group ticked the list offers every ledger at once, Cash among them; a ledger is
    // found by typing its name or its nick name, and leaving the box puts the ledger's name in.
    void everyLedgerListedAtOnce()
    {
        LedgerViewsEnv env;
        ui::TestScript script;
        env.ledger(QStringLiteral("Gupta Builders"), 0, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("GB"));
        SaveOption(QStringLiteral("frmAC_ViewLedgersNew_chkAutoRefresh"), QStringLiteral("0"));
        auto* view = qobject_cast<V*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
        view->show();
        view->Form_Activate();
        QStringList names;
        for (int r = 0; r < view->paramLedgerID->rows(); ++r)
            names << view->paramLedgerID->textMatrix(r, 1);
        const int ledgers = env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt();
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), ledgers);
        QVERIFY(names.contains(QStringLiteral("Cash")));
        QVERIFY(names.contains(QStringLiteral("Gupta Builders")));
        const std::pair<QString, Qt::Key> typings[] = { { QStringLiteral("Gupta"), Qt::Key_Return },
            { QStringLiteral("gb"), Qt::Key_Return }, { QStringLiteral("GB-Gupta"), Qt::Key_Return },
            { QStringLiteral("GB-Gupta Builders"), Qt::Key_Tab } };
        for (const auto& [typed, leaving] : typings) {
            view->cmdFilter_Click();
            testsupport::typeInto(view->paramLedgerID, typed, leaving);
            QCOMPARE(view->paramLedgerID->text(), QStringLiteral("Gupta Builders"));
            view->cmdOK_Click();
            QCOMPARE(script.shownTexts(), QStringList());
            QCOMPARE(view->paramLedgerID->text(), QStringLiteral("Gupta Builders"));
            QVERIFY(view->windowTitle().startsWith(QLatin1String("Ledger of Gupta Builders")));
        }
        // A beginning that several ledgers share takes the first of them in the list.
        view->cmdFilter_Click();
        testsupport::typeInto(view->paramLedgerID, QStringLiteral("Pather"), Qt::Key_Return);
        QCOMPARE(view->paramLedgerID->text(), QStringLiteral("Pather A"));
        view->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(view->windowTitle().startsWith(QLatin1String("Ledger of Pather A From ")));
    }

    // A ledger of "Cash in Hand" is a cash book: Receipts and Payments, closed by "Cash in Hand".
    void cashBook()
    {
        LedgerViewsEnv env;
        env.voucher(QStringLiteral("2024-06-01"), QStringLiteral("Cash"), QStringLiteral("Ramu"), 250);
        env.ledger(QStringLiteral("Petty Cash"), 10, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        V* view = openView();
        load(view, QStringLiteral("Cash"));
        const FlexGrid& g = *view->fGrid;
        QCOMPARE(view->windowTitle(), QStringLiteral("Cash Book (From 01-04-2024 To 31-03-2025)"));
        QCOMPARE(g.textMatrix(0, V::cDebit).trimmed(), QStringLiteral("Receipts"));
        QCOMPARE(g.textMatrix(0, V::cCredit).trimmed(), QStringLiteral("Payments"));
        QCOMPARE(g.textMatrix(g.rows() - 1, V::cNaration), QStringLiteral("Cash in Hand"));
        QCOMPARE(g.textMatrix(g.rows() - 1, V::cCredit), QStringLiteral("1250.00 Dr"));

        // A payment and a receipt of one day: the receipt first, whatever the tables' order.
        env.exec(QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                "strCrSideLgrID) VALUES (1, '2024-07-02', 'Ramu', 40, 'Cash')"));
        env.exec(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                "strCrSideLgrID) VALUES (1, '2024-07-02', 'Cash', 90, 'Ramu')"));
        load(view, QStringLiteral("Cash"));
        QStringList amounts;
        for (int r = 1; r < g.rows(); ++r)
            if (g.textMatrix(r, V::cDate).startsWith(QLatin1String("02")))
                amounts << g.textMatrix(r, V::cDebit) + QLatin1Char('|') + g.textMatrix(r, V::cCredit);
        QCOMPARE(amounts, (QStringList { "90|0", "0|40" }));
        load(view, QStringLiteral("Petty Cash"));
        QCOMPARE(view->windowTitle().left(20), QStringLiteral("Ledger of Petty Cash"));
        QCOMPARE(g.textMatrix(0, V::cDebit).trimmed(), QStringLiteral("Receipts"));
    }

    // Where a double click (or Enter) leads from each kind of row.
    void drillDown()
    {
        LedgerViewsEnv env;
        WindowRow::registerForms(productionWindows());
        env.setLinkMethod(1);
        const int id
            = env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Pather A"), QStringLiteral("Cash"), 90);
        env.exec(QStringLiteral(
            "INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (7, '2024-05-02', 'Ground')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                "numTotalPAmount) VALUES (7, 1, 'Pather A', 5000, 500)"));
        env.readBuffers();
        ui::TestScript script;
        V* view = openView();
        load(view, QStringLiteral("Pather A"));
        FlexGrid& g = *view->fGrid;
        QCOMPARE(g.rows(), 10);

        // The separator rows lead nowhere.
        for (int r : { 4, 8 }) {
            g.setRow(r);
            view->fGrid_DblClick();
        }
        QCOMPARE(ui::FormRegistry::loadedForms().size(), 1);

        // The general-voucher line opens its voucher by id, by Enter as by a double click.
        g.setRow(2);
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(LedgerViewsEnv::shownVoucherID(), qint64(id));

        // The moulding line opens the moulding voucher through its source reference.
        g.setRow(3);
        QVERIFY(g.textMatrix(3, V::cID).contains(QLatin1String(",CUSTOM,")));
        view->fGrid_DblClick();
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmRecordPathai")));

        // The opening, total and closing rows open the ledger master at the ledger.
        for (const char* label : { "Opening Balance", "Total", "Grand Total", "Balance" }) {
            g.setRow(rowOf(g, QLatin1String(label)));
            view->fGrid_DblClick();
            QCOMPARE(LedgerViewsEnv::shownLedger(), QStringLiteral("Pather A"));
        }
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // Ctrl-clicked ranges sum Debit and Credit in either direction, with their difference.
    void rangeTotals()
    {
        LedgerViewsEnv env;
        env.ledger(QStringLiteral("Mohan Traders"), 0, QStringLiteral("Dr"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 1000);
        env.voucher(QStringLiteral("2024-05-02"), QStringLiteral("Cash"), QStringLiteral("Mohan Traders"), 1234.5);
        env.voucher(QStringLiteral("2024-05-03"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 14.5);
        V* view = openView();
        load(view, QStringLiteral("Mohan Traders"));
        FlexGrid& g = *view->fGrid;
        auto* debit = view->findChild<QLineEdit*>(QStringLiteral("txtDebitTotal"));
        auto* credit = view->findChild<QLineEdit*>(QStringLiteral("txtCreditTotal"));
        auto* diff = view->findChild<QLineEdit*>(QStringLiteral("txtDifference"));
        QVERIFY(debit && credit && diff);

        g.setRow(4);
        view->lngRangeStartRow = 4;
        g.setRow(2);
        view->blnCtrlDown = true;
        emit g.mouseUp(1, 2, 0, 0);
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE(debit->text(), QStringLiteral("1,014.50"));
        QCOMPARE(credit->text(), QStringLiteral("1,234.50"));
        QCOMPARE(diff->text(), QStringLiteral("-220.00"));
        QVERIFY(!view->blnCtrlDown);

        // Esc hides the totals before the find frame; then the find frame; then it asks.
        view->cmdFind_Click();
        QVERIFY(view->frameFind->isVisible());
        ui::TestScript script;
        script.answer(vbNo);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(debit->text(), QStringLiteral("1,014.50"));
        QVERIFY(view->frameFind->isVisible());
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
    }

    // The menu command opens a further window each time; New Window and Filter with "Open in
    // New Window" do too; opening by name gives the one main window.
    void furtherWindows()
    {
        LedgerViewsEnv env;
        const WindowRow* row = nullptr;
        for (const WindowRow& r : accountsWindows())
            if (r.command == QLatin1String("mnuLgrActualEntries"))
                row = &r;
        QVERIFY(row && row->commandCreate);
        QWidget* a = row->commandCreate();
        QWidget* b = row->commandCreate();
        QVERIFY(a && b && a != b);
        QCOMPARE(a->objectName(), QStringLiteral("frmAC_ViewLedgersNew"));
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")), nullptr);
        V* main = openView();
        QVERIFY(main != a && main != b);
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")), main);

        const int before = int(ui::FormRegistry::loadedForms().size());
        QTest::mouseClick(main->cmdNewWindow, Qt::LeftButton);
        QCOMPARE(int(ui::FormRegistry::loadedForms().size()), before + 1);

        // Filter toggles the frame until a ledger is shown; then, with the box ticked, opens another.
        main->chkOpenInNewWindow->setChecked(true);
        main->cmdFilter_Click();
        QCOMPARE(int(ui::FormRegistry::loadedForms().size()), before + 1);
        load(main, QStringLiteral("Cash"));
        main->cmdFilter_Click();
        QCOMPARE(int(ui::FormRegistry::loadedForms().size()), before + 2);
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")), main);
    }

    // OK leaves Auto Refresh at its saved value; the user's tick is saved for every window.
    void autoRefreshSetting()
    {
        LedgerViewsEnv env;
        V* view = openView();
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        load(view, QStringLiteral("Cash"));
        QVERIFY(view->chkAutoRefresh->isVisible());
        QVERIFY(!view->chkAutoRefresh->isChecked());
        QTest::mouseClick(view->chkAutoRefresh, Qt::LeftButton);
        QCOMPARE(env.option(QStringLiteral("frmAC_ViewLedgersNew_chkAutoRefresh")), QStringLiteral("1"));
        load(view, QStringLiteral("Cash"));
        QVERIFY(view->chkAutoRefresh->isChecked());

        // A change made elsewhere shows at the next activation.
        env.voucher(QStringLiteral("2024-06-01"), QStringLiteral("Cash"), QStringLiteral("Ramu"), 5);
        objADO->TRANSACTION_NO += 1;
        view->Form_Activate();
        QCOMPARE(view->fGrid->textMatrix(view->fGrid->rows() - 1, V::cCredit), QStringLiteral("1005.00 Dr"));
    }

    // The widths in force when a window closes are kept, the hidden ID column with 0, and the
    // next window starts with them.
    void widthsKeptAtClose()
    {
        LedgerViewsEnv env;
        V* view = openView();
        load(view, QStringLiteral("Cash"));
        view->fGrid->setColWidth(V::cParticulars, 3333);
        QVERIFY(view->close());
        const QString setting = env.option(QStringLiteral("ColSet_frmAC_ViewLedgersNew"));
        QCOMPARE(setting.split(QLatin1Char(',')).size(), 11);
        QVERIFY(setting.contains(QLatin1String("3-3333")));
        QVERIFY(setting.contains(QLatin1String("9-0")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        V* next = openView();
        load(next, QStringLiteral("Cash"));
        QCOMPARE(next->fGrid->colWidth(V::cParticulars), 3333);
        QCOMPARE(next->fGrid->colWidth(V::cID), 0);
    }

    // A column ticked without a width shows 1500 twips wide and is kept at once, with no question
    // and no report caption.
    // With no setting kept the chooser opens with nothing ticked, and OK then changes nothing
    // and stays open. Particulars and Details ticked by key and OK pressed: they keep the
    // widths they were laid out at (2745 and 2010, the default widths of two text columns),
    // every other column is hidden, and the setting is kept at once without a question. At the
    // next load the setting's columns are ticked, and a column it hides, ticked, comes back at
    // the width its heading gives it.
    void columnChooser()
    {
        LedgerViewsEnv env;
        ui::TestScript script;
        V* view = openView();
        load(view, QStringLiteral("Cash"));
        QList<int> widths;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            widths << view->fGrid->colWidth(c);
        QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
        QCOMPARE(view->lstCols->count(), 11);
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        QVERIFY(view->frameCols->isVisible());
        for (int c = 0; c < view->fGrid->cols(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), widths.at(c));
        QVERIFY(!env.hasOption(QStringLiteral("ColSet_frmAC_ViewLedgersNew")));

        view->lstCols->setFocus();
        QTest::keyClick(view->lstCols, Qt::Key_Home);
        for (int c = 0; c <= V::cDetails; ++c) {
            if (c == V::cDetails - 1 || c == V::cDetails)
                QTest::keyClick(view->lstCols, Qt::Key_Space);
            if (c < V::cDetails)
                QTest::keyClick(view->lstCols, Qt::Key_Down);
        }
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        QVERIFY(!view->frameCols->isVisible());
        const QString kept = QStringLiteral("0-0,1-0,2-0,3-2745,4-2010,5-0,6-0,7-0,8-0,9-0,10-0");
        QCOMPARE(env.option(QStringLiteral("ColSet_frmAC_ViewLedgersNew")), kept);
        for (int c = 0; c < view->fGrid->cols(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), c == V::cDetails - 1 ? 2745 : c == V::cDetails ? 2010 : 0);

        load(view, QStringLiteral("Cash"));
        QCOMPARE(view->fGrid->colWidth(V::cNaration), 0);
        QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
        QCOMPARE(view->lstCols->item(V::cDetails)->checkState(), Qt::Checked);
        QCOMPARE(view->lstCols->item(V::cNaration)->checkState(), Qt::Unchecked);
        QTest::keyClick(view->lstCols, Qt::Key_Home);
        for (int c = 0; c < V::cNaration; ++c)
            QTest::keyClick(view->lstCols, Qt::Key_Down);
        QTest::keyClick(view->lstCols, Qt::Key_Space);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        // A kept setting leaves the widths the format string gives; ticked, the column takes that.
        FlexGrid headings;
        headings.setFont(view->fGrid->font());
        headings.setCols(view->fGrid->cols());
        headings.setFormatString(view->fGrid->formatString());
        const int naration = headings.colWidth(V::cNaration);
        QVERIFY(naration > 0);
        QCOMPARE(view->fGrid->colWidth(V::cNaration), naration);
        QCOMPARE(env.option(QStringLiteral("ColSet_frmAC_ViewLedgersNew")),
            QStringLiteral("0-0,1-0,2-0,3-2745,4-2010,5-0,6-%1,7-0,8-0,9-0,10-0").arg(naration));
        QVERIFY(!env.hasOption(QStringLiteral("RptCap_frmAC_ViewLedgersNew")));
        QCOMPARE(script.shownTexts(), QStringList());
    }
};

TEJORA_TEST(tst_LedgerView)
#include "tst_LedgerView.moc"
