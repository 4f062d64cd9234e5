// A backup and a restore killed after each of their steps (a process of its own, SIGKILL): the
// next start, or the same operation made again from the Backup & Restore window, completes or
// undoes what was cut short, says which, and leaves no hidden copy of the data behind.
#include "app/BackupRestore.h"
#include "app/FolderLock.h"
#include "app/Startup.h"
#include "app/frmBackupAndRestore.h"
#include "core/InstallationSettings.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/company/CutChild.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QDate Day { 2014, 3, 5 };
const QString RootName = QStringLiteral("~Tejora~");

void makeDatabase(const QString& path, const QString& text)
{
    db::Connection c;
    c.create(path, QString());
    c.execute(QStringLiteral("CREATE TABLE T (v TEXT)"));
    c.execute(QStringLiteral("INSERT INTO T VALUES (?)"), { text });
}

// What the company's database holds, "<missing>" when it is not there.
QString companyText(const QString& folder)
{
    const QString path = folder + QStringLiteral("/1000.CMP/Data.mdb");
    if (!QFileInfo::exists(path))
        return QStringLiteral("<missing>");
    db::Connection c;
    c.open(path, QString());
    return c.scalar(QStringLiteral("SELECT v FROM T")).toString();
}

// An installation without a key: the program folder, the data folder <top>/Data with one
// company, and <top>/Backups chosen for backups (DefBackPath.001).
struct Site {
    testsupport::TempProgramFolder home;
    QTemporaryDir top;
    QString data;
    QString chosen;
    QString root;
    QString dated;

    Site()
    {
        data = top.path() + QStringLiteral("/Data");
        chosen = top.path() + QStringLiteral("/Backups");
        root = chosen + QLatin1Char('/') + RootName;
        dated = root + QLatin1Char('/') + backup::DatedFolderName(Day);
        QDir().mkpath(data + QStringLiteral("/1000.CMP"));
        QDir().mkpath(chosen);
        InstallationSettings::setDatabasePassword(QString());
        Startup::prepareConfigDatabase(data + QStringLiteral("/Config.mdb"), QString());
        makeDatabase(data + QStringLiteral("/1000.CMP/Data.mdb"), QStringLiteral("before"));
        Startup::createLocalDatabase(Startup::localDatabasePath(), QString());
        db::Connection local;
        local.open(Startup::localDatabasePath(), QString());
        local.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Path', ?)"),
            { data + QLatin1Char('/') });
        backup::SaveDefaultBackupFolder(data + QStringLiteral("/DefBackPath.001"), chosen + QLatin1Char('/'));
        strApplicationPath = data + QLatin1Char('/');
    }

    void setCompany(const QString& text) const
    {
        db::Connection c;
        c.open(data + QStringLiteral("/1000.CMP/Data.mdb"), QString());
        c.execute(QStringLiteral("UPDATE T SET v = ?"), { text });
    }

    // Hidden entries beside and inside the data folder and the backup folders: the copies an
    // operation makes aside, and the locks.
    QStringList hidden() const
    {
        QStringList found;
        for (const QString& folder : { top.path(), data, root, data + QLatin1Char('/') + RootName })
            for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                // The lock of a folder this run alone holds while it runs is no copy left behind.
                if (name.startsWith(QLatin1Char('.'))
                    && !(name == FolderLock::fileName() && SessionLocks::holds(folder)
                        && FolderLock::holdersOf(folder).isEmpty()))
                    found << folder + QLatin1Char('/') + name;
        return found;
    }
};

// The window as a clerk meets it: the folder typed, the action chosen, OK pressed.
void pressOK(const QString& folder, int action)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* form = ui::FormRegistry::instance<frmBackupAndRestore>();
    form->txtSaveIn->setText(folder);
    form->lstActions->setCurrentIndex(action);
    form->cmdOK->click();
}

// The step names of an operation, in order.
QStringList stepsOf(const std::function<void(const backup::StepHook&)>& run)
{
    QStringList steps;
    run([&steps](const QString& step) { steps << step; });
    return steps;
}

void endSession()
{
    testsupport::unloadForms();
    frmBackupAndRestore::setToday(QDate());
    rstCurrentUser.reset();
    strApplicationPath.clear();
    if (ProgramEndRequested()) {
        // The application's exit stops every later event loop; one run of the loop clears it.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    ClearProgramEndRequest();
}

enum class Then { Start, Again };

// What the next start or operation says of the one cut short.
const char* const Nothing = "";
const char* const Completed = "it has now been completed";
const char* const Undone = "it has been undone";

}

