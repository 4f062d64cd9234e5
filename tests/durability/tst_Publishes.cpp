// Every file or folder Tejora publishes by a rename is on the disk before and after it: the file
// (a folder with each file and folder in it) synced before the rename, the folder it lands in
// synced after it, before the step that made it is done. Each whole-folder operation and the
// writers of the files of fixed names run to their end in the helper program cut_child under
// the disk stand-in, which records their calls; the record is read against that rule, and the
// publishes each is known by must be among those seen. The year-end closing is also cut at
// every moment of its record: the company is then in one year or the other, and once in the new
// year its closed year's archive is whole.

#include "app/BackupRestore.h"
#include "core/clsADO.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/company/ClerkMachine.h"
#include "tests/durability/SyncedDisk.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Key = QStringLiteral("kiln office key");

// cut_child run to its end under the disk stand-in, recording root.
bool runUnderStandIn(
    const QString& home, const QString& root, const QString& trace, const QStringList& arguments, QString* said)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(InstallationSettings::HomeVariable), home);
    env.remove(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable));
    env.insert(QStringLiteral("LD_PRELOAD"), testsupport::besideProgram(QStringLiteral("libdisk_standin.so")));
    env.insert(QStringLiteral("TEJORA_STANDIN_ROOT"), root);
    env.insert(QStringLiteral("TEJORA_STANDIN_TRACE"), trace);
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
        QStringLiteral("verify_asan_link_order=0") + (asan.isEmpty() ? QString() : QLatin1Char(':') + asan));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(testsupport::besideProgram(QStringLiteral("../company/cut_child")), arguments);
    const bool ended = child.waitForFinished(120000);
    *said = QString::fromLocal8Bit(child.readAll());
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

QDate yearStartOf(const QString& database, const QString& key)
{
    db::Connection c;
    c.open(database, key);
    return StoredDate(c.scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear WHERE CurrentYear = 1")));
}

}

class tst_Publishes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> top;
    std::unique_ptr<testsupport::TempProgramFolder> home;
    QString data;
    QString clerkHome;

    QString company() const { return data + QStringLiteral("/1000.CMP"); }

