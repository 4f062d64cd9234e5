// The program as a user meets it: the real start-up with its own registration, the login, a
// company, every menu command, a change of user and of company, a company that cannot be
// opened, and the end of the program with other windows still open. Runs in a process of its
// own under the program's application object, inside the start-up's event loop.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Runs while the program's statics are set up, so the factory is in place before the test's main
// needs an application object. The bool gives the call somewhere to run from, and initTestCase
// checks it.
const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

// Keeps the rows of kind 'I' that stand for a command of their own. mnu1 and mnu2 are compared as
// whole names, so a name like mnu10 would stay in, while the last test drops every name that
// begins with mnuCusomMenu. The spelling has to match the names in the menu rows.
bool isCommandItem(const mdiMain::MenuRow& r)
{
    const QString name = QString::fromLatin1(r.name);
    return r.kind == 'I' && name != QLatin1String("mnu1") && name != QLatin1String("mnu2")
        && !name.startsWith(QLatin1String("mnuCusomMenu"));
}

// Null both when the registry finds no such window and when the one it finds is of another class,
// since qobject_cast passes a null through.
mdiMain* mainWindow() { return qobject_cast<mdiMain*>(ui::FormRegistry::find(QStringLiteral("mdiMain"))); }
// Looked up afresh on each call, so a helper works with the window the registry knows at that
// moment and not with one kept from an earlier step.
frmCreateSelectCompany* companyWindow()
{
    return qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
}

}

// Each test works in the same way: init lays out a new installation, runProgram starts the program
// on it, and a lambda plays the user from inside the event loop. Qt Test calls init and cleanup
// around every test function and every data row, so no test may count on companies or users made
// by another.
class tst_program : public QObject {
    Q_OBJECT

    std::unique_ptr<logintest::Installation> inst;
    // Only grows during a test. A test that wants to know whether one command showed a dialog
    // compares the size before and after it, and init empties the list.
    QStringList closedModals; // dialogs a command showed modally, closed by the watcher

