// firing-register: a season of firing, 200 days x 12 lines (2,400 firing lines). The firing
// register's whole load with two condition rows (a gher, and lines burned above 5 compared as a
// number) against the bare statement doing the same selection stepped through sqlite3.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "production/frmViewJalaiRegister.h"

#include <QDate>
#include <cstdio>

namespace {

// Fills a new company with firing lines, then times the register window's load against a
// hand-written statement and checks that the grid agrees with the statement's row count.
// generateSeason is handed to openGeneratedCompany to write the data. The benchmark then sets two
// conditions on the window's filter and passes window and statement to compareYearLoadWithBare,
// whose check callback also keeps the row count for the line printed at the end.
constexpr int kDays = 200;
constexpr int kLines = 12;

// Voucher numbers run on across the days: line l of day d gets 12 * d + l + 1, ending at 2,400.
// The last day, 199 days after 1 April 2024, is 17 October, inside the financial year inserted
// first.
void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    // One transaction for the 2,400 inserts; outside it SQLite would commit each insert on its
    // own, which is far slower.
    c.beginTrans();
    int vno = 0;
    const QString types[] = { QStringLiteral("Double"), QStringLiteral("Single"), QStringLiteral("Half") };
    for (int day = 0; day < kDays; ++day) {
        const QString date = QDate(2024, 4, 1).addDays(day).toString(Qt::ISODate);
        for (int l = 0; l < kLines; ++l) {
            ++vno;
            // The lines burned run from 1 to 11: voucher 3 gets 1 + 21 % 11 = 11, voucher 11 gets
            // 1 + 77 % 11 = 1. The values 10 and 11 matter, because compared as text they would
            // sort below 5.
            c.execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks, "
                                     "strLineType, strGherNo, strItemName, strStockLocation, strStockStatus, "
                                     "numStockVoucherNo) VALUES (?, ?, ?, 'NA', ?, ?, 'Coal', 'Coal Yard', "
                                     "'Running', 1)"),
                { vno, date, 1 + (vno * 7) % 11, types[l % 3], QStringLiteral("Gher %1").arg(l % 8 + 1) });
        }
    }
    c.commitTrans();
}

}

TEJORA_BENCH(firing_register, "firing-register",
    "firing register over 200 days x 12 lines with a gher and a lines-burned condition: whole load vs the bare "
    "statement")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("firing-register"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    // The same selection written out: the period, the gher, the lines read as a number.
    const QString sql = QStringLiteral(
        "SELECT numVoucherNo, datDate, strLineType, numTotalLinesJalied, strGherNo, strItemName, strStockLocation, "
        "strStockStatus, strRemarks FROM Jalai WHERE datDate >= date(?1) AND datDate < date(?2, '+1 day') AND "
        "strGherNo = ?3 AND CAST(numTotalLinesJalied AS REAL) > CAST(?4 AS REAL) ORDER BY datDate, numVoucherNo");
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewJalaiRegister>();
    view->resize(1200, 700);
    view->show();
    auto* host = dynamic_cast<ConditionFilter*>(view->filter());
    host->setRows(
        { { {}, QStringLiteral("strGherNo"), QStringLiteral(" = "), QStringLiteral("Gher 3"), QStringLiteral("And") },
            { {}, QStringLiteral("numTotalLinesJalied"), QStringLiteral(" > "), QStringLiteral("5"),
                QStringLiteral("And") } });
    int refRows = 0;
    // The statement has four placeholders and two values are passed here: they belong to ?3 and
    // ?4, in the order of the conditions above. The period's ?1 and ?2 are not among them.
    const int rc = bench::compareYearLoadWithBare(QStringLiteral("firing-register"), folder, sql, view,
        { QByteArrayLiteral("Gher 3"), QByteArrayLiteral("5") }, [&](int rows) {
            refRows = rows;
            // Gher 3 takes lines 2 and 10 of each day's twelve (400 lines); those above 5 are fewer, never none.
            if (rows <= 0 || rows >= kDays * kLines / 8 + kDays || view->fGrid->rows() != rows + 3)
                return QStringList {
                    QStringLiteral("unexpected shape: %1 query rows, grid %2 rows").arg(rows).arg(view->fGrid->rows())
                };
            return QStringList();
        });
    const int gridRows = view->fGrid->rows();
    std::printf("firing-register: %d query rows, grid %d rows x %d columns, total row \"%s\" (ratio under 2)\n",
        refRows, gridRows, view->fGrid->cols(), qPrintable(view->fGrid->textMatrix(gridRows - 1, 3)));
    // Unloaded last, since the lines above still read the view's grid.
    ui::FormRegistry::unload(view);
    return rc;
}