class tst_BackupKilled : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    void cleanup() { endSession(); }

    // The day's backup made again while the earlier one is there (a kill between its renames
    // left no dated folder), and the day's first backup.
    void killedAtEveryStep_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("kept"); // what the dated folder holds after the next start
        QTest::addColumn<int>("then");
        for (const bool earlier : { true, false }) {
            const QStringList steps = stepsOf([earlier](const backup::StepHook& hook) {
                Site probe;
                if (earlier)
                    backup::BackupDataFolder(probe.data, probe.root, RootName, Day, QString());
                backup::BackupDataFolder(probe.data, probe.root, RootName, Day, QString(), {}, hook);
            });
            const QStringList expected = earlier
                ? QStringList { "copy made", "earlier backup set aside", "backup in place", "earlier backup removed" }
                : QStringList { "copy made", "backup in place" };
            QCOMPARE(steps, expected);
            for (const QString& step : steps) {
                // Before the earlier backup is set aside, the new one may be incomplete: undone.
                const bool before = step == QLatin1String("copy made");
                const bool left = before || (earlier && step != QLatin1String("earlier backup removed"));
                const QString said = QString::fromLatin1(!left ? Nothing : before ? Undone : Completed);
                const QString kept = before ? (earlier ? QStringLiteral("before") : QStringLiteral("<missing>"))
                                            : QStringLiteral("after");
                for (const Then then : { Then::Start, Then::Again })
                    QTest::addRow("%s, %s, then %s", earlier ? "earlier backup" : "first backup", qPrintable(step),
                        then == Then::Start ? "the start" : "a backup")
                        << earlier << step << said << kept << int(then);
            }
        }
    }

    void killedAtEveryStep()
    {
        QFETCH(bool, earlier);
        QFETCH(QString, step);
        QFETCH(QString, said);
        QFETCH(QString, kept);
        QFETCH(int, then);
        Site site;
        if (earlier)
            backup::BackupDataFolder(site.data, site.root, RootName, Day, QString());
        site.setCompany(QStringLiteral("after"));

        testsupport::CutChild child;
        child.start(site.home.path(),
            { QStringLiteral("backup"), site.data, site.root, RootName, QStringLiteral("5-3-2014"), QString(), step },
            QStringLiteral("../company/cut_child"));
        QVERIFY2(child.killed(), qPrintable(child.said));

        ui::TestScript script;
        if (Then(then) == Then::Start) {
            QVERIFY(Startup::prepare());
            QCOMPARE(companyText(site.dated), kept);
        } else {
            // The backup made again by the clerk: the day's folder holds the new one.
            frmBackupAndRestore::setToday(Day);
            pressOK(site.chosen + QLatin1Char('/'), 0);
            QCOMPARE(companyText(site.dated), QStringLiteral("after"));
        }
        if (said.isEmpty()) {
            QCOMPARE(script.shownTexts(), QStringList());
        } else {
            QCOMPARE(script.shownTexts().size(), 1);
            QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
            QVERIFY2(script.shownTexts().first().startsWith(
                         QStringLiteral("The backup %1 was interrupted").arg(QDir::toNativeSeparators(site.dated))),
                qPrintable(script.shownTexts().first()));
            QVERIFY2(script.shownTexts().first().contains(said), qPrintable(script.shownTexts().first()));
        }
        QCOMPARE(site.hidden(), QStringList());
        QCOMPARE(companyText(site.data), QStringLiteral("after"));
    }

    // The day's backup cut short between its renames is not lost to the restore window: it
    // completes the backup when the clerk names its folder, and restores from it.
    void restoreFromABackupCutShort()
    {
        Site site;
        backup::BackupDataFolder(site.data, site.root, RootName, Day, QString());
        site.setCompany(QStringLiteral("after"));
        testsupport::CutChild child;
        child.start(site.home.path(),
            { QStringLiteral("backup"), site.data, site.root, RootName, QStringLiteral("5-3-2014"), QString(),
                QStringLiteral("earlier backup set aside") },
            QStringLiteral("../company/cut_child"));
        QVERIFY2(child.killed(), qPrintable(child.said));
        QVERIFY(!QFileInfo::exists(site.dated));
        site.setCompany(QStringLiteral("later"));

        testsupport::logInWithEveryRight();
        frmBackupAndRestore::setToday(Day);
        ui::TestScript script;
        script.answer(vbOK);
        pressOK(site.dated, 1);
        QVERIFY2(script.shown().size() == 2, qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(script.shownTexts().first(),
            QStringLiteral("The backup %1 was interrupted; it has now been completed.")
                .arg(QDir::toNativeSeparators(site.dated)));
        QVERIFY2(script.shownTexts().last().startsWith(QStringLiteral("Data restored successfully.")),
            qPrintable(script.shownTexts().last()));
        QCOMPARE(companyText(site.data), QStringLiteral("after"));
        QCOMPARE(site.hidden(), QStringList());
    }

    // A backup that lives is left alone by a start meanwhile; a second backup into the same
    // folder is refused in words, and one of the data folder waits for no one.
    void runningBackupIsLeftAlone()
    {
        Site site;
        testsupport::CutChild child;
        child.start(site.home.path(),
            { QStringLiteral("backup"), site.data, site.root, RootName, QStringLiteral("5-3-2014"), QString(),
                QStringLiteral("copy made"), QStringLiteral("pause") },
            QStringLiteral("../company/cut_child"));
        QVERIFY2(child.paused(), qPrintable(child.said));
        const QStringList aside = site.hidden();
        QCOMPARE(aside.size(), 3); // the copy being made, the locks of the root and of the data folder

        ui::TestScript script;
        QVERIFY(Startup::prepare());
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(site.hidden(), aside);
        frmBackupAndRestore::setToday(Day);
        pressOK(site.chosen + QLatin1Char('/'), 0);
        QCOMPARE(script.shownTexts().size(), 1);
        QCOMPARE(script.shownTexts().first(),
            QStringLiteral(
                "The backup folder %1 is in use: a backup is running in Tejora on this machine (process %2). "
                "Try again once it has ended.")
                .arg(QDir::toNativeSeparators(site.root))
                .arg(child.process.processId()));
        QCOMPARE(site.hidden(), aside);

        QVERIFY2(child.finishes(), qPrintable(child.said));
        QCOMPARE(companyText(site.dated), QStringLiteral("before"));
        QCOMPARE(site.hidden(), QStringList());
    }
};