private slots:
    void init()
    {
        installTwoMachines(top, home, data, clerkHome, Key);
        // A sale bill of the year to be closed: the closing empties it from the company.
        db::Connection c;
        c.open(company() + QStringLiteral("/Data.mdb"), Key);
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, "
                                 "numGrossAmount) VALUES (1, '2026-08-01', 'Ram Traders', 5000)"));
    }
    void cleanup()
    {
        top.reset();
        home.reset();
    }

    void everyPublishIsOnTheDisk_data()
    {
        QTest::addColumn<QString>("operation");
        // Publishes the operation is known by, "from -> to" relative to the folder recorded.
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("change of the database key")
            << "key"
            << QStringList { "^Data/Config\\.mdb\\.rekey -> Data/Config\\.mdb$",
                   "^Data/1000\\.CMP/Data\\.mdb\\.rekey -> Data/1000\\.CMP/Data\\.mdb$",
                   "^clerk/LData\\.mdb\\.rekey -> clerk/LData\\.mdb$",
                   "^clerk/keychange\\.journal\\.new -> clerk/keychange\\.journal$",
                   "^clerk/\\.tejora\\.ini\\.\\w+ -> clerk/tejora\\.ini$" };
        QTest::newRow("backup, twice in a day")
            << "backup"
            << QStringList { "^Backup/\\.~16-12-2026~\\.part-\\d+/1000\\.CMP/Data\\.mdb\\.part -> "
                             "Backup/\\.~16-12-2026~\\.part-\\d+/1000\\.CMP/Data\\.mdb$",
                   "^Backup/\\.~16-12-2026~\\.part-\\d+ -> Backup/~16-12-2026~$",
                   "^Backup/~16-12-2026~ -> Backup/\\.~16-12-2026~\\.old-\\d+$" };
        QTest::newRow("restore") << "restore"
                                 << QStringList { "^Data -> \\.Data\\.old-\\d+$", "^\\.Data\\.restore-\\d+ -> Data$" };
        QTest::newRow("year-end closing")
            << "close"
            << QStringList { "^Data/1000\\.CMP/\\.2026-2027\\.closing-\\d+/Data\\.mdb\\.part -> "
                             "Data/1000\\.CMP/\\.2026-2027\\.closing-\\d+/Data\\.mdb$",
                   "^Data/1000\\.CMP/\\.2026-2027\\.closing-\\d+ -> Data/1000\\.CMP/2026-2027$" };
        QTest::newRow("files of fixed names")
            << "files"
            << QStringList { "^Data/BFR\\.TMP -> Data/CMP_INFO\\.SYS$",
                   "^Data/5000\\.CMP/\\.Data\\.mdb\\.\\w+ -> Data/5000\\.CMP/Data\\.mdb$",
                   "^clerk/\\.tejora\\.ini\\.\\w+ -> clerk/tejora\\.ini$",
                   "^clerk/\\.DefBackPath\\.001\\.\\w+ -> clerk/DefBackPath\\.001$",
                   "^clerk/\\.LGR\\.TXT\\.\\w+ -> clerk/LGR\\.TXT$" };
    }
    void everyPublishIsOnTheDisk()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, seen);
        const QString root = top->path();
        const QString backups = root + QStringLiteral("/Backup");
        QStringList arguments;
        if (operation == QLatin1String("key"))
            arguments = { QStringLiteral("key"), data, Key, QStringLiteral("new kiln key"), QStringLiteral("0") };
        else if (operation == QLatin1String("backup") || operation == QLatin1String("restore")) {
            // The day's first backup is made here beforehand.
            QVERIFY(QDir().mkpath(backups));
            backup::BackupDataFolder(data, backups, QString(), QDate(2026, 12, 16), Key, {}, {});
            if (operation == QLatin1String("backup"))
                arguments = { QStringLiteral("backup"), data, backups, QString(), QStringLiteral("16-12-2026"), Key,
                    QStringLiteral("0") };
            else
                arguments = { QStringLiteral("restore"), data, backups + QStringLiteral("/~16-12-2026~"), QString(),
                    Key, Key, QStringLiteral("0") };
        } else if (operation == QLatin1String("close"))
            arguments = { QStringLiteral("close"), company(), Key, QStringLiteral("0") };
        else
            arguments = { QStringLiteral("files"), data, QStringLiteral("0") };

        durability::SyncedDisk disk(root);
        disk.leaveOutOfPublishes({ QStringLiteral(".tejora.lock"), QStringLiteral("tejora.ini.lock") });
        QTemporaryDir work;
        const QString traceFile = work.filePath(QStringLiteral("trace"));
        QString said;
        QVERIFY2(runUnderStandIn(clerkHome, root, traceFile, arguments, &said), qPrintable(said));
        const durability::Trace trace = durability::readTrace(traceFile);
        QVERIFY2(trace.fault.isEmpty(), qPrintable(trace.fault));
        QVERIFY(!trace.marks().isEmpty());
        for (const durability::Step& step : trace.steps)
            QVERIFY2(disk.apply(step), qPrintable(disk.fault()));
        disk.end();
        QVERIFY2(disk.unsyncedPublishes().isEmpty(), qPrintable(disk.unsyncedPublishes().join(QLatin1Char('\n'))));
        const QStringList renames = disk.renames();
        for (const QString& pattern : std::as_const(seen)) {
            const QRegularExpression expected(pattern);
            QVERIFY2(std::any_of(renames.begin(), renames.end(),
                         [&](const QString& r) { return expected.match(r).hasMatch(); }),
                qPrintable(pattern + QStringLiteral(" not among:\n") + renames.join(QLatin1Char('\n'))));
        }
    }

    // A power cut at any moment of the closing: the company opens whole in the closed year or in
    // the new one, and in the new one its closed year is whole in the archive (under its name, or
    // under the hidden name the next opening puts in place).
    void closingCutAtAnyMomentKeepsTheClosedYear()
    {
        const QString root = top->path();
        durability::SyncedDisk disk(root);
        QTemporaryDir work;
        const QString traceFile = work.filePath(QStringLiteral("trace"));
        QString said;
        QVERIFY2(runUnderStandIn(clerkHome, root, traceFile,
                     { QStringLiteral("close"), company(), Key, QStringLiteral("0") }, &said),
            qPrintable(said));
        const durability::Trace trace = durability::readTrace(traceFile);
        QVERIFY2(trace.fault.isEmpty(), qPrintable(trace.fault));
        QRandomGenerator random(5417);
        QStringList faults;
        int closed = 0;
        const int steps = int(trace.steps.size());
        // Every tenth moment, and each of the last hundred (the commit and the archive's naming).
        for (int cut = 0; cut <= steps; ++cut) {
            if (cut > 0)
                QVERIFY2(disk.apply(trace.steps[size_t(cut - 1)]), qPrintable(disk.fault()));
            if (cut % 10 != 0 && cut < steps - 100)
                continue;
            const QString copy = work.filePath(QStringLiteral("cut-%1").arg(cut));
            QVERIFY(disk.writeCut(copy, random));
            const QString at = QStringLiteral("cut at step %1 of %2").arg(cut).arg(steps);
            const QString folder = copy + QStringLiteral("/Data/1000.CMP");
            try {
                const QDate start = yearStartOf(folder + QStringLiteral("/Data.mdb"), Key);
                if (start == QDate(2027, 4, 1)) {
                    ++closed;
                    // The archive under its name or, before it took it, under its hidden one.
                    QStringList archives = QDir(folder).entryList(
                        { QStringLiteral("2026-2027"), QStringLiteral(".2026-2027.closing-*") },
                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
                    if (archives.size() != 1)
                        faults << QStringLiteral("%1: in the new year with archives %2").arg(at, archives.join(' '));
                    else {
                        const QString archive
                            = folder + QLatin1Char('/') + archives.first() + QStringLiteral("/Data.mdb");
                        if (yearStartOf(archive, Key) != QDate(2026, 4, 1))
                            faults << QStringLiteral("%1: the archive is not of the closed year").arg(at);
                        db::Connection a;
                        a.open(archive, Key);
                        if (a.scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster WHERE numGrossAmount = 5000"))
                                .toInt()
                            != 1)
                            faults << QStringLiteral("%1: the closed year's bill is not in the archive").arg(at);
                    }
                } else if (start != QDate(2026, 4, 1))
                    faults << QStringLiteral("%1: the company is in the year from %2").arg(at, start.toString());
            } catch (const db::DbError& e) {
                faults << QStringLiteral("%1: %2").arg(at, e.message);
            }
            QDir(copy).removeRecursively();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(closed > 0);
    }
};

TEJORA_TEST(tst_Publishes)
#include "tst_Publishes.moc"
