// The first start of the program: the data folder asked for with the default offered, the
// database key set (or typed for a data folder another machine made), the installation made.
#include "app/FirstStart.h"
#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Drops the file type from the mode, so a regular file of 0100600 gives 0600; a path that is
// missing gives -1, which equals no expected rights.
int modeOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

bool opensWith(const QString& path, const QString& key) { return FirstStart::keyOpens(path, key); }

// Opens the local database with the key kept in the settings, so a comparison with its result also
// shows that the stored key and that database fit together.
QString storedPath()
{
    db::Connection c;
    c.open(Startup::localDatabasePath(), InstallationSettings::databasePassword());
    return c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString();
}

}

// The answers are handed to the script before the start is run, in the order the questions come;
// what was asked and shown is read from it afterwards.
class tst_FirstStart : public QObject {
    Q_OBJECT

private slots:
    // A value set outside the tests must not take part in what they read back as the stored key.
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    // The request to end the program outlives a test, so it is cleared for the next one.
    void cleanup() { ClearProgramEndRequest(); }

    // The real start-up asks before it makes anything; leaving the question ends it.
    void startupAsksForTheFolder()
    {
        testsupport::TempProgramFolder home;
        ui::TestScript script;
        // A null text stands for leaving the question without an answer.
        script.answerInput(QString());
        QCOMPARE(Startup::run(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);
        QCOMPARE(script.inputs().size(), 1);
        QVERIFY(script.inputs().first().prompt.startsWith(QStringLiteral("Data folder of Tejora")));
        QCOMPARE(script.inputs().first().proposed, home.path() + QStringLiteral("/Data/"));
        // Neither the local database, the settings nor the proposed folder may exist after a start
        // that was given up.
        QVERIFY(!QFile::exists(Startup::localDatabasePath()));
        QVERIFY(!QFile::exists(InstallationSettings::settingsFilePath()));
        QVERIFY(!QDir(home.filePath(QStringLiteral("Data"))).exists());
    }

    void defaultFolderWithAKey()
    {
        testsupport::TempProgramFolder home;
        const QString folder = FirstStart::defaultDataFolder();
        const QString key = QStringLiteral("kiln key 2024");
        ui::TestScript script;
        script.answer(vbYes);
        // The answers in turn: the folder; "short", refused with its 5 characters; the key, then a
        // differing repeat, refused; then the key typed twice alike.
        script.answerInput(folder)
            .answerInput(QStringLiteral("short"))
            .answerInput(key)
            .answerInput(QStringLiteral("kiln key 2025"))
            .answerInput(key)
            .answerInput(key);
        QVERIFY(FirstStart::run());
        // The four are the question whether to set a key, the two refusals and the closing notice.
        QCOMPARE(script.shownTexts().size(), 4);
        QCOMPARE(script.shownTexts().at(1), QStringLiteral("The key must have at least 8 characters."));
        QCOMPARE(script.shownTexts().at(2), QStringLiteral("The two keys differ. Please type the key again."));
        QCOMPARE(script.shown().first().defaultButton, vbYes);
        // What to copy to another machine is said; the key itself is never shown.
        const QString told = script.shownTexts().last();
        QVERIFY(told.contains(InstallationSettings::settingsFilePath()));
        for (const QString& text : script.shownTexts())
            QVERIFY(!text.contains(key));

        QCOMPARE(InstallationSettings::databasePassword(), key);
        QCOMPARE(modeOf(InstallationSettings::settingsFilePath()), 0600);
        QCOMPARE(storedPath(), folder);
        QCOMPARE(modeOf(folder), 0700);
        for (const char* name : { "Config.mdb", "Data.mdb" }) {
            const QString path = folder + QString::fromLatin1(name);
            QVERIFY2(opensWith(path, key), name);
            // Opening with the key alone would not prove that the database is encrypted; it must
            // also refuse to open without one.
            QVERIFY2(!opensWith(path, QString()), name);
            QCOMPARE(modeOf(path), 0600);
        }
        QVERIFY(!opensWith(Startup::localDatabasePath(), QString()));
        QVERIFY(QFile::exists(folder + QStringLiteral("CMP_INFO.SYS")));
        QVERIFY(!FirstStart::needed());
    }

    void otherFolderWithoutAKey()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir shared;
        const QString folder = shared.path() + QStringLiteral("/kiln/");
        ui::TestScript script;
        // With No there is no key to type, so the folder is the only text answer given.
        script.answer(vbNo);
        script.answerInput(folder);
        QVERIFY(FirstStart::run());
        // The one message is the question about the key; without a key there is no notice about
        // copying it.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(InstallationSettings::databasePassword(), QString());
        QCOMPARE(storedPath(), folder);
        QVERIFY(opensWith(folder + QStringLiteral("Config.mdb"), QString()));
    }

    // A second machine on a data folder the first one made: the key it is given must open it.
    void secondMachineTypesTheKey()
    {
        QTemporaryDir shared;
        const QString folder = shared.path() + QLatin1Char('/');
        const QString key = QStringLiteral("kiln key 2024");
        {
            // The first machine's program folder goes at the end of this block, while the shared
            // data folder stays for the second machine.
            testsupport::TempProgramFolder first;
            FirstStart::install(folder, key);
        }
        testsupport::TempProgramFolder second;
        ui::TestScript script;
        // No yes or no is prepared, since a folder that already has databases leads straight to
        // typing their key. The wrong key costs one message and a new question.
        script.answerInput(folder).answerInput(QStringLiteral("wrong key 1")).answerInput(key);
        QVERIFY(FirstStart::run());
        QCOMPARE(script.shownTexts(), QStringList { "This key does not open the databases of the data folder." });
        QCOMPARE(InstallationSettings::databasePassword(), key);
        QCOMPARE(storedPath(), folder);
    }

    void cancelledKeyMakesNothing()
    {
        testsupport::TempProgramFolder home;
        ui::TestScript script;
        script.answer(vbYes);
        // The folder is accepted and the key then left, so the start has to stop after a question
        // already answered.
        script.answerInput(FirstStart::defaultDataFolder()).answerInput(QString());
        QVERIFY(!FirstStart::run());
        // The next start must ask again, as if this one had not been.
        QVERIFY(FirstStart::needed());
        QVERIFY(!QFile::exists(InstallationSettings::settingsFilePath()));
    }
};

TEJORA_TEST(tst_FirstStart)
#include "tst_FirstStart.moc"