class tst_RestoreKilled : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    void cleanup() { endSession(); }

    void killedAtEveryStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("then");
        const QStringList steps = stepsOf([](const backup::StepHook& hook) {
            Site probe;
            backup::BackupDataFolder(probe.data, probe.root, RootName, Day, QString());
            backup::BackupDataFolder(probe.data, probe.data + QLatin1Char('/') + RootName, RootName, Day, QString());
            backup::RestoreDataFolder(probe.data, probe.dated, RootName, QString(), QString(), {}, hook);
        });
        QCOMPARE(steps,
            QStringList({ "copy made", "data folder set aside", "restored folder in place", "kept backups moved",
                "old data folder removed" }));
        for (const QString& step : steps) {
            // Before the data folder is set aside the restored copy may be incomplete: undone.
            const char* said = step == QLatin1String("copy made")  ? Undone
                : step == QLatin1String("old data folder removed") ? Nothing
                                                                   : Completed;
            for (const Then then : { Then::Start, Then::Again })
                QTest::addRow("%s, then %s", qPrintable(step), then == Then::Start ? "the start" : "a restore")
                    << step << QString::fromLatin1(said) << int(then);
        }
    }

    void killedAtEveryStep()
    {
        QFETCH(QString, step);
        QFETCH(QString, said);
        QFETCH(int, then);
        Site site;
        backup::BackupDataFolder(site.data, site.root, RootName, Day, QString());
        // A backup kept inside the data folder, which every restore keeps.
        const QString inside = site.data + QLatin1Char('/') + RootName + QStringLiteral("/~1-3-2014~");
        backup::BackupDataFolder(
            site.data, site.data + QLatin1Char('/') + RootName, RootName, QDate(2014, 3, 1), QString());
        site.setCompany(QStringLiteral("after"));

        testsupport::CutChild child;
        child.start(site.home.path(),
            { QStringLiteral("restore"), site.data, site.dated, RootName, QString(), QString(), step },
            QStringLiteral("../company/cut_child"));
        QVERIFY2(child.killed(), qPrintable(child.said));

        ui::TestScript script;
        if (Then(then) == Then::Start) {
            QVERIFY(Startup::prepare());
            // Undone, the data folder is as it was; else it holds the backup.
            QCOMPARE(companyText(site.data), QString::fromLatin1(said == QLatin1String(Undone) ? "after" : "before"));
        } else {
            testsupport::logInWithEveryRight();
            frmBackupAndRestore::setToday(Day);
            pressOK(site.dated, 1);
            QCOMPARE(companyText(site.data), QStringLiteral("before"));
            QVERIFY(ProgramEndRequested());
        }
        const QStringList shown = script.shownTexts().filter(QStringLiteral("was interrupted"));
        if (said.isEmpty()) {
            QCOMPARE(shown, QStringList());
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().contains(QStringLiteral("The restore of the data folder %1 was interrupted")
                                                .arg(QDir::toNativeSeparators(site.data))),
                qPrintable(shown.first()));
            QVERIFY2(shown.first().contains(said), qPrintable(shown.first()));
        }
        QCOMPARE(companyText(inside), QStringLiteral("before"));
        QCOMPARE(site.hidden(), QStringList());
    }

    // A restore that lives is left alone by a start meanwhile, which ends saying so; a backup
    // of the data folder (into a folder of its own, or into the data folder itself) and a second
    // restore are refused in words, before they write anything.
    void runningRestoreIsLeftAlone_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("aside"); // hidden folders meanwhile
        QTest::newRow("copying") << QStringLiteral("copy made") << 2; // the copy and the lock
        QTest::newRow("between its renames") << QStringLiteral("data folder set aside") << 2; // the copy, the data
    }

    void runningRestoreIsLeftAlone()
    {
        QFETCH(QString, step);
        QFETCH(int, aside);
        Site site;
        backup::BackupDataFolder(site.data, site.root, RootName, Day, QString());
        site.setCompany(QStringLiteral("after"));
        testsupport::CutChild child;
        child.start(site.home.path(),
            { QStringLiteral("restore"), site.data, site.dated, RootName, QString(), QString(), step,
                QStringLiteral("pause") },
            QStringLiteral("../company/cut_child"));
        QVERIFY2(child.paused(), qPrintable(child.said));
        const QStringList hidden = site.hidden();
        QCOMPARE(hidden.size(), aside);
        const QString running = QStringLiteral("The data folder %1 is in use: a restore of the data folder is running "
                                               "in Tejora on this machine (process %2).")
                                    .arg(QDir::toNativeSeparators(site.data))
                                    .arg(child.process.processId());

        ui::TestScript script;
        QVERIFY(!Startup::prepare());
        QCOMPARE(
            script.shownTexts(), QStringList { running + QStringLiteral(" Start Tejora again once it has ended.") });
        QCOMPARE(site.hidden(), hidden);

        testsupport::logInWithEveryRight();
        frmBackupAndRestore::setToday(Day);
        pressOK(site.dated, 1);
        QCOMPARE(script.shownTexts().last(),
            QStringLiteral("The data could not be restored; nothing was changed.\n") + running
                + QStringLiteral(" Try again once it has ended."));
        pressOK(site.chosen + QLatin1Char('/'), 0);
        if (step == QLatin1String("copy made")) {
            QCOMPARE(script.shownTexts().last(), running + QStringLiteral(" Try again once it has ended."));
        } else {
            // No data folder to copy: the day's backup is not replaced by an empty one.
            const QString said = QStringLiteral("Cannot read: %1 (No such file or directory)")
                                     .arg(QDir::toNativeSeparators(site.data));
            QVERIFY2(script.shownTexts().contains(said), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
            QCOMPARE(companyText(site.dated), QStringLiteral("before"));
        }
        // Backed up into the data folder itself: refused before its backup folder is made there.
        const QString inside = site.data + QLatin1Char('/') + RootName;
        const int said = script.shownTexts().size();
        pressOK(site.data + QLatin1Char('/'), 0);
        if (step == QLatin1String("copy made"))
            QCOMPARE(script.shownTexts().mid(said),
                QStringList { running + QStringLiteral(" Try again once it has ended.") });
        QVERIFY(!QFileInfo::exists(inside));
        QCOMPARE(site.hidden(), hidden);

        QVERIFY2(child.finishes(), qPrintable(child.said));
        QCOMPARE(companyText(site.data), QStringLiteral("before"));
        QCOMPARE(site.hidden(), QStringList());
        QVERIFY(!QFileInfo::exists(inside));
    }
};

TEJORA_TEST(tst_BackupKilled)
TEJORA_TEST(tst_RestoreKilled)
#include "tst_BackupKilled.moc"
