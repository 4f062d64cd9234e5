// The administrators' change of the database key: every database of the installation
// re-keyed through checked copies, or none, whenever the change fails.
#include "DatabaseKeyEnv.h"
#include "app/Startup.h"
#include "app/frmDatabaseKey.h"
#include "core/LongOperation.h"
#include "core/SchemaManager.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/DiskSync.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

using namespace keytest;

class tst_DatabaseKey : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    void cleanup() { resetAfterTest(); }

    void everyFileTakesTheNewKey_data()
    {
        QTest::addColumn<QString>("oldKey");
        QTest::newRow("unencrypted installation") << QString();
        QTest::newRow("encrypted installation") << OldKey;
    }

    void everyFileTakesTheNewKey()
    {
        QFETCH(QString, oldKey);
        Installation inst(oldKey);
        const QString newKey = NewKey;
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
        const QString oldKey = OldKey;
        Installation inst(oldKey);
        if (failInCopy) {
            // A year copy under another key: found among the files, not opened by the old key.
            db::Connection other;
            other.create(inst.folder + QStringLiteral("1000.CMP/Year2023.mdb"), QStringLiteral("another key"));
        }
        const QStringList files = inst.files();
        bool swapStarted = false;
        try {
            DatabaseRekey::changeKey(inst.folder, oldKey, NewKey, [&] {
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
};

TEJORA_TEST(tst_DatabaseKey)
#include "tst_DatabaseKey.moc"
