// bulk-payments-save: a day of 200 payments saved through the bulk payments form, the balance
// buffer refreshed, in a company of 1,000 parties and a season of 20,000 payments, against bare
// inserts of the same rows in one transaction. Target: under 150 ms, at most 3 times the bare
// inserts.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "accounts/frmBulkPayments.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"

#include "controls/nedo/Nedo.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Makes a temporary company, then compares saving a filled bulk payments grid with inserting rows
// for the same parties and amounts straight into a copy of that company. The form's side is filled
// before the clock starts, only its save click is timed, and each run is then checked twice: the
// stored rows of its day, and two balances in the shared buffer rstBFR_TB against a fresh build.
// The company must be made before the buffer is created, and the buffer must exist before the
// first check. The balance refresh is timed alone at the end.
constexpr int kParties = 1000;
constexpr int kSeason = 20000;
// Row r pays party(r * 3), so the highest index used is 199 * 3 = 597. Keep kRows * 3 within
// kParties, or payments would name ledgers that were never made.
constexpr int kRows = 200;

QString party(int p) { return QStringLiteral("Party %1").arg(p, 4, 10, QLatin1Char('0')); }

// The inserts share one transaction, so the database commits once rather than some 21,000 times.
// The global year dates set afterwards match the single financial year row, and the days used by
// both sides, in January and February 2025, fall inside that year.
void makeCompany(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("DELETE FROM Ac_FinancialYear"));
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES "
                              "('2024-04-01', '2025-03-31', 1)"));
    cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                              "strDrCr, datDate) VALUES ('Cash', 'Cash in Hand', 900000, 'Dr', '2024-04-01'), "
                              "('Discount', 'Indirect Expenses', 0, 'Dr', '2024-04-01')"));
    for (int p = 0; p < kParties; ++p)
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES (?, 'Sundry Creditors', 1000, 'Cr', "
                                  "'2024-04-01')"),
            { party(p) });
    // The remainders spread the season over 1 April to 27 September, 20 payments to each party, so
    // no season payment falls on a day the runs count. Payment 20000 goes to Party 0000 on 21
    // April with the amount 30.
    for (int i = 1; i <= kSeason; ++i)
        cn.execute(QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                  "strCrSideLgrID, numDiscount) VALUES (?, ?, ?, ?, 'Cash', 0)"),
            { i, QDate(2024, 4, 1).addDays(i % 180), party(i % kParties), 10.0 + i % 90 });
    cn.commitTrans();
    datFinYearStart = QDate(2024, 4, 1);
    datFinYearEnd = QDate(2025, 3, 31);
    datWorkingDate = QDate(2024, 12, 1);

    bench::logInBenchUser(bench::entryRights());
}

// Gives whole amounts from 5 to 304, the same on both sides for the same run and row: run 1, row
// 199 gives 5 + 206 = 211.
double amountOf(int run, int r) { return 5.0 + (run * 7 + r) % 300; }

}

