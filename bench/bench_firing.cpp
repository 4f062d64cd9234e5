// firing-day: a day of 60 firing rows loaded and saved again through the date-wise firing entry,
// on a season of 12,000 firing rows and 400 purchase batches, against the bare select, delete,
// inserts and mark updates of the same day in one transaction. Target: under 150 ms, under 4
// times the bare statements.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "production/frmJalaiVoucherNew.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRows = 60;
constexpr int kDays = 200;
constexpr int kBills = 400;

QDate dayOf(int d) { return QDate(2026, 4, 1).addDays(d); }
// Numbers the season's rows from zero and deals them out to bills 1 to 400 in turn. A day's 60
// rows thus use 60 different bills, and each bill comes back after 400 rows, 30 times in the
// season. Row 0 of day 100 is row 6000, which falls on bill 1.
int billOf(int d, int i) { return (d * kRows + i) % kBills + 1; }
// Every seventh row of the season is Finished, whatever the day.
QString statusOf(int d, int i)
{
    return (d * kRows + i) % 7 == 0 ? QStringLiteral("Finished") : QStringLiteral("Running");
}

// Builds the season in one transaction. Voucher numbers run on without gaps, so day d holds d * 60
// + 1 to d * 60 + 60; the check after a save relies on that.
void makeCompany(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { QDate(2026, 4, 1), QDate(2027, 3, 31) });
    cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Yard', 'Jalai "
                              "Stock'), ('Gher 1', 'Kachi Bharai')"));
    cn.execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther) VALUES ('Coal')"));
    cn.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Double')"));
    for (int b = 1; b <= kBills; ++b) {
        cn.execute(
            QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strUnloadLocation) VALUES (?, 'Yard')"), { b });
        cn.execute(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther) "
                                  "VALUES (?, 1, 'Coal')"),
            { b });
    }
    int vno = 0;
    for (int d = 0; d < kDays; ++d)
        for (int i = 0; i < kRows; ++i)
            cn.execute(QStringLiteral("INSERT INTO Jalai VALUES (?, ?, 2, 'NA', 'Double', 'Gher 1', 'Coal', 'Yard', "
                                      "?, ?)"),
                { ++vno, dayOf(d).toString(Qt::ISODate), statusOf(d, i), billOf(d, i) });
    // Every bill has 30 rows, 400 apart, and every seventh row is Finished, so each bill has at
    // least one such row and all the marks start as Yes.
    cn.execute(QStringLiteral("UPDATE Purchase SET strStockFinished = CASE WHEN EXISTS (SELECT 1 FROM Jalai J WHERE "
                              "J.numStockVoucherNo = Purchase.numPurchVoucherNo AND J.strStockStatus = 'Finished') "
                              "THEN 'Yes' ELSE 'No' END"));
    cn.commitTrans();
    // The same year as the Ac_FinancialYear row above; the two must be kept in step. The 200 days,
    // 1 April to 17 October 2026, lie inside it.
    datFinYearStart = QDate(2026, 4, 1);
    datFinYearEnd = QDate(2027, 3, 31);

    bench::logInBenchUser(bench::entryRights());
}

// The same day's work in bare statements: read, replace, mark.
void bareDay(db::Connection& cn, const QDate& day)
{
    const QString key = day.toString(Qt::ISODate);
    cn.beginTrans();
    // The rows are read in full before the delete, since the inserts are made from them. Each goes
    // back under its old voucher number, so the day ends with the same rows it began with.
    const auto rows = cn.rows(QStringLiteral("SELECT numVoucherNo, numStockVoucherNo, strStockStatus FROM Jalai "
                                             "WHERE datDate = ? ORDER BY numVoucherNo"),
        { key });
    cn.execute(QStringLiteral("DELETE FROM Jalai WHERE datDate = ?"), { key });
    QStringList marks;
    QVariantList bills;
    for (const QVariantList& r : rows) {
        cn.execute(QStringLiteral("INSERT INTO Jalai VALUES (?, ?, 2, 'NA', 'Double', 'Gher 1', 'Coal', 'Yard', ?, ?)"),
            { r.value(0), key, r.value(2), r.value(1) });
        // One placeholder and one bill for each row, in step, for the IN list below. The update
        // has to come after the inserts because it looks up each bill's last row in Jalai.
        marks << QStringLiteral("?");
        bills << r.value(1);
    }
    // A bill's batch follows the row that used it last.
    cn.execute(QStringLiteral("UPDATE Purchase SET strStockFinished = CASE WHEN (SELECT J.strStockStatus FROM Jalai J "
                              "WHERE J.numStockVoucherNo = Purchase.numPurchVoucherNo ORDER BY date(J.datDate) DESC, "
                              "J.numVoucherNo DESC LIMIT 1) = 'Finished' THEN 'Yes' ELSE 'No' END WHERE "
                              "numPurchVoucherNo IN (")
            + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
        bills);
    cn.commitTrans();
}

}

