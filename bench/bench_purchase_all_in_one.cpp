// purchase-all-in-one: 10,000 purchase bills of three lines each (coal, sand, diesel) over a
// year from 500 suppliers. The all-in-one purchase register's whole load for the year with one
// condition row (item names holding "coal": 10,000 lines under their bills' headers, inside the
// grid's limit), merged, totalled once per bill, against the bare statement doing the same
// selection stepped through sqlite3.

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
#include "purchases/AccessoryViews.h"

#include <QDate>
#include <cstdio>

namespace {

constexpr int kBills = 10000;
const char* const kItems[] = { "Coal", "Sand", "Diesel" };

double lineQuantity(int bill, int line) { return 1 + (bill + line) % 7; }
double lineRate(int bill, int line) { return 500.0 * line + (bill * 13) % 400; }

void generateBills(db::Connection& c)
{
    bench::season::fill(c);
    c.beginTrans();
    for (const char* item : kItems)
        c.execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strUOM) VALUES (?, 'Ton')"),
            { QString::fromLatin1(item) });
    for (int b = 1; b <= kBills; ++b) {
        double gross = 0;
        for (int line = 1; line <= 3; ++line)
            gross += lineQuantity(b, line) * lineRate(b, line);
        const double freight = (b % 4) * 100.0;
        c.execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate, strSupplierName, "
                                 "numTotalGrossAmt, strFreightType, strFreightCalcBase, numFreight, strOCRateBase, "
                                 "strTaxType, numSubTotal, numBillAmount, strNaration) VALUES (?, ?, ?, ?, ?, "
                                 "'Excluded', 'Quantity', ?, 'Quantity', 'NA', ?, ?, 'NA')"),
            { b, QStringLiteral("B%1").arg(b), QDate(2024, 4, 1).addDays(b % 360), bench::season::party(b % 500), gross,
                freight, gross + freight, gross + freight });
        for (int line = 1; line <= 3; ++line) {
            const double qty = lineQuantity(b, line);
            const double rate = lineRate(b, line);
            c.execute(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther, "
                                     "numActualPurchQuantity, strUOM, numRate, numGrossAmount) "
                                     "VALUES (?, ?, ?, ?, 'Ton', ?, ?)"),
                { b, line, QString::fromLatin1(kItems[line - 1]), qty, rate, qty * rate });
        }
    }
    c.commitTrans();
}

}

TEJORA_BENCH(purchase_all_in_one, "purchase-all-in-one",
    "all-in-one purchase register over 10,000 bills x 3 lines with an item condition: whole load vs the bare "
    "statement")
{
    const QString folder = bench::openGeneratedCompany(
        QStringLiteral("purchase-all-in-one"), [](db::Connection& c) { generateBills(c); });
    objADO->Initialize_fYearVars();

    // The same selection written out: every line of the period with its bill's header, the item's
    // name holding the text.
    const QString sql = QStringLiteral(
        "SELECT P.datBillDate, P.numPurchVoucherNo, P.strBillNo, P.strSupplierName, P.strNaration, "
        "ifnull(P.numTotalGrossAmt, 0), P.strFreightCalcBase, P.strFreightType, ifnull(P.numFreight, 0), "
        "ifnull(P.numOtherCharges, 0), ifnull(P.numDiscount, 0), P.strTaxType, ifnull(P.numTaxRate, 0), "
        "ifnull(P.numTaxAmount, 0), ifnull(P.numLoadingAmt, 0), ifnull(P.numUnLoadingAmt, 0), "
        "ifnull(P.numBillAmount, 0), ifnull(P.numBillAmount, 0), D.numSrNo, D.strItemNameOther, "
        "D.numActualPurchQuantity, D.strUOM, D.numRate, D.numGrossAmount "
        "FROM Purchase AS P LEFT JOIN PurchaseDetails AS D ON D.numPurchVoucherNo = P.numPurchVoucherNo "
        "WHERE P.datBillDate >= date(?1) AND P.datBillDate < date(?2, '+1 day') "
        "AND instr(lower(D.strItemNameOther), lower(?3)) > 0 "
        "ORDER BY P.datBillDate, P.numPurchVoucherNo, D.numSrNo");
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewPurchRegAllInOne>();
    view->resize(1200, 700);
    view->show();
    auto* host = dynamic_cast<ConditionFilter*>(view->filter());
    host->setRows({ { {}, QStringLiteral("strItemName"), QStringLiteral(" Like "), QStringLiteral("coal"),
        QStringLiteral("And") } });
    FlexGrid* g = view->fGrid;
    // One coal line a bill: every bill's amount counted once, the coal lines' quantities each.
    double billAmounts = 0, coal = 0;
    for (int b = 1; b <= kBills; ++b) {
        for (int line = 1; line <= 3; ++line)
            billAmounts += lineQuantity(b, line) * lineRate(b, line);
        billAmounts += (b % 4) * 100.0;
        coal += lineQuantity(b, 1);
    }
    int refRows = 0;
    const int rc = bench::compareYearLoadWithBare(
        QStringLiteral("purchase-all-in-one"), folder, sql, view, { QByteArrayLiteral("coal") }, [&](int rows) {
            refRows = rows;
            const int gridRows = g->rows();
            if (rows != kBills || gridRows != rows + 3 || !noBoxes.shown().isEmpty()
                || g->textMatrix(gridRows - 1, 16) != QString::number(billAmounts, 'f', 2)
                || g->textMatrix(gridRows - 1, 20) != QString::number(coal, 'f', 2))
                return QStringList {
                    QStringLiteral("unexpected shape: %1 query rows, grid %2 rows").arg(rows).arg(gridRows)
                };
            return QStringList();
        });
    const int gridRows = g->rows();
    std::printf("purchase-all-in-one: %d query rows, grid %d rows x %d columns, total bill amount \"%s\", "
                "quantity \"%s\" (ratio under 2)\n",
        refRows, gridRows, g->cols(), qPrintable(g->textMatrix(gridRows - 1, 16)),
        qPrintable(g->textMatrix(gridRows - 1, 20)));
    ui::FormRegistry::unload(view);
    return rc;
}
