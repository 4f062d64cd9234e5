// The group summary against the books on the season company: every ledger of every group
// closes as the trial balance over the whole book, the balance-type choice keeps the sides it
// names, a group name with an apostrophe is a name like any other, and the trial-balance work
// table one connection fills is never what another reads.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "accounts/mdlMovements.h"
#include "core/ReportFilter.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QTest>

namespace {

using Rows = QList<QStringList>;

ReportView* groupSummary()
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGroupSummary")));
    view->resize(1100, 600);
    view->show();
    view->Form_Activate();
    return view;
}

// The ledger rows above the separator and total rows, columns 0 to 4.
Rows ledgerRows(FlexGrid* g)
{
    Rows out;
    for (int r = g->fixedRows(); r < g->rows() - 2; ++r) {
        QStringList row;
        for (int c = 0; c <= 4; ++c)
            row << g->textMatrix(r, c);
        out << row;
    }
    return out;
}

QStringList totalRow(FlexGrid* g)
{
    QStringList row;
    for (int c = 0; c <= 4; ++c)
        row << g->textMatrix(g->rows() - 1, c);
    return row;
}

}

class tst_AccountsViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(accountsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
        fx.finish();
    }

    // Over the whole year every ledger of every group closes as the trial balance of the book.
    void closingIsTheTrialBalanceClosing()
    {
        db::Connection& cn = objADO->CmnConection();
        QHash<QString, QString> book;
        const auto closings = cn.rows(
            db::QueryCatalog::expand(QStringLiteral("SELECT strLedgerName, ClosingBalance FROM Ac_TB_NoDates_Final")).sql);
        for (const QVariantList& r : closings)
            book.insert(r.value(0).toString(), r.value(1).toString());
        QStringList groups;
        for (const QVariantList& r : cn.rows(QStringLiteral(
                 "SELECT DISTINCT strSecondaryGroupName FROM Ac_LedgerMaster ORDER BY strSecondaryGroupName")))
            groups << r.value(0).toString();
        QVERIFY(groups.size() > 5);

        ReportView* view = groupSummary();
        int ledgers = 0;
        for (const QString& group : std::as_const(groups)) {
            view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), group);
            for (const QStringList& row : ledgerRows(view->fGrid)) {
                QVERIFY2(book.contains(row.at(0)), qPrintable(row.at(0)));
                QCOMPARE(row.at(4), book.value(row.at(0)));
                ++ledgers;
            }
        }
        QCOMPARE(ledgers, book.size());
    }

    // Each group's months add up to its year, and the balance they run to is the year's closing.
    void monthsAddUpToTheYear()
    {
        ReportView* year = groupSummary();
        auto* months = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGrpSmryMnthly")));
        months->resize(1100, 600);
        months->show();
        months->Form_Activate();
        for (const QString group : { QStringLiteral("Sundry Debtors"), QStringLiteral("Sundry Creditors"),
                 QStringLiteral("Cash in Hand"), QStringLiteral("Capital Account") }) {
            year->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), group);
            const QStringList yearTotal = totalRow(year->fGrid);
            months->setFilterAndLoad(QStringLiteral("April 2024"), QStringLiteral("March 2025"), group);
            FlexGrid* g = months->fGrid;
            const int total = g->rows() - 1;
            QCOMPARE((QStringList { group, g->textMatrix(total, 2), g->textMatrix(total, 3) }),
                (QStringList { group, yearTotal.at(2), yearTotal.at(3) }));
            // The last month shown closes where the total row does (a group without movements
            // shows no month at all).
            if (total - 2 > g->fixedRows())
                QCOMPARE(g->textMatrix(total - 2, 5), g->textMatrix(total, 5));
            const double closing = vb::val(yearTotal.at(4));
            QCOMPARE(vb::val(g->textMatrix(total, 5)), closing);
            if (closing != 0)
                QCOMPARE(g->textMatrix(total, 5).right(2), yearTotal.at(4).right(2));
        }
    }

    void balanceTypeKeepsItsSide_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("total");
        // Kiln Owner: 250 Cr opening, no entries. Nil Ledger: nothing at all, a debit balance of nil.
        const QStringList owner { "Kiln Owner", "250.00 Cr", "0.00", "0.00", "250.00 Cr" };
        const QStringList nil { "Nil Ledger", "0.00 Dr", "0.00", "0.00", "0.00 Dr" };
        QTest::newRow("all") << 0 << Rows { owner, nil }
                             << QStringList { "Total", "250.00 Cr", "0.00", "0.00", "250.00 Cr" };
        QTest::newRow("debit only") << 1 << Rows { nil }
                                    << QStringList { "Total", "0.00 Dr", "0.00", "0.00", "0.00 Dr" };
        QTest::newRow("credit only") << 2 << Rows { owner }
                                     << QStringList { "Total", "250.00 Cr", "0.00", "0.00", "250.00 Cr" };
    }
    void balanceTypeKeepsItsSide()
    {
        QFETCH(int, type);
        QFETCH(Rows, rows);
        QFETCH(QStringList, total);
        const QString group = QStringLiteral("Owner's Accounts");
        db::Connection& cn = objADO->CmnConection();
        for (const auto& [name, opening, side] : { std::tuple { "Kiln Owner", 250, "Cr" }, { "Nil Ledger", 0, "Dr" } })
            cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                      "numOpeningBalance, strDrCr, datDate) VALUES (?, ?, ?, ?, ?)"),
                { QString::fromLatin1(name), group, opening, QString::fromLatin1(side), QDate(2024, 4, 1) });

        ReportView* view = groupSummary();
        auto* choice = view->findChild<QComboBox*>(QStringLiteral("CmbBalanceType"));
        QVERIFY(choice);
        choice->setCurrentIndex(type);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), group);
        QCOMPARE(ledgerRows(view->fGrid), rows);
        QCOMPARE(totalRow(view->fGrid), total);
    }

    // The group summary of the debtors in May, as a clerk sees it (D'Souza Bros, nil in May, first).
    void screenshotOfTheGroupSummary()
    {
        ReportView* view = groupSummary();
        view->setFilterAndLoad(QStringLiteral("01-05-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Sundry Debtors"));
        view->resize(1200, 420);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        shown << testsupport::Shown { QStringLiteral("fGrid[2,0]"), QStringLiteral("Ram Traders") }
              << testsupport::Shown { QStringLiteral("fGrid[2,1]"), QStringLiteral("14200.00 Dr") }
              << testsupport::Shown { QStringLiteral("fGrid[5,4]"), QStringLiteral("18800.00 Dr") };
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmAC_ViewGroupSummary.png"), shown), QString());
    }

    // Two users filling the work table for different periods at once: each reads his own period.
    void workTableBelongsToItsConnection()
    {
        db::Connection other; // the second machine
        other.open(fx.company->filePath());
        db::Connection& mine = objADO->CmnConection();
        FillTrialBalanceWorkTable(mine, QDate(2024, 5, 1), QDate(2024, 5, 31), nullptr);
        FillTrialBalanceWorkTable(other, QDate(2024, 4, 1), QDate(2024, 4, 30), nullptr);
        const QString sql = QStringLiteral("SELECT numTotalDrAmt, numTotalCrAmt FROM temp.Ac_Temp_TB "
                                           "WHERE strLedgerName = 'Ram Traders'");
        // May: the cash receipt and its discount, 3200 Cr. April: 23200 Dr, 9000 Cr.
        const QVariantList may = mine.rows(sql).value(0);
        QCOMPARE(may.value(0).toDouble(), 0.0);
        QCOMPARE(may.value(1).toDouble(), 3200.0);
        const QVariantList april = other.rows(sql).value(0);
        QCOMPARE(april.value(0).toDouble(), 23200.0);
        QCOMPARE(april.value(1).toDouble(), 9000.0);

        // The view loads May while the other machine's April stays where it is.
        ReportView* view = groupSummary();
        view->setFilterAndLoad(QStringLiteral("01-05-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Sundry Debtors"));
        QCOMPARE(ledgerRows(view->fGrid).value(1), // after D'Souza Bros, nil in May
            (QStringList { "Ram Traders", "14200.00 Dr", "0.00", "3200.00", "11000.00 Dr" }));
        QCOMPARE(other.scalar(sql).toDouble(), 23200.0);
    }
};

TEJORA_TEST(tst_AccountsViews)
#include "tst_AccountsViews.moc"
