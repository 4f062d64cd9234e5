// A change of the database key cut short at each of its steps (a process of its own, killed),
// and two changes at once: the next start finishes or undoes a dead change, whole, and leaves a
// live one alone; a second change, from this program folder or another, is refused before it
// writes anything.
#include "CutChild.h"
#include "DatabaseKeyEnv.h"
#include "app/Startup.h"
#include "app/frmDatabaseKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace keytest;

namespace {

// The steps of a change, in three parts run by three classes: until every copy is made, the
// swap of the files, and from tejora.ini on.
enum class Part { Copying, Swapping, Finishing };

const QString LockStep = QStringLiteral("data folder locked");

// The installation is protected for the first time (each opening under a key costs the key
// derivation; the steps are the same).
void killedRows(Part part)
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("completed");
    QStringList steps;
    {
        Installation probe { QString() };
        DatabaseRekey::changeKey(probe.folder, QString(), NewKey, {}, [&steps](const QString& step) { steps << step; });
    }
    QVERIFY(steps.size() > 10);
    QCOMPARE(steps.first(), LockStep); // a lock left behind alone: staleLockOfAKilledChange
    Part at = Part::Copying;
    for (int i = 1; i < steps.size(); ++i) {
        // Once every copy is whole the swap goes on to the end; before, nothing is changed.
        if (steps.at(i) == QStringLiteral("swap begins"))
            at = Part::Swapping;
        if (steps.at(i) == QStringLiteral("tejora.ini holds the new key"))
            at = Part::Finishing;
        if (at == part)
            QTest::addRow("%d %s", i + 1, qPrintable(steps.at(i))) << i + 1 << (at != Part::Copying);
    }
}

void killedAt(int step, bool completed)
{
    const QString oldKey;
    Installation inst(oldKey);
    const QStringList files = inst.files();
    QCOMPARE(files.size(), 4);

    testsupport::CutChild child;
    child.start(inst.home.path(), { QStringLiteral("key"), inst.folder, oldKey, NewKey, QString::number(step) });
    QVERIFY2(child.killed(), qPrintable(child.said));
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
        c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Ram Lal'")).toInt(), 1);
    c.close();
    QCOMPARE(inst.leftovers(), QStringList());
    QVERIFY(loginOpens());
    QCOMPARE(script.shownTexts().size(), 1);
}

// A first change stopped, alive, after it copied Config.mdb.
const QString PauseStep = QStringLiteral("copy made: Config.mdb");

// "… is in use: a change of the database key is running in Tejora on this machine (process N)."
QString runningWords(const testsupport::CutChild& child)
{
    return QStringLiteral("is in use: a change of the database key is running in Tejora on this machine (process %1).")
        .arg(child.process.processId());
}

// Every file under key, tejora.ini holding it, nothing left beside them, and the login opens.
void wholeUnder(const Installation& inst, const QString& key)
{
    QCOMPARE(InstallationSettings::databasePassword(), key);
    for (const QString& f : inst.files())
        QVERIFY2(opensWith(f, key), qPrintable(f));
    QCOMPARE(inst.leftovers(), QStringList());
    ui::TestScript script;
    QVERIFY(Startup::prepare());
    QVERIFY(loginOpens());
    QCOMPARE(script.shownTexts(), QStringList());
}

}

class tst_DatabaseKeyKilledCopying : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetAfterTest(); }
    void killedAtEveryStep_data() { killedRows(Part::Copying); }
    void killedAtEveryStep()
    {
        QFETCH(int, step);
        QFETCH(bool, completed);
        killedAt(step, completed);
    }
};

class tst_DatabaseKeyKilledSwapping : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetAfterTest(); }
    void killedAtEveryStep_data() { killedRows(Part::Swapping); }
    void killedAtEveryStep()
    {
        QFETCH(int, step);
        QFETCH(bool, completed);
        killedAt(step, completed);
    }
};

class tst_DatabaseKeyKilledFinishing : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetAfterTest(); }
    void killedAtEveryStep_data() { killedRows(Part::Finishing); }
    void killedAtEveryStep()
    {
        QFETCH(int, step);
        QFETCH(bool, completed);
        killedAt(step, completed);
    }
};

