// The administrators' change of the database key: every database of the installation
// re-keyed through checked copies, or none, whenever the change is cut short; and the start-up
// when the installation's key does not open its databases.
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/Startup.h"
#include "app/frmDatabaseKey.h"
#include "app/frmLogin.h"
#include "controls/pikro/Pikro.h"
#include "core/InstallationSettings.h"
#include "core/LongOperation.h"
#include "core/SchemaManager.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/DiskSync.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString OldKey = QStringLiteral("old key 1234");
const QString NewKey = QStringLiteral("new key 5678");

bool opensWith(const QString& path, const QString& key) { return FirstStart::keyOpens(path, key); }

// An installation with one company holding a ledger, its files under oldKey.
struct Installation {
    testsupport::TempProgramFolder home;
    QTemporaryDir shared;
    QString folder;
    QString company;

    explicit Installation(const QString& oldKey)
    {
        folder = shared.path() + QLatin1Char('/');
        FirstStart::install(folder, oldKey);
        QDir().mkpath(folder + QStringLiteral("1000.CMP"));
        company = folder + QStringLiteral("1000.CMP/Data.mdb");
        QFile::copy(folder + QStringLiteral("Data.mdb"), company);
        db::Connection c;
        c.open(company, oldKey);
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName) VALUES ('Ram Lal')"));
        db::Connection config;
        config.open(folder + QStringLiteral("Config.mdb"), oldKey);
        config.execute(
            QStringLiteral("INSERT INTO Users (strUserName, strPassword, chkAdmin) VALUES ('Owner', 'x', -1)"));
        strApplicationPath = folder;
    }

    QStringList files() const { return DatabaseRekey::databaseFiles(folder); }

    QStringList leftovers() const
    {
        QStringList found;
        for (const QString& dir : { folder, home.path() }) {
            QDirIterator it(dir,
                { QStringLiteral("*.rekey"), QStringLiteral("*.oldkey"), QStringLiteral("*-journal"),
                    QStringLiteral("*.journal"), QStringLiteral("*.journal.new") },
                QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }
};

// The login window loaded as at start-up: true when it opened the installation's databases and
// offers its administrator.
bool loginOpens()
{
    auto* login = ui::FormRegistry::instance<frmLogin>();
    bool opened = login->Form_Load();
    bool offered = false;
    for (int r = 0; opened && r < login->strUserName->rows(); ++r)
        offered = offered || login->strUserName->textMatrix(r, 0) == QStringLiteral("Owner");
    ui::FormRegistry::unload(login);
    return opened && offered;
}

}

