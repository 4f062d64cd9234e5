// carrying-day: on a season of 200 days of 300 carryings each, the date-wise carrying form loads
// a day into its three grids and saves it back with one line changed; against the day's bare
// select stepped through sqlite3 plus bare updates of the 300 rows and the replacement of the
// day's pawa and kat lines in one transaction.
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "production/frmKachiDhuhaiMethod2.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Builds a season of carryings and takes one untouched day per run through the form: the date
// handler loads it, one line is edited, and the save writes it back. The reference does comparable
// reads and writes through sqlite3 on a backup of the same company, so the two sides share no
// rows. Each form run checks the grids, the messages and the stored counts, and the balance check
// handed to the comparison sets rstBFR_TB against a fresh build. The season must exist before the
// backup and the buffer are made, and the form must be destroyed before the global objects are
// released.
constexpr int kDays = 200;
constexpr int kPerDay = 300;
// Line i takes carrier i % 30 and location i % 4, which together repeat after 60 lines, so a day
// holds 60 different pairs, two locations for each carrier. The kCarriers * 2 used below rests on
// this: with 31 carriers there would be 124 pairs.
constexpr int kCarriers = 30;
constexpr int kPathers = 150;
constexpr int kPawaPerDay = 10;
const QStringList kLocations { "Bhatta Road", "Nahar", "Pul", "Talab" };

// The index wraps, so callers may pass a running line number: carrier(31) is "Carrier 01" and
// pather(151) is "Pather 001".
QString carrier(int i) { return QStringLiteral("Carrier %1").arg(i % kCarriers, 2, 10, QLatin1Char('0')); }
QString pather(int i) { return QStringLiteral("Pather %1").arg(i % kPathers, 3, 10, QLatin1Char('0')); }

// Everything is inserted in one transaction, and the year dates are set to match the financial
// year row. The 200 days run from 1 May to 16 November 2026, which bounds the days the runs below
// can use.
void makeSeason(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { QDate(2026, 4, 1), QDate(2027, 3, 31) });
    for (const char* reserved : { "Cash", "Labour A/c" })
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, "
                                  "'Indirect Expenses')"),
            { QString::fromLatin1(reserved) });
    for (const QString& l : kLocations)
        cn.execute(
            QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, 'Pather')"), { l });
    cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Kothi', "
                              "'Kachi Bharai')"));
    cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numLabourRate, "
                              "numPerItems) VALUES ('Mukhiya', 'Agent Carriers', 20, 1000)"));
    for (int c = 0; c < kCarriers; ++c) {
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "strContracterName, numKatPercent) VALUES (?, 'Carrier', 'Mukhiya', 2)"),
            { carrier(c) });
        // Every carrier gets a rate for every location, 120 rows, so any pair a carrying line can
        // hold has one. The statement names no columns, so its values must follow the table's
        // column order.
        for (const QString& l : kLocations)
            cn.execute(QStringLiteral("INSERT INTO KachiDhuhaiRates VALUES (?, ?, 100, 1000)"), { carrier(c), l });
    }
    for (int p = 0; p < kPathers; ++p)
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numBrikP_Rate, "
                                  "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) "
                                  "VALUES (?, 'Pather', 250, 1000, 300, 1000)"),
            { pather(p) });
    int vno = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = QDate(2026, 5, 1).addDays(d);
        for (int i = 0; i < kPerDay; ++i) {
            // Bricks run from 1000 to 1299 within a day, so none equals the 777 that the form's
            // run types in and later counts. The pather's amount is 250 per 1000 bricks, hence
            // briks / 4: 1000 bricks give 250.
            const double briks = 1000 + i;
            cn.execute(QStringLiteral(
                           "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, "
                           "numTotalBriks, numTotalTiles, strPatherName, strRawStorageLocationID, numD_Rate, "
                           "numD_RatePerItems, numTotalBrik_D_Amount, numTotalTile_D_Amount, numTotal_D_Amount, "
                           "numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, "
                           "numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount, numTotalBriksBeforeKat, "
                           "numTotalTilesBeforeKat, numBrikKatRate, numBrikKatQty, numTileKatRate, numTileKatQty, "
                           "numKharabaBricks, numKharabaTiles, numKharabaBrickAmt, numKharabaTileAmt, "
                           "numAgentCarrierRate, numAgentCarrierPerItem, numAgentCarrierAmount, strRemarks) "
                           "VALUES (?, ?, ?, ?, ?, 0, ?, 'Kothi', 0, 0, 0, 0, 0, 250, 1000, 300, 1000, ?, 0, ?, ?, 0, "
                           "2, 0, 0, 0, 5, 0, 1.25, 0, 20, 1000, 0, 'NA')"),
                { ++vno, day, kLocations[i % kLocations.size()], carrier(i), briks, pather(i), briks / 4, briks / 4,
                    briks });
        }
        for (int p = 1; p <= kPawaPerDay; ++p)
            cn.execute(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail VALUES (?, ?, 'Kothi', 'Double', 4000, 2, "
                                      "'NA')"),
                { day, p });
        // The seed holds one summary line per carrier, 30 a day, at a single location. A save
        // replaces them with one line per pair, 60, so a day loads 30 lines only until it has been
        // saved once.
        for (int c = 0; c < kCarriers; ++c)
            cn.execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail VALUES (?, ?, ?, 10000, 0, 10000, 2, 200, "
                                      "9800, 100, 1000, 980, 20, 1000, 196, 'NA', 'Mukhiya')"),
                { day, carrier(c), kLocations[c % kLocations.size()] });
    }
    cn.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Double')"));
    cn.commitTrans();
    datFinYearStart = QDate(2026, 4, 1);
    datFinYearEnd = QDate(2027, 3, 31);
    datWorkingDate = QDate(2026, 12, 16);

    bench::logInBenchUser(bench::entryRights(), QString());
}

