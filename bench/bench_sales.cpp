// sale-save: a 20-line bill (chakka split, loading labour, balance buffer refresh) saved through
// the sale voucher in a company of 20,000 bills, against bare inserts of the same rows in one
// transaction. Target: under 50 ms, at most 3 times the bare inserts.
// sale-open: the sale voucher opened (its bills and look-up lists) on 20,000 bills and 2,000
// ledgers, against its master SELECT stepped to the end. Target: under 0.5 s, ratio at most 3.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "core/BalanceRefresh.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "sales/frmSaleVoucher.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

// Measures the sale voucher twice on a generated company: saving a 20-line bill, and opening the
// form. makeCompany builds the data and sets the user and dates that the form runs under, and
// fillBill enters a bill as the save needs it. The save is compared with bare inserts of like rows
// into a copy of the company, the opening with a walk through the bills. Each bench ends by
// dropping the shared user record and connection, after its forms are gone.
constexpr int kBills = 20000;
constexpr int kLedgers = 2000;
constexpr int kItems = 40;
constexpr int kLines = 20;

// Four digits, 0000 to 1999. The bills, the form's boxes and the checks all find a ledger by this
// text, so the padding must stay the same for all of them.
QString party(int p) { return QStringLiteral("Party %1").arg(p, 4, 10, QLatin1Char('0')); }
QString item(int i) { return QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')); }

void makeCompany(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    // One transaction holds over 80,000 inserts, which would be very slow if committed singly.
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES "
                              "('2024-04-01', '2025-03-31', 1)"));
    for (const char* l : { "Cash", "Sale A/c", "Freight A/c", "VAT on Sale A/c", "CST on Sale A/c", "Discount",
             "Deisel A/c", "Other Vehicle Expenses" })
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, "
                                  "'Sale Accounts')"),
            { QString::fromLatin1(l) });
    // The nick name is not padded: party 5 is "Party 0005" with nick name "P5", and fillBill types
    // the short form. Each party opens with 100 on the debit side.
    for (int p = 0; p < kLedgers; ++p)
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr) VALUES (?, ?, 'Sundry Debtors', 100, 'Dr')"),
            { party(p), QStringLiteral("P%1").arg(p) });
    cn.execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
    for (int i = 0; i < kItems; ++i)
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                                  "numSaleRatePerUnits, strUoM) VALUES (?, 'Brik', 5000, 1000, 'Nos')"),
            { item(i) });
    cn.execute(QStringLiteral("INSERT INTO Cities (strCity) VALUES ('Ludhiana')"));
    // The numbers run from 1 to 20,000 without a gap, so the form's next number is 20,001. Both
    // benches rely on that. The remainder gives each ledger ten bills.
    for (int b = 1; b <= kBills; ++b) {
        const QDate d = QDate(2024, 4, 1).addDays(b % 360);
        cn.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                                  "strPartyName, strCity, numGrossAmount, numFreightAmount, numNetAmount, "
                                  "numCashReceived, strTaxType) VALUES (?, ?, ?, ?, ?, 'Ludhiana', 5000, 200, 5200, ?, "
                                  "'NA')"),
            { b, QString::number(b), d, party(b % kLedgers), party(b % kLedgers),
                b % 3 ? QVariant() : QVariant(1000) });
        // Three neighbouring items, so no item comes twice on a bill: bill 1 has items 02, 03 and
        // 04, and bill 39 goes round to 00, 01 and 02.
        for (int l = 1; l <= 3; ++l)
            cn.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                      "numTotalQuantity, strUnit, numRate, numRatePerItems, numAmount, "
                                      "strItemType_DontUse) VALUES (?, ?, ?, 1000, 'Nos', 5000, 1000, 5000, 'Brik')"),
                { b, l, item((b + l) % kItems) });
    }
    cn.commitTrans();
    bench::logInBenchUser(bench::entryRights());
    // The year and the working date are set by hand here. The working date lies inside the year
    // and is the date the bare inserts write.
    datFinYearStart = QDate(2024, 4, 1);
    datFinYearEnd = QDate(2025, 3, 31);
    datWorkingDate = QDate(2025, 3, 1);
}