class tst_DatabaseKeyTwice : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetAfterTest(); }

    // A second Tejora of the same machine while the first changes the key: its Database Key
    // window is told another change is running, its start leaves the running change alone and
    // ends, and neither writes a byte; the first then ends whole.
    void secondChangeOnThisMachine()
    {
        Installation inst { QString() };
        testsupport::CutChild first;
        first.start(inst.home.path(),
            { QStringLiteral("key"), inst.folder, QString(), NewKey, PauseStep, QStringLiteral("pause") });
        QVERIFY2(first.paused(), qPrintable(first.said));
        const auto before = inst.snapshot();

        ui::TestScript script;
        script.answer(vbYes);
        frmDatabaseKey form;
        form.show();
        QTest::keyClicks(form.txtNewKey, QStringLiteral("second key 999"));
        QTest::keyClicks(form.txtConfirmKey, QStringLiteral("second key 999"));
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);
        const QString said = script.shownTexts().last();
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QVERIFY2(said.startsWith(QStringLiteral("The database key cannot be changed: The data folder ")
                     + QDir::toNativeSeparators(QDir::cleanPath(inst.folder)) + QLatin1Char(' ') + runningWords(first)
                     + QStringLiteral(" Try again once it has ended.")),
            qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("\nThe databases keep their key.")), qPrintable(said));
        QVERIFY(!form.changed());
        QVERIFY(!ProgramEndRequested());
        QCOMPARE(inst.snapshot(), before);

        // Started again at once: the change is alive, so the start touches nothing and ends.
        QVERIFY(!Startup::prepare());
        QVERIFY2(script.shownTexts().last().endsWith(
                     runningWords(first) + QStringLiteral(" Start Tejora again once it has ended.")),
            qPrintable(script.shownTexts().last()));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(inst.snapshot(), before);

        QVERIFY2(first.finishes(), qPrintable(first.said));
        wholeUnder(inst, NewKey);
    }

    // Two program folders on one data folder, as two machines: the second change is refused
    // before it copies or journals anything, and so is the second machine's start; the first
    // change ends whole.
    void secondChangeFromAnotherProgramFolder()
    {
        Installation inst { QString() };
        const QString firstHome = inst.home.path();
        QTemporaryDir secondHome;
        const auto workOn
            = [](const QString& home) { qputenv(InstallationSettings::HomeVariable, QFile::encodeName(home)); };
        workOn(secondHome.path());
        FirstStart::install(inst.folder, QString());
        workOn(firstHome);

        testsupport::CutChild first;
        first.start(
            firstHome, { QStringLiteral("key"), inst.folder, QString(), NewKey, PauseStep, QStringLiteral("pause") });
        QVERIFY2(first.paused(), qPrintable(first.said));
        const auto before = inst.snapshot();

        workOn(secondHome.path());
        QString refusal;
        try {
            DatabaseRekey::changeKey(inst.folder, QString(), QStringLiteral("second key 999"));
        } catch (const DatabaseRekey::Refused& e) {
            refusal = QString::fromUtf8(e.what());
        }
        QVERIFY2(refusal.contains(runningWords(first)), qPrintable(refusal));
        QVERIFY(!QFile::exists(DatabaseRekey::journalPath()));
        {
            ui::TestScript script;
            QVERIFY(!Startup::prepare());
            QCOMPARE(script.shownTexts().size(), 1);
            QVERIFY2(
                script.shownTexts().first().contains(runningWords(first)), qPrintable(script.shownTexts().first()));
        }
        QCOMPARE(InstallationSettings::databasePassword(), QString());
        workOn(firstHome);
        QCOMPARE(inst.snapshot(), before);

        QVERIFY2(first.finishes(), qPrintable(first.said));
        wholeUnder(inst, NewKey);
    }

    // A change killed just after it took the lock leaves the lock file, naming a process gone:
    // the change made again is not kept from it and ends whole (the starts after a kill at every
    // other step: killedAtEveryStep).
    void staleLockOfAKilledChange()
    {
        Installation inst { QString() };
        testsupport::CutChild child;
        child.start(inst.home.path(), { QStringLiteral("key"), inst.folder, QString(), NewKey, LockStep });
        QVERIFY2(child.killed(), qPrintable(child.said));
        QVERIFY(QFile::exists(inst.folder + FolderLock::fileName()));
        QVERIFY(!QFile::exists(DatabaseRekey::journalPath()));
        DatabaseRekey::changeKey(inst.folder, QString(), NewKey);
        wholeUnder(inst, NewKey);
    }

    // A change killed while it writes tejora.ini, every file already under the new key: the
    // settings writer's lock file is left empty, with its temporary copies. The next start,
    // at once, takes the lock a dead holder left, writes the new key and leaves none of them.
    void settingsWriterKilled()
    {
        Installation inst { QString() };
        testsupport::CutChild child;
        child.start(inst.home.path(),
            { QStringLiteral("key"), inst.folder, QString(), NewKey, QStringLiteral("new file in place: LData.mdb") });
        QVERIFY2(child.killed(), qPrintable(child.said));
        QVERIFY2(!child.said.contains(QStringLiteral("tejora.ini holds the new key")), qPrintable(child.said));
        const QString home = inst.home.path() + QLatin1Char('/');
        const QByteArray written = "[Database]\nPassword=" + NewKey.toUtf8() + '\n';
        const auto leave = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(leave(home + QStringLiteral("tejora.ini.lock"), QByteArray()));
        QVERIFY(QDir().mkdir(home + QStringLiteral(".tejora.ini-Ab12Cd")));
        QVERIFY(leave(home + QStringLiteral(".tejora.ini-Ab12Cd/tejora.ini"), written));
        QVERIFY(leave(home + QStringLiteral(".tejora.ini.Xy34Zw"), written));

        ui::TestScript script;
        QVERIFY(Startup::prepare());
        QCOMPARE(script.shownTexts().size(), 1);
        QVERIFY2(script.shownTexts().first().startsWith(
                     QStringLiteral("The change of the database key was interrupted; it has now been completed.")),
            qPrintable(script.shownTexts().first()));
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(InstallationSettings::databasePassword(), NewKey);
        QCOMPARE(inst.leftovers(), QStringList());
        for (const QString& f : inst.files())
            QVERIFY2(opensWith(f, NewKey), qPrintable(f));
        QVERIFY(loginOpens());
    }
};

TEJORA_TEST(tst_DatabaseKeyKilledCopying)
TEJORA_TEST(tst_DatabaseKeyKilledSwapping)
TEJORA_TEST(tst_DatabaseKeyKilledFinishing)
TEJORA_TEST(tst_DatabaseKeyTwice)
#include "tst_DatabaseKeyKilled.moc"
