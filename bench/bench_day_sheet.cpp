// day-sheet: the day sheet of the accounts season (100,000 general vouchers, a third of them
// paying cash) with a month of sales: 3,200 bills in April 2024, 300 of them on the busy 15th,
// each of two items split over two chakkas, and 20 cash receipts a day. The whole load of the
// busy day and of the month (the six statements, the blocks laid side by side, the looks, the
// format) against the six bare statements stepped through sqlite3, reading every column's text.
// The cash in hand is checked against the Cash ledger's balance read bare, and every line of the
// sheet against the statements' rows read bare.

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

// The month holds 29 days of 100 bills and the busy day's 300, 3,200 in all. The month run at the
// end works out the same sum from these constants, so a changed count carries through to the
// check.
constexpr int kDays = 30;
constexpr int kBusyDay = 15;
constexpr int kBusyBills = 300;
constexpr int kBills = 100;
constexpr int kReceipts = 20;

// Bill and receipt numbers run on through the month and don't restart each day: 14 days of 100
// bills come before the 15th, so the busy day holds bills 1401 to 1700. Net always equals gross
// here, so no discount or tax enters the figures.
void addSales(db::Connection& c)
{
    // One transaction around the whole month spares a commit for each of the thousands of inserts.
    c.beginTrans();
    int bill = 0, receipt = 0;
    for (int day = 1; day <= kDays; ++day) {
        const QString date = QDate(2024, 4, day).toString(Qt::ISODate);
        const int bills = day == kBusyDay ? kBusyBills : kBills;
        for (int b = 0; b < bills; ++b) {
            ++bill;
            const QString party = bench::season::party(bill % 300);
            // Quantities vary with the bill number but come out the same on every run: bricks 1000
            // to 3999, tiles 200 to 999. At 5 and 8 apiece, bill 1 has 1037 bricks and 211 tiles,
            // 5185 + 1688 = 6873. The lowest possible gross is 6600, so the 5000 received on even
            // bills never covers one, and each even bill gives both a cash line and a credit line.
            const double brick = 1000 + (bill * 37) % 3000, tile = 200 + (bill * 11) % 800;
            const double gross = brick * 5 + tile * 8;
            c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                                     "numTotalQuantity, numRate, numRatePerItems, numAmount) VALUES (?, 1, 'Brick A', "
                                     "?, ?, 5000, 1000, ?), (?, 2, 'Tile T', ?, ?, 8000, 1000, ?)"),
                { bill, brick, brick, brick * 5, bill, tile, tile, tile * 8 });
            // The first chakka is 1 to 9 and the second 10 to 16, so the two never coincide and
            // each bill makes exactly two challan lines. The second takes 500 bricks and all the
            // tiles, the first the other bricks, at least 500 of them. The row count checked after
            // a load rests on this.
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

QString money(double value) { return QString::asprintf("%.2f", value); }
// Compares in whole hundredths, so "2001" and "2001.00" agree and binary rounding doesn't matter.
// Text that is no number reads as zero.
bool sameFigure(const QString& shown, double value) { return std::llround(shown.toDouble() * 100) == std::llround(value * 100); }

// The sheet's cells worked out afresh from the statements' rows read bare: every cash sale,
// credit and challan line (bill, party, vehicle, chakka, each item's quantity and their total),
// the chakka summary, and the cash account's receipts and payments; the first faults found.
QStringList sheetFaults(const FlexGrid& g, db::Connection& cn, const QVariantList& period)
{
    QStringList faults;
    // Rows passed to expect count from zero below the fixed header rows; top turns them into grid
    // rows.
    const int top = g.fixedRows();
    auto rows = [&](const char* query, const QVariantList& binds) {
        return cn.rows(db::QueryCatalog::expand(QStringLiteral("SELECT * FROM ") + QLatin1String(query)).sql, binds);
    };
    // Compares one cell, as text or, with figure set, as an amount. A row past the end of the grid
    // reads as "(no row)", so a short sheet is reported and not read out of bounds. Only the first
    // five faults are kept, because one shifted row would make all the rows after it differ.
    auto expect = [&](int row, int col, const QString& want, bool figure = false) {
        const QString shown = row + top < g.rows() ? g.textMatrix(top + row, col) : QStringLiteral("(no row)");
        if (faults.size() < 5 && (figure ? !sameFigure(shown, want.toDouble()) : shown != want))
            faults << QStringLiteral("row %1 column %2: %3, not %4").arg(top + row).arg(col).arg(shown, want);
    };
    using V = frmViewPerchaPart1;
    // Goods lines gathered by bill number, kept in the statement's order. Each row is bill,
    // chakka, item, quantity. The challan loop needs the lines of one chakka to stand together in
    // that order.
    QHash<qint64, QList<QVariantList>> goods;
    for (const QVariantList& r : rows("Percha_Sale_Chkka_Itms", period))
        goods[r.at(0).toLongLong()] << r;
    // The item columns are read from the last header row, since they depend on what was sold. The
    // last two columns are not items; the first of those two holds the line's total.
    QStringList items;
    for (int c = V::FirstItem; c < g.cols() - 2; ++c)
        items << g.textMatrix(top - 1, c);
    // The three blocks lie side by side from the same top row, so each has its own row counter.
    // After the loop a counter is both the number of lines in its block and the row just below
    // them.
    int cash = 0, credit = 0, challan = 0;
    double cashTotal = 0, creditTotal = 0;
    for (const QVariantList& sale : rows("Percha_Sale_MasterDetails", period)) {
        const QString bill = sale.at(0).toString(), party = sale.at(1).toString();
        const double net = sale.at(5).toDouble(), received = sale.at(6).toDouble();
        // Adds one line to the credit block and moves its counter on, so the order of calls must
        // match the order of the sheet's lines.
        auto onCredit = [&](const QString& name, double amount) {
            expect(credit, V::CrVNo, bill);
            expect(credit, V::CrLedgerName, name);
            expect(credit++, V::CrAmount, money(amount));
            creditTotal += amount;
        };
        // A bill with cash gives a cash line for what was received, and any remainder goes on
        // credit under the party's name. Bill 2, with net 7146 and 5000 received, gives 5000.00 in
        // cash and 2146.00 on credit.
        if (received > 0) {
            expect(cash, V::CSVno, bill);
            expect(cash, V::CSPartyName, party);
            expect(cash++, V::CSAmount, money(received));
            cashTotal += received;
            // The remainder is tested and rounded in hundredths, so a tiny binary difference on a
            // fully paid bill makes no credit line. An overpaid bill makes none either.
            if (std::llround((net - received) * 100) > 0)
                onCredit(party, std::llround((net - received) * 100) / 100.0);
        } else if (std::llround(net * 100) != std::llround(received * 100)) {
            // Without cash the whole net goes on credit, under the name in the third column and
            // not the party's. A bill whose net is zero as well gets no line.
            onCredit(sale.at(2).toString(), net);
        }
        const QList<QVariantList> lines = goods.value(sale.at(0).toLongLong());
        // The loop has no step of its own: the inner loop moves i past the run of lines with the
        // same chakka. It always takes at least the line it started on, so the outer loop ends. A
        // bill without goods lines makes no challan.
        for (qsizetype i = 0; i < lines.size();) {
            const QString chakka = lines.at(i).at(1).toString();
            expect(challan, V::ChVNo, bill);
            expect(challan, V::ChVehicleNo, sale.at(4).toString());
            expect(challan, V::ChPartyName, party + QStringLiteral(", ") + sale.at(3).toString());
            expect(challan, V::ChChakkaNo, chakka);
            QHash<QString, double> qty;
            double total = 0;
            for (; i < lines.size() && lines.at(i).at(1).toString() == chakka; ++i) {
                qty[lines.at(i).at(2).toString()] = lines.at(i).at(3).toDouble();
                total += lines.at(i).at(3).toDouble();
            }
            // An item not on this chakka must show an empty cell, not a zero. For bill 1, chakka 2
            // shows 537 bricks, no tiles and total 537, and chakka 11 shows 500, 211 and 711.
            for (qsizetype k = 0; k < items.size(); ++k)
                expect(challan, V::FirstItem + int(k),
                    qty.contains(items.at(k)) ? QString::number(qty.value(items.at(k)), 'g', 15) : QString());
            expect(challan++, g.cols() - 2, QString::number(total, 'g', 15));
        }
    }
    // Each total stands straight under its block's last line, which is where the counters now
    // point.
    expect(cash, V::CSPartyName, QStringLiteral("Total"));
    expect(cash, V::CSAmount, money(cashTotal));
    expect(credit, V::CrLedgerName, QStringLiteral("Total"));
    expect(credit, V::CrAmount, money(creditTotal));
    // The summary is one line of text, each part a space, the chakka, a slash, the quantity and a
    // comma, as in " 2/537, 11/711,". The leading space and the last comma belong to the expected
    // text.
    QString summary;
    double summaryTotal = 0;
    for (const QVariantList& r : rows("Percha_ChakkaSummary", period)) {
        summary += QLatin1Char(' ') + r.at(0).toString() + QLatin1Char('/') + QString::number(r.at(1).toDouble(), 'g', 15)
            + QLatin1Char(',');
        summaryTotal += r.at(1).toDouble();
    }
    // The heading, the list and the total start one row below the end of the challans, so the
    // challan block needs four rows more than it has lines.
    expect(challan + 1, V::ChPartyName, QStringLiteral("Chakka Summary"));
    expect(challan + 2, V::ChPartyName, summary);
    expect(challan + 3, V::ChPartyName, QStringLiteral("Total: ") + QString::number(summaryTotal, 'g', 15));
    // The cash account under the sales: ".", "Cash Receipts", the receipts, their total, the
    // opening, the cash sales, "Total", ".", "Cash Payments", the payments.
    int row = cash + 3;
    for (const QVariantList& r : rows("Percha_CashReceipts", period)) {
        expect(row, V::CSPartyName, r.at(0).toString());
        expect(row++, V::CSAmount, r.at(1).toString(), true);
    }
    // After the loop, row stands on the receipts' total. Six rows on, past the opening, the cash
    // sales, "Total", "." and the heading, is the first payment. With no receipts the same count
    // holds.
    row += 6;
    for (const QVariantList& r : rows("Percha_CashPayments", period)) {
        expect(row, V::CSPartyName, r.at(0).toString());
        expect(row++, V::CSAmount, r.at(1).toString(), true);
    }
    return faults;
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
    // These five statements take both ends of the period. The sixth, the opening cash, takes only
    // the start date, so the bare run steps it separately.
    const QStringList periodStatements = { QStringLiteral("Percha_Sale_Chkka_Itms"),
        QStringLiteral("Percha_Sale_MasterDetails"), QStringLiteral("Percha_ChakkaSummary"),
        QStringLiteral("Percha_CashReceipts"), QStringLiteral("Percha_CashPayments") };

    ui::TestScript noBoxes;
    auto* view = ui::FormRegistry::instance<frmViewPerchaPart1>();
    view->resize(1200, 700);
    view->show();

    int failures = 0;
    // Measures one period on the shared form. The bills argument is the number of bills expected
    // in the period and sets the least height the grid may have.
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
        // The period is set outside the timed load, which is only the click on OK. The form takes
        // dates as dd-MM-yyyy, the statements as ISO text.
        view->setFilter(from.toString(QStringLiteral("dd-MM-yyyy")), to.toString(QStringLiteral("dd-MM-yyyy")));
        // The cash in hand is the Cash ledger's balance at the end of the period.
        db::Connection& cn = objADO->CmnConection();
        // Opening balance plus debits less credits up to and including the last day. The ifnull
        // around the sum keeps a ledger without movements at its opening balance, where a bare sum
        // would make the whole figure null.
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
        // Finds the row anew at each call, because a load may move it. With neither row found it
        // gives an empty text, which reads as zero in the comparison below.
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
                // Shape and cash are checked first, since cell by cell faults mean little on a
                // sheet of the wrong shape. The height is a lower bound (604 rows below the header
                // for the busy day, 6,404 for the month) because another block may be longer. The
                // width is two items and the two columns after them.
                if (g->rows() < g->fixedRows() + challanRows || g->cols() != frmViewPerchaPart1::FirstItem + 4
                    || std::llround(shown.toDouble() * 100) != std::llround(cash * 100))
                    return QStringList { QStringLiteral("unexpected sheet: grid %1 rows x %2 columns, cash in hand "
                                                        "%3 (cash book %4)")
                                             .arg(g->rows())
                                             .arg(g->cols())
                                             .arg(shown)
                                             .arg(cash, 0, 'f', 2) };
                return sheetFaults(*g, cn, { from.toString(Qt::ISODate), to.toString(Qt::ISODate) });
            });
        std::printf("day-sheet %s: %d bills, %d statement rows, grid %d rows x %d columns, cash in hand %s\n",
            qPrintable(what), bills, bareRows, g->rows(), g->cols(), qPrintable(cashInHand()));
    };
    // Both periods use the same form, so the month's load replaces the busy day's sheet. A failure
    // in the first doesn't stop the second; the failures are added up.
    measure(QStringLiteral("busy day"), QDate(2024, 4, kBusyDay), QDate(2024, 4, kBusyDay), kBusyBills);
    measure(QStringLiteral("month"), QDate(2024, 4, 1), QDate(2024, 4, 30), (kDays - 1) * kBills + kBusyBills);
    ui::FormRegistry::unload(view);
    return failures ? 1 : 0;
}
