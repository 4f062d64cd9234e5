// backup: a season company (2,000 ledgers, 100,000 vouchers with their entries), keyed as an
// installation with a database password keeps it, copied by db::Connection::backupTo against a
// plain copy of the same file (target: under 4 times the plain copy). Each copy is checked: it
// opens with the key, every page passes the engine's check and it holds every voucher.
// Then the backup of a data folder holding that company, idle and while another connection saves
// a voucher with its entry every 50 ms: the busy backup must end within three times the idle one,
// every save in the copy whole, and none of the other connection's saves may fail.

#include "app/BackupRestore.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// The ATTACH statement in the benchmark spells this key out as a literal, so the two must change
// together.
const QString key = QStringLiteral("bench key");

// Ledger names run from "Party 0000" upwards with four digits; the saver's entries later rely on
// Party 0001 and Party 0002 being among them. With an even ledger count a voucher never debits and
// credits the same party: the two numbers differ by 6v + 3, which is odd.
void generate(db::Connection& c, int ledgers, int vouchers)
{
    // One transaction around all the inserts, so that SQLite does not commit each of the 200,000
    // voucher and entry rows on its own.
    c.beginTrans();
    for (int i = 0; i < ledgers; ++i)
        c.execute(QStringLiteral(
                      "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr) "
                      "VALUES (?, 'Sundry Debtors', ?, 'Dr')"),
            { QStringLiteral("Party %1").arg(i, 4, 10, QLatin1Char('0')), (i % 13) * 100.25 });
    for (int v = 1; v <= vouchers; ++v) {
        // The dates stay inside the financial year: voucher 364 falls on 31 March 2025 and voucher
        // 365 wraps round to 1 April 2024.
        c.execute(
            QStringLiteral(
                "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, datVoucherDate, "
                "strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (?, ?, 'Journal', ?, ?, '-1', 'Dr,Cr')"),
            { v, v, QDate(2024, 4, 1).addDays(v % 365), QStringLiteral("Being amount %1").arg(v) });
        // The added 0.01 keeps the amount above zero when v is a multiple of 997; voucher 1 gets
        // 1.38 and the largest amount is 1364.53.
        const double amount = (v % 997) * 1.37 + 0.01;
        c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount, strPair) VALUES (?, ?, ?, ?, ?, '')"),
            { v, QStringLiteral("Party %1").arg(v % ledgers, 4, 10, QLatin1Char('0')), amount,
                QStringLiteral("Party %1").arg((v * 7 + 3) % ledgers, 4, 10, QLatin1Char('0')), amount });
    }
    c.commitTrans();
}

int vouchersIn(const QString& path)
{
    db::Connection c;
    c.open(path, key);
    return c.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt();
}

// The engine's word on every page of the copy, read with the key: "" when it is whole.
QString damageIn(const QString& path)
{
    db::Connection c;
    c.open(path, key);
    return c.quickCheck();
}

}

