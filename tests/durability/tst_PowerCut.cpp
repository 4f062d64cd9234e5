// The power going off while a clerk saves. The clerk's program (tests/company/child/clerk_child)
// runs as a process of its own under the disk stand-in, saving units, receipts, sale bills and
// general vouchers through the real forms; the stand-in records every write, sync and name
// change of the data folder and the clerk's program folder, and marks each save the clerk was
// told was stored. Then the power is cut at moments of the record, right after saves and at
// random: each cut leaves what a disk keeps when only what was synced is sure (SyncedDisk). Every
// database Tejora writes must open whole from each cut, the company holding every save
// acknowledged before it.

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/company/ClerkMachine.h"
#include "tests/durability/SyncedDisk.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// What stands for a save in the company, by the words the clerk's program marked it with.
int stored(db::Connection& company, const QString& save)
{
    const QString kind = save.section(QLatin1Char(' '), 1, 1);
    const QString value = save.section(QLatin1Char(' '), 2);
    if (kind == QLatin1String("unit"))
        return company.scalar(QStringLiteral("SELECT count(*) FROM UoM WHERE strUoM = ?"), { value }).toInt();
    if (kind == QLatin1String("receipt"))
        return company
            .scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts WHERE numAmount = ?"), { value.toDouble() })
            .toInt();
    if (kind == QLatin1String("bill"))
        return company
            .scalar(
                QStringLiteral("SELECT count(*) FROM InvoiceDetails WHERE numTotalQuantity = ?"), { value.toDouble() })
            .toInt();
    if (kind == QLatin1String("voucher"))
        return company
            .scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac WHERE numDrAmount = ? OR numCrAmount = ?"),
                { value.toDouble(), value.toDouble() })
            .toInt();
    return -1;
}

// Every file under folder, by its path inside it, with its bytes (a link by where it points).
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            out.insert(name, "link to " + QFile::encodeName(entry.symLinkTarget()));
        else if (entry.isDir())
            out.insert(name + QLatin1Char('/'), {});
        else {
            QFile f(entry.filePath());
            out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
    }
    return out;
}

// The environment that runs a program under the disk stand-in, recording root into trace.
QProcessEnvironment underTheStandIn(const QString& root, const QString& trace)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("LD_PRELOAD"), testsupport::besideProgram(QStringLiteral("libdisk_standin.so")));
    env.insert(QStringLiteral("TEJORA_STANDIN_ROOT"), root);
    env.insert(QStringLiteral("TEJORA_STANDIN_TRACE"), trace);
    // A program built with the address checker wants its runtime first; the stand-in comes first.
    QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    env.insert(QStringLiteral("ASAN_OPTIONS"),
        QStringLiteral("verify_asan_link_order=0") + (asan.isEmpty() ? QString() : QLatin1Char(':') + asan));
    return env;
}

}

