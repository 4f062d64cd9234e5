// Whole-folder and whole-company work while another machine has the company open: two program
// folders on one data folder, this test as the administrator's machine, a clerk's program as a
// real second process (clerk_child) saving through the real forms at the moments the test
// chooses: between two of its saves, and while one of its saves waits for the company's lock.
// A change of the key, a restore and a year-end closing are refused in words that name the
// clerk's Tejora before anything changes, and every save the clerk was told is stored stays. A
// save that waited while another machine moved the year, or replaced the database, is refused in
// words and stores nothing.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/BackupRestore.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/FolderLock.h"
#include "app/Startup.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmDatabaseKey.h"
#include "app/frmSetFinancialYear.h"
#include "app/mdiMain.h"
#include "core/DatesTable.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/company/ClerkMachine.h"
#include "tests/company/CutChild.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestUser.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

const QString Key = QStringLiteral("kiln office key");
const QDate Day(2026, 12, 16);

// Every file of a folder: a database by the file it is (replaced, it is another), any other
// file by its bytes; the folders' locks, the engine's journals and the record of the backup
// folder last chosen left out.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (name == FolderLock::fileName() || name.endsWith(QLatin1String("-journal"))
            || name == QLatin1String("DefBackPath.001"))
            continue;
        if (name.endsWith(QLatin1String(".mdb"))) {
            struct stat st { };
            ::stat(QFile::encodeName(path).constData(), &st);
            out.insert(path, "file " + QByteArray::number(qulonglong(st.st_ino)));
            continue;
        }
        QFile f(path);
        out.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return out;
}

}

