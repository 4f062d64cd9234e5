// A newcomer's first run, from an empty program folder to the main window of a new company.
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/frmManageUsers.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// Plays one continuous session: an empty folder is prepared, the administrator named and logged
// in, a company created and opened, and a clerk added from the main window. Stages build on what
// earlier ones left on disk and in globals such as strCurrentUser and CurrentCompany, so their
// order is fixed. Windows are driven by simulated clicks and looked up by name in
// ui::FormRegistry, while one ui::TestScript answers the input boxes and records the messages.
// That record is checked to be empty at several points, so an unexpected message fails the test
// near its cause.
class tst_EndToEnd : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this even when a check has left the test early, so a half-finished session does
    // not leave its user or company in the globals.
    void cleanup() { logintest::resetGlobals(); }

    void firstRunToMainWindow()
    {
        frmLogin::failedAttemptDelayMs = 0;
        // Declared ahead of the script and the config connection, so it is destroyed after both of
        // them.
        testsupport::TempProgramFolder home; // nothing there yet
        logintest::resetGlobals();
        // The main window is found by its name further down, so the registry has to know the type;
        // the guard avoids registering it a second time.
        if (!ui::FormRegistry::isRegistered(QStringLiteral("mdiMain")))
            ui::FormRegistry::registerForm<mdiMain>();
        ui::TestScript script;

        // The start: the program folder gets its settings, data folder and Config.mdb.
        QVERIFY(Startup::prepareNewInstallation());
        const QString dataFolder = home.path() + QStringLiteral("/Data/");
        QVERIFY(QFile::exists(dataFolder + QStringLiteral("Config.mdb")));

        // The first administrator is named and given a password, typed twice.
        script.answerInput(QStringLiteral("Owner"))
            .answerInput(QStringLiteral("kiln"))
            .answerInput(QStringLiteral("kiln"));
        // The load itself asks the three questions, so their answers have to be queued before
        // Form_Load() is called. A fourth recorded input would mean that a round was asked again.
        frmLogin* login = ui::FormRegistry::instance<frmLogin>();
        QVERIFY(login->Form_Load());
        login->show();
        QCOMPARE(script.inputs().size(), 3);

        // Login.
        login->strUserName->setText(QStringLiteral("Owner"));
        login->txtPassword->setText(QStringLiteral("kiln"));
        QTest::mouseClick(login->cmdLogin, Qt::LeftButton);
        // On a failure the log gets the unexpected messages themselves, joined by bars.
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(strCurrentUser, QStringLiteral("Owner"));
        auto* companies
            = qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(companies && companies->isVisible());
        QCOMPARE(companies->listSelectCompany->count(), 0);

        // A company is created, with the proposed financial year.
        QTest::mouseClick(companies->cmdCreateNew, Qt::LeftButton);
        companies->box(QStringLiteral("strCompName"))->setText(QStringLiteral("Shree Bricks"));
        companies->box(QStringLiteral("strAddress"))->setText(QStringLiteral("G T Road"));
        companies->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Karnal"));
        companies->box(QStringLiteral("strState"))->setText(QStringLiteral("Haryana"));
        // Two empty answers, queued before the click that asks for them. With them the company
        // opens below although nothing is typed as its password.
        script.answerInput(QString()).answerInput(QString());
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(companies->listSelectCompany->count(), 1);

        // It is selected (no password) and the main window opens on it.
        companies->listSelectCompany->setCurrentRow(0);
        // Opening takes two clicks: one picks the highlighted row, the other confirms the password
        // box left empty.
        QTest::mouseClick(companies->cmdSelect, Qt::LeftButton);
        QTest::mouseClick(companies->cmdEnterPasswordOK, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        auto* main = qobject_cast<mdiMain*>(ui::FormRegistry::find(QStringLiteral("mdiMain")));
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(main->isMaximized());
        QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Shree Bricks"));
        QCOMPARE(CurrentCompany.strCompName.trimmed(), QStringLiteral("Shree Bricks"));
        // Called directly, so the test does not depend on the window system activating the window.
        main->MDIForm_Activate();
        // The one-time repairs of the activation run quietly; one whose table the company does
        // not have yet waits for it.
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));

        // Its menus, enabled for the administrator.
        QStringList menus;
        // Hidden menus and plain actions on the bar are left out; the comparison covers the order
        // as well as the titles.
        for (QAction* a : main->menuBar()->actions())
            if (a->menu() && a->isVisible())
                menus << a->menu()->title();
        QCOMPARE(menus, QStringList({ "Masters", "Process", "Transactions", "Reports", "Extras", "Windows", "Help" }));
        for (const char* name : { "mnuMasters", "mnuReports", "mnuFinancialPeriod" })
            QVERIFY2(main->menuItem(QString::fromLatin1(name))->isEnabled(), name);
        QCOMPARE(
            main->menuItem(QStringLiteral("mnuCurrentUser"))->text(), QStringLiteral("<<<  Current User: Owner >>>"));

        // The administrator adds a clerk from the main window.
        QAction* manageUsers = main->menuItem(QStringLiteral("mnuManageUsers"));
        // Checked first because a disabled QAction ignores trigger(), and the window would then
        // simply not be found.
        QVERIFY(manageUsers->isEnabled());
        manageUsers->trigger();
        auto* users = qobject_cast<frmManageUsers*>(ui::FormRegistry::find(QStringLiteral("frmManageUsers")));
        QVERIFY(users);
        users->strUserName->setText(QStringLiteral("Clerk"));
        users->strPassword->setText(QStringLiteral("c1"));
        users->strConfirmPassword->setText(QStringLiteral("c1"));
        // Clicked near the top left corner: a check box reacts only on its indicator and label,
        // and its centre can lie outside both.
        QTest::mouseClick(users->chkMakeEntries, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(users->cmdSave, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        // A connection of its own reads what reached the file, not what the window holds. A ticked
        // box is stored as -1.
        db::Connection config;
        config.open(dataFolder + QStringLiteral("Config.mdb"));
        QCOMPARE(
            config.scalar(QStringLiteral("SELECT chkMakeEntries FROM Users WHERE strUserName = 'Clerk'")).toInt(), -1);
        // The hash is salted, so it cannot be compared as text. Accepted, and not AcceptedPlain,
        // also shows that the password was stored hashed.
        QCOMPARE(
            PasswordHash::check(
                config.scalar(QStringLiteral("SELECT strPassword FROM Users WHERE strUserName = 'Clerk'")).toString(),
                QStringLiteral("c1")),
            PasswordHash::Accepted);
    }
};

TEJORA_TEST(tst_EndToEnd)
#include "tst_EndToEnd.moc"
