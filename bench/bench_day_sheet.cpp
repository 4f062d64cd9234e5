// day-sheet: the day sheet of the accounts season (100,000 general vouchers, a third of them
// paying cash) with a month of sales: 3,200 bills in April 2024, 300 of them on the busy 15th,
// each of two items split over two chakkas, and 20 cash receipts a day. The whole load of the
// busy day and of the month (the six statements, the blocks laid side by side, the looks, the
// format) against the six bare statements stepped through sqlite3, reading every column's text.
// The cash in hand is checked against the Cash ledger's balance read bare.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "sales/frmViewPerchaPart1.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDays = 30;
constexpr int kBusyDay = 15;
constexpr int kBusyBills = 300;
constexpr int kBills = 100;
constexpr int kReceipts = 20;

void addSales(db::Connection& c)
{
    c.beginTrans();
    int bill = 0, receipt = 0;
    for (int day = 1; day <= kDays; ++day) {
        const QString date = QDate(2024, 4, day).toString(Qt::ISODate);
        const int bills = day == kBusyDay ? kBusyBills : kBills;
        for (int b = 0; b < bills; ++b) {
            ++bill;
            const QString party = bench::season::party(bill % 300);
            const double brick = 1000 + (bill * 37) % 3000, tile = 200 + (bill * 11) % 800;
            const double gross = brick * 5 + tile * 8;
            c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                                     "numTotalQuantity, numRate, numRatePerItems, numAmount) VALUES (?, 1, 'Brick A', "
                                     "?, ?, 5000, 1000, ?), (?, 2, 'Tile T', ?, ?, 8000, 1000, ?)"),
                { bill, brick, brick, brick * 5, bill, tile, tile, tile * 8 });
            const QString first = QString::number(1 + bill % 9), second = QString::number(10 + bill % 7);
            c.execute(
                QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, "
                               "numQuantity) VALUES (?, 'Brick A', ?, ?), (?, 'Brick A', ?, ?), (?, 'Tile T', ?, ?)"),
                { bill, first, brick - 500, bill, second, 500.0, bill, second, tile });
            c.execute(
                QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, strPartyName, "
                               "strPartyAddress, strVehicleNumber, numGrossAmount, numNetAmount, numCashReceived) "
                               "VALUES (?, ?, ?, ?, 'Ludhiana', ?, ?, ?, ?)"),
                { bill, date, party, party, QStringLiteral("PB10 %1").arg(1000 + bill % 50), gross, gross,
                    bill % 2 == 0 ? 5000.0 : 0.0 });
        }
        for (int r = 0; r < kReceipts; ++r) {
            ++receipt;
            c.execute(
                QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                               "strCrSideLgrID, strNaration) VALUES (?, ?, 'Cash', ?, ?, 'Received')"),
                { receipt, date, 2000 + receipt % 500, bench::season::party(receipt % 300) });
        }
    }
    c.commitTrans();
}
}

TEJORA_BENCH(day_sheet, "day-sheet",
    "the day sheet of a busy day (300 bills) and of a month (3,200 bills) over the accounts season: whole load vs "
    "the six bare statements")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("daysheet"), [](db::Connection& c) {
        bench::season::fill(c);
        addSales(c);
    });
    objADO->Initialize_fYearVars();
    blnUseChakka = true;
    const QString file = folder + QStringLiteral("Data.mdb");
    const QStringList periodStatements = { QStringLiteral("Percha_Sale_Chkka_Itms"),
        QStringLiteral("Percha_Sale_MasterDetails"), QStringLiteral("Percha_ChakkaSummary"),
        QStringLiteral("Percha_CashReceipts"), QStringLiteral("Percha_CashPayments") };

    ui::TestScript noBoxes;
    auto* view = ui::FormRegistry::instance<frmViewPerchaPart1>();
    view->resize(1200, 700);
    view->show();

    int failures = 0;
    auto measure = [&](const QString& what, const QDate& from, const QDate& to, int bills) {
        const QByteArrayList binds = { from.toString(Qt::ISODate).toUtf8(), to.toString(Qt::ISODate).toUtf8() };
        auto bare = [&] {
            int rows = 0;
            for (const QString& s : periodStatements)
                rows += bench::stepBareQuery(
                    file, db::QueryCatalog::expand(QStringLiteral("SELECT * FROM ") + s).sql, binds);
            rows += bench::stepBareQuery(file,
                db::QueryCatalog::expand(QStringLiteral("SELECT * FROM Percha_OpeningCash")).sql, { binds.first() });
            return rows;
        };
        view->setFilter(from.toString(QStringLiteral("dd-MM-yyyy")), to.toString(QStringLiteral("dd-MM-yyyy")));
        // The cash in hand is the Cash ledger's balance at the end of the period.
        db::Connection& cn = objADO->CmnConection();
        const double cash
            = cn.scalar(
                    db::QueryCatalog::expand(
                        QStringLiteral("SELECT round((SELECT ifnull(numOpeningBalance, 0) FROM Ac_LedgerMaster WHERE "
                                       "strLedgerName = 'Cash') + (SELECT ifnull(sum(numDr - numCr), 0) FROM "
                                       "Ac_qryMovements WHERE strLedgerName = 'Cash' AND datDate <= date(?)), 2)"))
                        .sql,
                    { to.toString(Qt::ISODate) })
                  .toDouble();
        const FlexGrid* g = view->fGrid;
        const auto cashInHand = [&] {
            // Without payments the account's "Total" (below "Add Total Cash Sale") is the cash in hand.
            int hand = view->cashAccountRow(QStringLiteral("Cash in Hand"));
            if (hand < 0 && view->cashAccountRow(QStringLiteral("Add Total Cash Sale")) > 0)
                hand = view->cashAccountRow(QStringLiteral("Add Total Cash Sale")) + 1;
            return hand > 0 ? g->textMatrix(hand, frmViewPerchaPart1::CSAmount) : QString();
        };
        // Two chakka lines a bill, then the chakka summary's four rows below the longest block.
        const int challanRows = 2 * bills + 4;
        int bareRows = 0;
        failures += bench::compareLoadWithBare(
            QStringLiteral("day-sheet ") + what, bare, [&] { view->cmdOK_Click(); },
            [&](int rows) {
                bareRows = rows;
                const QString shown = cashInHand();
                if (g->rows() < g->fixedRows() + challanRows || g->cols() != frmViewPerchaPart1::FirstItem + 4
                    || std::llround(shown.toDouble() * 100) != std::llround(cash * 100))
                    return QStringList { QStringLiteral("unexpected sheet: grid %1 rows x %2 columns, cash in hand "
                                                        "%3 (cash book %4)")
                                             .arg(g->rows())
                                             .arg(g->cols())
                                             .arg(shown)
                                             .arg(cash, 0, 'f', 2) };
                return QStringList();
            });
        std::printf("day-sheet %s: %d bills, %d statement rows, grid %d rows x %d columns, cash in hand %s\n",
            qPrintable(what), bills, bareRows, g->rows(), g->cols(), qPrintable(cashInHand()));
    };
    measure(QStringLiteral("busy day"), QDate(2024, 4, kBusyDay), QDate(2024, 4, kBusyDay), kBusyBills);
    measure(QStringLiteral("month"), QDate(2024, 4, 1), QDate(2024, 4, 30), (kDays - 1) * kBills + kBusyBills);
    ui::FormRegistry::unload(view);
    return failures ? 1 : 0;
}
