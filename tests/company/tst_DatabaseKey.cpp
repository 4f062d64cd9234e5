// The administrators' change of the database key: every database of the installation
// re-keyed through checked copies, or none.
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/Startup.h"
#include "app/frmDatabaseKey.h"
#include "core/InstallationSettings.h"
#include "core/LongOperation.h"
#include "core/SchemaManager.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

bool opensWith(const QString& path, const QString& key)
{
    try {
        db::Connection c;
        c.open(path, key);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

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
        strApplicationPath = folder;
    }

    QStringList files() const { return DatabaseRekey::databaseFiles(folder); }

    QStringList leftovers() const
    {
        QStringList found;
        for (const QString& dir : { folder, home.path() }) {
            QDirIterator it(dir, { QStringLiteral("*.rekey"), QStringLiteral("*.oldkey") }, QDir::Files,
                QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }
};

}

class tst_DatabaseKey : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv(InstallationSettings::DatabasePasswordVariable); }
    void cleanup()
    {
        ClearProgramEndRequest();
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
};

TEJORA_TEST(tst_DatabaseKey)
#include "tst_DatabaseKey.moc"
