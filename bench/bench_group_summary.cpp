// group-summary: the group summary of 'Sundry Debtors' (1,500 of the season's parties) over the
// season's 100,000 general vouchers and its moulding movements: OK to the filled grid with its
// total row, against the trial-balance statement of the group's ledgers (each ledger's debits and
// credits before and within the year) stepped through sqlite3. The company is open as the clerk
// has it, its balance buffer built. Every ledger row of the grid is compared cell by cell with the
// figures the bare statement gives (and the comparison is shown to catch one figure off).

#include "accounts/AccountsWindows.h"
#include "accounts/mdlAccount.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"

#include <QHash>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDebtors = 1500;

// The season with its parties from the 1,500th on moved to the creditors.
void fillSeason(db::Connection& c)
{
    bench::season::fill(c);
    c.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strSecondaryGroupName = 'Sundry Creditors' "
                             "WHERE strSecondaryGroupName = 'Sundry Debtors' AND strLedgerName >= ?"),
        { bench::season::party(kDebtors) });
}

}

TEJORA_BENCH(group_summary, "group-summary",
    "group summary of 1,500 debtors over 100,000 vouchers: OK to the filled grid and total vs the bare statement")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("group-summary"), fillSeason);
    objADO->Initialize_fYearVars();
    WindowRow::registerForms(accountsWindows());

    const auto bare = db::QueryCatalog::expand(QStringLiteral(
        "SELECT M.strLedgerName, sum(CASE WHEN M.datDate < :datStartDate THEN M.numDr ELSE 0 END), "
        "sum(CASE WHEN M.datDate < :datStartDate THEN M.numCr ELSE 0 END), "
        "sum(CASE WHEN M.datDate >= :datStartDate THEN M.numDr ELSE 0 END), "
        "sum(CASE WHEN M.datDate >= :datStartDate THEN M.numCr ELSE 0 END) "
        "FROM Ac_qryMovements AS M JOIN Ac_LedgerMaster AS L ON L.strLedgerName = M.strLedgerName "
        "WHERE L.strSecondaryGroupName = :strGroup AND M.datDate <= :datEndDate GROUP BY M.strLedgerName"));
    QByteArrayList binds;
    for (const QString& p : bare.parameterNames)
        binds << (p == QLatin1String("datStartDate") ? QByteArrayLiteral("2024-04-01")
                : p == QLatin1String("datEndDate")   ? QByteArrayLiteral("2025-03-31")
                                                     : QByteArrayLiteral("Sundry Debtors"));

    // The grid's ledger rows the bare figures give, in the view's order: the opening on the first
    // day ("Dr" exactly a debit side), the year's debits and credits, the closing, address, phone.
    QHash<QString, QVariantList> sumsOf;
    {
        QVariantList values;
        for (const QByteArray& b : std::as_const(binds))
            values << QString::fromLatin1(b);
        for (const QVariantList& r : objADO->CmnConection().rows(bare.sql, values))
            sumsOf.insert(r.at(0).toString().toLower(), r);
    }
    auto side = [](double amount) {
        return QString::asprintf("%.2f", std::abs(amount)) + (amount >= 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
    };
    QStringList expectedCells;
    for (const QVariantList& r : objADO->CmnConection().rows(db::QueryCatalog::expand(QStringLiteral(
             "SELECT strLedgerName, ifnull(numOpeningBalance, 0), strDrCr, ifnull(strAddress, ''), ifnull(strPhone, '') "
             "FROM Ac_qryLM_Combined WHERE strSecondaryGroupName = 'Sundry Debtors' ORDER BY strLedgerName")).sql)) {
        const QVariantList sums = sumsOf.value(r.at(0).toString().toLower());
        const double n = r.at(1).toDouble(), db = sums.value(1).toDouble(), cb = sums.value(2).toDouble();
        const double d = sums.value(3).toDouble(), c = sums.value(4).toDouble();
        const double opening = r.at(2).toString() == QLatin1String("Dr") ? n + db - cb : db - (cb + n);
        expectedCells << r.at(0).toString() << side(opening) << QString::asprintf("%.2f", std::abs(d))
                      << QString::asprintf("%.2f", std::abs(c)) << side(opening + d - c) << r.at(3).toString()
                      << r.at(4).toString();
    }
    auto gridFault = [&](FlexGrid* g) -> QString {
        const int first = g->fixedRows();
        if (g->cols() != 7 || (g->rows() - first - 2) * 7 != expectedCells.size())
            return QStringLiteral("%1 ledger rows of %2 columns, %3 expected")
                .arg(g->rows() - first - 2)
                .arg(g->cols())
                .arg(expectedCells.size() / 7);
        for (int i = 0; i < expectedCells.size(); ++i)
            if (g->textMatrix(first + i / 7, i % 7) != expectedCells.at(i))
                return QStringLiteral("row %1 column %2: %3 shown, %4 from the bare statement")
                    .arg(first + i / 7)
                    .arg(i % 7)
                    .arg(g->textMatrix(first + i / 7, i % 7), expectedCells.at(i));
        return {};
    };

    // As the company opening leaves it.
    CreateBuffers(QStringLiteral("TB"), true);

    ui::TestScript noBoxes;
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGroupSummary")));
    view->resize(1200, 700);
    view->show();
    view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), QStringLiteral("Sundry Debtors"));

    // The group closes on its openings and every movement of the year, debit positive.
    const QVariantList sums = objADO->CmnConection()
                                  .rows(db::QueryCatalog::expand(QStringLiteral(
                                            "SELECT (SELECT sum(CASE WHEN strDrCr = 'Dr' THEN numOpeningBalance "
                                            "ELSE -numOpeningBalance END) FROM Ac_LedgerMaster "
                                            "WHERE strSecondaryGroupName = 'Sundry Debtors'), "
                                            "(SELECT sum(M.numDr) - sum(M.numCr) FROM Ac_qryMovements AS M JOIN "
                                            "Ac_LedgerMaster AS L ON L.strLedgerName = M.strLedgerName "
                                            "WHERE L.strSecondaryGroupName = 'Sundry Debtors')")).sql)
                                  .value(0);
    const double closing = sums.value(0).toDouble() + sums.value(1).toDouble();
    const QString expected = vb::format(std::abs(closing), QStringLiteral("#0.00"))
        + (closing < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
    FlexGrid* g = view->fGrid;
    int refRows = 0;
    const int rc = bench::compareLoadWithBareQuery(
        QStringLiteral("group-summary"), folder + QStringLiteral("Data.mdb"), bare.sql, binds,
        [&] { view->cmdOK_Click(); },
        [&](int rows) {
            refRows = rows;
            const int ledgers = g->rows() - g->fixedRows() - 2;
            const QString total = g->textMatrix(g->rows() - 1, 4);
            if (ledgers != kDebtors || rows != kDebtors || total != expected || !noBoxes.shownTexts().isEmpty())
                return QStringList { QStringLiteral("unexpected result (%1 ledgers, closing %2, expected %3) %4")
                                         .arg(ledgers)
                                         .arg(total, expected, noBoxes.shownTexts().join(QLatin1Char('|'))) };
            if (const QString fault = gridFault(g); !fault.isEmpty())
                return QStringList { fault };
            return QStringList();
        });
    // The comparison sees one figure off by a paisa.
    if (rc == 0) {
        const int row = g->fixedRows();
        const QString shown = g->textMatrix(row, 2);
        g->setTextMatrix(row, 2, QString::asprintf("%.2f", shown.toDouble() + 0.01));
        const bool caught = !gridFault(g).isEmpty();
        g->setTextMatrix(row, 2, shown);
        if (!caught || !gridFault(g).isEmpty()) {
            std::fprintf(stderr, "group-summary: the cell comparison misses a figure off by a paisa\n");
            ui::FormRegistry::unload(view);
            return 1;
        }
    }
    const int ledgers = g->rows() - g->fixedRows() - 2;
    const QString total = g->textMatrix(g->rows() - 1, 4);
    std::printf("group-summary: %d statement rows, %d ledgers shown, closing %s (target under 500 ms, ratio under 2)\n",
        refRows, ledgers, qPrintable(total));
    ui::FormRegistry::unload(view);
    return rc;
}