class tst_PowerCut : public QObject {
    Q_OBJECT

private slots:
    void acknowledgedSavesSurviveACut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("plain") << QString() << 1217u;
        QTest::newRow("keyed") << QStringLiteral("kiln office key") << 2903u;
    }
    void acknowledgedSavesSurviveACut()
    {
        QFETCH(QString, key);
        QFETCH(quint32, seed);
        std::unique_ptr<QTemporaryDir> top;
        std::unique_ptr<testsupport::TempProgramFolder> home;
        QString data;
        QString clerkHome;
        installTwoMachines(top, home, data, clerkHome, key);
        if (QTest::currentTestFailed())
            return;
        {
            // What a sale bill of the clerk's needs: the item by its nick name, sold by the thousand, and
            // the party's city.
            db::Connection c;
            c.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
            c.execute(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
            c.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, "
                                     "numSaleRate, numSaleRatePerUnits, strUoM) VALUES ('Brick A', 'BA', 'Brik', "
                                     "5000, 1000, 'Nos')"));
            c.execute(QStringLiteral("INSERT INTO Cities (strCity, strNickName, numDistance, strFreightBase, "
                                     "numFreightRate) VALUES ('Ludhiana', 'LDH', 15, 'Per Thousand', 0)"));
            c.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strCity = 'Ludhiana' WHERE strNickName = 'RT'"));
        }
        const QString root = top->path();
        durability::SyncedDisk disk(root);
        durability::SyncedDisk replayed(root);
        QTemporaryDir work;
        const QString traceFile = work.filePath(QStringLiteral("trace"));

        Clerk clerk;
        QVERIFY2(clerk.start(clerkHome, underTheStandIn(root, traceFile), QStringLiteral("../company/clerk_child")),
            qPrintable(clerk.lines.join(QLatin1Char('\n'))));
        QStringList saves;
        for (int i = 1; i <= 3; ++i)
            saves << QStringLiteral("unit Bag%1").arg(i) << QStringLiteral("receipt %1").arg(800 + i)
                  << QStringLiteral("bill %1").arg(2000 + i) << QStringLiteral("voucher %1").arg(1500 + i);
        for (const QString& save : std::as_const(saves)) {
            const QStringList boxes = clerk.run(save);
            QVERIFY2(boxes.isEmpty(), qPrintable(save + QStringLiteral(": ") + boxes.join(QLatin1Char('\n'))));
        }
        clerk.process.write("quit\n");
        QVERIFY(clerk.process.waitForFinished(60000));

        const durability::Trace trace = durability::readTrace(traceFile);
        QVERIFY2(trace.fault.isEmpty(), qPrintable(trace.fault));
        const auto marks = trace.marks();
        QStringList marked;
        for (const auto& m : marks)
            marked << m.second;
        QStringList expected;
        for (const QString& save : std::as_const(saves))
            expected << QStringLiteral("saved ") + save;
        QCOMPARE(marked, expected);

        {
            // Each save stored once, as the clerk's program left the company.
            db::Connection c;
            c.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
            for (const QString& save : std::as_const(marked))
                QVERIFY2(stored(c, save) == 1, qPrintable(save));
        }
        // The record holds every change the program made: replayed whole, it is the folder.
        for (const durability::Step& step : trace.steps)
            QVERIFY2(replayed.apply(step), qPrintable(replayed.fault()));
        const QString whole = work.filePath(QStringLiteral("whole"));
        QVERIFY(replayed.writeWhole(whole));
        const QMap<QString, QByteArray> written = filesIn(whole);
        const QMap<QString, QByteArray> real = filesIn(root);
        QCOMPARE(written.keys(), real.keys());
        for (auto it = real.begin(); it != real.end(); ++it)
            QVERIFY2(written.value(it.key()) == it.value(), qPrintable(it.key()));

        // Right after each save, and at moments at random from the first save on.
        QRandomGenerator random(seed);
        std::vector<int> cuts;
        for (const auto& m : marks)
            cuts.push_back(m.first + 1);
        const int from = marks.first().first / 2;
        const int steps = int(trace.steps.size());
        for (int i = 0; i < 18; ++i)
            cuts.push_back(from + int(random.bounded(steps - from)));
        std::sort(cuts.begin(), cuts.end());

        QStringList faults;
        int applied = 0;
        int cutNumber = 0;
        for (const int cut : cuts) {
            for (; applied < cut; ++applied)
                QVERIFY2(disk.apply(trace.steps[size_t(applied)]), qPrintable(disk.fault()));
            const QString copy = work.filePath(QStringLiteral("cut-%1").arg(++cutNumber));
            QVERIFY(disk.writeCut(copy, random));
            QStringList acknowledged;
            for (const auto& m : marks)
                if (m.first < cut)
                    acknowledged << m.second;
            const QString at = QStringLiteral("cut at step %1 of %2 (%3 saves acknowledged)")
                                   .arg(cut)
                                   .arg(steps)
                                   .arg(acknowledged.size());
            QDirIterator it(
                copy, { QStringLiteral("*.mdb") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            QStringList databases;
            while (it.hasNext())
                databases << it.next();
            // Config.mdb, the template, the company and the clerk's LData.mdb.
            if (databases.size() != 4)
                faults << QStringLiteral("%1: %2 databases: %3").arg(at).arg(databases.size()).arg(databases.join(' '));
            for (const QString& file : std::as_const(databases)) {
                const QString name = QDir(copy).relativeFilePath(file);
                try {
                    db::Connection c;
                    c.open(file, key);
                    const QString check = c.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
                    if (check != QLatin1String("ok"))
                        faults << QStringLiteral("%1: %2 is damaged: %3").arg(at, name, check);
                    if (name != QLatin1String("Data/1000.CMP/Data.mdb"))
                        continue;
                    for (const QString& save : std::as_const(acknowledged))
                        if (stored(c, save) != 1)
                            faults << QStringLiteral("%1: lost \"%2\"").arg(at, save);
                } catch (const db::DbError& e) {
                    faults << QStringLiteral("%1: %2 does not open: %3").arg(at, name, e.message);
                }
            }
            QDir(copy).removeRecursively();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_PowerCut)
#include "tst_PowerCut.moc"
