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

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kPathers = 150;
constexpr int kDays = 200;

void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    int id = 0;
    for (int day = 0; day < kDays; ++day) {
        const QString date = QDate(2024, 4, 1).addDays(day).toString(Qt::ISODate);
        for (int p = 0; p < kPathers; ++p) {
            ++id;
            const double briks = 800 + (id * 37) % 900;
            const double tiles = (id * 11) % 200;
            c.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                                     "numTotalTiles, numTotalItems) VALUES (?, ?, ?, ?, ?, ?)"),
                { id, date, QStringLiteral("Ground %1").arg(p % 12), briks, tiles, briks + tiles });
            c.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                     "numTotalTilesMoulded) VALUES (?, 1, ?, ?, ?)"),
                { id, QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')), briks, tiles });
        }
    }
    c.commitTrans();
}

// The reference: the expanded catalog query prepared, bound and stepped with the C API.
int stepBareQuery(const QString& file, const QString& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &st, nullptr);
    sqlite3_bind_text(st, 1, "2024-04-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, "2025-03-31", -1, SQLITE_STATIC);
    int rows = 0;
    const int cols = sqlite3_column_count(st);
    volatile std::size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < cols; ++c) {
            if (const unsigned char* t = sqlite3_column_text(st, c))
                bytes = bytes + std::strlen(reinterpret_cast<const char*>(t));
        }
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return rows;
}

}

TEJORA_BENCH(moulding_register, "moulding-register",
    "date-wise moulding register over 150 pathers x 200 days (30,000 vouchers): whole load vs the bare query")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("register"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM DateWiseReportingOfPathai")).sql;
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewDtWiseRepOfPathai>();
    view->resize(1200, 700);
    view->show();
    view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));

    int refRows = 0;
    stepBareQuery(folder + QStringLiteral("Data.mdb"), sql); // warm the page cache for both sides
    double ref = 1e300, ours = 1e300;
    for (int i = 0; i < 3; ++i) {
        ref = std::min(ref, bench::timeMs([&] { refRows = stepBareQuery(folder + QStringLiteral("Data.mdb"), sql); }));
        ours = std::min(ours, bench::timeMs([&] { view->cmdOK_Click(); }));
    }
    const int gridRows = view->fGrid->rows();
    std::printf("moulding-register: %d query rows, grid %d rows x %d columns, total row \"%s\" (target under 500 ms, "
                "ratio under 2)\n",
        refRows, gridRows, view->fGrid->cols(), qPrintable(view->fGrid->textMatrix(gridRows - 1, 5)));
    if (refRows != kPathers * kDays || gridRows != refRows + 3) {
        std::fprintf(stderr, "moulding-register: unexpected shape\n");
        return 1;
    }
    ui::FormRegistry::unload(view);
    return bench::report(QStringLiteral("moulding-register"), ours, ref);
}
