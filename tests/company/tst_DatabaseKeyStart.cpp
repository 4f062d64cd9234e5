// The start when the installation's key does not open its databases: a key changed on another
// machine, tejora.ini lost or wrong, a damaged settings database.
#include "DatabaseKeyEnv.h"
#include "app/Startup.h"
#include "app/frmDatabaseKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

using namespace keytest;

class tst_DatabaseKeyStart : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    void cleanup() { resetAfterTest(); }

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

    // A link put in the place of the journal of a change is no journal: the start removes it
    // unread and goes on, and so does the Database Key command; the file it points to, whatever
    // it holds, keeps its bytes, and so does what that file names.
    void linkAtTheJournal_data()
    {
        QTest::addColumn<bool>("journalText");
        QTest::newRow("a file of other text") << false;
        QTest::newRow("the journal of a change elsewhere") << true;
    }

    void linkAtTheJournal()
    {
        QFETCH(bool, journalText);
        Installation inst(OldKey);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
        const QString named = elsewhere.filePath(QStringLiteral("Config.mdb.rekey"));
        {
            QFile copy(named);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write("a copy of another installation");
        }
        const QByteArray bytes = journalText
            ? QStringLiteral("{\"stage\":\"copying\",\"files\":[\"%1\"],\"folder\":\"%2\"}")
                  .arg(elsewhere.filePath(QStringLiteral("Config.mdb")), elsewhere.path())
                  .toUtf8()
            : QByteArray("the clerk's own notes\n");
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QString journal = DatabaseRekey::journalPath();
        const auto untouched = [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) && f.readAll() == bytes && QFileInfo::exists(named);
        };

        QVERIFY(QFile::link(target, journal));
        ui::TestScript script;
        QVERIFY(Startup::prepare());
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(!QFileInfo(journal).isSymLink() && !QFileInfo::exists(journal));
        QVERIFY(untouched());
        QVERIFY(loginOpens());

        // Planted again while the program runs.
        QVERIFY(QFile::link(target, journal));
        strApplicationPath = inst.folder;
        script.answer(vbYes);
        frmDatabaseKey form;
        form.show();
        QTest::keyClicks(form.txtNewKey, NewKey);
        QTest::keyClicks(form.txtConfirmKey, NewKey);
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(),
            (QStringList { "Change the key of every database now? Tejora ends afterwards.",
                "The database key has been changed. Please restart the application." }));
        QCOMPARE(InstallationSettings::databasePassword(), NewKey);
        for (const QString& f : inst.files())
            QVERIFY2(opensWith(f, NewKey), qPrintable(f));
        QVERIFY(!QFileInfo(journal).isSymLink() && !QFileInfo::exists(journal));
        QVERIFY(untouched());
    }

    // A link put in the place of tejora.ini is no settings file of this installation: its key
    // is not taken from the file it points to, the start asks for the key as for a lost file,
    // and the key typed goes into a file of its own in the link's place, with nothing of the
    // other file's.
    void linkAtTheSettingsFile()
    {
        Installation inst(OldKey);
        const QString settings = InstallationSettings::settingsFilePath();
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("tejora.ini"));
        const QByteArray bytes = "[Company]\nDefaultState=Goa\n\n[Database]\nPassword=" + OldKey.toUtf8() + '\n';
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QVERIFY(QFile::remove(settings));
        QVERIFY(QFile::link(target, settings));
        QCOMPARE(InstallationSettings::databasePassword(), QString());

        ui::TestScript script;
        script.answerInput(OldKey);
        QVERIFY(Startup::prepare());
        QCOMPARE(script.inputs().size(), 1);
        QVERIFY2(script.inputs().first().prompt.startsWith(
                     QStringLiteral("The key of this installation is missing: the file tejora.ini is not in the "
                                    "program folder")),
            qPrintable(script.inputs().first().prompt));
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(!QFileInfo(settings).isSymLink());
        struct stat st { };
        QVERIFY(::lstat(QFile::encodeName(settings).constData(), &st) == 0 && S_ISREG(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QCOMPARE(InstallationSettings::databasePassword(), OldKey);
        QCOMPARE(InstallationSettings::value(QStringLiteral("Company/DefaultState")), QString());
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QVERIFY(loginOpens());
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

TEJORA_TEST(tst_DatabaseKeyStart)
#include "tst_DatabaseKeyStart.moc"
