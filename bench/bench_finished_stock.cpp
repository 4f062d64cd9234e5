// finished-stock: a season of finished stock, 30 items x 40 chakkas with openings, 200 unloading
// days heaping every item into two chakkas, 20,000 sale bills each taking one item from one
// chakka with some rora waste, and a stock adjustment a day. The stock summary and the
// chakka-wise summary of the year, each a whole load, against its bare query stepped through
// sqlite3.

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
#include "sales/FinishedStockViews.h"

#include <cstdio>

namespace {

constexpr int kItems = 30;
constexpr int kChakkas = 40;
constexpr int kDays = 200;
constexpr int kBills = 20000;

// Two digits with a leading zero make text order the same as number order: Item 02 sorts before
// Item 10.
QString item(int i) { return QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')); }
QString chakka(int c) { return QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')); }

// Every item ends with opening + heaped - sold - rora + adjusted, which the scenario checks.
double expectedClosing = 0;

// Fills the season and keeps the expected closing next to each insert, so a changed quantity must
// be changed in total as well. Openings give 120,000, unloading 18,000,000 and the adjustments
// cancel out; sales with waste take 40,100,000. The closing is therefore -21,980,000, below zero
// because more is sold than heaped.
void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    c.execute(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
    c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Party', "
                             "'Sundry Debtors')"));
    double total = 0;
    for (int i = 0; i < kItems; ++i) {
        c.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM, strNickName, "
                                 "numValuationRatePerItem) VALUES (?, 'Brik', 'Nos', ?, 4)"),
            { item(i), QStringLiteral("N%1").arg(i) });
        for (int k = 0; k < kChakkas; ++k) {
            c.execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                     "VALUES (?, ?, 100)"),
                { item(i), chakka(k) });
            total += 100;
        }
    }
    int vno = 0;
    for (int d = 0; d < kDays; ++d) {
        const QString date = QDate(2024, 4, 1).addDays(d).toString(Qt::ISODate);
        for (int i = 0; i < kItems; ++i) {
            ++vno;
            c.execute(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi, "
                                     "strChakkarNo) VALUES (?, ?, ?, 3000, 'G1')"),
                { vno, date, item(i) });
            // The two heaps of 1500 make up the voucher's 3000. Their chakkas lie seven apart,
            // counted round the 40, so they always differ: voucher 1 heaps into C01 and C08.
            for (int h = 0; h < 2; ++h)
                c.execute(QStringLiteral("INSERT INTO NikasiDetails (numNikasiVno, numSrNo, strChakkaNo, "
                                         "numQtyHeapedUp) VALUES (?, ?, ?, 1500)"),
                    { vno, h + 1, chakka((vno + h * 7) % kChakkas) });
            total += 3000;
        }
        // Even days add 10 and odd days take 10 away, so over 200 days the adjustments leave the
        // total unchanged while still moving single chakkas.
        c.execute(QStringLiteral("INSERT INTO StockAdjustment (numVoucherNo, strItemName, strChakkarNo, strAdjType, "
                                 "numQty, datDate) VALUES (?, ?, ?, ?, 10, ?)"),
            { d + 1, item(d % kItems), chakka(d % kChakkas), d % 2 ? QStringLiteral("Minus") : QStringLiteral("Plus"),
                date });
        total += d % 2 ? -10 : 10;
    }
    // Bill dates run over the first 300 days of the year, the last being 25 January 2025, so the
    // whole-year period covers every bill. Item and chakka both follow the bill number, and the
    // pairs repeat after 120 bills.
    for (int b = 1; b <= kBills; ++b) {
        const QString date = QDate(2024, 4, 1).addDays(b % 300).toString(Qt::ISODate);
        const QString it = item(b % kItems);
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, strPartyName) "
                                 "VALUES (?, ?, 'Party', 'Party')"),
            { b, date });
        c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                                 "numTotalQuantity, strUnit) VALUES (?, 1, ?, 2000, 2000, 'Nos')"),
            { b, it });
        c.execute(QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, "
                                 "numQuantity, numRoraWaste) VALUES (?, ?, ?, 2000, 5)"),
            { b, it, chakka(b % kChakkas) });
        // The rora waste leaves the stock along with the 2000 sold.
        total -= 2005;
    }
    c.commitTrans();
    expectedClosing = total;
}

QString folder;

// Both scenarios call this first. The season is made once and shared, with folder as the sign that
// it exists, so either scenario can run alone or after the other. The expected closing is set
// while the season is made.
void openSeason()
{
    if (folder.isEmpty()) {
        folder = bench::openGeneratedCompany(
            QStringLiteral("finished-stock"), [](db::Connection& c) { generateSeason(c); });
        objADO->Initialize_fYearVars();
    }
}