// The party chosen by its nick name and the city typed into their boxes as a clerk does; the 20
// lines, their chakka split and a loader put into the form's grids.
void fillBill(frmSaleVoucher& form, int p)
{
    // The nick name goes in first and the party's full name after it, in the box for the printed
    // name. The ledger stored with the bill is later compared with the full name, so the short
    // form has to be resolved by the form.
    bench::typeInto(form.strLedgerName, QStringLiteral("P%1").arg(p));
    bench::typeInto(form.strPartyName, party(p));
    bench::typeInto(form.strCity, QStringLiteral("Ludhiana"));
    FlexGrid* g = form.fGrid_DSFOE;
    // The rows are made before the cells are set, and the count allows for the heading rows above
    // them.
    g->setRows(g->fixedRows() + kLines);
    FlexGrid* c = form.fgChakkaDet;
    c->setRows(c->fixedRows() + kLines);
    for (int l = 0; l < kLines; ++l) {
        const int r = g->fixedRows() + l;
        // One cell for each column, in the grid's order. 1000 pieces at 5000 per 1000 come to 5000
        // a line, so 20 lines make the 100,000 that the save is checked against.
        const QStringList cells { QString::number(l + 1), item(l), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("1000"), QStringLiteral("Nos"), QStringLiteral("5000"), QStringLiteral("1000"),
            QStringLiteral("0"), QStringLiteral("5000.00"), QStringLiteral("5000"), QStringLiteral("Brik"),
            QStringLiteral("0.00") };
        for (int k = 0; k < cells.size(); ++k)
            g->setTextMatrix(r, k, cells[k]);
        // One chakka row for each line, with the same item and the full 1000 pieces, so the split
        // adds up to the line.
        const int cr = c->fixedRows() + l;
        c->setTextMatrix(cr, 0, item(l));
        c->setTextMatrix(cr, 1, QStringLiteral("C-%1").arg(l));
        c->setTextMatrix(cr, 2, QStringLiteral("1000"));
        c->setTextMatrix(cr, 3, QStringLiteral("0"));
    }
    // One loader at a rate of 150. The bare inserts write 3000 for the same labour, which is 150
    // for each 1000 of the 20,000 pieces.
    form.fgLoading_DSFOE->setTextMatrix(1, 0, QStringLiteral("1"));
    form.fgLoading_DSFOE->setTextMatrix(1, 1, QStringLiteral("Loader"));
    form.fgLoading_DSFOE->setTextMatrix(1, 2, QStringLiteral("150"));
    form.numCashReceived->setText(QStringLiteral("1000"));
    // Called last, when the lines, the loader and the cash are all in place.
    form.GI_Change();
}

}

