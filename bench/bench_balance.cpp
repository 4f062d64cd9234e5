// Accounts on a season (BenchCompany's season: 2,000 ledgers, 100,000 general vouchers, 150
// pathers x 200 days of moulding, waste, absences, salary), each against bare SQL over the base
// tables and each checking its result against it:
//   balance-buffer  CreateBuffers "All" at company opening (the balance buffer and both voucher
//                   buffers) vs one grouped query and the voucher and entry tables stepped bare
//                   (ratio under 1.5); the balance buffer alone against the grouped query beside it
//   trial-balance   the work table of one month vs the same sums into a temp table (ratio under
//                   1.5, under 500 ms)
//   buffer-refresh  the refresh after one moulding voucher of 150 pathers is saved vs the
//                   balances of its ledgers (ratio under 2, under 50 ms)
//   dashboard-activate  the dashboard's activation after one save (the balance buffer rebuilt)
//                   vs the bare grouped balances (ratio under 1.5, under 500 ms)

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "app/CompanyOpening.h"
#include "accounts/frmAc_Voucher.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "app/frmBackPicture.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/BalanceRefresh.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"

#include <QHash>
#include <QLabel>
#include <algorithm>
#include <cstdio>

namespace {

// Every movement of the season's tables, straight from the tables: the side, the ledger and the
// amount. The labour and salary heads have no ledger set up in the season.
QString bareMovements(const QString& where)
{
    const auto on = [&where](const QString& column) { return where.isEmpty() ? QString() : where.arg(column); };
    return QStringLiteral(
        "SELECT strDrSideLgrID AS lgr, numDrAmount AS dr, 0 AS cr, V.datVoucherDate AS d FROM Ac_Entries_Ac E "
        "JOIN Ac_VoucherMaster V ON V.numVoucherID = E.numVoucherID WHERE strDrSideLgrID IS NOT NULL %1 "
        "UNION ALL SELECT strCrSideLgrID, 0, ifnull(numCrAmount, 0), V.datVoucherDate FROM Ac_Entries_Ac E "
        "JOIN Ac_VoucherMaster V ON V.numVoucherID = E.numVoucherID WHERE strCrSideLgrID IS NOT NULL %2 "
        "UNION ALL SELECT strPatherName, 0, numTotalPAmount, P.datDate FROM PathaiDetails D "
        "JOIN Pathai_Master P ON P.numID = D.numID WHERE 1 %3 "
        "UNION ALL SELECT 'Labour A/c', numTotalPAmount, 0, P.datDate FROM PathaiDetails D "
        "JOIN Pathai_Master P ON P.numID = D.numID WHERE 1 %4 "
        "UNION ALL SELECT strPatherName, 0, numTotal_P_Amount, datDate FROM Kharaba WHERE 1 %5 "
        "UNION ALL SELECT 'Labour A/c', numTotal_P_Amount, 0, datDate FROM Kharaba WHERE 1 %6 "
        "UNION ALL SELECT strLedgerName, numPerDaySalary, 0, datDate FROM MarkAbsent WHERE 1 %7 "
        "UNION ALL SELECT 'Salary A/c', 0, numPerDaySalary, datDate FROM MarkAbsent WHERE 1 %8 "
        "UNION ALL SELECT strLedgerName, 0, numAmount, datLastDate FROM PostSalary WHERE 1 %9 "
        "UNION ALL SELECT 'Salary A/c', numAmount, 0, datLastDate FROM PostSalary WHERE 1 %10")
        .arg(on(QStringLiteral("strDrSideLgrID")), on(QStringLiteral("strCrSideLgrID")),
            on(QStringLiteral("strPatherName")), on(QStringLiteral("'Labour A/c'")),
            on(QStringLiteral("strPatherName")), on(QStringLiteral("'Labour A/c'")),
            on(QStringLiteral("strLedgerName")), on(QStringLiteral("'Salary A/c'")),
            on(QStringLiteral("strLedgerName")))
        .arg(on(QStringLiteral("'Salary A/c'")));
}

// Signed balances of ledgers by bare SQL, each line counted at paise as the books count it: all
// of them, or those of the temporary table RefLedgers when `chosen` is set.
QHash<QString, double> bareBalances(db::Connection& cn, bool chosen = false)
{
    const QString where = chosen ? QStringLiteral("AND %1 IN (SELECT strLedgerName FROM temp.RefLedgers)") : QString();
    const QString master
        = chosen ? QStringLiteral(" WHERE M.strLedgerName IN (SELECT strLedgerName FROM temp.RefLedgers)") : QString();
    const QString sql = QStringLiteral(
        "SELECT M.strLedgerName, round(CASE WHEN M.strDrCr = 'Cr' THEN -ifnull(M.numOpeningBalance, 0) "
        "ELSE ifnull(M.numOpeningBalance, 0) END + ifnull(T.dr, 0) - ifnull(T.cr, 0), 2) "
        "FROM Ac_LedgerMaster M LEFT JOIN (SELECT lgr, sum(PAISE(dr)) AS dr, sum(PAISE(cr)) AS cr FROM (%1) "
        "GROUP BY lgr) T ON T.lgr = M.strLedgerName%2")
                            .arg(bareMovements(where), master);
    QHash<QString, double> out;
    for (const auto& row : cn.rows(sql))
        out.insert(row.at(0).toString(), row.at(1).toDouble());
    return out;
}

// The buffer's NewCbal against bare balances; the number of ledgers that differ.
int wrongInBuffer(const QHash<QString, double>& expected)
{
    int wrong = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), it.key())
            || qAbs(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString()) - it.value()) > 0.005) {
            if (wrong++ < 3)
                std::fprintf(stderr, "  %s: expected %.2f\n", qPrintable(it.key()), it.value());
        }
    }
    return wrong;
}

