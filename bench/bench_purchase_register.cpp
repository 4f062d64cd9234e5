// purchase-register: 10,000 purchase bills over a year from 500 suppliers. The date-wise purchase
// register's whole load with two condition rows (suppliers named like "Party 01", and a bill
// amount above 4000 compared as a number) against the bare statement doing the same selection
// stepped through sqlite3.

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
#include "purchases/frmViewPurchRegisterSummarized.h"

#include <QDate>
#include <cstdio>

namespace {

constexpr int kBills = 10000;

void generateBills(db::Connection& c)
{
    bench::season::fill(c);
    c.beginTrans();
    for (int b = 1; b <= kBills; ++b) {
        const double gross = 1000.0 + (b * 37) % 5000;
        c.execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate, strSupplierName, "
                                 "numTotalGrossAmt, strFreightType, strFreightCalcBase, numFreight, strOCRateBase, "
                                 "strTaxType, numSubTotal, numBillAmount, strNaration) VALUES (?, ?, ?, ?, ?, "
                                 "'Included', 'Quantity', 0, 'Quantity', 'NA', ?, ?, 'NA')"),
            { b, QStringLiteral("B%1").arg(b), QDate(2024, 4, 1).addDays(b % 360), bench::season::party(b % 500), gross,
                gross, gross });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(purchase_register, "purchase-register",
    "date-wise purchase register over 10,000 bills with a supplier and a bill-amount condition: whole load vs the "
    "bare statement")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("purchase-register"), [](db::Connection& c) { generateBills(c); });
    objADO->Initialize_fYearVars();

    // The same selection written out: the period, the supplier's name holding the text, the
    // amount read as a number.
    const QString sql = QStringLiteral(
        "SELECT P.datBillDate, P.numPurchVoucherNo, P.strBillNo, P.strSupplierName, ifnull(P.numTotalGrossAmt, 0), "
        "P.strFreightType, P.strFreightCalcBase, ifnull(P.numFreight, 0), P.strOCRateBase, ifnull(P.numOCRate, 0), "
        "ifnull(P.numOCAmount, 0), ifnull(P.numOtherCharges, 0), ifnull(P.numDiscount, 0), P.strTaxType, "
        "ifnull(P.numTaxRate, 0), ifnull(P.numTaxAmount, 0), ifnull(P.numBillAmount, 0) AS amt, P.strNaration "
        "FROM Purchase AS P WHERE P.datBillDate >= date(?1) AND P.datBillDate < date(?2, '+1 day') AND "
        "instr(lower(P.strSupplierName), lower(?3)) > 0 AND CAST(amt AS REAL) > CAST(?4 AS REAL) "
        "ORDER BY P.datBillDate, P.numPurchVoucherNo");
    ui::TestScript noBoxes;
    auto* view = ReportView::instance<frmViewPurchRegisterSummarized>();
    view->resize(1200, 700);
    view->show();
    auto* host = dynamic_cast<ConditionFilter*>(view->filter());
    host->setRows({ { {}, QStringLiteral("strSupplierName"), QStringLiteral(" Like "), QStringLiteral("Party 01"),
                        QStringLiteral("And") },
        { {}, QStringLiteral("numBillAmount"), QStringLiteral(" > "), QStringLiteral("4000"),
            QStringLiteral("And") } });
    int refRows = 0;
    const int rc = bench::compareYearLoadWithBare(QStringLiteral("purchase-register"), folder, sql, view,
        { QByteArrayLiteral("Party 01"), QByteArrayLiteral("4000") }, [&](int rows) {
            refRows = rows;
            // "Party 01" names suppliers 0100 to 0199, 100 of the 500 (2,000 bills); about a fifth of
            // those above 4000, never none.
            if (rows <= 0 || rows >= kBills / 5 || view->fGrid->rows() != rows + 3)
                return QStringList {
                    QStringLiteral("unexpected shape: %1 query rows, grid %2 rows").arg(rows).arg(view->fGrid->rows())
                };
            return QStringList();
        });
    const int gridRows = view->fGrid->rows();
    std::printf("purchase-register: %d query rows, grid %d rows x %d columns, total row \"%s\" (ratio under 2)\n",
        refRows, gridRows, view->fGrid->cols(), qPrintable(view->fGrid->textMatrix(gridRows - 1, 16)));
    ui::FormRegistry::unload(view);
    return rc;
}
