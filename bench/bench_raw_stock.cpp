// raw-stock: the pather-wise raw stock summary over a season of 150 pathers x 200 days (four
// statements merged in memory) and the raw-storage shed ledger over a season's history of one
// shed, each whole load against the bare statements stepped through sqlite3.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "reports/RawStockViews.h"

#include <QDate>
#include <algorithm>
#include <cstdio>

namespace {

// Fills a season's company whose shed takes 20 carryings and one filling a day, then times two
// reports against their own SQL. The pather summary runs first over four statements, and the shed
// ledger follows over one. Both go through the same steps: open the view, set its filter, let
// compareWithStatements time cmdOK_Click against the bare statements, check the grid's shape,
// print a line and unload the view. The company has to be open and the financial year variables
// read before either view is made.
constexpr int kShedCarryings = 20; // a day's carrying vouchers into the shed

// The season, its pathers' moulding carried in part into one shed, and the shed loaded daily.
void fillSeason(db::Connection& c)
{
    // The season is filled before the transaction below opens, so that transaction covers just the
    // shed, its carryings and its fillings.
    bench::season::fill(c);
    // One transaction for some 4,200 inserts: without it SQLite would commit each statement by
    // itself, and preparing the data would take far longer than the measurement.
    c.beginTrans();
    c.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor, numOpeningRawBriks) VALUES "
                             "('Shed A', 'Kachi Bharai', 5000)"));
    int vno = 0;
    for (int day = 0; day < bench::season::kDays; ++day) {
        const QString date = QDate(2024, 4, 1).addDays(day).toString(Qt::ISODate);
        for (int k = 0; k < kShedCarryings; ++k) {
            // The number runs on across the days, so no two carryings share one: day 0 has 1 to
            // 20, day 1 has 21 to 40. The pather, briks and tiles follow from it: voucher 301 is
            // for pather 1 with 501 briks and 21 tiles.
            ++vno;
            c.execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strPatherName, "
                                     "strRawStorageLocationID, numTotalBriks, numTotalTiles) VALUES (?, ?, 'Ground', ?, "
                                     "'Shed A', ?, ?)"),
                { vno, date, bench::season::pather(vno % bench::season::kPathers), 500 + vno % 300, vno % 40 });
        }
        // One filling a day is the 21st ledger row of that day. The first day brings 501 to 520
        // briks in 20 carryings, 10,210 in all, against 9,000 filled, so what is carried exceeds
        // what is filled from the start.
        c.execute(QStringLiteral("INSERT INTO Bharai (numBharaiVno, datDate, strRawStorageLocationID, "
                                 "numTotalBriksFilled, numTotalTilesFilled) VALUES (?, ?, 'Shed A', ?, 0)"),
            { day + 1, date, 9000 + day % 500 });
    }
    c.commitTrans();
}

// The statements stepped bare, each timed once as it warms the page cache, against the view's
// load (bench::compareLoadWithBare).
int compareWithStatements(const QString& name, const QString& file,
    const QList<QPair<QString, QByteArrayList>>& statements, const std::function<void()>& load,
    const bench::RowsCheck& check)
{
    for (const auto& st : statements)
        std::printf("  %s: %.1f ms bare\n", qPrintable(st.first),
            bench::timeMs([&] { bench::stepBareQuery(file, db::QueryCatalog::expand(st.first).sql, st.second); }));
    // Returns the rows of all the statements added together. The check receives a single count, so
    // it has to compare with a sum and not with one statement's rows.
    auto bare = [&] {
        int rows = 0;
        for (const auto& s : statements)
            rows += bench::stepBareQuery(file, db::QueryCatalog::expand(s.first).sql, s.second);
        return rows;
    };
    // The load is timed as a whole, whatever it does besides its queries, so the ratio shows the
    // cost of the merging and the grid on top of the SQL.
    return bench::compareLoadWithBare(name, bare, load, check);
}

}

