// A closed year's archive, copied with the installation's key, opened in the real main window
// and left again; company selection while it is open; switches that fail.

#include "app/CommandRegistry.h"
#include "app/YearWindows.h"
#include "app/frmBackPicture.h"
#include "app/frmSelectYear.h"
#include "app/mdiMain.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/accounts/AccountsEnv.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

// Runs the menu commands of the main window against a company database and archive folders made
// beside it. The command mnuVewPreviousYears works both ways: with the current year open it shows
// frmSelectYear, with an archive open it returns to the current year. A switch changes the
// database path, the year's dates, the menu caption, the background colour and the dashboard
// together, so the tests check them as one set after success and after failure.
class tst_PreviousYears : public QObject {
    Q_OBJECT

    std::unique_ptr<AccountsEnv> env;
    // Becomes null by itself when the window is destroyed, so it does not keep a stale address
    // between tests.
    QPointer<mdiMain> w;
    // The folder the process started in. Opening a year can move the current folder into the
    // test's own folders, so cleanup() goes back here.
    QString startFolder;

    QString caption() const { return w->menuItem(QStringLiteral("mnuVewPreviousYears"))->text(); }
    QColor colour() const { return w->mdiArea->background().color(); }

    // The closed year as the year-end closing leaves it: a copy of the company database in its
    // year's folder, its year the one before.
    void makeArchive(const QString& name)
    {
        QVERIFY(QDir(env->companyFolder).mkdir(name));
        const QString file = env->companyFolder + name + QStringLiteral("/Data.mdb");
        // Copies through the live connection, so the archive holds the company's own tables and
        // data. That is why the same password opens it below.
        objADO->CmnConection().backupTo(file);
        db::Connection archive;
        archive.open(file, objADO->DbPassword);
        archive.execute(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2023-04-01', "
                                       "datEndDate = '2024-03-31'"));
        // Gives Cash an opening balance that differs from the current year's. The dashboard then
        // shows 400.00 for the archive and 1000.00 for the company, which proves where the figures
        // come from.
        archive.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 400 "
                                       "WHERE strLedgerName = 'Cash'"));
        archive.close();
    }

    // A folder that looks like a year but whose database the opening cannot work with.
    void makeBrokenArchive(const QString& name)
    {
        QVERIFY(QDir(env->companyFolder).mkdir(name));
        db::Connection c;
        c.create(env->companyFolder + name + QStringLiteral("/Data.mdb"));
        // Has a financial year marked as current, so the period can be chosen and the failure
        // comes later, while it is being opened. Defs is a view here, not a table, and the other
        // company tables do not exist.
        c.executeScript(QStringLiteral("CREATE TABLE Ac_FinancialYear (datStartDate DATE, datEndDate DATE, "
                                       "CurrentYear INTEGER); INSERT INTO Ac_FinancialYear VALUES "
                                       "('2022-04-01', '2023-03-31', 1); "
                                       "CREATE VIEW Defs AS SELECT 'x' AS strOptionName, 'y' AS strValue;"));
        c.close();
    }

    // True means that the entry was found once and OK was clicked, not that the switch worked; the
    // broken archive also gives true. While an archive is open the command resumes the current
    // year, no dialog appears and the result is false.
    bool choose(const QString& year)
    {
        CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears"));
        auto* dlg = qobject_cast<frmSelectYear*>(ui::FormRegistry::find(QStringLiteral("frmSelectYear")));
        if (!dlg)
            return false;
        const auto found = dlg->listPrevYears->findItems(year, Qt::MatchExactly);
        if (found.size() != 1)
            return false;
        dlg->listPrevYears->setCurrentItem(found.first());
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        return true;
    }