TEJORA_BENCH(sale_save, "sale-save", "save a 20-line sale bill with chakka rows, labour and buffer refresh")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/sale-save"));
    // The refresh and the buffer are set up before the form exists; the runs below look up
    // balances in rstBFR_TB, which has to be filled by then.
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("TB"));
    db::Connection& cn = objADO->CmnConection();
    // Opened after the company is complete, so both sides write into tables of the same size. The
    // bare rows go to the copy and do not disturb the form's numbers or balances. The pointer has
    // to outlive the reference taken from it.
    const auto copy = bench::openCopyOfCompany();
    db::Connection& bareCn = *copy;
    const auto reference = [&](bench::Run& run) {
        const int i = run.index;
        // Far above the 20,000 existing bills and different for each run, so the keys do not
        // clash.
        const int no = 900000 + i;
        run.time([&] {
            // The transaction is opened and committed inside the timing, so the cost of the commit
            // counts. It holds 42 inserts: the bill, 20 lines, 20 chakka rows and one labour row.
            bareCn.beginTrans();
            bareCn.execute(
                QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                               "strPartyName, strCity, numTotalQuantity, numGrossAmount, numNetAmount, "
                               "numCashReceived, numLoadingRate, numLoadingLabourAmt, strTaxType) VALUES (?, ?, "
                               "'2025-03-01', ?, ?, 'Ludhiana', 20000, 100000, 100000, 1000, 150, 3000, 'VAT')"),
                { no, QString::number(no), party(i), party(i) });
            for (int l = 0; l < kLines; ++l) {
                bareCn.execute(
                    QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                   "numQuantity, numBreakage, numTotalQuantity, strUnit, numRate, "
                                   "numRatePerItems, numFreight, numNetRate, numAmount, strItemType_DontUse) "
                                   "VALUES (?, ?, ?, 0, 0, 1000, 'Nos', 5000, 1000, 0, 5000, 5000, 'Brik')"),
                    { no, l + 1, item(l) });
                bareCn.execute(QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, "
                                              "strChakkaNo, numQuantity, numRoraWaste) VALUES (?, ?, ?, 1000, 0)"),
                    { no, item(l), QStringLiteral("C-%1").arg(l) });
            }
            bareCn.execute(
                QStringLiteral("INSERT INTO InvoiceLoadingDetail (numSaleVoucherNo, numSrNo, strLabourName, "
                               "strLoading, numLoadingRate, numTotalLabour, numLabourAmt) VALUES (?, 1, 'Loader', "
                               "'Loading', 150, 1, 3000)"),
                { no });
            bareCn.commitTrans();
        });
    };
    // Where a save's time goes besides its writes: the bill's ledgers and their balances.
    const double probe
        = bench::timeMs([&] { BalanceRefresh::ledgersOf(QStringLiteral("InvoiceMaster"), QStringLiteral("77")); });
    // The three ledgers stand for those a part-cash sale touches: the party, the sale account and
    // cash. Both figures are printed for information and do not enter the comparison.
    const double refresh = bench::timeMs([&] {
        RefreshBalanceBuffer({ party(1), QStringLiteral("Sale A/c"), QStringLiteral("Cash") });
    });
    std::fprintf(stdout, "sale-save: of which the bill's ledgers %.1f ms, three balances %.1f ms\n", probe, refresh);

    int rc = 0;
    {
        // The form lives in its own block so that it is destroyed before the connection is reset
        // below.
        frmSaleVoucher form;
        bench::showForm(form, 1000, 900);
        const auto ours = [&](bench::Run& run) {
            const int i = run.index;
            // The number is foreseen, not read from the form: run 0 should store 20,001, run 1
            // 20,002. This holds while each run saves exactly one bill, so a run that saves
            // nothing makes the later ones fail as well.
            const int no = kBills + 1 + i;
            // The party's balance is read before the bill is entered, since the save is expected
            // to change it. Each run bills the party of its own index.
            const QString buffered = [&] {
                rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), party(i));
                return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
            }();
            fillBill(form, i);
            // Filling the form is left out of the timing; the click alone is measured.
            run.time([&] { form.cmdSave_Click(); });
            QStringList faults;
            if (!script.shown().isEmpty())
                faults << QStringLiteral("message: ") + script.shown().first().text;
            // Four subqueries give the stored bill back as one row. If no bill has that number the
            // amount comes as NULL, reads as 0 and fails the comparison below.
            const auto stored = cn.rows(QStringLiteral("SELECT (SELECT numNetAmount FROM InvoiceMaster WHERE "
                                                       "numSaleVoucherNo = ?), (SELECT count(*) FROM InvoiceDetails "
                                                       "WHERE numSaleVoucherNo = ?), (SELECT count(*) FROM "
                                                       "Invoice_Chakka_Details WHERE numSaleVoucherNo = ?), (SELECT "
                                                       "strLedgerName FROM InvoiceMaster WHERE numSaleVoucherNo = ?)"),
                { no, no, no, no });
            if (stored.value(0).value(0).toDouble() != 100000.0 || stored.value(0).value(1).toInt() != kLines
                || stored.value(0).value(2).toInt() != kLines || stored.value(0).value(3).toString() != party(i))
                faults << QStringLiteral("bill %1 stored differently").arg(no);
            // Looked up again, because the recordset is shared and the save may have moved its
            // cursor.
            rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), party(i));
            // The balance has to rise by the bill less the cash: 100,000 - 1,000 = 99,000. A party
            // at 5,100 Dr must therefore stand at 104,100.
            if (BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString())
                != BalanceValue(buffered) + 100000.0 - 1000.0)
                faults << QStringLiteral("buffer of %1 not moved: %2 -> %3")
                              .arg(party(i), buffered, rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
            run.fail(faults);
            // Cleared so that a message from one run is not counted against the next.
            script.clearRecords();
        };
        rc = bench::compare(QStringLiteral("sale-save"), ours, reference);
    }
    rstCurrentUser.reset();
    objADO.reset();
    // The medians are held by the bench library and not by the form or the connection, so they can
    // be read after both are gone.
    const auto [ours, bare] = bench::lastMedians();
    // With 40 ms against 10 ms the time is met but the ratio of 4 is not, so MISSED is printed;
    // the returned result stays that of the comparison.
    const bool onTarget = rc == 0 && ours < 50.0 && ours <= 3 * bare;
    std::fprintf(stdout, "sale-save: target < 50 ms and ratio <= 3: %s\n", onTarget ? "met" : "MISSED");
    return rc;
}

