// nikasi-save: an unloading voucher of 40 heaps, 25 labourers and 30 pawa lines saved through its
// form and shown again, on a season of 3,000 vouchers, against bare inserts of the same rows in
// one transaction. Target: under 50 ms, under 3 times the bare inserts.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "production/frmNikasi.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kHeaps = 40;
// Both the number of labourers created and the number of labour lines in the saved voucher, so
// every labourer appears there once.
constexpr int kLabour = 25;
constexpr int kPawa = 30;
constexpr int kSeason = 3000;

// The one place that builds these names, so the ledgers, the season's rows, the form's lines and
// the bare inserts agree. The number is padded to two digits: 7 gives Labourer 07.
QString labourer(int i) { return QStringLiteral("Labourer %1").arg(i, 2, 10, QLatin1Char('0')); }

// Builds the company and its season in one transaction, then sets the working globals and logs the
// user in. The rows inserted without a column list depend on the order of the columns in their
// tables.
void makeCompany(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { QDate(2026, 4, 1), QDate(2027, 3, 31) });
    cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Gher 1', "
                              "'Kachi Bharai')"));
    // fillVoucher types the nickname 1st into the form, while the season and the bare inserts
    // store the full name.
    cn.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName) VALUES ('First Class', "
                              "'1st')"));
    cn.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Large')"));
    for (int i = 0; i < kLabour; ++i)
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numLabourRate, "
                                  "numPerItems) VALUES (?, 'Nikasi Personnel', 90, 1000)"),
            { labourer(i) });
    // The season: each voucher with a few heaps and labourers, each date with its pawa lines.
    for (int v = 1; v <= kSeason; ++v) {
        const QDate date = QDate(2026, 4, 1).addDays(v % 360);
        cn.execute(
            QStringLiteral("INSERT INTO Nikasi VALUES (?, ?, 'First Class', NULL, 3000, 'Gher 1')"), { v, date });
        for (int h = 1; h <= 3; ++h)
            cn.execute(
                QStringLiteral("INSERT INTO NikasiDetails VALUES (?, ?, ?, 1000)"), { v, h, QString::number(h) });
        for (int l = 0; l < 3; ++l)
            cn.execute(QStringLiteral("INSERT INTO NikasiLabourDetail VALUES (?, ?, 1000, 90, 1000, 90)"),
                { v, labourer((v + l) % kLabour) });
        // Pawa lines belong to a date and not to a voucher. Vouchers 1 to 360 meet each of the 360
        // dates exactly once, so each date gets five lines; later vouchers would repeat the same
        // dates and serial numbers.
        if (v <= 360)
            for (int p = 1; p <= 5; ++p)
                cn.execute(QStringLiteral("INSERT INTO Nikasi_PawaDetail VALUES (?, ?, 'Gher 1', 'Large', 10, 'NA', "
                                          "'NA')"),
                    { date, p });
    }
    cn.commitTrans();
    datFinYearStart = QDate(2026, 4, 1);
    datFinYearEnd = QDate(2027, 3, 31);
    datWorkingDate = QDate(2026, 12, 16);
    blnUseChakka = true;

    bench::logInBenchUser(bench::entryRights());
}

// Sizes the grid to its heading rows plus the given number of lines, then asks line(i) for the
// cells of each, counted from 0. Columns beyond the returned list are not written.
void fill(FlexGrid* g, int rows, const std::function<QStringList(int)>& line)
{
    g->setRows(g->fixedRows() + rows);
    for (int i = 0; i < rows; ++i) {
        const QStringList cells = line(i);
        for (int c = 0; c < cells.size(); ++c)
            g->setTextMatrix(g->fixedRows() + i, c, cells[c]);
    }
}

void fillVoucher(frmNikasi& form)
{
    form.strItemName->setText(QStringLiteral("1st"));
    fill(form.fGrid_DSFOE, kHeaps, [](int i) {
        return QStringList { QString::number(i + 1), QStringLiteral("C%1").arg(i), QStringLiteral("500") };
    });
    // 800 items at 90 per 1000 make 72.00 for each labourer, so 25 lines add up to 1800, the sum
    // checked after the save.
    fill(form.fgLabourDet_DSFOE, kLabour, [](int i) {
        return QStringList { labourer(i), QStringLiteral("800"), QStringLiteral("90"), QStringLiteral("1000"),
            QStringLiteral("72.00") };
    });
    fill(form.fGrid_Pawa_DSFOE, kPawa, [](int i) {
        return QStringList { QString::number(i + 1), QStringLiteral("Gher 1"), QStringLiteral("Large"),
            QString::number(10 + i), QStringLiteral("NA"), QStringLiteral("NA") };
    });
}

