// backup: a season company (2,000 ledgers, 100,000 vouchers with their entries), keyed as an
// installation with a database password keeps it, copied by db::Connection::backupTo against a
// plain copy of the same file. Each copy is checked: it opens with the key and holds every voucher.

#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

const QString key = QStringLiteral("bench key");

void generate(db::Connection& c, int ledgers, int vouchers)
{
    c.beginTrans();
    for (int i = 0; i < ledgers; ++i)
        c.execute(QStringLiteral(
                      "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr) "
                      "VALUES (?, 'Sundry Debtors', ?, 'Dr')"),
            { QStringLiteral("Party %1").arg(i, 4, 10, QLatin1Char('0')), (i % 13) * 100.25 });
    for (int v = 1; v <= vouchers; ++v) {
        c.execute(
            QStringLiteral(
                "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, datVoucherDate, "
                "strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (?, ?, 'Journal', ?, ?, '-1', 'Dr,Cr')"),
            { v, v, QDate(2024, 4, 1).addDays(v % 365), QStringLiteral("Being amount %1").arg(v) });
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

}

TEJORA_BENCH(backup, "backup", "backupTo of a keyed season company (100,000 vouchers) vs a plain copy of the file")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("backup"), [](db::Connection& c) { generate(c, 2000, 100000); });
    objADO->CloseConnection();

    // The company keyed as the installation keeps it.
    const QString keyed = folder + QStringLiteral("Keyed.mdb");
    QFile::remove(keyed);
    {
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
    double ref = 1e300, ours = 1e300;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(copyPath);
        ref = std::min(ref, bench::timeMs([&] { QFile::copy(keyed, copyPath); }));
        ours = std::min(ours, bench::timeMs([&] {
            db::Connection source;
            source.open(keyed, key);
            source.backupTo(backupPath);
        }));
    }
    const int expected = 100000;
    const int copied = vouchersIn(backupPath);
    if (copied != expected || vouchersIn(copyPath) != expected) {
        std::printf("backup: FAILED, %d vouchers in the backup, %d expected\n", copied, expected);
        return 1;
    }
    QFile head(backupPath);
    head.open(QIODevice::ReadOnly);
    if (head.read(15) == QByteArray("SQLite format 3")) {
        std::printf("backup: FAILED, the backup is not keyed\n");
        return 1;
    }
    std::printf("backup: %.1f MB, %d vouchers; backupTo %.1f ms (target under 3000 ms, ratio under 15)\n", megabytes,
        copied, ours);
    return bench::report(QStringLiteral("backup"), ours, ref);
}