template <typename F> double best(int runs, F&& f)
{
    double t = 1e300;
    for (int i = 0; i < runs; ++i)
        t = std::min(t, bench::timeMs(f));
    return t;
}

// The faults of the buffer against bare balances.
QStringList bufferFaults(const QHash<QString, double>& expected)
{
    const int wrong = wrongInBuffer(expected);
    return wrong > 0 ? QStringList { QStringLiteral("%1 ledgers differ in the buffer").arg(wrong) } : QStringList();
}

void openSeason() { bench::openGeneratedCompany(QStringLiteral("season"), bench::season::fill); }
}

TEJORA_BENCH(balance_buffer, "balance-buffer",
    "CreateBuffers \"All\" on a season (2,000 ledgers, 100,000 vouchers, 30,000 moulding lines) vs one grouped query "
    "and the voucher tables stepped")
{
    openSeason();
    auto& cn = objADO->CmnConection();
    const QString file = objADO->DBPath + QStringLiteral("Data.mdb");
    QHash<QString, double> ref;
    int refVouchers = -1, refEntries = -1;
    // "All" reads the voucher master and its entries whole into the voucher buffers as well: the
    // reference steps the same two statements.
    const auto reference = [&] {
        ref = bareBalances(cn);
        refVouchers
            = bench::stepBareQuery(file, QStringLiteral("select * from Ac_VoucherMaster order by numVoucherId"), {});
        refEntries = bench::stepBareQuery(file, QStringLiteral("SELECT * FROM Ac_Entries_Ac"), {});
    };
    reference(); // warm the page cache for both sides
    int vm = -1, entries = -1, buffered = -1;
    const int rc = bench::compare(
        QStringLiteral("balance-buffer"),
        [&](bench::Run& run) { run.time([&] { CreateBuffers(QStringLiteral("All")); }); },
        [&](bench::Run& run) { run.time(reference); },
        [&](int) {
            QStringList faults = bufferFaults(ref);
            vm = rstBFR_VM ? rstBFR_VM->recordCount() : -1;
            entries = rstBFR_Entries ? rstBFR_Entries->recordCount() : -1;
            buffered = rstBFR_TB->recordCount();
            if (buffered != ref.size() || vm != bench::season::kVouchers || vm != refVouchers || entries != refEntries)
                faults << QStringLiteral(
                    "%1 buffer rows for %2 ledgers, voucher buffers %3 and %4 rows (%5 and %6 bare)")
                              .arg(buffered)
                              .arg(ref.size())
                              .arg(vm)
                              .arg(entries)
                              .arg(refVouchers)
                              .arg(refEntries);
            return faults;
        });
    // The balance buffer alone against the grouped query alone, the middle of five each.
    const double balancesMs = bench::medianMs(5, [&](int) { CreateBuffers(QStringLiteral("TB")); });
    const double groupedMs = bench::medianMs(5, [&](int) { ref = bareBalances(cn); });

    CompanyOpening opening;
    const double firstOpening = bench::timeMs([&] { opening.OpenNeccessaryAccounts(); });
    const double nextOpening = bench::timeMs([&] { opening.OpenNeccessaryAccounts(); });
    std::printf("balance-buffer: %lld ledgers, %d buffer rows; voucher buffers %d and %d rows; the balance buffer "
                "alone %.1f ms, the grouped query alone %.1f ms, ratio %.3f\n",
        qlonglong(ref.size()), buffered, vm, entries, balancesMs, groupedMs,
        groupedMs > 0 ? balancesMs / groupedMs : 0.0);
    std::printf("company-opening: first %.1f ms, next %.1f ms (target under 1000 ms)\n", firstOpening, nextOpening);
    return rc;
}

