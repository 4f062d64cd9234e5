// moulding-register: a season of moulding, 150 pathers × 200 days (30,000 vouchers of one line
// each). The date-wise register's whole load (filter check, query, grid fill, separator and total
// rows, format) against the bare query stepped through sqlite3, reading every column's text.

#include "app/TemplateDatabase.h"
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
#include "reports/frmViewDtWiseRepOfPathai.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

// Generates a season of moulding vouchers and times the date-wise register's load over it against
// the register's own query. The sizes here drive both the generator and the shape check, so
// changing one of them keeps the two in step. The company is opened and its year variables are
// read first; then the view is made, compared, printed from and unloaded, in that order.
constexpr int kPathers = 150;
constexpr int kDays = 200;

// Writes one master and one detail row for each pather and day. The pather names are padded to
// three digits, 000 to 149, so that text order is also number order, and the detail rows have to
// spell them exactly as the ledgers do.
void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    // All the vouchers go into one transaction; 60,000 separate commits would dominate the
    // preparation.
    c.beginTrans();
    // Pathers are ledgers: their vouchers refer to them.
    for (int p = 0; p < kPathers; ++p)
        c.execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, 'Pather')"),
            { QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')) });
    // Runs on through the days, 1 to 30,000, and joins each master row to its detail row.
    int id = 0;
    for (int day = 0; day < kDays; ++day) {
        const QString date = QDate(2024, 4, 1).addDays(day).toString(Qt::ISODate);
        for (int p = 0; p < kPathers; ++p) {
            ++id;
            // The quantities come from the number, not from a random source, so each run sums the
            // same data. Voucher 1 has 837 briks and 11 tiles; the ranges are 800 to 1,699 and 0
            // to 199.
            const double briks = 800 + (id * 37) % 900;
            const double tiles = (id * 11) % 200;
            c.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                                     "numTotalTiles, numTotalItems) VALUES (?, ?, ?, ?, ?, ?)"),
                { id, date, QStringLiteral("Ground %1").arg(p % 12), briks, tiles, briks + tiles });
            // The single line carries the master's full quantities, so the two tables agree on the
            // totals.
            c.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                     "numTotalTilesMoulded) VALUES (?, 1, ?, ?, ?)"),
                { id, QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')), briks, tiles });
        }
    }
    c.commitTrans();
}

}

TEJORA_BENCH(moulding_register, "moulding-register",
    "date-wise moulding register over 150 pathers x 200 days (30,000 vouchers): whole load vs the bare query")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("register"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    // Expanded once before the comparison, so finding the SQL behind the query name is no part of
    // the bare time.
    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM DateWiseReportingOfPathai")).sql;
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewDtWiseRepOfPathai>();
    view->resize(1200, 700);
    view->show();
    int refRows = 0;
    const int rc
        = bench::compareYearLoadWithBare(QStringLiteral("moulding-register"), folder, sql, view, {}, [&](int rows) {
              refRows = rows;
              // The grid should hold 150 x 200 = 30,000 query rows plus three more, the separator
              // and the total among them: 30,003 in all. A load that stopped at its filter check
              // would fail here and not pass as a fast one.
              if (rows != kPathers * kDays || view->fGrid->rows() != rows + 3)
                  return QStringList {
                      QStringLiteral("unexpected shape: %1 query rows, grid %2 rows").arg(rows).arg(view->fGrid->rows())
                  };
              return QStringList();
          });
    // The grid is read before the view is unloaded, as it belongs to the view. The last row is the
    // total.
    const int gridRows = view->fGrid->rows();
    std::printf("moulding-register: %d query rows, grid %d rows x %d columns, total row \"%s\" (target under 500 ms, "
                "ratio under 2)\n",
        refRows, gridRows, view->fGrid->cols(), qPrintable(view->fGrid->textMatrix(gridRows - 1, 5)));
    ui::FormRegistry::unload(view);
    return rc;
}