    // Runs the start-up with `walk` as the first thing its event loop does; the walk ends the
    // loop itself (or the test does, on a failure). Returns the start-up's exit code.
    int runProgram(const std::function<void()>& walk)
    {
        // A modal dialog holds up the walk in an event loop of its own, but timers still fire
        // there. That lets this watcher close the dialog and so give control back to the command
        // that opened it. Being local, it stops when the start-up returns.
        QTimer modalWatcher;
        modalWatcher.setInterval(20);
        connect(&modalWatcher, &QTimer::timeout, this, [this] {
            // An open popup takes the input before any modal window does, so it goes first; the
            // same tick then goes on to the modal one.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // The name is taken before the close, because a window may be deleted as it
                // closes.
                closedModals << modal->objectName();
                modal->close();
            }
        });
        modalWatcher.start();
        // A zero timer fires only when events are processed, so this call merely queues the walk;
        // it runs once Startup::run below has its loop going.
        QTimer::singleShot(0, this, [walk] {
            walk();
            // A failed QVERIFY or QCOMPARE in the walk returns from the lambda before it reaches
            // its own exit call. Without this exit the loop would go on for ever; with it the
            // start-up returns 99. When the program has asked for its own end, its exit code is
            // left alone.
            if (!ProgramEndRequested())
                QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        // Blocks until the event loop ends, so checks placed after runProgram see the state the
        // finished program left behind.
        return Startup::run(*qApp);
    }

    // Serves both the login at the start and the one brought up by Current User. A check that
    // fails here returns from this helper only; the walk goes on, and the failure shows up later
    // through currentTestFailed.
    void logIn(const QString& user, const QString& password)
    {
        auto* login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
        QVERIFY(login && login->isVisible());
        login->strUserName->setText(user);
        login->txtPassword->setText(password);
        QTest::mouseClick(login->cmdLogin, Qt::LeftButton);
        // The name is set only by a login that went through, so this tells an accepted password
        // from a refused one.
        QCOMPARE(strCurrentUser, user);
    }

    // Works on the company window already on show and leaves the new company in its list, ready
    // for selectCompany. The caller passes its own script, because the prompts are answered from
    // there and the messages recorded there.
    void createCompany(ui::TestScript& script, const QString& name)
    {
        frmCreateSelectCompany* companies = companyWindow();
        QVERIFY(companies && companies->isVisible());
        QTest::mouseClick(companies->cmdCreateNew, Qt::LeftButton);
        companies->box(QStringLiteral("strCompName"))->setText(name);
        companies->box(QStringLiteral("strAddress"))->setText(QStringLiteral("G T Road"));
        companies->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Karnal"));
        companies->box(QStringLiteral("strState"))->setText(QStringLiteral("Haryana"));
        // Both answers have to be queued before the click: mouseClick returns only when the
        // handler is done, with its prompts already asked.
        script.answerInput(QString()).answerInput(QString()); // the proposed financial year
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        // Looks at everything recorded since the script was made or last cleared, so a caller that
        // expects messages earlier in its walk has to clear them before calling this.
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
    }

    // Used from the start-up and from the menu of a running program alike. The name must stand in
    // the list exactly once.
    void selectCompany(const QString& name)
    {
        frmCreateSelectCompany* companies = companyWindow();
        QVERIFY(companies && companies->isVisible());
        const auto found = companies->listSelectCompany->findItems(name, Qt::MatchExactly);
        // Comes before first() is used, so a missing name stops here and not on an empty list; two
        // companies of the same name fail as well.
        QCOMPARE(found.size(), 1);
        companies->listSelectCompany->setCurrentItem(found.first());
        QTest::mouseClick(companies->cmdSelect, Qt::LeftButton);
        // The password box is left empty, which fits the companies made by createCompany, as it
        // sets no password.
        QTest::mouseClick(companies->cmdEnterPasswordOK, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Fails the whole run at once if the application factory was not registered, before any
        // test depends on it.
        QVERIFY(guardedApplication);
        // A static member, so setting it once holds for all the tests; the wrong password test
        // then goes on without a wait.
        frmLogin::failedAttemptDelayMs = 0;
    }

    // Two accounts with different rights: Owner is the administrator, Clerk is not. The database
    // gets the hashes, while the walks type the plain passwords "kiln" and "c1".
    void init()
    {
        inst = std::make_unique<logintest::Installation>();
        inst->addUser(QStringLiteral("Owner"), PasswordHash::hash(QStringLiteral("kiln")), true);
        inst->addUser(QStringLiteral("Clerk"), PasswordHash::hash(QStringLiteral("c1")), false);
        closedModals.clear();
    }

    // Runs after a failed test too. An end request left standing would make the next runProgram
    // skip its exit call and would fail the checks that the program is still running.
    void cleanup()
    {
        logintest::resetGlobals();
        ClearProgramEndRequest();
        inst.reset();
    }

    // Asks of each visible command whether it is built, without running it, and then runs two that
    // work on the open company. Two companies are made so that the list offers a choice when one
    // is opened.
    void everyCommandThroughTheRealStart()
    {
        ui::TestScript script;
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            createCompany(script, QStringLiteral("Ganga Bricks"));
            selectCompany(QStringLiteral("Shree Bricks"));
            mdiMain* main = mainWindow();
            // The pointer is tested first, so a missing main window ends the walk here and is not
            // used further down.
            QVERIFY(main && main->isVisible() && main->companyOpen());
            QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Shree Bricks"));
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));

            // Every visible command is runnable (tst_registry opens each window); the commands
            // of the Extras menu built here run for real.
            for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
                const QString name = QString::fromLatin1(r.name);
                // Asked with a company open, since the options of a company can show or hide menu
                // items, as the chakka menus do.
                if (!isCommandItem(r) || main->itemHidden(name))
                    continue;
                QVERIFY2(CommandRegistry::instance().isBuilt(name), qPrintable(name));
            }
            for (const char* command : { "mnuRefresh", "mnuPostSalary" }) {
                const QString name = QString::fromLatin1(command);
                // Drops what the previous command recorded, so the messages compared below belong
                // to this one alone.
                script.clearRecords();
                QCOMPARE(CommandRegistry::instance().run(name), CommandRegistry::Result::Ran);
                // Gives queued events their turn, so that a close or an end put off by the command
                // shows in the next check.
                QCoreApplication::processEvents();
                QVERIFY2(main->companyOpen() && !ProgramEndRequested(), command);
                // Posting salaries must say exactly this one sentence; a refresh must say nothing.
                if (name == QLatin1String("mnuPostSalary"))
                    QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Salary Posted Successfully") });
                else
                    QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            }
            // Asked by name, apart from the loop above, so it fails even where the item is hidden
            // or has no row in the menu.
            QVERIFY(CommandRegistry::instance().isBuilt(QStringLiteral("mnuCalculator")));
            main->mnuCloseAllOpenWindows_Click();
            QCoreApplication::processEvents();
            // The code depends on currentTestFailed because a check that failed inside logIn,
            // createCompany or selectCompany left only that helper, and the walk may still come
            // this far. exit only marks the loop to end; the lambda itself runs on to its close.
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        // 99 would mean that a check failed somewhere in the walk.
        QCOMPARE(rc, 0);
    }

    // Every built command of the menus run from the real main window after the real start: it
    // opens its window (a modal one is closed by the watcher), says why not, or does its work;
    // nothing ends the program or closes the company. The commands that leave the company or
    // the program on purpose are walked by their own tests.
    void everyCommandRunsInTheRealMainWindow()
    {
        ui::TestScript script;
        // Faults are gathered and not checked on the spot, so one bad command does not hide those
        // after it; the list is reported at the end, one to a line.
        QStringList faults;
        int opened = 0;
        // Done before the start, so that Owner has these rights from the login on and no command
        // is refused for want of them. -1 is how Access stores True.
        inst->execute(inst->configPath(),
            QStringLiteral("UPDATE Users SET chkModifyEntries = -1, chkDeleteEntries = -1, chkAddModiDelMasters = -1 "
                           "WHERE strUserName = 'Owner'"));
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            selectCompany(QStringLiteral("Shree Bricks"));
            mdiMain* main = mainWindow();
            QVERIFY(main && main->isVisible() && main->companyOpen());
            // Compared as whole names with the menu rows, so the spelling must follow theirs, as
            // in mnuVewPreviousYears.
            const QStringList leaves { "mnuQuit", "mnuCreateSelectCompany", "mnuCurrentUser",
                "mnuChangeApplicationPath", "mnuDatabaseKey", "mnuVewPreviousYears", "mnuCloseCurFinYear",
                "mnuBackupAndRestore" };
            CommandRegistry& reg = CommandRegistry::instance();
            for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
                const QString name = QString::fromLatin1(r.name);
                // A command that is not built is passed over here; everyCommandThroughTheRealStart
                // is the test that reports it.
                if (!isCommandItem(r) || main->itemHidden(name) || !reg.isBuilt(name) || leaves.contains(name))
                    continue;
                script.clearRecords();
                // A modal dialog is closed by the watcher before run() returns, so it can no
                // longer be seen afterwards; a grown list is its only trace. With 3 names before
                // and 4 after, this command showed one.
                const int modalsBefore = int(closedModals.size());
                const CommandRegistry::Result result = reg.run(name);
                QCoreApplication::processEvents();
                QPointer<QWidget> win = reg.lastOpened();
                // Breaks off the round, since the commands that follow need the main window and an
                // open company, and would only add faults caused by this one.
                if (!main->isVisible() || !main->companyOpen() || ProgramEndRequested()) {
                    faults << name + QStringLiteral(": left the company or the program");
                    break;
                }
                // The window may be one the registry reports or a child in the main window's area.
                // The back picture is left out of the second search, or every command would seem
                // to have opened something.
                bool shownWindow = win && win->isVisible();
                for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
                    if (sub->isVisible() && sub->widget()
                        && sub->widget()->objectName() != QLatin1String("frmBackPicture"))
                        shownWindow = true;
                const bool modal = closedModals.size() > modalsBefore;
                if (shownWindow || modal)
                    ++opened;
                const QString form = QString::fromLatin1(r.form);
                // Only a command with a window factory or a registered form owes a window. One
                // that simply does its work may end in silence without being a fault.
                const bool hasWindow = reg.factory(name) || (!form.isEmpty() && ui::FormRegistry::isRegistered(form));
                // A message or an input prompt counts as an answer just as a window does, so a
                // command that asks for a value and opens nothing passes.
                if (hasWindow && result == CommandRegistry::Result::Ran && !shownWindow && !modal
                    && script.shownTexts().isEmpty() && script.inputs().isEmpty())
                    faults << name + QStringLiteral(": no window and no word");
                // Held against the command even when a window came up; one command can add several
                // lines to the list.
                if (result == CommandRegistry::Result::Failed || result == CommandRegistry::Result::Unknown)
                    faults << name + QStringLiteral(": failed");
                // A refusal is allowed here as long as the user is told of it.
                if (result == CommandRegistry::Result::Refused && script.shownTexts().isEmpty())
                    faults << name + QStringLiteral(": refused without a word");
                // Messages that begin this way count as faults whatever the result was, and their
                // text goes into the report.
                for (const QString& text : script.shownTexts())
                    if (text.startsWith(QStringLiteral("Message Code")))
                        faults << name + QStringLiteral(": ") + text;
                // Clears the area for the next round; a window left open would be counted as
                // opened by the next command.
                main->mnuCloseAllOpenWindows_Click();
                QCoreApplication::processEvents();
            }
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Guards against a round that passes because it did nothing: if the filter skipped every
        // row, the list of faults would be empty too.
        QVERIFY2(opened >= 20, qPrintable(QString::number(opened)));
    }

    // Current User and Create/Select Company from the menu of the running program: the other
    // user logs in over the open company, then the other company opens in the same main window.
    void switchingUserAndCompany()
    {
        ui::TestScript script;
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            createCompany(script, QStringLiteral("Ganga Bricks"));
            selectCompany(QStringLiteral("Shree Bricks"));
            mdiMain* main = mainWindow();
            QVERIFY(main && main->isVisible() && main->companyOpen());

            // Goes through the menu's own action and not the registry, so the link from menu item
            // to command is tried as well.
            main->menuItem(QStringLiteral("mnuCurrentUser"))->trigger();
            QCoreApplication::processEvents();
            QVERIFY(!main->isVisible()); // the login stands alone while it is up
            logIn(QStringLiteral("Clerk"), QStringLiteral("c1"));
            QCoreApplication::processEvents();
            // main is still the pointer taken before the change of user: the same window comes
            // back, with its company open.
            QVERIFY(main->isVisible() && main->companyOpen());
            // Owner was logged in a moment ago, so this shows that the rights now come from
            // Clerk's account and were not kept.
            QVERIFY(!UserHasRight("chkAdmin"));
            QVERIFY2(main->menuItem(QStringLiteral("mnuCurrentUser"))->text().contains(QStringLiteral("Clerk")),
                qPrintable(main->menuItem(QStringLiteral("mnuCurrentUser"))->text()));
            QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Shree Bricks"));

            main->menuItem(QStringLiteral("mnuCreateSelectCompany"))->trigger();
            QCoreApplication::processEvents();
            selectCompany(QStringLiteral("Ganga Bricks"));
            QCoreApplication::processEvents();
            QVERIFY(main->isVisible() && main->companyOpen());
            QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Ganga Bricks"));
            // Trimmed, so that blanks padding the stored name do not matter.
            QCOMPARE(CurrentCompany.strCompName.trimmed(), QStringLiteral("Ganga Bricks"));
            // A change of company must not change the user.
            QCOMPARE(strCurrentUser, QStringLiteral("Clerk"));
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QVERIFY(!ProgramEndRequested());
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
    }

    // Every password box the clerk meets shows "*" for each character typed: the login, the
    // company window's four, the user windows' (the restricted one with its old password).
    void passwordBoxesShowStars()
    {
        ui::TestScript script;
        QStringList shown;
        // Notes how each password box of a window draws "k1n", for example "txtPass=***". A box
        // that does not hide its text is not collected at all, so it shows as an entry missing
        // from the expected list.
        const auto masks = [&shown](QWidget* window) {
            QList<QLineEdit*> boxes;
            for (QLineEdit* e : window->findChildren<QLineEdit*>())
                if (e->echoMode() == QLineEdit::Password)
                    boxes << e;
            // findChildren follows the order in which the widgets were made; sorting by name keeps
            // the expected list independent of that.
            std::sort(boxes.begin(), boxes.end(),
                [](const QLineEdit* a, const QLineEdit* b) { return a->objectName() < b->objectName(); });
            for (QLineEdit* e : boxes) {
                const QString before = e->text();
                e->setText(QStringLiteral("k1n"));
                // displayText is what the box draws, not what it holds. The character comes from
                // the style, so a style with dots would fail here.
                shown << e->objectName() + QLatin1Char('=') + e->displayText();
                // Puts back what was there, as the walk goes on to use the same windows.
                e->setText(before);
            }
        };
        const int rc = runProgram([&] {
            auto* login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
            // Keys are sent to the focus widget, and there is none until a window of the program
            // is active.
            QVERIFY(login && QTest::qWaitForWindowActive(login));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owner"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kiln"));
            QCOMPARE(login->txtPassword->displayText(), QStringLiteral("****"));
            QTest::mouseClick(login->cmdLogin, Qt::LeftButton);
            QCOMPARE(strCurrentUser, QStringLiteral("Owner"));
            masks(companyWindow());
            createCompany(script, QStringLiteral("Shree Bricks"));
            selectCompany(QStringLiteral("Shree Bricks"));
            mdiMain* main = mainWindow();
            QVERIFY(main && main->companyOpen());
            main->menuItem(QStringLiteral("mnuManageUsers"))->trigger();
            QCoreApplication::processEvents();
            QWidget* users = ui::FormRegistry::find(QStringLiteral("frmManageUsers"));
            QVERIFY(users);
            masks(users);
            // Unloaded before the change of user, so the window found later is one opened for
            // Clerk.
            ui::FormRegistry::unload(users);
            main->menuItem(QStringLiteral("mnuCurrentUser"))->trigger();
            QCoreApplication::processEvents();
            logIn(QStringLiteral("Clerk"), QStringLiteral("c1"));
            QCoreApplication::processEvents();
            main->menuItem(QStringLiteral("mnuManageUsers"))->trigger();
            QCoreApplication::processEvents();
            // The same menu item leads Clerk, who is no administrator, to another form.
            QWidget* restricted = ui::FormRegistry::find(QStringLiteral("frmManageUsersRestricted"));
            QVERIFY(restricted);
            masks(restricted);
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
        // In the order the windows were visited, sorted by name within each: four boxes of the
        // company window, two of frmManageUsers, three of the restricted form.
        QCOMPARE(shown,
            (QStringList { "txtConfimPass=***", "txtNewPass=***", "txtOldPass=***", "txtPass=***",
                "strConfirmPassword=***", "strPassword=***", "strConfirmPassword=***", "strPassword=***",
                "txtOldPassword=***" }));
    }

    // Each company's opening loads its own options: the working date into the main window's
    // date label, the chakka menus, the page sizes and the list sizes with their defaults; a
    // company without those rows takes nothing of the one opened before it.
    void optionsOfEachCompanyAtItsOpening()
    {
        ui::TestScript script;
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            createCompany(script, QStringLiteral("Ganga Bricks"));
            // The folder of the company created first, here Shree Bricks.
            const QString shree = inst->dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
            // Written while the company is still closed, because the options are read at its
            // opening. The values are chosen to tell apart a stored one that is used from one that
            // gives way to a default: the paper length of 0 ends as 70, the width of 132 stays.
            for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>> {
                     { "datDefDate", "05/01/2021" }, { "chkUseChakka", "1" }, { "prn_paper_length", "0" },
                     { "PRN_PAPER_WIDTH", "132" }, { "numDigonalLinesFix", "0" }, { "numDigFixFontSize", "14" } })
                inst->execute(shree,
                    QStringLiteral("INSERT OR REPLACE INTO Defs (strOptionName, strValue) VALUES (?, ?)"),
                    { QString::fromLatin1(key), QString::fromLatin1(value) });
            selectCompany(QStringLiteral("Shree Bricks"));
            QCoreApplication::processEvents();
            mdiMain* main = mainWindow();
            QVERIFY(main && main->isVisible() && main->companyOpen());
            QCOMPARE(main->lblCurrrentDate->text(), QStringLiteral("Current Date\n05/01/2021"));
            // Day first: 05/01/2021 is 5 January. Read month first it would be 1 May.
            QCOMPARE(datWorkingDate, QDate(2021, 1, 5));
            QVERIFY(blnUseChakka);
            QVERIFY(main->menuItem(QStringLiteral("mnuChakkeWiseStkSmry"))->isVisible());
            QCOMPARE(intPrnPaperLength, qint16(70));
            QCOMPARE(intPrnPaperWidth, qint16(132));
            QCOMPARE(intPikroListHeight, qint16(2000));
            QCOMPARE(intPikroFontSize, qint16(14));

            // The second company has no such rows, so anything still holding Shree's values would
            // show: the width must go from 132 to 0, the font size from 14 to 12, and the chakka
            // menu must hide again.
            main->menuItem(QStringLiteral("mnuCreateSelectCompany"))->trigger();
            QCoreApplication::processEvents();
            selectCompany(QStringLiteral("Ganga Bricks"));
            QCoreApplication::processEvents();
            QVERIFY(main->isVisible() && main->companyOpen());
            // Without a stored date the working date is today's, written day first as on the
            // label.
            const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            QCOMPARE(main->lblCurrrentDate->text(), QStringLiteral("Current Date\n") + today);
            QVERIFY(!blnUseChakka);
            QVERIFY(!main->menuItem(QStringLiteral("mnuChakkeWiseStkSmry"))->isVisible());
            QCOMPARE(intPrnPaperWidth, qint16(0));
            QCOMPARE(intPikroFontSize, qint16(12));
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
    }

    // The login at the real start with one account, driven by keys from where the focus is: the
    // user box comes empty with the focus; Enter moves on as Tab from it, from the password to
    // Login, from Login to Cancel and from Cancel to the user box; Space on Login logs in.
    void loginByKeysAtStartUp()
    {
        inst->execute(inst->configPath(), QStringLiteral("DELETE FROM Users WHERE strUserName = 'Clerk'"));
        ui::TestScript script;
        const int rc = runProgram([&] {
            auto* login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
            QVERIFY(login && login->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(login));
            QCOMPARE(login->strUserName->text(), QString());
            // The focus sits on a widget inside the user box, so the box is asked whether it
            // contains it. The password box and the buttons take the focus themselves and are
            // compared directly.
            QVERIFY(login->strUserName->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owner"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), login->txtPassword);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kiln"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), login->cmdLogin);
            // Still empty: Enter on the password only moved the focus and did not log in.
            QVERIFY(strCurrentUser.isEmpty());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), login->cmdCancel);
            QVERIFY(strCurrentUser.isEmpty());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Enter on Cancel must not press it, or the program would be ending here.
            QVERIFY(!ProgramEndRequested());
            QVERIFY(login->strUserName->isAncestorOf(QApplication::focusWidget()));
            // Back the other way, from the user box round to Cancel and then to Login, which shows
            // that the ring closes in both directions.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), login->cmdCancel);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), login->cmdLogin);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(strCurrentUser, QStringLiteral("Owner"));
            frmCreateSelectCompany* companies = companyWindow();
            QVERIFY(companies && companies->isVisible());
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
    }

    // At the real start, driven from where the focus is: a wrong password says "Invalid
    // Password." (Access Denied!, critical) and gives the focus back to the password box with
    // the typed text as it was, the caret after it, so the next letter is added to it; Esc then
    // ends nothing and changes nothing; the completed password logs in.
    void wrongPasswordAndEscapeAtStartUp()
    {
        ui::TestScript script;
        const int rc = runProgram([&] {
            auto* login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
            QVERIFY(login && login->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(login));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owner"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // One letter short of the right password, so that a single key can complete it further
            // down.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kil"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), login->cmdLogin);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Password.") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Access Denied!"));
            QCOMPARE(script.shown().first().icon, int(vbCritical));
            QVERIFY(strCurrentUser.isEmpty());
            QCOMPARE(QApplication::focusWidget(), login->txtPassword);
            QCOMPARE(login->txtPassword->text(), QStringLiteral("kil"));
            // With the text selected, the next key would replace it and leave only "n".
            QVERIFY(!login->txtPassword->hasSelectedText());
            // Sent without Shift, the key types a small n, so "kil" becomes "kiln".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
            QCOMPARE(login->txtPassword->text(), QStringLiteral("kiln"));

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!ProgramEndRequested());
            QVERIFY(login->isVisible());
            QCOMPARE(QApplication::focusWidget(), login->txtPassword);
            QCOMPARE(login->txtPassword->text(), QStringLiteral("kiln"));
            // The records are not cleared in this test, so a count of one means Esc added no
            // message to that of the wrong password.
            QCOMPARE(script.shown().size(), 1);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(strCurrentUser, QStringLiteral("Owner"));
            frmCreateSelectCompany* companies = companyWindow();
            QVERIFY(companies && companies->isVisible());
            QCOMPARE(script.shown().size(), 1);
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
    }

    // A company that fails to open does not bring back the one open before it: the main window
    // hides without a company, and the company window stays ready for another choice.
    void failedOpeningLeavesTheCompanyWindow()
    {
        ui::TestScript script;
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            createCompany(script, QStringLiteral("Broken Bricks"));
            selectCompany(QStringLiteral("Shree Bricks"));
            mdiMain* main = mainWindow();
            QVERIFY(main && main->isVisible());

            // The second company's database is no database any more.
            QStringList folders = QDir(inst->dataFolder()).entryList({ QStringLiteral("*.CMP") }, QDir::Dirs);
            // Takes out the folder of the company now open, found through its connection's path;
            // of the two created, only the one to be spoilt is left.
            folders.removeAll(QDir(objADO->DBPath).dirName());
            QCOMPARE(folders.size(), 1);
            const QString brokenPath = inst->dataFolder() + folders.first() + QStringLiteral("/Data.mdb");
            QVERIFY2(QFile::exists(brokenPath), qPrintable(brokenPath));
            // The owner's right to write is set first, so the mode of the file cannot stop it from
            // being overwritten.
            QFile::setPermissions(brokenPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile broken(brokenPath);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // SQLite would take an empty file for a new, empty database; 4096 times the letter x
            // is no database header and cannot be read as one.
            broken.write(QByteArray(4096, 'x'));
            broken.close();

            // Drops earlier records, so the single message counted below comes from this failed
            // opening.
            script.clearRecords();
            main->menuItem(QStringLiteral("mnuCreateSelectCompany"))->trigger();
            selectCompany(QStringLiteral("Broken Bricks"));
            QCOMPARE(script.shownTexts().size(), 1);
            QVERIFY2(script.shownTexts().first().startsWith(QStringLiteral("The company could not be opened")),
                qPrintable(script.shownTexts().first()));
            QVERIFY(!main->isVisible());
            QVERIFY(!main->companyOpen());
            QCOMPARE(main->windowTitle(), QStringLiteral("No Company Selected"));
            frmCreateSelectCompany* companies = companyWindow();
            QVERIFY(companies && companies->isVisible());
            QVERIFY(companies->listSelectCompany->isEnabled());

            // Another company opens from there as usual.
            selectCompany(QStringLiteral("Shree Bricks"));
            QVERIFY(main->isVisible() && main->companyOpen());
            QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Shree Bricks"));
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
    }

    // Where a company's database should be, a file that holds none (an empty one, another
    // program's database) or a link to a file elsewhere: the company is refused as a damaged
    // one, with nothing written to the file, and the administrator is offered the restore.
    void unfitCompanyDatabaseIsRefusedUnwritten_data()
    {
        // The first column picks how the file is spoilt, the second is the reason the message must
        // give for it.
        QTest::addColumn<QString>("unfit");
        QTest::addColumn<QString>("found");
        QTest::newRow("an empty file") << "empty"
                                       << "the file is empty";
        QTest::newRow("another program's database") << "foreign"
                                                    << "it holds no database of Tejora";
        QTest::newRow("a link to a file elsewhere") << "link"
                                                    << "it is a link to another file";
    }
    // Runs once for each row, each time on a new installation, so the company lands in 1000.CMP
    // every time.
    void unfitCompanyDatabaseIsRefusedUnwritten()
    {
        QFETCH(QString, unfit);
        QFETCH(QString, found);
        // Stands outside the installation and is declared outside the walk, so the target of the
        // link lives until the program has ended.
        QTemporaryDir elsewhere;
        ui::TestScript script;
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            const QString file = inst->dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
            // The real database has to go first, as QFile::link does not replace an existing file.
            QVERIFY(QFile::remove(file));
            // What the file (or the file the link points to) holds, byte for byte.
            QString holder = file;
            if (unfit == QLatin1String("empty")) {
                // Opening for writing creates the file, and nothing is written to it, so it stays
                // at zero bytes.
                QFile empty(file);
                QVERIFY(empty.open(QIODevice::WriteOnly));
            } else {
                if (unfit == QLatin1String("link")) {
                    // The link is made before its target exists; creating the database below then
                    // fills notes.db. In the case of another program's database, holder stays the
                    // company's own path.
                    holder = elsewhere.filePath(QStringLiteral("notes.db"));
                    QVERIFY(QFile::link(holder, file));
                }
                db::Connection other;
                other.create(holder);
                other.execute(QStringLiteral("CREATE TABLE Notes (strText TEXT)"));
                other.execute(QStringLiteral("INSERT INTO Notes VALUES ('the clerk''s own notes')"));
            }
            QFile before(holder);
            QVERIFY(before.open(QIODevice::ReadOnly));
            // Taken before the company is chosen, to be compared with the content afterwards.
            const QByteArray bytes = before.readAll();
            before.close();

            script.clearRecords();
            // Queued before the choice, because the question comes up while the click in
            // selectCompany is still being handled; the Yes is what leads to the restore window
            // checked below.
            script.answer(vbYes);
            selectCompany(QStringLiteral("Shree Bricks"));
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            const QString said = script.shown().first().text;
            // For the empty file the text reads "is damaged (the file is empty)". Beginning and
            // end are checked apart, so whatever stands between them is left open.
            QVERIFY2(said.startsWith(QStringLiteral("The company database ") + QDir::toNativeSeparators(file)
                         + QStringLiteral(" is damaged (") + found
                         + QStringLiteral("). Nothing was written to it. The company was not opened.")),
                qPrintable(said));
            QVERIFY2(
                said.endsWith(QStringLiteral("Do you want to choose the backup to restore now?")), qPrintable(said));
            mdiMain* main = mainWindow();
            QVERIFY(main && !main->isVisible() && !main->companyOpen());
            auto* restore
                = qobject_cast<frmBackupAndRestore*>(ui::FormRegistry::find(QStringLiteral("frmBackupAndRestore")));
            QVERIFY(restore && restore->isVisible());
            QCOMPARE(restore->lstActions->currentText(), QStringLiteral("Restore"));

            QFile after(holder);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), bytes);
            // SQLite keeps its rollback journal under this name beside the database; one left
            // there would point to a write that was begun.
            QVERIFY(!QFileInfo::exists(holder + QStringLiteral("-journal")));
            // A link must still be a link and a plain file a plain one, so the file was not
            // swapped for another either.
            QCOMPARE(QFileInfo(file).isSymLink(), unfit == QLatin1String("link"));
            QCoreApplication::exit(QTest::currentTestFailed() ? 99 : 0);
        });
        QCOMPARE(rc, 0);
    }

    // The one walk that ends without calling exit: closing the main window has to end the loop.
    // Since an end was then requested, runProgram adds no exit of its own, and the 0 is the
    // program's own code.
    void closingTheMainWindowEndsTheProgram()
    {
        ui::TestScript script;
        // Read after the program has ended, when the window may be gone; QPointer then turns null
        // instead of pointing to a deleted widget.
        QPointer<QWidget> extra;
        const int rc = runProgram([&] {
            logIn(QStringLiteral("Owner"), QStringLiteral("kiln"));
            createCompany(script, QStringLiteral("Shree Bricks"));
            selectCompany(QStringLiteral("Shree Bricks"));
            mdiMain* main = mainWindow();
            QVERIFY(main && main->isVisible());
            // A top-level window beside the main window (the year dialog is one).
            CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears"));
            QCoreApplication::processEvents();
            extra = ui::FormRegistry::find(QStringLiteral("frmSelectYear"));
            QVERIFY(extra);
            // Shown explicitly, so that it is surely open beside the main window when that one
            // closes.
            extra->show();
            QVERIFY(extra->isWindow() && extra->isVisible());
            main->close();
        });
        QCOMPARE(rc, 0);
        // Still set at this point, as only cleanup clears it.
        QVERIFY(ProgramEndRequested());
        QVERIFY(!extra || !extra->isVisible());
        // Hidden windows may live on in the test's process; what counts is that none is left on
        // the screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so the generated moc
// code has to be included after it.
TEJORA_TEST(tst_program)
#include "tst_program.moc"