TEJORA_BENCH(firing_day, "firing-day",
    "load and save a day of 60 firing rows through the date-wise firing entry on a season of 12,000 rows")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/firing-day"));
    db::Connection& cn = objADO->CmnConection();
    // With at most 90 runs the bare days stay within 10 to 99 and the form's within 100 to 189,
    // all inside the 200 days made. Raising the limit on runs needs more days and a wider gap
    // between the two.
    const auto reference = [&](bench::Run& run) { run.time([&] { bareDay(cn, dayOf(10 + run.index)); }); };

    int rc = 0;
    {
        // The form lives in a block of its own, so it is gone before the user and the connection
        // are released at the end.
        frmJalaiVoucherNew form;
        bench::showForm(form, 1100, 620);
        const auto ours = [&](bench::Run& run) {
            const int d = 100 + run.index;
            // The day's first row now finishes its bill, unless a later day used the bill after it.
            run.time([&] {
                // Setting the text from code moves no focus, so the handler that follows the date
                // box is called by hand. The status is likewise written straight into the grid, so
                // the day is marked as edited by hand before it is saved.
                form.datDate->setText(dayOf(d).toString(QStringLiteral("dd-MM-yyyy")));
                form.datDate_LostFocus();
                form.fGrid_DSFOE->setTextMatrix(1, frmJalaiVoucherNew::cStatus, QStringLiteral("Finished"));
                form.setDayEdited(true);
                form.cmdSave_Click();
            });
            QStringList faults;
            // The bill's mark: Yes when its last row (the latest date, then the highest number) is Finished.
            const auto stored = cn.rows(QStringLiteral("SELECT COUNT(*), MIN(numVoucherNo), (SELECT strStockFinished "
                                                       "FROM Purchase WHERE numPurchVoucherNo = ?), (SELECT "
                                                       "CASE WHEN strStockStatus = 'Finished' THEN 'Yes' ELSE 'No' END "
                                                       "FROM Jalai WHERE numStockVoucherNo = ? ORDER BY date(datDate) "
                                                       "DESC, numVoucherNo DESC LIMIT 1) FROM Jalai WHERE datDate = ?"),
                { billOf(d, 0), billOf(d, 0), dayOf(d).toString(Qt::ISODate) });
            // The saved day must still have its 60 rows, starting at its old first number, 6001
            // for day 100, so neither lost rows nor renumbering pass. The checks run outside the
            // timed part.
            if (stored.value(0).value(0).toInt() != kRows || stored.value(0).value(1).toInt() != d * kRows + 1
                || stored.value(0).value(2).toString() != stored.value(0).value(3).toString())
                faults << QStringLiteral("stored day %1 differs").arg(d);
            // Any message other than the one for a good save counts as a fault and is reported
            // with its text.
            for (const auto& shown : script.shown())
                if (shown.text != QStringLiteral("Saved Successfully."))
                    faults << QStringLiteral("message: ") + shown.text;
            run.fail(faults);
        };
        // The bare days run from the 10th, the form's from the 100th: they never meet.
        rc = bench::compare(QStringLiteral("firing-day"), ours, reference, {}, { .maxRuns = 90 });
    }
    // The user's recordset is let go before the object that holds the connection. The reference cn
    // must not be used after this.
    rstCurrentUser.reset();
    objADO.reset();
    // A missed target only prints a warning; the return code stays that of the comparison.
    const auto [ours, bare] = bench::lastMedians();
    if (rc == 0 && (ours >= 150 || ours >= 4 * bare))
        std::fprintf(stderr, "firing-day: target missed (under 150 ms and 4 times the bare statements)\n");
    return rc;
}