// The day's rows read as text through sqlite3, then the rows written back and the day's detail
// lines replaced in one transaction: what the form's work comes down to.
void referenceRun(bench::Run& run, const QString& file, const QDate& day)
{
    // The connection is opened and closed outside the timed part, so the reference pays for its
    // statements alone.
    sqlite3* h = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(h, 5000);
    // The durability of the program's own connections.
    sqlite3_exec(h, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    // The day is a half-open range of ISO texts, from the day itself up to but not including the
    // next. This also takes in a stored date that carries a time after the day.
    const QByteArray from = day.toString(Qt::ISODate).toUtf8();
    const QByteArray to = day.addDays(1).toString(Qt::ISODate).toUtf8();
    QList<QList<QByteArray>> rows;
    // Appends to the shared rows list, so the order of the calls matters: the carryings must be
    // read first, because the update loop takes them from the front by index.
    auto readDay = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        // SQLITE_STATIC makes sqlite3 keep the pointer without copying. That holds because from
        // and to live until the end of the function.
        sqlite3_bind_text(st, 1, from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, to.constData(), -1, SQLITE_STATIC);
        const int cols = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QList<QByteArray> row;
            for (int c = 0; c < cols; ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                // The text pointer is valid only until the next step, so the bytes are copied
                // here. A NULL column becomes an empty text.
                row << QByteArray(t ? reinterpret_cast<const char*>(t) : "");
            }
            rows << row;
        }
        sqlite3_finalize(st);
    };
    run.time([&] {
        // Later code picks columns by position: 0 is the voucher number, 2 the location, 3 the
        // carrier and 20 the bricks before kat. A change to the table's column order would bind
        // the wrong values without an error.
        readDay("SELECT * FROM KachiDhuhai WHERE datDate >= ? AND datDate < ? ORDER BY numDhuhaiVno");
        readDay("SELECT * FROM KachiDhuhai_PawaDetail WHERE datDate >= ? AND datDate < ?");
        readDay("SELECT * FROM KachiDhuhai_CarrierDetail WHERE datDate >= ? AND datDate < ?");
        // Takes the write lock at the start, so waiting for it happens here under the busy timeout
        // and not at the first update.
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* up = nullptr;
        sqlite3_prepare_v2(h,
            "UPDATE KachiDhuhai SET strCarrierName = ?, strLocationName = ?, numTotalBriksBeforeKat = ?, "
            "numTotalBriks = ?, numBrikKatQty = 0, numTotal_D_Amount = 0, numKharabaBrickAmt = ? "
            "WHERE numDhuhaiVno = ?",
            -1, &up, nullptr);
        for (int i = 0; i < kPerDay; ++i) {
            const QList<QByteArray>& r = rows[i];
            sqlite3_bind_text(up, 1, r[3].constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(up, 2, r[2].constData(), -1, SQLITE_TRANSIENT);
            // The same figure goes into the bricks before kat and the total, in line with the kat
            // quantity of 0 set by the statement.
            sqlite3_bind_double(up, 3, r[20].toDouble());
            sqlite3_bind_double(up, 4, r[20].toDouble());
            sqlite3_bind_double(up, 5, 1.25);
            sqlite3_bind_int64(up, 6, r[0].toLongLong());
            sqlite3_step(up);
            // The statement is prepared once and reset after each row; without the reset it could
            // not be bound again for the next one.
            sqlite3_reset(up);
        }
        sqlite3_finalize(up);
        // The old detail lines must go before the new ones are inserted, or the day would hold
        // both sets.
        for (const char* del : { "DELETE FROM KachiDhuhai_PawaDetail WHERE datDate >= ? AND datDate < ?",
                 "DELETE FROM KachiDhuhai_CarrierDetail WHERE datDate >= ? AND datDate < ?" }) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, del, -1, &st, nullptr);
            sqlite3_bind_text(st, 1, from.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, to.constData(), -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
        sqlite3_stmt* pawa = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO KachiDhuhai_PawaDetail VALUES (?, ?, 'Kothi', 'Double', 4000, 2, 'NA')", -1,
            &pawa, nullptr);
        for (int p = 1; p <= kPawaPerDay; ++p) {
            sqlite3_bind_text(pawa, 1, from.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int(pawa, 2, p);
            sqlite3_step(pawa);
            sqlite3_reset(pawa);
        }
        sqlite3_finalize(pawa);
        sqlite3_stmt* kat = nullptr;
        sqlite3_prepare_v2(h,
            "INSERT INTO KachiDhuhai_CarrierDetail VALUES (?, ?, ?, 10000, 0, 10000, 2, 200, 9800, 100, 1000, 980, "
            "20, 1000, 196, 'NA', 'Mukhiya')",
            -1, &kat, nullptr);
        // Sixty lines, as many as the form's save stores. Indexes 1 and 31 both name Carrier 01,
        // but at Nahar and at Talab, so no pair comes twice.
        for (int c = 0; c < kCarriers * 2; ++c) {
            const QByteArray name = carrier(c).toUtf8();
            const QByteArray location = kLocations[c % kLocations.size()].toUtf8();
            sqlite3_bind_text(kat, 1, from.constData(), -1, SQLITE_STATIC);
            // name and location end with each pass of the loop, so sqlite3 is told to take its own
            // copy of them.
            sqlite3_bind_text(kat, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(kat, 3, location.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(kat);
            sqlite3_reset(kat);
        }
        sqlite3_finalize(kat);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close(h);
    // Expects 300 + 10 + 30 = 340 rows, which shows that the three queries found their day. A day
    // serves only once: read again after its rewrite it would give 60 carrier lines and 370 rows.
    if (rows.size() != kPerDay + kPawaPerDay + kCarriers)
        run.fail(QStringLiteral("reference read %1 rows").arg(rows.size()));
}

}

// The return code comes from the comparison alone; the 300 ms target and the figures of --parts
// are only printed.
TEJORA_BENCH(carrying_day, "carrying-day",
    "load a day of 300 carryings into the date-wise carrying form and save it back with one line changed")
{
    ui::TestScript script; // "Saved Successfully." is answered, not waited for
    const QString folder = bench::scratchDir() + QStringLiteral("/carrying-day");
    makeSeason(folder);
    InstallBalanceRefresh();
    SaveLock::setRetryPauseMs(1);
    db::Connection& cn = objADO->CmnConection();

    // The bare statements write the carrying days behind the buffer's back, so they work on a copy
    // of the company: the buffer's check is of the form's saves alone.
    const QString copy = folder + QStringLiteral("/Reference.mdb");
    // Taken before the form saves anything, so the reference starts from the same season as the
    // form.
    cn.backupTo(copy);
    const auto reference = [&](bench::Run& run) { referenceRun(run, copy, QDate(2026, 6, 1).addDays(run.index)); };
    CreateBuffers(QStringLiteral("TB"));

    // The saves' refreshes left every balance as a fresh read gives it.
    const auto bufferFaults = [&] {
        // Walks every ledger of the fresh build and compares balances as text, so even a
        // difference in wording counts. A ledger missing from the buffer counts too, and the total
        // is reported in one message rather than one per ledger.
        auto fresh = BuildBalanceBuffer();
        int differ = 0;
        for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
            const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
            if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name)
                || rstBFR_TB->value(QStringLiteral("NewCbal")).toString()
                    != fresh->value(QStringLiteral("ClosingBalance")).toString())
                ++differ;
        }
        return differ > 0 ? QStringList { QStringLiteral("%1 of %2 buffered balances differ from a fresh read")
                                              .arg(differ)
                                              .arg(fresh->recordCount()) }
                          : QStringList();
    };

    int rc = 0;
    {
        // One form serves all the runs, and showing it is not timed. It lives in this block so
        // that it is gone before the recordsets and objADO are released.
        frmKachiDhuhaiMethod2 form;
        bench::showForm(form, 1280, 720);
        const auto ours = [&](bench::Run& run) {
            const int i = run.index;
            QStringList faults;
            const QDate day = QDate(2026, 9, 1).addDays(i);
            // Without this the messages of earlier runs would still be on record, and the check
            // for exactly one message would fail from the second run on.
            script.clearRecords();
            form.datDate->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
            run.time([&] { form.datDate_LostFocus(); });
            // Timed pieces of a run add up, so the load is noted here and subtracted later to show
            // the save by itself. The comparison gets the sum of both.
            const double load = run.ms();
            FlexGrid* g = form.fGrid_DSFOE;
            // Each grid has one heading row above its lines. The carrier grid must show the 30
            // seeded lines, which holds only for a day not saved before.
            if (g->rows() != kPerDay + 1 || form.fGrid_Pawa_DSFOE->rows() != kPawaPerDay + 1
                || form.fGrid_Kat_DSFOE->rows() != kCarriers + 1)
                faults << QStringLiteral("day %1 loaded %2 carryings").arg(i).arg(g->rows() - 1);
            run.time([&] {
                // Row 150 is the day's 150th line, because row 0 is the heading. The text is set
                // from code, so the change handler is called directly, with that row made current
                // first.
                g->setRow(150);
                g->setTextMatrix(150, frmKachiDhuhaiMethod2::cBriks, QStringLiteral("777"));
                form.GI_Change();
                form.cmdSave_Click();
            });
            std::fprintf(stderr, "carrying-day: load %.1f ms, save %.1f ms\n", load, run.ms() - load);
            if (script.shownTexts() != QStringList { QStringLiteral("Saved Successfully.") })
                faults << QStringLiteral("day %1: %2").arg(i).arg(script.shownTexts().join(QLatin1Char('|')));
            // A comparison yields 1 or 0 in SQLite, so the sum counts the lines with 777 bricks. A
            // good save gives 300, 1, 10 and 60: no line lost or doubled, one changed, and both
            // detail tables replaced.
            const auto stored
                = cn.rows(QStringLiteral("SELECT count(*), sum(numTotalBriksBeforeKat = 777), "
                                         "(SELECT count(*) FROM KachiDhuhai_PawaDetail WHERE datDate = ?), "
                                         "(SELECT count(*) FROM KachiDhuhai_CarrierDetail WHERE datDate = ?) "
                                         "FROM KachiDhuhai WHERE datDate = ?"),
                    { day, day, day });
            const QVariantList s = stored.value(0);
            // The summary saved holds one line per carrier and location carried that day.
            if (s.value(0).toInt() != kPerDay || s.value(1).toInt() != 1 || s.value(2).toInt() != kPawaPerDay
                || s.value(3).toInt() != kCarriers * 2)
                faults << QStringLiteral("day %1 stored %2 %3 %4 %5")
                              .arg(i)
                              .arg(s.value(0).toInt())
                              .arg(s.value(1).toInt())
                              .arg(s.value(2).toInt())
                              .arg(s.value(3).toInt());
            run.fail(faults);
        };
        // The form's days run from 1 September, the bare ones' from 1 June, to the season's end.
        rc = bench::compare(
            QStringLiteral("carrying-day"), ours, reference, [&](int) { return bufferFaults(); }, { .maxRuns = 75 });
    }
    // Extra figures on request, taken after the comparison so they cannot disturb it, and before
    // the reset because they refresh the buffer. They cover one ledger of each kind a carrying
    // touches: labour, pather and carrier.
    if (args.contains(QStringLiteral("--parts"))) {
        for (const QStringList& ledgers :
            { QStringList { "Labour A/c" }, QStringList { "Pather 001" }, QStringList { "Carrier 01" } }) {
            const double ms = bench::timeMs([&] { RefreshBalanceBuffer(ledgers); });
            std::fprintf(stderr, "refresh %s: %.1f ms\n", qPrintable(ledgers.first()), ms);
        }
        const double probe = bench::timeMs([&] { MovementLedgers(QStringLiteral("KachiDhuhai"), "2026-09-01"); });
        std::fprintf(stderr, "ledgers of a day: %.1f ms\n", probe);
    }
    rstBFR_TB.reset();
    rstCurrentUser.reset();
    objADO.reset();
    const double ours = bench::lastMedians().oursMs;
    if (rc == 0 && ours >= 300)
        std::fprintf(stderr, "carrying-day: %.1f ms, over the 300 ms target\n", ours);
    return rc;
}
