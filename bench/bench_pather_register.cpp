// pather-register: the pather register of one agent with 150 pathers over a season (150 pathers x
// 200 days of moulding, waste, a carrying voucher per pather a week, payments among 100,000
// general vouchers). The register's whole load (its four queries, the merge by pather, the grid,
// the total rows) against the same four statements stepped bare through sqlite3.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "reports/frmViewPatherRegister.h"

#include <algorithm>
#include <cstdio>

namespace {

// The same name goes into the data, the bare parameters and the register's filter; if they
// differed, the two sides would load different pathers.
const QString kAgent = QStringLiteral("Bench Agent");

// The season has to be filled first, because the UPDATE below works on the pather ledgers it
// creates and puts them all under the one agent.
void generate(db::Connection& c)
{
    bench::season::fill(c);
    c.beginTrans();
    c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, "
                             "'Agent Pathers')"),
        { kAgent });
    c.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strContracterName = ? WHERE strSecondaryGroupName = 'Pather'"),
        { kAgent });
    int vno = 0;
    // Only whole weeks count: 200 days give 28 weeks, so 150 pathers get 4200 vouchers, dated from
    // 8 April to 14 October 2024. Each carries 5000 bricks for 1250 and no tiles, so the total
    // amount equals the brick amount.
    for (int week = 0; week < bench::season::kDays / 7; ++week)
        for (int p = 0; p < bench::season::kPathers; ++p)
            c.execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strPatherName, numTotalBriks, "
                                     "numTotalTiles, numBrik_P_Amount, numTotal_P_Amount) VALUES (?, ?, ?, ?, 0, ?, ?)"),
                { ++vno, QDate(2024, 4, 8).addDays(week * 7), bench::season::pather(p), 5000, 1250, 1250 });
    c.commitTrans();
}

}

TEJORA_BENCH(pather_register, "pather-register",
    "pather register of one agent with 150 pathers over a season: whole load vs its four bare statements")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("pather-register"), generate);
    objADO->Initialize_fYearVars();
    // The file name is appended without a separator, so the folder has to end in one.
    const QString file = folder + QStringLiteral("Data.mdb");

    // Bound by position as start, end and agent. The dates must cover the same period as the
    // filter given to the view below, which takes them as day, month and year.
    const QByteArrayList period { QByteArrayLiteral("2024-04-01"), QByteArrayLiteral("2025-03-31"), kAgent.toUtf8() };
    const QList<QPair<QString, QByteArrayList>> statements {
        { QStringLiteral("PatherAgentWisePatherList"), { kAgent.toUtf8() } },
        { QStringLiteral("PatherRegister_Pathai"), period },
        { QStringLiteral("PatherRegister_Dhuai"), period },
        { QStringLiteral("PatherRegister_Payment"), period },
    };
    // Kept in the order of statements, because the bare pass pairs each text with its parameters
    // by index. Expanding happens once here and is not part of the measured load.
    QList<QString> sqls;
    for (const auto& s : statements)
        sqls << db::QueryCatalog::expand(QStringLiteral("SELECT * FROM ") + s.first).sql;
    // Steps all four queries and returns their rows added together, the number the check below
    // receives.
    auto bare = [&] {
        int rows = 0;
        for (int i = 0; i < sqls.size(); ++i)
            rows += bench::stepBareQuery(file, sqls.at(i), statements.at(i).second);
        return rows;
    };

    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewPatherRegister>();
    view->resize(1200, 700);
    view->show();
    view->Form_Activate();
    view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), kAgent);

    FlexGrid* g = view->fGrid;
    int bareRows = 0;
    // The filter is set once, before the comparison, so every click on OK loads the same period
    // and agent.
    const int rc = bench::compareLoadWithBare(
        QStringLiteral("pather-register"), bare, [&] { view->cmdOK_Click(); },
        [&](int readBare) {
            bareRows = readBare;
            const int rows = g->rows();
            // Every pather a row with moulding and carrying; only some of them were paid.
            const int pathers = bench::season::kPathers;
            // The grid needs a heading, 150 pathers and 2 closing rows, 153 in all. The pather
            // list, moulding and carrying account for 450 bare rows, so anything above that comes
            // from payments. The row count is tested first, so the cells are read only from a grid
            // of the right size.
            if (rows != 1 + pathers + 2 || readBare <= 3 * pathers || noBoxes.shown().size() != 0
                || g->textMatrix(1, 0) != bench::season::pather(0) || g->textMatrix(rows - 1, 6).toDouble() <= 0)
                return QStringList {
                    QStringLiteral("unexpected result: %1 bare rows, grid %2 rows").arg(readBare).arg(rows)
                };
            return QStringList();
        });
    const int rows = g->rows();
    // The last row carries the totals, with the amount paid in column 6 and the balance in column
    // 7. They are read before the view is unloaded, since g belongs to it.
    std::printf("pather-register: %d bare rows, grid %d rows x %d columns, total paid \"%s\", balance \"%s\" (target "
                "under 300 ms, ratio under 2)\n",
        bareRows, rows, g->cols(), qPrintable(g->textMatrix(rows - 1, 6)), qPrintable(g->textMatrix(rows - 1, 7)));
    ui::FormRegistry::unload(view);
    return rc;
}
