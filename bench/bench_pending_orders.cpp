// pending-orders: 2,000 orders of two lines and 20,000 sale bills of one line over 200 parties and
// five items. The pending orders view's whole fill (its statement, the grid, the format) against
// the bare statement stepped through sqlite3, reading every column's text.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "sales/OrderViews.h"

#include <cstdio>

namespace {

constexpr int kParties = 200;
constexpr int kOrders = 2000;
constexpr int kBills = 20000;
const char* const kItems[] = { "Awwal", "Doyam", "Soyam", "Tile", "Khanger" };

QString party(int p) { return QStringLiteral("Party %1").arg(p, 3, 10, QLatin1Char('0')); }

void generate(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    for (int p = 0; p < kParties; ++p)
        c.execute(
            QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, 'Sundry Debtors')"),
            { party(p) });
    for (int o = 1; o <= kOrders; ++o) {
        c.execute(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName, numTotalQuantity, "
                                 "numTotalAmount) VALUES (?, '2024-05-01', ?, 20000, 100000)"),
            { o, party(o % kParties) });
        for (int l = 1; l <= 2; ++l)
            c.execute(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                                     "numCommittedRate, numAmount) VALUES (?, ?, ?, 10000, 5000, 50000)"),
                { o, l, QString::fromLatin1(kItems[(o + l) % 5]) });
    }
    for (int b = 1; b <= kBills; ++b) {
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, numOrderNo, "
                                 "numGrossAmount, numNetAmount) VALUES (?, '2024-06-01', ?, ?, 5000, 5000)"),
            { b, party(b % kParties), b % kOrders + 1 });
        c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                 "numTotalQuantity) VALUES (?, 1, ?, 1000)"),
            { b, QString::fromLatin1(kItems[b % 5]) });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(pending_orders, "pending-orders",
    "pending orders over 2,000 orders and 20,000 sale bills: the view's whole fill vs the bare statement")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("pending-orders"), [](db::Connection& c) { generate(c); });
    objADO->Initialize_fYearVars();

    ui::TestScript noBoxes;
    const ReportViewConfig config = frmViewPendingOrders::config();
    auto* view = ReportView::open(config);
    view->resize(1200, 700);
    view->show();

    int refRows = 0;
    const int rc = bench::compareLoadWithBareQuery(
        QStringLiteral("pending-orders"), folder + QStringLiteral("Data.mdb"), config.query, {},
        [&] {
            // What an activation after a save does: the frame's Auto Refresh reloads the view.
            ++objADO->TRANSACTION_NO;
            view->Form_Activate();
        },
        [&](int rows) {
            refRows = rows;
            if (rows == 0 || view->fGrid->rows() != rows + 1)
                return QStringList { QStringLiteral("unexpected shape: %1 statement rows, grid %2 rows")
                                         .arg(rows)
                                         .arg(view->fGrid->rows()) };
            return QStringList();
        });
    const int gridRows = view->fGrid->rows();
    std::printf("pending-orders: %d statement rows, grid %d rows x %d columns, first \"%s\" \"%s\" %s (target under "
                "500 ms, ratio under 2)\n",
        refRows, gridRows, view->fGrid->cols(), qPrintable(view->fGrid->textMatrix(1, 0)),
        qPrintable(view->fGrid->textMatrix(1, 1)), qPrintable(view->fGrid->textMatrix(1, 2)));
    ui::FormRegistry::unload(view);
    return rc;
}