TEJORA_BENCH(sale_open, "sale-open", "open the sale voucher on 20,000 bills and 2,000 ledgers")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/sale-open"));
    db::Connection& cn = objADO->CmnConection();
    const auto reference = [&](bench::Run& run) {
        int n = 0;
        run.time([&] {
            db::Recordset rs;
            rs.open(QStringLiteral("Select * from InvoiceMaster order by numSaleVoucherNo"), &cn, 0, 1, 1);
            // Reads the first column of each row, so each bill is visited. All the numbers are
            // positive, so the count must come to 20,000.
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                n += rs.value(0).toInt() > 0;
        });
        if (n != kBills)
            run.fail(QStringLiteral("reference stepped %1 bills").arg(n));
    };
    const auto ours = [&](bench::Run& run) {
        // Declared outside the timing so that the open form can be inspected afterwards.
        frmSaleVoucher* form = nullptr;
        run.time([&] {
            form = new frmSaleVoucher;
            bench::showForm(*form, 1000, 900);
        });
        // The form shows its number with grouping commas, "20,001", which are removed before
        // comparing. Nothing is saved here, so each run expects the same number. The ledger list
        // may hold more than the 2,000 parties, hence the lower bound.
        if (form->numSaleVoucherNo->text().remove(QLatin1Char(',')) != QString::number(kBills + 1)
            || form->strLedgerName->rows() < kLedgers || !script.shown().isEmpty())
            run.fail(QStringLiteral("opened with number %1 and %2 ledgers")
                         .arg(form->numSaleVoucherNo->text())
                         .arg(form->strLedgerName->rows()));
        // Deleted after the timing and before the next run opens its own form, so closing is not
        // measured and forms do not pile up.
        delete form;
    };
    const int rc = bench::compare(QStringLiteral("sale-open"), ours, reference);
    // The forms are all deleted by now, so nothing still open depends on the user record or the
    // connection.
    rstCurrentUser.reset();
    objADO.reset();
    const auto [oursMs, bare] = bench::lastMedians();
    const bool onTarget = rc == 0 && oursMs < 500.0 && oursMs <= 3 * bare;
    std::fprintf(stdout, "sale-open: target < 500 ms and ratio <= 3: %s\n", onTarget ? "met" : "MISSED");
    return rc;
}