TEJORA_BENCH(bulk_payments_save, "bulk-payments-save",
    "a day of 200 payments saved through the bulk payments form with the buffer refreshed, against bare inserts")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/bulk-payments-save"));
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("TB"));
    db::Connection& cn = objADO->CmnConection();
    // Counts only the repeats of the separate refresh timing further down; the comparison has its
    // own limit on runs.
    constexpr int runs = 5;

    // Reference: the same rows inserted by bare statements in one transaction.
    const auto copy = bench::openCopyOfCompany();
    // Bare payments change balances without refreshing the buffer. Made in the form's company they
    // would make the buffer check report stale balances.
    db::Connection& bareCn = *copy;
    const auto reference = [&](bench::Run& bare) {
        const int run = bare.index;
        const QDate day = QDate(2025, 1, 1).addDays(run);
        // Read before the clock starts, so finding the next voucher number costs the bare side
        // nothing.
        const qint64 first
            = bareCn.scalar(QStringLiteral("SELECT max(numPaymentVoucherNo) + 1 FROM Ac_Payments")).toLongLong();
        bare.time([&] {
            bareCn.beginTrans();
            for (int r = 0; r < kRows; ++r)
                bareCn.execute(
                    QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, "
                                   "numAmount, strCrSideLgrID, strNaration, numDiscount, strVehicleNo) VALUES "
                                   "(?, ?, ?, ?, 'Cash', ?, 0, NULL)"),
                    { first + r, day, party(r * 3), amountOf(run, r), QStringLiteral("Wages") });
            bareCn.commitTrans();
        });
    };

    // Declared outside the block because the form must be gone before the globals are reset, while
    // the result is still needed.
    int rc = 0;
    {
        frmBulkPayments form;
        bench::showForm(form, 900, 700);
        const auto ours = [&](bench::Run& own) {
            const int run = own.index;
            // Each run has its own day, which the count below relies on. Indexes 0 to 27 give 1 to
            // 28 February.
            const QDate day = QDate(2025, 2, 1).addDays(run);
            form.datDate->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
            form.datDate_LostFocus();
            FlexGrid* g = form.fGrid;
            g->setRows(g->fixedRows() + kRows);
            double total = 0;
            for (int r = 0; r < kRows; ++r) {
                g->setTextMatrix(g->fixedRows() + r, frmBulkPayments::colParty, party(r * 3));
                g->setTextMatrix(g->fixedRows() + r, frmBulkPayments::colAmount, QString::number(amountOf(run, r)));
                g->setTextMatrix(g->fixedRows() + r, frmBulkPayments::colNaration, QStringLiteral("Wages"));
                total += amountOf(run, r);
            }
            own.time([&] { form.cmdSave_Click(); });
            QStringList faults;
            // A good save is silent here, so any recorded message is a fault.
            if (!script.shown().isEmpty())
                faults << QStringLiteral("message: ") + script.shown().first().text;
            const auto stored = cn.rows(
                QStringLiteral("SELECT count(*), sum(numAmount) FROM Ac_Payments WHERE date(datDate) = date(?)"),
                { day });
            if (stored.value(0).value(0).toInt() != kRows || qAbs(stored.value(0).value(1).toDouble() - total) > 0.005)
                faults << QStringLiteral("day %1 stored differently").arg(day.toString(Qt::ISODate));
            // The buffer holds what a fresh build reads, for the cash and a party paid.
            auto fresh = BuildBalanceBuffer();
            for (const QString& name : { QStringLiteral("Cash"), party(3) }) {
                fresh->moveFirst();
                rstBFR_TB->moveFirst();
                // A ledger absent from either recordset counts as stale, and the values are
                // compared only once both cursors stand on it. The buffer's NewCbal is text and
                // goes through BalanceValue first, while the fresh Cbal is already a number.
                if (!fresh->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name)
                    || !rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name)
                    || qAbs(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString())
                           - fresh->value(QStringLiteral("Cbal")).toDouble())
                        > 0.005)
                    faults << QStringLiteral("buffer of %1 stale").arg(name);
            }
            own.fail(faults);
        };
        // A day of the form's payments every run, in the month that follows the bare ones'.
        rc = bench::compare(QStringLiteral("bulk-payments-save"), ours, reference, {}, { .maxRuns = 28 });
    }
    // What the buffer refresh alone costs: the balances of the day's parties, "Cash" and
    // "Discount" read again.
    QStringList ledgers { QStringLiteral("Cash"), QStringLiteral("Discount") };
    for (int r = 0; r < kRows; ++r)
        ledgers << party(r * 3);
    QList<double> refreshTimes;
    for (int i = 0; i < runs; ++i)
        refreshTimes << bench::timeMs([&] { RefreshBalanceBuffer(ledgers); });
    std::fprintf(stdout, "bulk-payments-save: of which the buffer refresh: %.1f ms\n", bench::median(refreshTimes));
    rstCurrentUser.reset();
    rstBFR_TB.reset();
    objADO.reset();
    const auto [ours, bare] = bench::lastMedians();
    // The stricter limit decides: with bare inserts at 40 ms the form may take 120 ms, at 60 ms it
    // must stay under 150. A missed target is only printed and leaves the return code as it is.
    const bool onTarget = rc == 0 && ours < 150.0 && ours <= 3 * bare;
    std::fprintf(stdout, "bulk-payments-save: target < 150 ms and ratio <= 3: %s\n", onTarget ? "met" : "MISSED");
    return rc;
}