TEJORA_BENCH(raw_stock, "raw-stock",
    "pather-wise raw stock summary over 150 pathers x 200 days, and a shed's ledger over its season's history, "
    "each whole load vs the bare statements")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("raw-stock"), fillSeason);
    objADO->Initialize_fYearVars();
    // The folder is joined to the file name without a separator, so it has to end in one already.
    const QString file = folder + QStringLiteral("Data.mdb");
    ui::TestScript noBoxes;
    int failures = 0;

    // The same range is written twice in two forms: ISO text bound to the bare statements, start
    // before end, and day-month-year text for the view's filter below. Change both together or the
    // two sides read different periods.
    const QByteArrayList year = { QByteArrayLiteral("2024-04-01"), QByteArrayLiteral("2025-03-31") };
    auto* summary = ReportView::instance<frmViewPatherWiseRawStockSummary>();
    summary->resize(1200, 700);
    summary->show();
    summary->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
    const auto pathersShown = [&] {
        return summary->fGrid->rows() - summary->fGrid->fixedRows() - 3; // measured, separator, total
    };
    // Kept outside the check so that the line printed after the comparison can still give the
    // count.
    int summaryRows = 0;
    failures += compareWithStatements(
        QStringLiteral("raw-stock summary"), file,
        { { QStringLiteral("SELECT * FROM PatherWiseRawStkSmry_Grupd"), year },
            { QStringLiteral("SELECT * FROM PamayashBharaiStock"), year },
            { QStringLiteral("SELECT * FROM LedgerPayment"), year },
            { QStringLiteral("SELECT * FROM PatherLabourAmt"), year } },
        [&] { summary->cmdOK_Click(); },
        [&](int rows) {
            summaryRows = rows;
            // 150 pathers are expected: the grid then holds its fixed rows, 150 pather rows and
            // the three rows taken off in pathersShown.
            if (pathersShown() != bench::season::kPathers)
                return QStringList { QStringLiteral("unexpected shape: %1 pathers shown").arg(pathersShown()) };
            return QStringList();
        });
    // Reads the total from the last grid row, so it has to come before the view is unloaded.
    std::printf("raw-stock summary: %d pathers, %d bare rows, total closing \"%s\" (target under 300 ms, ratio under "
                "2)\n",
        pathersShown(), summaryRows, qPrintable(summary->fGrid->textMatrix(summary->fGrid->rows() - 1, 15)));
    ui::FormRegistry::unload(summary);

    auto* ledger = ReportView::instance<frmViewRawStrLocWiseStkLedger>();
    ledger->resize(1200, 700);
    ledger->show();
    ledger->Form_Activate();
    // The last month shown, the whole history carried.
    ledger->setFilter(QStringLiteral("01-10-2024"), QStringLiteral("17-10-2024"), QStringLiteral("Shed A"));
    FlexGrid* g = ledger->fGrid;
    int historyRows = 0;
    // The shed is the one bound value. With no dates to narrow it, the statement returns the whole
    // season, while the view shows just the filtered days and needs the earlier rows for the
    // balance it carries forward.
    failures += compareWithStatements(
        QStringLiteral("raw-stock shed ledger"), file,
        { { QStringLiteral("SELECT * FROM ShedWiseStkLgr_Cmbnd"), { QByteArrayLiteral("Shed A") } } },
        [&] { ledger->cmdOK_Click(); },
        [&](int rows) {
            historyRows = rows;
            // Two rows at the foot of the grid are not movements. With 200 days the check wants
            // 200 x 21 = 4,200 rows read and 17 x 21 = 357 shown; 17 October is the season's 200th
            // day, so the filter ends on the last day with data.
            const int shown = g->rows() - g->fixedRows() - 2;
            // Every movement is read; 17 days of 21 rows are shown.
            if (rows != bench::season::kDays * (kShedCarryings + 1) || shown != 17 * (kShedCarryings + 1))
                return QStringList {
                    QStringLiteral("unexpected shape: %1 history rows, %2 shown").arg(rows).arg(shown)
                };
            return QStringList();
        });
    // Counted again for the printed line, since the check's own count is local to it.
    const int shown = g->rows() - g->fixedRows() - 2;
    // Row rows() - 3 is the last movement, just above the two closing rows. With nothing shown
    // that index would fall on a heading row, hence the empty text. The temporary behind
    // qPrintable lives until printf returns, so the pointer is good for the call.
    std::printf("raw-stock shed ledger: %d history rows, %d shown, last balance \"%s\"\n", historyRows, shown,
        shown > 0 ? qPrintable(g->textMatrix(g->rows() - 3, 5)) : "");
    ui::FormRegistry::unload(ledger);
    // A failed summary does not stop the ledger from being measured; the two results are added and
    // reduced to 0 or 1 at the end.
    return failures ? 1 : 0;
}