TEJORA_BENCH(backup, "backup", "backupTo of a keyed season company (100,000 vouchers) vs a plain copy of the file")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("backup"), [](db::Connection& c) { generate(c, 2000, 100000); });
    // objADO lets go of the company first; from here on the benchmark works through connections of
    // its own.
    objADO->CloseConnection();

    // The company keyed as the installation keeps it.
    const QString keyed = folder + QStringLiteral("Keyed.mdb");
    QFile::remove(keyed);
    {
        // The target is created with its key and closed before the unkeyed connection attaches it.
        // sqlcipher_export then copies schema and rows from the main database into the attached
        // one, which is how a plain file becomes a keyed one.
        db::Connection target;
        target.create(keyed, key);
        target.close();
        db::Connection plain;
        plain.open(folder + QStringLiteral("Data.mdb"));
        plain.execute(QStringLiteral("ATTACH DATABASE ? AS keyed KEY 'bench key'"), { keyed });
        plain.scalar(QStringLiteral("SELECT sqlcipher_export('keyed')"));
        plain.execute(QStringLiteral("DETACH DATABASE keyed"));
    }
    const double megabytes = QFile(keyed).size() / 1048576.0;

    const QString copyPath = folder + QStringLiteral("Copy.mdb");
    const QString backupPath = folder + QStringLiteral("Backup.mdb");
    const int expected = 100000;
    int copied = 0;
    const int rc = bench::compare(
        QStringLiteral("backup"),
        [&](bench::Run& run) {
            QFile::remove(backupPath);
            // Opening the keyed source is inside the clock, so its cost counts as part of the
            // backup; deleting the previous backup is not.
            run.time([&] {
                db::Connection source;
                source.open(keyed, key);
                source.backupTo(backupPath);
            });
        },
        [&](bench::Run& run) {
            // QFile::copy refuses to overwrite, so the last run's copy has to go before the next
            // one.
            QFile::remove(copyPath);
            run.time([&] { QFile::copy(keyed, copyPath); });
        },
        [&](int) {
            QStringList faults;
            copied = vouchersIn(backupPath);
            if (copied != expected || vouchersIn(copyPath) != expected)
                faults << QStringLiteral("%1 vouchers in the backup, %2 expected").arg(copied).arg(expected);
            QFile head(backupPath);
            head.open(QIODevice::ReadOnly);
            // An unencrypted SQLite file begins with these 15 characters and a zero byte, while
            // SQLCipher's default format has a random salt there. Finding the text means the
            // backup was written in the clear.
            if (head.read(15) == QByteArray("SQLite format 3"))
                faults << QStringLiteral("the backup is not keyed");
            if (const QString damage = damageIn(backupPath); !damage.isEmpty())
                faults << QStringLiteral("the backup is not whole: %1").arg(damage);
            return faults;
        });
    if (rc != 0)
        return rc;
    std::printf("backup: %.1f MB, %d vouchers; backupTo %.1f ms (target: ratio under 4)\n", megabytes,
        copied, bench::lastMedians().oursMs);

    // The whole backup of a data folder holding the company, idle and under steady saving.
    const QString data = bench::scratchDir() + QStringLiteral("/backup-data");
    const QString company = data + QStringLiteral("/1000.CMP/Data.mdb");
    QDir().mkpath(data + QStringLiteral("/1000.CMP"));
    QFile::remove(company);
    if (!QFile::copy(keyed, company)) {
        std::printf("backup: FAILED, the data folder cannot be made\n");
        return 1;
    }
    const QString root = bench::scratchDir() + QStringLiteral("/backup-root");
    const QDate day(2025, 1, 15);
    const auto backupFolder
        = [&] { return backup::BackupDataFolder(data, root, QStringLiteral("~Tejora~"), day, key).folder; };
    // The fastest of three idle runs is the yardstick; the huge start value gives way to the first
    // run.
    double idle = 1e300;
    for (int i = 0; i < 3; ++i)
        idle = std::min(idle, bench::timeMs(backupFolder));

    // Shared between the two threads: the saver counts, the main thread reads the counts and sets
    // stop.
    std::atomic<bool> stop { false };
    std::atomic<int> saves { 0 };
    std::atomic<int> failedSaves { 0 };
    std::thread saver([&] {
        db::Connection c;
        c.open(company, key);
        // Numbering starts above the 100,000 generated vouchers, so the saver's IDs cannot collide
        // with theirs.
        for (int v = 200001; !stop; ++v) {
            try {
                // Voucher and entry share a transaction, so a consistent copy holds both or
                // neither.
                c.beginTrans();
                c.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                         "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) "
                                         "VALUES (?, ?, 'Journal', ?, 'Saved meanwhile', '-1', 'Dr,Cr')"),
                    { v, v, QDate(2024, 6, 1) });
                c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                         "strCrSideLgrID, numCrAmount, strPair) VALUES (?, 'Party 0001', 10, "
                                         "'Party 0002', 10, '')"),
                    { v });
                c.commitTrans();
                ++saves;
            } catch (const db::DbError&) {
                // The failure may have come before or after the transaction began; clearing it
                // lets the next round begin afresh.
                c.rollbackIfOpen();
                ++failedSaves;
            }
            QThread::msleep(50);
        }
    });
    // A head start, so that saving is under way when the backup begins.
    QThread::msleep(120);
    QString busyFolder;
    const double busy = bench::timeMs([&] { busyFolder = backupFolder(); });
    const int savesDuring = saves;
    // stop must be set before join, or the saver's loop would never end. After join the counts are
    // final.
    stop = true;
    saver.join();

    db::Connection copy;
    copy.open(busyFolder + QStringLiteral("/1000.CMP/Data.mdb"), key);
    const int vouchers = copy.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt();
    // Counts vouchers copied without their entry, the trace a half-copied save would leave.
    const int halves
        = copy.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster v WHERE NOT EXISTS "
                                     "(SELECT 1 FROM Ac_Entries_Ac e WHERE e.numVoucherID = v.numVoucherID)"))
              .toInt();
    const QString check = copy.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    copy.close();
    std::printf("backup: data folder idle %.1f ms, while saving every 50 ms %.1f ms (%d saves before it ended, limit "
                "3x idle)\n",
        idle, busy, savesDuring);
    // Saves committed after the copy was taken are rightly absent, so the count has a range: with
    // 12 saves, anything from 100,000 to 100,012 vouchers passes.
    if (failedSaves > 0 || halves != 0 || check != QLatin1String("ok") || vouchers < expected
        || vouchers > expected + saves) {
        std::printf("backup: FAILED, %d saves failed, %d vouchers without entries, check %s, %d vouchers\n",
            int(failedSaves), halves, qPrintable(check), vouchers);
        return 1;
    }
    // With an idle time of 200 ms the busy backup may take up to 600 ms.
    if (busy > 3 * idle) {
        std::printf("backup: FAILED, the backup while saving took %.1f times the idle one\n", busy / idle);
        return 1;
    }
    return 0;
}
