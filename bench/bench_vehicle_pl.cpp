// vehicle-pl: the vehicle-wise profit and loss summary over a season of 20 vehicles: 20,000 sale
// bills carried by them (freight, diesel and other expenses) and 5,000 receipts, payments and
// general vouchers booked to them. The summary's whole load (query, grid, total rows, format)
// against the bare statement stepped through sqlite3. Target: ratio under 2.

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
#include "purchases/VehicleViews.h"

#include <QDate>
#include <cmath>
#include <cstdio>

namespace {

// Fills a company with one year of vehicle bills and vouchers whose amounts come from fixed
// formulas of a counter, then loads the vehicle summary and checks its total. The bench hands
// generateSeason to the company opener, opens the summary window, and lets the comparison helper
// load it against the expanded bare query. The expected profit is worked out by repeating the
// generator's formulas, so an amount changed in generateSeason must be changed in the two summing
// loops as well.
constexpr int kVehicles = 20;
constexpr int kBills = 20000;
// Counted by i % 3 over 1 to 5000 this gives 1,666 receipts, 1,667 payments and 1,667 journals.
constexpr int kVouchers = 5000; // receipts, payments and general vouchers, a third each
// Offsets 0 to 299 from 1 April 2024 end on 25 January 2025, so each generated date lies inside
// the financial year inserted below.
constexpr int kDays = 300;

// The master, the bills and the vouchers all take the number from here, so they match by text: 0
// gives "PB10 1000", 19 gives "PB10 1019".
QString vehicle(int v) { return QStringLiteral("PB10 %1").arg(1000 + v); }
QString day(int i) { return QDate(2024, 4, 1).addDays(i % kDays).toString(Qt::ISODate); }

void generateSeason(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    for (const char* l : { "Party", "Cash" })
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, "
                                 "'Sundry Debtors')"),
            { QLatin1String(l) });
    c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES "
                             "('Repairs', 'Direct Expenses'), ('Hire', 'Direct Income')"));
    for (int v = 0; v < kVehicles; ++v)
        c.execute(
            QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType) VALUES (?, ?, 'Truck')"),
            { vehicle(v), QStringLiteral("T%1").arg(v) });
    // Bill 7 is dated 8 April for vehicle 7 with freight 507, diesel 207 and other expenses 150, a
    // profit of 150. Each vehicle gets 1,000 bills. The gross and net amounts of 10000 play no
    // part in the expected profit.
    for (int b = 1; b <= kBills; ++b)
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, "
                                 "strVehicleNumber, numFreightAmount, numCashPaidForDeisel, numOtherVehicleExp, "
                                 "numGrossAmount, numNetAmount) VALUES (?, ?, 'Party', ?, ?, ?, ?, 10000, 10000)"),
            { b, day(b), vehicle(b % kVehicles), 500 + b % 300, 200 + b % 100, b % 7 == 0 ? 150 : 0 });
    for (int i = 1; i <= kVouchers; ++i) {
        const QString v = vehicle(i % kVehicles);
        // A receipt raises the vehicle's profit, a payment or a journal lowers it. As 3 and 20
        // share no factor, i % 3 and i % kVehicles pair up in every combination and each vehicle
        // gets all three kinds.
        switch (i % 3) {
        case 0:
            c.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, "
                                     "numAmount, strCrSideLgrID, strVehicleNo) VALUES (?, ?, 'Cash', ?, 'Party', ?)"),
                { i, day(i), 1000 + i % 500, v });
            break;
        case 1:
            c.execute(QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, "
                                     "numAmount, strCrSideLgrID, strVehicleNo) VALUES (?, ?, 'Party', ?, 'Cash', ?)"),
                { i, day(i), 300 + i % 200, v });
            break;
        default:
            c.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                     "datVoucherDate, strVehicleNo) VALUES (?, ?, 'Journal', ?, ?)"),
                { i, i, day(i), v });
            // The vehicle stands on the voucher row alone; this entry reaches it through
            // numVoucherID. Both sides carry the same amount, so the journal balances.
            c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                     "strCrSideLgrID, numCrAmount) VALUES (?, 'Repairs', ?, 'Cash', ?)"),
                { i, 400 + i % 50, 400 + i % 50 });
        }
    }
    c.commitTrans();
}

}

TEJORA_BENCH(vehicle_pl, "vehicle-pl",
    "vehicle profit and loss summary over 20 vehicles, 20,000 bills and 5,000 vouchers: whole load vs the bare "
    "statement")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("vehicle-pl"), [](db::Connection& c) { generateSeason(c); });
    objADO->Initialize_fYearVars();

    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM VehicleWise_PL_Final")).sql;
    ui::TestScript noBoxes;
    ReportView* view = ReportView::instance<frmViewVehicleWisePLSmry>();
    view->resize(1200, 700);
    view->show();
    FlexGrid* g = view->fGrid;
    // The whole season's profit, worked out from the generated figures.
    double profit = 0;
    // The bills alone come to 7,561,650: freight 12,980,200 less diesel 4,990,000 and other
    // expenses 428,550. All terms are whole numbers, so the sum in a double is exact.
    for (int b = 1; b <= kBills; ++b)
        profit += (500 + b % 300) - (200 + b % 100) - (b % 7 == 0 ? 150 : 0);
    // The signs follow the voucher kinds: i = 3 adds a receipt of 1003, i = 1 takes off a payment
    // of 301, i = 2 takes off a journal of 402.
    for (int i = 1; i <= kVouchers; ++i)
        profit += i % 3 == 0 ? 1000 + i % 500 : i % 3 == 1 ? -(300 + i % 200) : -(400 + i % 50);
    int refRows = 0;
    const int rc = bench::compareYearLoadWithBare(QStringLiteral("vehicle-pl"), folder, sql, view, {}, [&](int rows) {
        refRows = rows;
        const QString shown = g->textMatrix(g->rows() - 1, 3);
        // The query must give one row per vehicle and the grid three rows more, 23 in all, with
        // the profit in column 3 of the last. The tolerance of half a paisa allows for the figure
        // having been read back from text.
        if (rows != kVehicles || g->rows() != kVehicles + 3 || std::abs(vb::leadingNumber(shown) - profit) > 0.005)
            return QStringList { QStringLiteral("unexpected result: %1 query rows, grid %2 rows, profit \"%3\"")
                                     .arg(rows)
                                     .arg(g->rows())
                                     .arg(shown) };
        return QStringList();
    });
    // The grid belongs to the view, so its figures are taken before the view is unloaded.
    const int gridRows = g->rows();
    const QString shown = g->textMatrix(gridRows - 1, 3);
    std::printf("vehicle-pl: %d query rows, grid %d rows, profit \"%s\" (expected %.2f; ratio under 2)\n", refRows,
        gridRows, qPrintable(shown), profit);
    ui::FormRegistry::unload(view);
    return rc;
}
