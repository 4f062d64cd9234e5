// group-summary: the group summary of 'Sundry Debtors' (1,500 of the season's parties) over the
// season's 100,000 general vouchers and its moulding movements: OK to the filled grid with its
// total row, against the trial-balance statement of the group's ledgers (each ledger's debits and
// credits before and within the year) stepped through sqlite3.

#include "accounts/AccountsWindows.h"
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
            return QStringList();
        });
    const int ledgers = g->rows() - g->fixedRows() - 2;
    const QString total = g->textMatrix(g->rows() - 1, 4);
    std::printf("group-summary: %d statement rows, %d ledgers shown, closing %s (target under 500 ms, ratio under 2)\n",
        refRows, ledgers, qPrintable(total));
    ui::FormRegistry::unload(view);
    return rc;
}