TEJORA_BENCH(trial_balance, "trial-balance", "FillTrialBalanceWorkTable for a month of a season vs bare SQL")
{
    openSeason();
    auto& cn = objADO->CmnConection();
    const QDate from(2024, 8, 1), to(2024, 8, 31);

    // The same four sums per ledger from the tables (each line at paise), into a table of its own.
    const QString bare = QStringLiteral(
        "INSERT INTO temp.RefTB SELECT lgr, sum(CASE WHEN d < ?1 THEN PAISE(dr) ELSE 0 END), "
        "sum(CASE WHEN d < ?1 THEN PAISE(cr) ELSE 0 END), sum(CASE WHEN d >= ?1 THEN PAISE(dr) ELSE 0 END), "
        "sum(CASE WHEN d >= ?1 THEN PAISE(cr) ELSE 0 END) FROM (%1) WHERE d <= ?2 GROUP BY lgr")
                             .arg(bareMovements(QString()));
    auto reference = [&] {
        cn.createTempTable(QStringLiteral("RefTB"),
            QStringLiteral("strLedgerName TEXT COLLATE NOCASE PRIMARY KEY, b4dr REAL, b4cr REAL, dr REAL, cr REAL"));
        cn.execute(bare, { from, to });
    };
    reference();
    int rows = 0, refRows = 0;
    const int rc = bench::compare(
        QStringLiteral("trial-balance"),
        [&](bench::Run& run) { run.time([&] { FillTrialBalanceWorkTable(from, to, nullptr); }); },
        [&](bench::Run& run) { run.time(reference); },
        [&](int) {
            rows = cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_Temp_TB")).toInt();
            refRows = cn.scalar(QStringLiteral("SELECT count(*) FROM RefTB")).toInt();
            const int differ
                = cn.scalar(
                        QStringLiteral(
                            "SELECT count(*) FROM RefTB R LEFT JOIN Ac_Temp_TB T ON T.strLedgerName = R.strLedgerName "
                            "WHERE T.strLedgerName IS NULL OR abs(R.b4dr - T.numTotalDrAmtAdB4) > 0.005 "
                            "OR abs(R.b4cr - T.numTotalCrAmtAdB4) > 0.005 OR abs(R.dr - T.numTotalDrAmt) > 0.005 "
                            "OR abs(R.cr - T.numTotalCrAmt) > 0.005"))
                      .toInt();
            if (differ > 0 || rows != refRows || rows < bench::season::kPathers)
                return QStringList { QStringLiteral("%1 ledgers in the work table (%2 by bare SQL), %3 differ")
                                         .arg(rows)
                                         .arg(refRows)
                                         .arg(differ) };
            return QStringList();
        });
    std::printf("trial-balance: %d ledgers in the work table (%d by bare SQL); target under 500 ms\n", rows, refRows);
    return rc;
}

TEJORA_BENCH(buffer_refresh, "buffer-refresh",
    "one moulding voucher of 150 pathers saved again with its balance refresh, on a season, vs bare SQL "
    "balances of its ledgers")
{
    openSeason();
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("TB"));
    auto& cn = objADO->CmnConection();
    // The day's voucher is saved again with every pather's amount raised by 10, as the template
    // saves it: its ledgers asked before and after the writes, refreshed once it commits.
    const QString key = QString::number(bench::season::kDays / 2);
    const QString source = QStringLiteral("PathaiDetails");
    QStringList ledgers;
    auto save = [&] {
        cn.beginTrans();
        ledgers = BalanceRefresh::ledgersOf(source, key);
        cn.execute(QStringLiteral("UPDATE PathaiDetails SET numTotalPAmount = numTotalPAmount + 10 WHERE numID = ?"),
            { key.toInt() });
        ledgers += BalanceRefresh::ledgersOf(source, key);
        BalanceRefresh::refreshAfterCommit(ledgers);
        cn.commitTrans();
    };
    save();
    const QStringList names = ledgers.mid(0, ledgers.size() / 2);
    // The same ledgers read whole, as every refresh did before saves noted their documents.
    const double wholeMs = best(3, [&] { RefreshBalanceBuffer(names); });
    QHash<QString, double> ref;
    cn.createTempTable(QStringLiteral("RefLedgers"), QStringLiteral("strLedgerName TEXT COLLATE NOCASE PRIMARY KEY"));
    for (const QString& n : names)
        cn.execute(QStringLiteral("INSERT INTO temp.RefLedgers VALUES (?)"), { n });
    // Each run's save checked after it: the buffer (every ledger) is the one the saves left.
    const int rc = bench::compare(
        QStringLiteral("buffer-refresh"), [&](bench::Run& run) { run.time(save); },
        [&](bench::Run& run) { run.time([&] { ref = bareBalances(cn, true); }); },
        [&](int) {
            QStringList faults = bufferFaults(bareBalances(cn));
            if (names.size() != bench::season::kPathers + 1 || ref.size() != names.size())
                faults << QStringLiteral("%1 ledgers refreshed, %2 read bare").arg(names.size()).arg(ref.size());
            return faults;
        });
    std::printf("buffer-refresh: %lld ledgers refreshed; the same ledgers read whole %.1f ms; target under 50 ms\n",
        qlonglong(names.size()), wholeMs);
    return rc;
}

