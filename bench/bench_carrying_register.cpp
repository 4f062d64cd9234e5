// carrying-register: a season of carrying, 150 pathers' carrying lines × 200 days (30,000
// vouchers). The date-wise carrying register's whole load with two conditions joined by Or
// (filter check, query with the condition, grid fill, total rows, both summaries, format)
// against the bare statement with the same condition stepped through sqlite3.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "reports/CarryingViews.h"
#include "reports/frmViewDateWiseDhuhaiRegister2.h"

#include <cstdio>

namespace {

// Generates a season of carrying and loads the date-wise register under a two-condition filter,
// timed against the bare statement. One list of conditions feeds both sides: it is turned into the
// statement's WHERE clause and also set as rows in the view's filter. The callback then compares
// the query's row count with a figure worked out from the generator's remainders and checks where
// the Total stands in the grid. A change to the counts or the names therefore has to be carried
// through to the conditions and the expected count.
constexpr int kPathers = 150;
constexpr int kDays = 200;
constexpr int kCarriers = 20;
constexpr int kGrounds = 12;

// Does not wrap, so callers keep k below kCarriers. Numbers are padded, and carrier(7) gives
// "Carrier 07", the name the second condition looks for.
QString carrier(int k) { return QStringLiteral("Carrier %1").arg(k, 2, 10, QLatin1Char('0')); }

void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    for (int p = 0; p < kPathers; ++p)
        c.execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, 'Pather')"),
            { QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')) });
    for (int k = 0; k < kCarriers; ++k)
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                 "strContracterName) VALUES (?, 'Carrier', 'Agent')"),
            { carrier(k) });
    int vno = 0;
    for (int day = 0; day < kDays; ++day) {
        const QString date = QDate(2024, 4, 1).addDays(day).toString(Qt::ISODate);
        for (int p = 0; p < kPathers; ++p) {
            ++vno;
            // Varies the quantities without random numbers, so each generated season is the same.
            // Bricks run from 800 to 1699 and tiles from 0 to 199: voucher 1 has 837 bricks and 11
            // tiles.
            const double briks = 800 + (vno * 37) % 900;
            const double tiles = (vno * 11) % 200;
            c.execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, "
                                     "numTotalBriks, numTotalTiles, strPatherName, strRawStorageLocationID, "
                                     "numTotalBriksBeforeKat, numTotalTilesBeforeKat) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?)"),
                { vno, date, QStringLiteral("Ground %1").arg(p % kGrounds), carrier(p % kCarriers), briks, tiles,
                    QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')), QStringLiteral("Shed"), briks,
                    tiles });
        }
        // These summary lines carry fixed figures, 9000 + 1000 less 100 kat gives 9900 net, and
        // are not added up from the day's vouchers.
        for (int k = 0; k < kCarriers; ++k)
            c.execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, "
                                     "strLocationName, numBriksB4Kat, numTilesB4Kat, numKatQty, numNetQty) VALUES "
                                     "(?, ?, ?, 9000, 1000, 100, 9900)"),
                { date, carrier(k), QStringLiteral("Ground %1").arg(k % kGrounds) });
        c.execute(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strPawaName, numQty, "
                                 "numChappa) VALUES (?, 1, 'Pawa A', 5000, 40)"),
            { date });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(carrying_register, "carrying-register",
    "date-wise carrying register with two conditions over 150 pathers x 200 days (30,000 vouchers): whole load vs "
    "the bare statement")
{
    const QString folder = bench::openGeneratedCompany(
        QStringLiteral("carrying-register"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    // The last field joins a row to the one after it, so the first row's "Or" makes the filter a
    // union, and the "And" of the last row joins nothing.
    const QList<reportcondition::Row> conditions {
        { QStringLiteral("Location Name"), QStringLiteral("strLocationName"), QStringLiteral(" = "),
            QStringLiteral("Ground 3"), QStringLiteral("Or") },
        { QStringLiteral("Carrier Name"), QStringLiteral("strCarrierName"), QStringLiteral(" = "), carrier(7),
            QStringLiteral("And") },
    };
    const reportcondition::Clause clause = reportcondition::makeClause(carryingCriteria(), conditions);
    // The values are handed to the comparison separately, and they must stand in the order of the
    // conditions: the ground first, then the carrier.
    const QString sql
        = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM DateWiseReportingOfDhuhai WHERE ") + clause.where).sql;

    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewDateWiseDhuhaiRegister2>();
    view->resize(1200, 700);
    view->show();
    dynamic_cast<ConditionFilter*>(view->filter())->setRows(conditions);
    // Ground 3 is every 12th pather, carrier 7 every 20th; both every 60th.
    const int expected = kDays * (kPathers / kGrounds + 1 + kPathers / kCarriers + 1 - (kPathers / 60 + 1));
    int refRows = 0;
    const int rc = bench::compareYearLoadWithBare(QStringLiteral("carrying-register"), folder, sql, view,
        { QByteArrayLiteral("Ground 3"), carrier(7).toUtf8() }, [&](int rows) {
            // Keeps the count for the printed line after the comparison. With 3,600 rows the Total
            // belongs in grid row 3602, and more than 3,603 grid rows means that at least one
            // summary row follows.
            refRows = rows;
            // The heading, the rows, the rule and the Total, then the summaries under them.
            if (rows != expected || view->fGrid->rows() <= rows + 3
                || view->fGrid->textMatrix(rows + 2, 0) != QLatin1String("Total"))
                return QStringList { QStringLiteral("unexpected shape: %1 query rows, grid %2 rows (expected %3 rows)")
                                         .arg(rows)
                                         .arg(view->fGrid->rows())
                                         .arg(expected) };
            return QStringList();
        });
    // Read while the view still exists, since it is unloaded through the registry below. Taking
    // off the query rows and the three rows for heading, rule and Total leaves the summary rows.
    const int gridRows = view->fGrid->rows();
    std::printf("carrying-register: %d query rows, grid %d rows, total row \"%s\", %d summary rows (ratio under 2)\n",
        refRows, gridRows, qPrintable(view->fGrid->textMatrix(refRows + 2, 4)), gridRows - (refRows + 3));
    ui::FormRegistry::unload(view);
    return rc;
}