private slots:
    void initTestCase() { registerYearWindows(); }

    void init()
    {
        // Saved before anything is opened that could change the current folder.
        startFolder = QDir::currentPath();
        env = std::make_unique<AccountsEnv>();
        testsupport::logInWithEveryRight();
        w = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(w->OpenNeccessaryAccounts());
        w->show();
        w->MDIForm_Activate();
        // Set after the activation, to a known grey, so that the tests can tell a restored colour
        // from a default one.
        w->mdiArea->setBackground(QColor(0x80, 0x80, 0x80));
    }

    void cleanup()
    {
        // Has to be set before the forms are unloaded, since it governs how they close.
        blnCloseWithoutAsking = true;
        testsupport::unloadForms();
        // Leaves the test's folders before env, which owns them, is destroyed. Windows does not
        // remove a folder that is a process's current one.
        QDir::setCurrent(startFolder);
        env.reset();
    }

    void enterAndResumeRestoreEverything()
    {
        makeArchive(QStringLiteral("2023-2024"));
        ui::TestScript script;
        QVERIFY(choose(QStringLiteral("2023-2024")));
        QVERIFY(script.shown().isEmpty());
        const QString archive = env->companyFolder + QStringLiteral("2023-2024/");
        QCOMPARE(objADO->DBPath, archive);
        QVERIFY(IsPreviousYearOpen());
        QCOMPARE(caption(), QStringLiteral("Resume Current Year"));
        QCOMPARE(colour(), QColor(255, 255, 0));
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));
        QVERIFY(w->companyOpen());
        // Every figure comes from the archive now, on a dashboard of its own.
        QVERIFY(w->backPicture());
        QCOMPARE(w->backPicture()->lblCashInHand->text(), QStringLiteral("400.00 Dr"));

        // The same command as in choose(), but now it resumes the current year and no dialog is
        // involved.
        CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears"));
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(objADO->DBPath, env->companyFolder);
        QVERIFY(!IsPreviousYearOpen());
        QCOMPARE(caption(), QStringLiteral("View Previous Years"));
        QCOMPARE(colour(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QVERIFY(w->backPicture());
        QCOMPARE(w->backPicture()->lblCashInHand->text(), QStringLiteral("1000.00 Dr"));
    }

    void companySelectionResumesFirst()
    {
        makeArchive(QStringLiteral("2023-2024"));
        ui::TestScript script;
        QVERIFY(choose(QStringLiteral("2023-2024")));
        QVERIFY(IsPreviousYearOpen());
        // Choosing a company first leaves the archive. By the time the selection window is open,
        // path, caption and colour are those of the current year again.
        CommandRegistry::instance().run(QStringLiteral("mnuCreateSelectCompany"));
        QCOMPARE(objADO->DBPath, env->companyFolder);
        QCOMPARE(caption(), QStringLiteral("View Previous Years"));
        QCOMPARE(colour(), QColor(0x80, 0x80, 0x80));
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(script.shown().isEmpty());
    }

    void aFailedSwitchLeavesTheCurrentYearOpen()
    {
        makeBrokenArchive(QStringLiteral("2022-2023"));
        ui::TestScript script;
        QVERIFY(choose(QStringLiteral("2022-2023")));
        QVERIFY(!script.shown().isEmpty());
        // Looks at the last box because the opening may report its own error before this one.
        QCOMPARE(script.shown().last().text,
            QStringLiteral("The period \"2022-2023\" could not be opened. The current year stays open."));
        QCOMPARE(objADO->DBPath, env->companyFolder);
        QVERIFY(w->companyOpen());
        QVERIFY(w->isVisible());
        QCOMPARE(caption(), QStringLiteral("View Previous Years"));
        QCOMPARE(colour(), QColor(0x80, 0x80, 0x80));
        // The broken archive's year starts on 1 April 2022, so this also shows that its dates did
        // not stay behind in the globals.
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
    }

    // The current year cannot be opened again: the archive stays open, its mode with it, and
    // no other company is offered meanwhile.
    void aFailedResumeKeepsThePreviousYear()
    {
        makeArchive(QStringLiteral("2023-2024"));
        ui::TestScript script;
        QVERIFY(choose(QStringLiteral("2023-2024")));
        const QString current = env->companyFolder + QStringLiteral("Data.mdb");
        // The test's own connection holds the file too, and Windows does not rename a file that is
        // open in this way.
        env->check.close();
        QVERIFY(QFile::rename(current, current + QStringLiteral(".away")));
        // Puts a file that is no database in place of the company's, so the path exists and the
        // opening itself has to fail.
        QFile junk(current);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a database");
        junk.close();
        // Drops what was recorded while entering the archive, so the message found below belongs
        // to the failed resume.
        script.clearRecords();

        CommandRegistry::instance().run(QStringLiteral("mnuCreateSelectCompany"));
        QVERIFY(script.shownTexts().contains(
            QStringLiteral("The current year could not be opened. The previous year stays open.")));
        QCOMPARE(objADO->DBPath, env->companyFolder + QStringLiteral("2023-2024/"));
        QCOMPARE(caption(), QStringLiteral("Resume Current Year"));
        QCOMPARE(colour(), QColor(255, 255, 0));
        QVERIFY(w->companyOpen());
        // The selection window depends on the resume succeeding, so it must not appear here.
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));

        // Puts the real database back and resumes again. A failed attempt must not lose the way
        // back to the current year.
        QFile::remove(current);
        QVERIFY(QFile::rename(current + QStringLiteral(".away"), current));
        env->check.open(current);
        CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears"));
        QCOMPARE(objADO->DBPath, env->companyFolder);
        QCOMPARE(caption(), QStringLiteral("View Previous Years"));
    }
};

TEJORA_TEST(tst_PreviousYears)
#include "tst_PreviousYears.moc"