// Writes the same numbers of heaps, labour lines and pawa lines as fillVoucher types. The caller
// supplies the transaction.
void insertDirectly(db::Connection& cn, int number, const QDate& date)
{
    cn.execute(QStringLiteral("INSERT INTO Nikasi VALUES (?, ?, 'First Class', NULL, ?, NULL)"),
        { number, date, 500.0 * kHeaps });
    for (int i = 0; i < kHeaps; ++i)
        cn.execute(QStringLiteral("INSERT INTO NikasiDetails VALUES (?, ?, ?, 500)"),
            { number, i + 1, QStringLiteral("C%1").arg(i) });
    for (int i = 0; i < kLabour; ++i)
        cn.execute(
            QStringLiteral("INSERT INTO NikasiLabourDetail VALUES (?, ?, 800, 90, 1000, 72)"), { number, labourer(i) });
    // The season already holds five pawa lines for the days used here, so the day is emptied
    // before its 30 lines go in. Without this, serial numbers 1 to 5 would stand twice on that
    // date.
    cn.execute(QStringLiteral("DELETE FROM Nikasi_PawaDetail WHERE datDate = ?"), { date });
    for (int i = 0; i < kPawa; ++i)
        cn.execute(QStringLiteral("INSERT INTO Nikasi_PawaDetail VALUES (?, ?, 'Gher 1', 'Large', ?, 'NA', 'NA')"),
            { date, i + 1, 10 + i });
}

}

TEJORA_BENCH(nikasi_save, "nikasi-save",
    "save an unloading voucher of 40 heaps, 25 labourers and 30 pawa lines through its form and show it again")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/nikasi-save"));
    db::Connection& cn = objADO->CmnConection();
    // The two sides take turns, so each writes into tables of the same size; the bare inserts take
    // the next number as the form would, and the form proposes the one after.
    const auto reference = [&](bench::Run& run) {
        // Looked up outside the timed span. After the season the first bare voucher is 3001 and
        // the form's is 3002; ifnull makes an empty table start at 1.
        const int number = cn.scalar(QStringLiteral("SELECT ifnull(max(numNikasiVno), 0) + 1 FROM Nikasi")).toInt();
        run.time([&] {
            cn.beginTrans();
            insertDirectly(cn, number, QDate(2027, 1, 1).addDays(run.index));
            cn.commitTrans();
        });
    };

    int rc = 0;
    {
        frmNikasi form;
        bench::showForm(form, 1000, 620);
        const auto ours = [&](bench::Run& run) {
            const QDate day = QDate(2027, 2, 1).addDays(run.index);
            form.cmdClear_Click(); // proposes the number after the reference's
            form.datDate->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
            // setText moves no focus, so the handler is called by hand. It runs before
            // fillVoucher, so the lines typed there have the last word in the grids.
            form.datDate_LostFocus();
            fillVoucher(form);
            const int number = int(vb::val(form.numNikasiVno->text()));
            run.time([&] {
                form.cmdSave_Click();
                form.FindKeyFieldOfMaster(number);
            });
            // Each of the three grids has one heading row, which is taken off before comparing.
            if (form.fGrid_DSFOE->rows() - 1 != kHeaps || form.fgLabourDet_DSFOE->rows() - 1 != kLabour
                || form.fGrid_Pawa_DSFOE->rows() - 1 != kPawa)
                run.fail(QStringLiteral("shown lines differ"));
            // The values are bound in the order of the question marks: number, number, day,
            // number. The third count goes by date, so it is 30 only if the season's five lines
            // for that day were replaced; had they been kept it would be 35.
            const auto stored = cn.rows(
                QStringLiteral(
                    "SELECT (SELECT count(*) FROM NikasiDetails WHERE numNikasiVno = ?), (SELECT sum(numAmount) "
                    "FROM NikasiLabourDetail WHERE numNikasiVno = ?), (SELECT count(*) FROM Nikasi_PawaDetail "
                    "WHERE datDate = ?), (SELECT numTotalNikasi FROM Nikasi WHERE numNikasiVno = ?)"),
                { number, number, day, number });
            if (stored.value(0).value(0).toInt() != kHeaps || stored.value(0).value(1).toDouble() != 72.0 * kLabour
                || stored.value(0).value(2).toInt() != kPawa || stored.value(0).value(3).toDouble() != 500.0 * kHeaps)
                run.fail(QStringLiteral("stored voucher %1 differs").arg(number));
            if (!script.shown().isEmpty())
                run.fail(QStringLiteral("message: ") + script.shown().first().text);
        };
        // The bare vouchers' days in January, the form's in February and March.
        rc = bench::compare(QStringLiteral("nikasi-save"), ours, reference, {}, { .maxRuns = 31 });
    }
    rstCurrentUser.reset();
    objADO.reset();
    // Holds the figures of the comparison just finished, so it is read before another one runs.
    const auto [ours, bare] = bench::lastMedians();
    // A missed target only prints a line and leaves rc as it is. Either limit is enough: 40 ms
    // against 12 ms bare is reported, since 40 is over 36.
    if (rc == 0 && (ours >= 50 || ours >= 3 * bare))
        std::fprintf(stderr, "nikasi-save: target missed (under 50 ms and 3 times the bare inserts)\n");
    return rc;
}