TEJORA_BENCH(dashboard_activate, "dashboard-activate",
    "the dashboard's activation after one general voucher saved through its window on a season vs the bare grouped "
    "balance SQL")
{
    openSeason();
    datFinYearStart = QDate(2024, 4, 1);
    datFinYearEnd = QDate(2025, 3, 31);
    datWorkingDate = QDate(2024, 12, 16);
    bench::logInBenchUser(bench::entryRights());
    ui::TestScript script;
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("All"));
    auto& cn = objADO->CmnConection();
    frmBackPicture dashboard;
    dashboard.Form_Activate();
    frmAc_Voucher form;
    bench::showForm(form, 1000, 640);
    // One committed save moves the change counter: a journal of nine parties' debits against
    // Cash, as a clerk saves it before coming back to the dashboard.
    constexpr int kLines = 10;
    auto save = [&](int run) {
        form.strVoucherTypeID->setText(QStringLiteral("Journal"));
        form.numVoucherNo->setText(QString::number(600000 + run));
        FlexGrid* g = form.fGrid;
        g->setRows(g->fixedRows() + kLines);
        double total = 0;
        for (int i = 0; i < kLines - 1; ++i) {
            const double amount = 100 + i * 10.5 + run;
            g->setTextMatrix(i + 1, 0, QStringLiteral("Dr"));
            g->setTextMatrix(i + 1, 1, bench::season::party(run * 20 + i));
            g->setTextMatrix(i + 1, 3, vb::cstr(amount));
            total += amount;
        }
        g->setTextMatrix(kLines, 0, QStringLiteral("Cr"));
        g->setTextMatrix(kLines, 1, QStringLiteral("Cash"));
        g->setTextMatrix(kLines, 4, vb::cstr(total));
        form.cmdSave_Click();
        form.cmdClear_Click();
    };
    QHash<QString, double> ref;
    bareBalances(cn); // warm the page cache for both sides
    const qint64 vouchersBefore = cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toLongLong();
    const int rc = bench::compare(
        QStringLiteral("dashboard-activate"),
        [&](bench::Run& run) {
            save(run.index);
            run.time([&] { dashboard.Form_Activate(); });
        },
        [&](bench::Run& run) { run.time([&] { ref = bareBalances(cn); }); },
        [&](int index) {
            // Read again: the reference ran before this run's save.
            ref = bareBalances(cn);
            QStringList faults = bufferFaults(ref);
            const QString cash = dashboard.lblCashInHand->text();
            if (!vb::sameAmount(BalanceValue(cash), ref.value(QStringLiteral("Cash"))))
                faults << QStringLiteral("cash shown %1, %2 by bare SQL").arg(cash).arg(ref.value(QStringLiteral("Cash")));
            const qint64 vouchers = cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toLongLong();
            if (vouchers != vouchersBefore + index + 1)
                faults << QStringLiteral("%1 vouchers stored after %2 saves").arg(vouchers - vouchersBefore).arg(index + 1);
            for (const auto& shown : script.shown())
                faults << shown.text;
            return faults;
        },
        bench::Repeat { 5, 1.0, 60 });
    // Without a save in between the activation is one comparison.
    const double idle = bench::timeMs([&] { dashboard.Form_Activate(); });
    // A write outside any save (the ledger's opening balance set bare) is not known to the
    // buffer: the activation builds it again, as it does after another machine's save.
    cn.beginTrans();
    cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 5000 WHERE strLedgerName = 'Cash'"));
    cn.commitTrans();
    const double rebuilt = bench::timeMs([&] { dashboard.Form_Activate(); });
    ref = bareBalances(cn);
    if (!bufferFaults(ref).isEmpty() || !vb::sameAmount(BalanceValue(dashboard.lblCashInHand->text()), ref.value(QStringLiteral("Cash")))) {
        std::printf("dashboard-activate: FAILED, the buffer was not built again after a bare write\n");
        return 1;
    }
    std::printf("dashboard-activate: cash %s; without a save %.3f ms; after a bare write (built again) %.1f ms; "
                "target under a quarter of the reference\n",
        qPrintable(dashboard.lblCashInHand->text()), idle, rebuilt);
    return rc;
}
