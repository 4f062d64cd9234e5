// nikasi-crosstab: a season of unloading, 30 finished items x 200 days (two vouchers of each
// item a day, 12,000 vouchers). The unloading cross-tab's whole load (filter check, grouped query,
// days x items in the grid, Total and percentage rows, format) against the bare grouped statement
// stepped through sqlite3.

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
#include "production/NikasiViews.h"

#include <QDate>
#include <cstdio>

namespace {

constexpr int kItems = 30;
constexpr int kDays = 200;

// The padding to two digits makes the names sort as text in the order of their numbers, Item 02
// before Item 10.
QString itemName(int i) { return QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')); }

void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    // Leaves the unit alone if the company already has it.
    c.execute(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
    // Every third item, starting with Item 00, is a tile and the rest are bricks, which gives 10
    // tiles and 20 bricks. The first ten items have chkAddNikasiPer set.
    for (int i = 0; i < kItems; ++i)
        c.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM, chkAddNikasiPer) "
                                 "VALUES (?, ?, 'Nos', ?)"),
            { itemName(i), i % 3 ? QStringLiteral("Brik") : QStringLiteral("Tile"), i < 10 ? 1 : 0 });
    int vno = 0;
    for (int day = 0; day < kDays; ++day) {
        const QString date = QDate(2024, 4, 1).addDays(day).toString(Qt::ISODate);
        for (int i = 0; i < kItems; ++i)
            for (int v = 0; v < 2; ++v) {
                ++vno;
                // The quantity is derived from the voucher number, so every build of the season
                // gives the same figures, all between 500 and 1399: voucher 1 has 537, and voucher
                // 25 has 525 because 925 wraps at 900. The chakkar number goes up every ten days,
                // from 1 to 20.
                c.execute(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi, "
                                         "strChakkarNo) VALUES (?, ?, ?, ?, ?)"),
                    { vno, date, itemName(i), 500 + (vno * 37) % 900, QString::number(day / 10 + 1) });
            }
    }
    c.commitTrans();
}

}

TEJORA_BENCH(nikasi_crosstab, "nikasi-crosstab",
    "unloading cross-tab over 200 days x 30 items (12,000 vouchers): whole load vs the bare grouped statement")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("nikasi-crosstab"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    // The bare side steps the SQL that the catalog expands from the named query.
    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM NikasiRegister_CrossTab")).sql;
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewCrosstabNikasiRegister>();
    view->resize(1200, 700);
    view->show();
    FlexGrid* g = view->fGrid;
    int refRows = 0;
    // The check receives the number of rows the bare statement gave. The two vouchers of an item
    // on one day fall into one group, so 200 x 30 = 6000 rows are expected. The grid must then
    // have 205 rows and 32 columns and end with the percentage row.
    const int rc
        = bench::compareYearLoadWithBare(QStringLiteral("nikasi-crosstab"), folder, sql, view, {}, [&](int rows) {
              refRows = rows;
              // Days, separator, Total, separator, percentages; a day column, a total column and the items.
              if (rows != kDays * kItems || g->rows() != 1 + kDays + 4 || g->cols() != 2 + kItems
                  || g->textMatrix(g->rows() - 1, 0) != QStringLiteral("Nikasi %age"))
                  return QStringList { QStringLiteral("unexpected shape: %1 grouped rows, grid %2 rows x %3 columns")
                                           .arg(rows)
                                           .arg(g->rows())
                                           .arg(g->cols()) };
              return QStringList();
          });
    const int gridRows = g->rows();
    // Row 0 is the heading and the days fill rows 1 to 200, so the separator is row 201 and Total
    // is row 202, that is kDays + 2. Column 1 holds the total over the items.
    std::printf("nikasi-crosstab: %d grouped rows, grid %d rows x %d columns, total \"%s\", %s (target under 300 ms, "
                "ratio under 2)\n",
        refRows, gridRows, g->cols(), qPrintable(g->textMatrix(kDays + 2, 1)),
        qPrintable(g->textMatrix(gridRows - 1, 0)));
    // Comes after the last use of g, which points into the view.
    ui::FormRegistry::unload(view);
    return rc;
}