// Adds up rows from "from" up to but not including "to".
double sumColumn(FlexGrid* g, int col, int from, int to)
{
    double s = 0;
    for (int r = from; r < to; ++r)
        s += vb::leadingNumber(g->textMatrix(r, col));
    return s;
}

}

TEJORA_BENCH(finished_stock_summary, "finished-stock",
    "finished stock summary over 30 items x 40 chakkas, 200 unloading days, 20,000 bills: whole load vs the bare "
    "query")
{
    openSeason();
    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM PakkaStkSmry_Final")).sql;
    ui::TestScript noBoxes;
    ReportView* view = ReportView::instance<frmViewPakkaStockSummary>();
    view->resize(1200, 700);
    view->show();
    FlexGrid* g = view->fGrid;
    int refRows = 0;
    // The summary is loaded with no dates, and its bare query takes no binds.
    const int rc = bench::compareLoadWithBareQuery(
        QStringLiteral("finished-stock"), folder + QStringLiteral("Data.mdb"), sql, {},
        [&] { view->setFilterAndLoad({}, {}); },
        [&](int rows) {
            refRows = rows;
            const double closing = vb::leadingNumber(g->textMatrix(g->rows() - 1, 5));
            // The grid must have the 30 item rows and three others, 33 in all, with the grand
            // total in column 5 of the last row. Comparing doubles exactly works here because each
            // quantity is a whole number far below the limit of what a double holds exactly.
            if (rows != kItems || g->rows() != kItems + 3 || closing != expectedClosing)
                return QStringList { QStringLiteral("unexpected result: %1 items, grid %2 rows, closing %3")
                                         .arg(rows)
                                         .arg(g->rows())
                                         .arg(closing, 0, 'f', 2) };
            return QStringList();
        });
    const double closing = vb::leadingNumber(g->textMatrix(g->rows() - 1, 5));
    std::printf("finished-stock: %d items, closing %.2f (expected %.2f) (target under 300 ms, ratio under 2)\n",
        refRows, closing, expectedClosing);
    ui::FormRegistry::unload(view);
    return rc;
}

TEJORA_BENCH(finished_stock_chakkas, "finished-stock-chakkas",
    "chakka-wise stock summary of the year over the same season: whole load vs the bare query")
{
    openSeason();
    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM ChakkeWiseStockSummary_Rpt")).sql;
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewChakkaWiseStockSummary>();
    view->resize(1200, 700);
    view->show();
    FlexGrid* g = view->fGrid;
    int refRows = 0;
    // The bare query and the form get the same year, as ISO text for the one and as dd-MM-yyyy for
    // the other.
    const int rc = bench::compareLoadWithBareQuery(
        QStringLiteral("finished-stock-chakkas"), folder + QStringLiteral("Data.mdb"), sql,
        { QByteArrayLiteral("2024-04-01"), QByteArrayLiteral("2025-03-31") },
        [&] { view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025")); },
        [&](int rows) {
            refRows = rows;
            // The grand total is in column 7 of the last row, and the grid should have 1 + 1200 +
            // 30 + 2 = 1233 rows. The column sum leaves out the separator and the grand total but
            // takes in both the pair rows and the item totals, so it must come to twice the
            // closing, -43,960,000. That catches an item total that doesn't match its rows.
            const double balance = vb::leadingNumber(g->textMatrix(g->rows() - 1, 7));
            // A row per item and chakka, a total per item, the separator and the grand total.
            if (rows != kItems * kChakkas || g->rows() != 1 + rows + kItems + 2 || balance != expectedClosing
                || sumColumn(g, 7, 1, g->rows() - 2) != 2 * expectedClosing)
                return QStringList { QStringLiteral("unexpected result: %1 pairs, grid %2 rows, balance %3")
                                         .arg(rows)
                                         .arg(g->rows())
                                         .arg(balance, 0, 'f', 2) };
            return QStringList();
        });
    const double balance = vb::leadingNumber(g->textMatrix(g->rows() - 1, 7));
    // The targets are only printed here; the return code is the comparison's.
    std::printf("finished-stock-chakkas: %d pairs, grid %d rows, balance %.2f (expected %.2f) (target under 300 ms, "
                "ratio under 2)\n",
        refRows, g->rows(), balance, expectedClosing);
    ui::FormRegistry::unload(view);
    return rc;
}