class tst_SecondMachine : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> top;
    std::unique_ptr<testsupport::TempProgramFolder> home; // this machine's program folder
    QString clerkHome; // the other machine's
    QString data; // the shared data folder, no trailing separator
    QString key;
    QPointer<mdiMain> main;
    std::unique_ptr<Clerk> clerk;

    QString company() const { return data + QStringLiteral("/1000.CMP/Data.mdb"); }

    // The installation on both machines: each program folder its own, one data folder with the
    // company 1000 in its year 2026-2027, a clerk and the administrator.
    void install(const QString& installationKey)
    {
        key = installationKey;
        installTwoMachines(top, home, data, clerkHome, key);
        initialUnits.clear();
        initialUnits = units();
    }

    // This machine as its start makes it (the data folder held), the company opened in the main
    // window as the company window opens it.
    void openHere()
    {
        QVERIFY(Startup::prepare());
        openCompanyHere(data, key, main);
    }

    void startClerk()
    {
        clerk = std::make_unique<Clerk>();
        QVERIFY2(clerk->start(clerkHome), qPrintable(clerk->lines.join(QLatin1Char('\n'))));
    }

    // The words that name the clerk's Tejora as the holder.
    QString clerkHolds() const
    {
        return QStringLiteral("Tejora is open for Clerk in company 1000 (Shree Bricks) on this machine (process %1)")
            .arg(clerk->process.processId());
    }

    // The units the clerk saved (those the company came with left out).
    QStringList units()
    {
        db::Connection c;
        c.open(company(), key);
        QStringList out;
        for (const QVariantList& row : c.rows(QStringLiteral("SELECT strUoM FROM UoM ORDER BY strUoM")))
            if (!initialUnits.contains(row.value(0).toString()))
                out << row.value(0).toString();
        return out;
    }
    QStringList initialUnits;

    // A write transaction of this machine's on the company: the clerk's next save waits for it.
    std::unique_ptr<db::Connection> holdCompany()
    {
        auto c = std::make_unique<db::Connection>();
        c->open(company(), key);
        c->beginImmediate();
        return c;
    }

    static QWidget* run(const QString& command)
    {
        if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        testsupport::settle();
        return CommandRegistry::instance().lastOpened();
    }

    // Close Current Financial Year from its menu, Yes to its question (and, should the closing
    // go on, its year dialog taken as proposed): what it said last.
    QString closeYear(ui::TestScript& script)
    {
        script.answer(vbYes).answer(vbYes);
        QTimer dialogs;
        connect(&dialogs, &QTimer::timeout, this, [] {
            if (auto* d = qobject_cast<frmSetFinancialYear*>(QApplication::activeModalWidget()))
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        dialogs.start(20);
        run(QStringLiteral("mnuCloseCurFinYear"));
        dialogs.stop();
        testsupport::settle();
        return script.shownTexts().value(script.shownTexts().size() - 1);
    }

private slots:
    void initTestCase() { testsupport::registerAsTheStart(); }

    void cleanup()
    {
        clerk.reset();
        closeHere(main);
        home.reset();
        top.reset();
    }

    // The key changed from the Database Key window while the clerk has the company open: refused
    // before anything is copied, between two of the clerk's saves and while one of them waits;
    // the clerk's every save is kept and the files keep their key.
    void keyChangeRefusedWhileAnotherMachineHasTheCompany()
    {
        install(Key);
        openHere();
        startClerk();
        QCOMPARE(clerk->run(QStringLiteral("unit Bag")), QStringList());
        const auto before = snapshot(data);
        const QString refused = QStringLiteral("The database key cannot be changed: The data folder %1 is in use: %2. "
                                               "Close Tejora there and try again.\nThe databases keep their key.")
                                    .arg(QDir::toNativeSeparators(data), clerkHolds());
        ui::TestScript script;

        // Between two saves.
        QCOMPARE(changeKeyByWindow(script), refused);
        QCOMPARE(snapshot(data), before);
        QVERIFY(!QFile::exists(DatabaseRekey::journalPath()));

        // While a save waits for the company (this machine writes it just then).
        auto writer = holdCompany();
        const int from = int(clerk->lines.size());
        clerk->begin(QStringLiteral("unit Box"));
        QVERIFY2(clerk->waitFor(QStringLiteral("waiting: ")), qPrintable(clerk->lines.join('\n')));
        QCOMPARE(changeKeyByWindow(script), refused);
        writer->execute(QStringLiteral("ROLLBACK"));
        writer.reset();
        QCOMPARE(clerk->finish(QStringLiteral("unit Box"), from), QStringList());

        QCOMPARE(clerk->run(QStringLiteral("unit Crate")), QStringList());
        QCOMPARE(units(), QStringList({ "Bag", "Box", "Crate" }));
        for (const QString& f : DatabaseRekey::databaseFiles(data))
            QVERIFY2(FirstStart::keyOpens(f, Key), qPrintable(f));
        QCOMPARE(InstallationSettings::databasePassword(), Key);
        QVERIFY(!ProgramEndRequested());
    }

    // A restore from the Backup & Restore window while the clerk has the company open: refused
    // before anything is replaced, for keyed and plain data folders and for a backup older than
    // the company; every save the clerk was told is stored stays.
    void restoreRefusedWhileAnotherMachineHasTheCompany_data()
    {
        QTest::addColumn<QString>("installationKey");
        QTest::addColumn<bool>("olderBackup");
        QTest::newRow("keyed") << Key << false;
        QTest::newRow("plain") << QString() << false;
        QTest::newRow("keyed, the backup older than the company") << Key << true;
    }
    void restoreRefusedWhileAnotherMachineHasTheCompany()
    {
        QFETCH(QString, installationKey);
        QFETCH(bool, olderBackup);
        install(installationKey);
        openHere();
        startClerk();
        QStringList saved { QStringLiteral("Bag") };
        QCOMPARE(clerk->run(QStringLiteral("unit Bag")), QStringList());
        QTemporaryDir backups;
        const QString dated
            = backup::BackupDataFolder(data, backups.path() + QStringLiteral("/~Tejora~"), QStringLiteral("~Tejora~"), Day, key)
                  .folder;
        if (olderBackup) {
            QCOMPARE(clerk->run(QStringLiteral("unit Bundle")), QStringList());
            saved << QStringLiteral("Bundle");
        }
        const auto before = snapshot(data);
        const QString refused = QStringLiteral("The data could not be restored; nothing was changed.\nThe data folder %1 "
                                               "is in use: %2. Close Tejora there and try again.")
                                    .arg(QDir::toNativeSeparators(data), clerkHolds());
        ui::TestScript script;

        QCOMPARE(restoreByWindow(script, dated), refused);
        QCOMPARE(snapshot(data), before);

        auto writer = holdCompany();
        const int from = int(clerk->lines.size());
        clerk->begin(QStringLiteral("unit Box"));
        QVERIFY2(clerk->waitFor(QStringLiteral("waiting: ")), qPrintable(clerk->lines.join('\n')));
        QCOMPARE(restoreByWindow(script, dated), refused);
        writer->execute(QStringLiteral("ROLLBACK"));
        writer.reset();
        QCOMPARE(clerk->finish(QStringLiteral("unit Box"), from), QStringList());
        saved << QStringLiteral("Box");

        QCOMPARE(clerk->run(QStringLiteral("unit Crate")), QStringList());
        saved << QStringLiteral("Crate");
        saved.sort();
        QCOMPARE(units(), saved);
        QVERIFY(!ProgramEndRequested());
    }

    // The year closed from the menu while the clerk has the company open: refused before
    // anything is archived or changed; the clerk's receipts of the year stay in it.
    void closingRefusedWhileAnotherMachineHasTheCompany()
    {
        install(Key);
        openHere();
        startClerk();
        QCOMPARE(clerk->run(QStringLiteral("receipt 1000")), QStringList());
        const auto before = snapshot(data);
        const QString refused
            = QStringLiteral("The financial year cannot be closed now. The company folder %1 is in use: %2. The year "
                             "can be closed only while no other Tejora has this company open: close it there and try "
                             "again.")
                  .arg(QDir::toNativeSeparators(data + QStringLiteral("/1000.CMP")), clerkHolds());
        ui::TestScript script;

        QCOMPARE(closeYear(script), refused);
        QCOMPARE(snapshot(data), before);

        auto writer = holdCompany();
        const int from = int(clerk->lines.size());
        clerk->begin(QStringLiteral("receipt 2000"));
        QVERIFY2(clerk->waitFor(QStringLiteral("waiting: ")), qPrintable(clerk->lines.join('\n')));
        QCOMPARE(closeYear(script), refused);
        writer->execute(QStringLiteral("ROLLBACK"));
        writer.reset();
        QCOMPARE(clerk->finish(QStringLiteral("receipt 2000"), from), QStringList());

        QCOMPARE(clerk->run(QStringLiteral("receipt 3000")), QStringList());
        db::Connection c;
        c.open(company(), key);
        QCOMPARE(c.rows(QStringLiteral("SELECT datDate, numAmount FROM Ac_Receipts ORDER BY numAmount")),
            QList<QVariantList>({ { "2026-12-16", 1000.0 }, { "2026-12-16", 2000.0 }, { "2026-12-16", 3000.0 } }));
        QCOMPARE(c.scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear WHERE CurrentYear = 1")).toString(),
            QStringLiteral("2026-04-01"));
        QCOMPARE(QDir(data + QStringLiteral("/1000.CMP")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // The company opened on the clerk's machine while the year is being closed on this one (the
    // closing paused inside its write): refused in words that name the closing and say what to
    // do; once the closing has ended, the clerk's Tejora opens the company in its new year.
    void openingRefusedWhileTheYearIsClosedElsewhere()
    {
        install(Key);
        testsupport::CutChild closing;
        closing.start(home->path(),
            { QStringLiteral("close"), data + QStringLiteral("/1000.CMP"), key, QStringLiteral("archive copied"),
                QStringLiteral("pause") });
        QVERIFY2(closing.paused(), qPrintable(closing.said));
        clerk = std::make_unique<Clerk>();
        QVERIFY(!clerk->start(clerkHome));
        QVERIFY2(clerk->lines.contains(
                     QStringLiteral("box: Error!|The company folder %1 is in use: the closing of the financial year "
                                    "2026-2027 is running in Tejora on this machine (process %2). Open the company "
                                    "again once it has ended.")
                         .arg(QDir::toNativeSeparators(data + QStringLiteral("/1000.CMP")))
                         .arg(closing.process.processId())),
            qPrintable(clerk->lines.join(QLatin1Char('\n'))));
        QCOMPARE(clerk->lines.last(), QStringLiteral("ended"));
        clerk.reset();
        QVERIFY2(closing.finishes(), qPrintable(closing.said));
        startClerk();
        QCOMPARE(clerk->run(QStringLiteral("unit Bag")), QStringList());
        db::Connection c;
        c.open(company(), key);
        QCOMPARE(c.scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear WHERE CurrentYear = 1")).toString(),
            QStringLiteral("2027-04-01"));
    }

    // Another machine that works on the company without its lock (a file system that carries no
    // locks) moves the year while the clerk's receipt waits for it: the receipt is refused in
    // words, nothing is stored, and the next try meets the new year's date check.
    void saveThatWaitedWhileTheYearMovedIsRefused()
    {
        install(Key);
        startClerk();
        auto writer = holdCompany();
        writer->execute(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2027-04-01', datEndDate = "
                                       "'2028-03-31' WHERE CurrentYear = 1"));
        const int from = int(clerk->lines.size());
        clerk->begin(QStringLiteral("receipt 500"));
        QVERIFY2(clerk->waitFor(QStringLiteral("waiting: ")), qPrintable(clerk->lines.join('\n')));
        writer->execute(QStringLiteral("COMMIT"));
        writer.reset();
        QCOMPARE(clerk->finish(QStringLiteral("receipt 500"), from),
            QStringList { QStringLiteral(
                "Error!|The financial year of this company was changed on another machine while this was waiting to be "
                "saved: it is now 01/04/2027 to 31/03/2028 (it was 01/04/2026 to 31/03/2027). Nothing was "
                "saved.\\n\\nCheck the date and save again. After a year-end closing on another machine, open the "
                "company again first (Create/Select Company).") });
        const QStringList again = clerk->run(QStringLiteral("receipt 600"));
        QCOMPARE(again.size(), 1);
        QVERIFY2(again.first().contains(QStringLiteral("Date must be between 01/04/2027 and 31/03/2028")),
            qPrintable(again.first()));
        db::Connection c;
        c.open(company(), key);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), 0);
    }

    // Another machine without the lock replaces the company's database (a restore on a file
    // system that carries no locks): the clerk's next save is refused in words, nothing is lost
    // unseen.
    void saveAfterTheDatabaseWasReplacedIsRefused()
    {
        install(Key);
        startClerk();
        QCOMPARE(clerk->run(QStringLiteral("unit Bag")), QStringList());
        {
            db::Connection source;
            source.open(company(), key);
            source.backupTo(company() + QStringLiteral(".restored"));
        }
        QVERIFY(std::rename(QFile::encodeName(company() + QStringLiteral(".restored")).constData(),
                    QFile::encodeName(company()).constData())
            == 0);
        QCOMPARE(clerk->run(QStringLiteral("unit Box")),
            QStringList { QStringLiteral("Error!|The database %1 was replaced on another machine while it was open here "
                                         "(restored from a backup, or put under a new database key). Nothing was "
                                         "saved.\\n\\nClose Tejora and start it again, then enter this again.")
                              .arg(QDir::toNativeSeparators(company())) });
        QCOMPARE(units(), QStringList { QStringLiteral("Bag") });
    }
};

TEJORA_TEST(tst_SecondMachine)
#include "tst_SecondMachine.moc"