class tst_DatabaseKey : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    void cleanup()
    {
        qunsetenv(InstallationSettings::DatabasePasswordVariable);
        ClearProgramEndRequest();
        ResetSession();
        strApplicationPath.clear();
    }

    void everyFileTakesTheNewKey_data()
    {
        QTest::addColumn<QString>("oldKey");
        QTest::newRow("unencrypted installation") << QString();
        QTest::newRow("encrypted installation") << QStringLiteral("old key 1234");
    }

    void everyFileTakesTheNewKey()
    {
        QFETCH(QString, oldKey);
        Installation inst(oldKey);
        const QString newKey = QStringLiteral("new key 5678");
        QCOMPARE(inst.files().size(), 4); // Config, template, the company, LData

        ui::TestScript script;
        script.answer(vbYes);
        frmDatabaseKey form;
        form.show();
        QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("txtNewKey")), newKey);
        QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("txtConfirmKey")), newKey);
        // What another user of the company reads beside the save locks whenever a write begins.
        QStringList seen;
        struct Restore {
            db::Connection::WriteWaiter waiter = db::Connection::writeWaiter();
            ~Restore() { db::Connection::setWriteWaiter(waiter); }
        } restore;
        db::Connection::setWriteWaiter([&](db::Connection&, bool) {
            if (opensWith(inst.company, oldKey)) {
                db::Connection other;
                other.open(inst.company, oldKey);
                seen << other
                            .scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"),
                                { LongOperation::Key })
                            .toString()
                            .section(QLatin1Char('\n'), 0, 0);
            }
            return true;
        });
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY2(seen.contains(QStringLiteral("Database Key change")), qPrintable(seen.join(QLatin1Char('|'))));
        QCOMPARE(script.shownTexts().last(),
            QStringLiteral("The database key has been changed. Please restart the application."));
        QVERIFY(form.changed());
        QVERIFY(ProgramEndRequested());
        for (const QString& text : script.shownTexts())
            QVERIFY(!text.contains(newKey));

        QCOMPARE(InstallationSettings::databasePassword(), newKey);
        for (const QString& f : inst.files()) {
            QVERIFY2(opensWith(f, newKey), qPrintable(f));
            QVERIFY2(!opensWith(f, oldKey), qPrintable(f));
            db::Connection rekeyed;
            rekeyed.open(f, newKey);
            if (rekeyed.tableExists(QStringLiteral("Defs")))
                QCOMPARE(rekeyed
                             .scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = ?"),
                                 { LongOperation::Key })
                             .toInt(),
                    0); // the work's row cleared under the new key
            struct stat st { };
            QVERIFY(::stat(QFile::encodeName(f).constData(), &st) == 0);
            QCOMPARE(int(st.st_mode & 0777), 0600);
        }
        db::Connection c;
        c.open(inst.company, newKey);
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Ram Lal'")).toInt(),
            1);
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
        QVERIFY(!SchemaManager::upgrade(c));
        QCOMPARE(inst.leftovers(), QStringList());
    }

    void failureLeavesTheOldFilesWhole_data()
    {
        QTest::addColumn<bool>("failInCopy");
        QTest::newRow("a file the key does not open") << true;
        QTest::newRow("a file that cannot be swapped") << false;
    }

    void failureLeavesTheOldFilesWhole()
    {
        QFETCH(bool, failInCopy);
        const QString oldKey = QStringLiteral("old key 1234");
        Installation inst(oldKey);
        if (failInCopy) {
            // A year copy under another key: found among the files, not opened by the old key.
            db::Connection other;
            other.create(inst.folder + QStringLiteral("1000.CMP/Year2023.mdb"), QStringLiteral("another key"));
        }
        const QStringList files = inst.files();
        bool swapStarted = false;
        try {
            DatabaseRekey::changeKey(inst.folder, oldKey, QStringLiteral("new key 5678"), [&] {
                swapStarted = true;
                // The last file's copy disappears: its swap fails after the others were swapped.
                QFile::remove(files.last() + QStringLiteral(".rekey"));
            });
            QFAIL("the change succeeded");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(swapStarted, !failInCopy);
        QCOMPARE(InstallationSettings::databasePassword(), oldKey);
        for (const QString& f : files) {
            if (f.endsWith(QStringLiteral("Year2023.mdb")))
                continue;
            QVERIFY2(opensWith(f, oldKey), qPrintable(f));
        }
        db::Connection c;
        c.open(inst.company, oldKey);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 1);
        QCOMPARE(inst.leftovers(), QStringList());
    }

    // A failure in the middle of the swap (a file that cannot be renamed, a full disk): before
    // tejora.ini holds the new key the change puts every old file back itself; after, it is
    // completed at the next start.
    void failureDuringTheSwap_data()
    {
        QTest::addColumn<QString>("failingStep");
        QTest::addColumn<bool>("completed");
        QTest::newRow("a file set aside") << QStringLiteral("old file set aside: Config.mdb") << false;
        QTest::newRow("a file swapped") << QStringLiteral("new file in place: Config.mdb") << false;
        QTest::newRow("every file swapped") << QStringLiteral("new file in place: LData.mdb") << false;
        QTest::newRow("tejora.ini written") << QStringLiteral("tejora.ini holds the new key") << true;
    }

    void failureDuringTheSwap()
    {
        QFETCH(QString, failingStep);
        QFETCH(bool, completed);
        const QString oldKey; // protected for the first time
        Installation inst(oldKey);
        const QStringList files = inst.files();
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, DatabaseRekey::changeKey(inst.folder, oldKey, NewKey, {}, [&](const QString& step) {
                if (step == failingStep)
                    throw std::runtime_error("the disk is full");
            }));
        QCOMPARE(QFile::exists(DatabaseRekey::journalPath()), completed);
        if (completed) {
            ui::TestScript script;
            QVERIFY(Startup::prepare());
            QCOMPARE(script.shownTexts().size(), 1);
        }
        const QString key = completed ? NewKey : oldKey;
        QCOMPARE(InstallationSettings::databasePassword(), key);
        for (const QString& f : files)
            QVERIFY2(opensWith(f, key), qPrintable(f));
        QCOMPARE(inst.leftovers(), QStringList());
    }

    void keysCheckedBeforeAnythingIsDone()
    {
        Installation inst { QString() };
        ui::TestScript script;
        script.answer(vbNo);
        frmDatabaseKey form;
        form.txtNewKey->setText(QStringLiteral("short"));
        form.txtConfirmKey->setText(QStringLiteral("short"));
        form.cmdOK_Click();
        form.txtNewKey->setText(QStringLiteral("long enough"));
        form.txtConfirmKey->setText(QStringLiteral("long enougH"));
        form.cmdOK_Click();
        form.txtConfirmKey->setText(QStringLiteral("long enough"));
        form.cmdOK_Click(); // answered No
        QCOMPARE(script.shownTexts(),
            QStringList({ "The key must have at least 8 characters.", "The two keys differ. Please type the key again.",
                "Change the key of every database now? Tejora ends afterwards." }));
        QCOMPARE(script.shown().last().defaultButton, vbNo);
        QVERIFY(!form.changed());
        QVERIFY(opensWith(inst.folder + QStringLiteral("Config.mdb"), QString()));
    }

    void onlyForAdministrators()
    {
        rstCurrentUser.reset();
        ui::TestScript script;
        ShowDatabaseKeyWindow();
        QCOMPARE(script.shownTexts(), QStringList { " is not authorized to use this option." });
        QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != QStringLiteral("frmDatabaseKey") || !w->isVisible());
    }

    // A change killed after each of its steps in turn (a process of its own, SIGKILL): the next
    // start finishes it or undoes it, whole. The installation is protected for the first time
    // (each opening under a key costs the key derivation; the steps are the same).
    void killedAtEveryStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("completed");
        QStringList steps;
        {
            Installation probe { QString() };
            DatabaseRekey::changeKey(
                probe.folder, QString(), NewKey, {}, [&steps](const QString& step) { steps << step; });
        }
        QVERIFY(steps.size() > 10);
        bool swapping = false;
        for (int i = 0; i < steps.size(); ++i) {
            // Once every copy is whole the swap goes on to the end; before, nothing is changed.
            swapping = swapping || steps.at(i) == QStringLiteral("swap begins");
            QTest::addRow("%d %s", i + 1, qPrintable(steps.at(i))) << i + 1 << swapping;
        }
    }

    void killedAtEveryStep()
    {
        QFETCH(int, step);
        QFETCH(bool, completed);
        const QString oldKey;
        Installation inst(oldKey);
        const QStringList files = inst.files();
        QCOMPARE(files.size(), 4);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(InstallationSettings::HomeVariable), inst.home.path());
        env.remove(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable));
        child.setProcessEnvironment(env);
        child.start(testsupport::besideProgram(QStringLiteral("rekey_child")), { inst.folder, oldKey, NewKey, QString::number(step) });
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardOutput().constData());
        QVERIFY(QFile::exists(DatabaseRekey::journalPath()));

        // The next start.
        ui::TestScript script;
        QVERIFY(Startup::prepare());
        QCOMPARE(script.shownTexts().size(), 1);
        QVERIFY2(script.shownTexts().first().contains(
                     completed ? QStringLiteral("it has now been completed") : QStringLiteral("it has been undone")),
            qPrintable(script.shownTexts().first()));
        QCOMPARE(script.inputs().size(), 0);
        const QString key = completed ? NewKey : oldKey;
        QCOMPARE(InstallationSettings::databasePassword(), key);
        for (const QString& f : files) {
            if (f == inst.company)
                continue;
            QVERIFY2(opensWith(f, key), qPrintable(f));
        }
        db::Connection c;
        c.open(inst.company, key);
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Ram Lal'")).toInt(),
            1);
        c.close();
        QCOMPARE(inst.leftovers(), QStringList());
        QVERIFY(loginOpens());
        QCOMPARE(script.shownTexts().size(), 1);
    }

    // A second machine on the same data folder, its LData.mdb still under the key before the
    // change: with the new tejora.ini it asks once for the previous key; without it, for the
    // new one. Either way its local settings take the new key and it opens.
    void secondMachineAfterTheChange_data()
    {
        QTest::addColumn<bool>("settingsCopied");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("new tejora.ini copied")
            << true << OldKey << QStringLiteral("does not open the databases of this installation");
        QTest::newRow("tejora.ini not copied yet")
            << false << NewKey << QStringLiteral("The key does not open the databases of the data folder");
    }

    void secondMachineAfterTheChange()
    {
        QFETCH(bool, settingsCopied);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        Installation inst(OldKey);
        const QString first = inst.home.path();
        QTemporaryDir secondHome;
        const QString second = secondHome.path();
        auto workOn = [](const QString& home) { qputenv(InstallationSettings::HomeVariable, QFile::encodeName(home)); };

        workOn(second);
        FirstStart::install(inst.folder, OldKey);
        workOn(first);
        DatabaseRekey::changeKey(inst.folder, OldKey, NewKey);
        if (settingsCopied) {
            QFile::remove(second + QStringLiteral("/tejora.ini"));
            QVERIFY(QFile::copy(first + QStringLiteral("/tejora.ini"), second + QStringLiteral("/tejora.ini")));
        }

        workOn(second);
        {
            ui::TestScript script;
            script.answerInput(QStringLiteral("a wrong key")).answerInput(typed);
            QVERIFY(Startup::prepare());
            QCOMPARE(script.inputs().size(), 2);
            QVERIFY2(script.inputs().first().prompt.contains(prompt), qPrintable(script.inputs().first().prompt));
            QCOMPARE(script.inputs().first().title, QStringLiteral("Database Key"));
            QCOMPARE(script.shownTexts().size(), 1);
            QVERIFY(script.shownTexts().first().startsWith(QStringLiteral("This key does not open the databases")));
        }
        QCOMPARE(InstallationSettings::databasePassword(), NewKey);
        QVERIFY(opensWith(second + QStringLiteral("/LData.mdb"), NewKey));
        QVERIFY(!QFile::exists(second + QStringLiteral("/LData.mdb.rekey")));
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(second + QStringLiteral("/LData.mdb")).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        {
            // Asked once: the next start asks nothing.
            ui::TestScript script;
            QVERIFY(Startup::prepare());
            QVERIFY(loginOpens());
            QCOMPARE(script.inputs().size(), 0);
            QCOMPARE(script.shownTexts(), QStringList());
        }
        QVERIFY(opensWith(inst.company, InstallationSettings::databasePassword()));
        workOn(first);
    }

    // tejora.ini lost, or holding a key that does not open the databases: the start says which
    // and asks for the key; the key typed is kept, and the installation opens.
    void startWithoutTheRightKey_data()
    {
        QTest::addColumn<bool>("settingsLost");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("tejora.ini lost") << true
                                         << QStringLiteral("The key of this installation is missing: the file "
                                                           "tejora.ini is not in the program folder");
        QTest::newRow("a wrong key in tejora.ini")
            << false << QStringLiteral("The database key in %1 does not open the databases of this installation");
    }

    void startWithoutTheRightKey()
    {
        QFETCH(bool, settingsLost);
        QFETCH(QString, prompt);
        Installation inst(OldKey);
        const QString settings = InstallationSettings::settingsFilePath();
        if (settingsLost)
            QVERIFY(QFile::remove(settings));
        else
            InstallationSettings::setDatabasePassword(QStringLiteral("not the key"));

        ui::TestScript script;
        script.answerInput(QStringLiteral("a wrong key")).answerInput(OldKey);
        QVERIFY(Startup::prepare());
        QCOMPARE(script.inputs().size(), 2);
        if (!settingsLost)
            prompt = prompt.arg(settings);
        QVERIFY2(script.inputs().first().prompt.startsWith(prompt), qPrintable(script.inputs().first().prompt));
        QVERIFY(script.inputs().first().prompt.contains(QStringLiteral("Type the database key")));
        QCOMPARE(script.shownTexts(), QStringList { "This key does not open the databases of this installation." });
        QCOMPARE(InstallationSettings::databasePassword(), OldKey);
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(settings).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QVERIFY(loginOpens());
        QCOMPARE(script.shownTexts().size(), 1);
        for (const QString& f : inst.files())
            QVERIFY2(opensWith(f, OldKey), qPrintable(f));
    }

    // A key change on a disk without room says so; every file keeps its key.
    void keyChangeOnAFullDisk()
    {
        Installation inst(OldKey);
        const QStringList files = inst.files();
        QString said;
        QVERIFY(testsupport::onFullDisk([&] {
            try {
                DatabaseRekey::changeKey(inst.folder, OldKey, NewKey);
            } catch (const std::runtime_error& e) {
                said = QString::fromUtf8(e.what());
            }
        }));
        QVERIFY2(said.startsWith(QStringLiteral("The disk is full")), qPrintable(said));
        QCOMPARE(InstallationSettings::databasePassword(), OldKey);
        for (const QString& f : files)
            QVERIFY2(opensWith(f, OldKey), qPrintable(f));
        QCOMPARE(inst.leftovers(), QStringList());
        QVERIFY(loginOpens());
    }

    // A damaged page that the start and the login would not read: the file is refused before
    // anything is written to it, in words that name it and say how to get it back.
    void damagedSettingsDatabaseIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("what");
        QTest::newRow("Config.mdb, a page of the company passwords") << "Config.mdb"
                                                                     << "CompanyPasswords"
                                                                     << "The configuration database ";
        QTest::newRow("LData.mdb, an index page of its settings") << "LData.mdb"
                                                                  << "sqlite_autoindex_Defs_1"
                                                                  << "The local settings database ";
    }
    void damagedSettingsDatabaseIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, page);
        QFETCH(QString, what);
        Installation inst(OldKey);
        const QString path = file == QLatin1String("LData.mdb") ? Startup::localDatabasePath() : inst.folder + file;
        qint64 number = 0;
        int pageSize = 0;
        {
            db::Connection c;
            c.open(path, OldKey);
            c.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Kept', 'yes')"));
            number
                = c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), { page }).toLongLong();
            pageSize = c.scalar(QStringLiteral("PRAGMA page_size")).toInt();
        }
        QVERIFY(number > 1);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek((number - 1) * pageSize));
            f.write(QByteArray(pageSize, char(0x5a)));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray damaged = f.readAll();
        f.close();

        ui::TestScript script;
        const bool started = Startup::prepare() && loginOpens();
        QVERIFY(!started);
        QCOMPARE(script.shown().size(), 1);
        const QString said = script.shown().first().text;
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY2(
            said.startsWith(what + QDir::toNativeSeparators(path) + QStringLiteral(" is damaged (")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Nothing was written to it.")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Restore it from")), qPrintable(said));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }

    // A key given by the environment is not replaced by one typed: the start says where it comes from.
    void wrongKeyInTheVariable()
    {
        Installation inst(OldKey);
        qputenv(InstallationSettings::DatabasePasswordVariable, "not the key");
        ui::TestScript script;
        QVERIFY(!Startup::prepare());
        QCOMPARE(script.shownTexts(),
            QStringList { "The database key given by TEJORA_DB_PASSWORD does not open the databases of this "
                          "installation. Correct it and start Tejora again." });
        QCOMPARE(script.inputs().size(), 0);
        qunsetenv(InstallationSettings::DatabasePasswordVariable);
        QCOMPARE(InstallationSettings::databasePassword(), OldKey);
        QVERIFY(opensWith(Startup::localDatabasePath(), OldKey));
    }

    // Leaving the question ends the start, with nothing changed and no word of LData.mdb.
    void startWithoutTheKeyCancelled()
    {
        Installation inst(OldKey);
        QVERIFY(QFile::remove(InstallationSettings::settingsFilePath()));
        ui::TestScript script;
        script.answerInput(QString());
        QCOMPARE(Startup::run(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);
        QCOMPARE(script.inputs().size(), 1);
        QVERIFY(script.inputs().first().prompt.startsWith(QStringLiteral("The key of this installation is missing")));
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(!QFile::exists(InstallationSettings::settingsFilePath()));
        QVERIFY(opensWith(Startup::localDatabasePath(), OldKey));
    }
};

TEJORA_TEST(tst_DatabaseKey)
#include "tst_DatabaseKey.moc"
