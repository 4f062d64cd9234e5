// sale-book: a season's sale book, 20,000 bills (a fifth of them of two lines) and 15,000
// receipts over 200 parties. The whole load (filter check, the three queries, rows built with
// first lines and running totals, separator and total rows, format) against the three bare
// statements stepped through sqlite3, reading every column's text.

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
#include "sales/SaleViews.h"

#include <algorithm>
#include <cstdio>

namespace {

// Generates a year of bills and receipts and times the sale book's load against the three
// statements named below. The sizes feed both the generator and the expected row counts, and
// linesOf is the rule behind both. The view's filter and the bound dates name the same year in two
// forms and have to be changed together. The grid is read for the check and the printed line
// before the view is unloaded.
constexpr int kParties = 200;
constexpr int kBills = 20000;
constexpr int kReceipts = 15000;

// Padded to three digits so that text order follows number order. Ledgers, bills and receipts all
// take the name from here, which keeps their references matching.
QString party(int i) { return QStringLiteral("Party %1").arg(i, 3, 10, QLatin1Char('0')); }

// Bills divisible by five have two lines, 4,000 out of 20,000. The expected line count in the
// bench repeats this rule as kBills / 5 and has to follow any change here.
int linesOf(int bill) { return bill % 5 == 0 ? 2 : 1; }

void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    // The debit side of each receipt names this ledger.
    c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Cash', "
                             "'Cash in Hand')"));
    for (int p = 0; p < kParties; ++p)
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, strCity) VALUES "
                                 "(?, 'Sundry Debtors', 'Ludhiana')"),
            { party(p) });
    for (int b = 1; b <= kBills; ++b) {
        // Spreads the bills over 360 days in number order, about 55 a day. The product is taken
        // before the division, since b / kBills would give 0 for nearly all of them: the last bill
        // gives 19,999 x 360 / 20,000 = 359, which is 26 March 2025.
        const QString date = QDate(2024, 4, 1).addDays((b - 1) * 360 / kBills).toString(Qt::ISODate);
        const double qty = 1000 + (b * 37) % 3000;
        double gross = 0;
        for (int l = 1; l <= linesOf(b); ++l) {
            const double amount = qty * 5.6;
            // The line amount includes freight and the gross does not: 5.6 a piece against 5. The
            // 0.6 between them is added back below as the bill's freight.
            gross += qty * 5;
            c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                                     "numTotalQuantity, numRate, numRatePerItems, numFreight, numNetRate, numAmount) "
                                     "VALUES (?, ?, ?, ?, ?, 5000, 1000, 600, 5600, ?)"),
                { b, l, l == 1 ? QStringLiteral("Brick A") : QStringLiteral("Tile T"), qty, qty, amount });
        }
        // Bill 5 has 1,185 pieces on each of two lines: gross 11,850, freight 1,422 and net
        // 13,272, which equals its two line amounts of 6,636.
        const double freight = qty * 0.6 * linesOf(b);
        // Written after the lines because the gross is summed while they are inserted.
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, strPartyName, "
                                 "strCity, numGrossAmount, numFreightAmount, numNetAmount, numCashReceived, strBillNo) "
                                 "VALUES (?, ?, ?, ?, 'Ludhiana', ?, ?, ?, ?, ?)"),
            { b, date, party(b % kParties), party(b % kParties), gross, freight, gross + freight,
                b % 3 == 0 ? 1000.0 : 0.0, QString::number(b) });
    }
    // The receipts are spread over the same 360 days by the same rule, so they fall among the
    // bills in date order. Their amounts run from 2,000 to 2,499.
    for (int r = 1; r <= kReceipts; ++r) {
        const QString date = QDate(2024, 4, 1).addDays((r - 1) * 360 / kReceipts).toString(Qt::ISODate);
        c.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                 "strCrSideLgrID, strNaration) VALUES (?, ?, 'Cash', ?, ?, 'Received')"),
            { r, date, 2000 + r % 500, party(r % kParties) });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(sale_book, "sale-book",
    "the sale book over a season (20,000 bills, 15,000 receipts): whole load vs the three bare statements")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("salebook"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    // The receipt statements carry their order, so the sorting is paid for on the bare side too.
    const QStringList statements = { QStringLiteral("SELECT * FROM SaleBook"),
        QStringLiteral("SELECT * FROM SaleBook_Receipt ORDER BY datDate, numReceiptNo"),
        QStringLiteral("SELECT * FROM SaleBook_CR ORDER BY datDate, numReceiptNo") };
    const QString file = folder + QStringLiteral("Data.mdb");
    const QByteArrayList binds = { QByteArrayLiteral("2024-04-01"), QByteArrayLiteral("2025-03-31") };
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewSaleBook>();
    view->resize(1200, 700);
    view->show();
    view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));

    // Steps the three statements one after another with the same two dates and returns their rows
    // as one sum, the figure the check compares.
    auto bare = [&] {
        int rows = 0;
        for (const QString& s : statements)
            rows += bench::stepBareQuery(file, db::QueryCatalog::expand(s).sql, binds);
        return rows;
    };
    const FlexGrid* g = view->fGrid;
    // 20,000 bills and 4,000 second lines make 24,000.
    const int lines = kBills + kBills / 5;
    int bareRows = 0;
    const int rc = bench::compareLoadWithBare(
        QStringLiteral("sale-book"), bare, [&] { view->cmdOK_Click(); },
        [&](int rows) {
            bareRows = rows;
            // The statements together must give 24,000 + 15,000 = 39,000 rows, and the grid one
            // row above them and two below, the separator and the total: 39,003.
            if (rows != lines + kReceipts || g->rows() != 1 + lines + kReceipts + 2)
                return QStringList {
                    QStringLiteral("unexpected shape: %1 query rows, grid %2 rows").arg(rows).arg(g->rows())
                };
            return QStringList();
        });
    // The printed total comes from the last row, so this has to run while the view still exists.
    std::printf("sale-book: %d query rows, grid %d rows x %d columns, debit total \"%s\" (target under 500 ms, "
                "ratio under 2)\n",
        bareRows, g->rows(), g->cols(), qPrintable(g->textMatrix(g->rows() - 1, 12)));
    ui::FormRegistry::unload(view);
    return rc;
}
