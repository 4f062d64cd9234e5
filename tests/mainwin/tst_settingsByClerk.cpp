// The settings windows of the Extras menu driven as a clerk drives them, in the real main window
// over one company: each opened by its menu command (or its key) as a user holding the rights
// the case needs, keys sent where the focus is, buttons pressed by keys, the boxes read. The
// options dialog, the SMS account, the custom menu and its items, backup and restore.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmManageCustomMenu.h"
#include "app/frmOptions.h"
#include "app/frmUserDetail.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlSms.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using testsupport::settle;

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

// The named control that holds the focus (the box inside a typed box stands for it).
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w
        && (w->objectName().isEmpty() || w->objectName() == QLatin1String("txtTextBox")
            || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
}

// A key where the focus is (on the active window when no control has it).
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, k, mods);
    settle();
}

void type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
    settle();
}

// Enter pressed until the focus is on the named control; false after `most` presses.
bool enterTo(const QString& name, int most = 20)
{
    for (int i = 0; i < most && focusName() != name; ++i)
        key(Qt::Key_Return);
    return focusName() == name;
}

QString option(const QString& key) { return GetOption(key, true); }

// Every Defs row as "key=value", to see that nothing was written.
QStringList settingsRows()
{
    QStringList rows;
    for (const QVariantList& r :
        objADO->CmnConection().rows(QStringLiteral("SELECT strOptionName, strValue FROM Defs ORDER BY strOptionName")))
        rows << r.value(0).toString() + QLatin1Char('=') + r.value(1).toString();
    return rows;
}

void makeDatabase(const QString& path, const QString& text)
{
    db::Connection c;
    c.create(path, QString());
    c.execute(QStringLiteral("CREATE TABLE T (v TEXT)"));
    c.execute(QStringLiteral("INSERT INTO T VALUES (?)"), { text });
}

QString readDatabase(const QString& path)
{
    db::Connection c;
    c.open(path, QString());
    return c.scalar(QStringLiteral("SELECT v FROM T")).toString();
}

const QString ten(10, QLatin1Char(' '));

// The window's frame stands centred in the main window's work area (halves rounded down).
bool centredInWorkArea(const QWidget* form)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(form->parentWidget());
    if (!sub || !sub->mdiArea())
        return false;
    const QRect work = sub->mdiArea()->viewport()->rect();
    return sub->pos()
        == QPoint(qMax(0, (work.width() - sub->width()) / 2), qMax(0, (work.height() - sub->height()) / 2));
}

}

class tst_SettingsByClerk : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> backups;
    // The main window the program has: the one of the form registry, which its windows find.
    QPointer<mdiMain> main;
    const QDate today { 2026, 12, 19 };

    // The user the case needs, his rights applied by the main window's activation.
    void logInAs(std::initializer_list<testsupport::UserRight> rights)
    {
        testsupport::logInAs(QStringLiteral("Clerk"), rights);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
        main->MDIForm_Activate();
        settle();
    }

    // The window a menu command opened (shown without waiting), active.
    QWidget* openByMenu(const char* command)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QWidget* w = CommandRegistry::instance().lastOpened();
        if (w)
            (void)QTest::qWaitForWindowActive(w->window());
        return w;
    }
    frmManageCustomMenu* openCustomMenuManager()
    {
        return qobject_cast<frmManageCustomMenu*>(openByMenu("mnuManageCustomMenu"));
    }
    frmManageCustomMenu* openCustomMenuManagerAsAdmin()
    {
        logInAs({ { "chkAdmin" } });
        return openCustomMenuManager();
    }

    // Runs `steps` in the dialog the menu command shows modally, while it is up; the dialog is
    // closed afterwards should the steps have left it open.
    void inModalDialog(const char* command, const std::function<void(QDialog*)>& steps)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        QVERIFY(item && item->isEnabled());
        bool ran = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (ran || !dialog)
                return;
            ran = true;
            (void)QTest::qWaitForWindowActive(dialog);
            steps(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        item->trigger();
        poll.stop();
        settle();
        QVERIFY(ran);
    }

    // The options dialog F2 opens, active; null where it never came up.
    static frmOptions* optionsByF2()
    {
        key(Qt::Key_F2);
        auto* form = qobject_cast<frmOptions*>(ui::FormRegistry::find(QStringLiteral("frmOptions")));
        return form && QTest::qWaitForWindowActive(form) ? form : nullptr;
    }

    // Ends what the program's end asked: one run of the application's loop clears its exit.
    static void settleProgramEnd()
    {
        if (!ProgramEndRequested())
            return;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        ClearProgramEndRequest();
    }

    QString data() const { return dir->path(); }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        home = std::make_unique<testsupport::TempProgramFolder>();
        dir = std::make_unique<QTemporaryDir>();
        backups = std::make_unique<QTemporaryDir>();
        // The company's database stands in the data folder beside a company folder, as the
        // template does: the backup copies both.
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        strApplicationPath = data() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(data() + QStringLiteral("/1000.CMP")));
        makeDatabase(data() + QStringLiteral("/1000.CMP/Data.mdb"), QStringLiteral("season"));
        frmBackupAndRestore::setToday(today);
        testsupport::logInWithEveryRight();
        main = ui::FormRegistry::instance<mdiMain>();
        {
            ui::TestScript script;
            QVERIFY(main->OpenNeccessaryAccounts());
        }
        QVERIFY(testsupport::showMainWindow(*main));
    }

    // The windows a case opened closed; the main window and its dashboard stay.
    void cleanup()
    {
        for (QWidget* w : ui::FormRegistry::loadedForms())
            if (w != main && w->objectName() != QLatin1String("frmBackPicture"))
                ui::FormRegistry::unload(w);
        settle();
        settleProgramEnd();
    }

    void cleanupTestCase()
    {
        frmBackupAndRestore::setToday(QDate());
        blnCloseWithoutAsking = true;
        testsupport::unloadForms();
        settle();
        testsupport::closeFreshCompany();
        blnCloseWithoutAsking = false;
        strApplicationPath.clear();
        backups.reset();
        dir.reset();
        home.reset();
    }

    // F2 opens the options with the focus on the tab strip; Enter from each control, the buttons
    // included, goes where Tab goes and presses nothing: no box, nothing written, the dialog stays.
    void optionsEnterMovesOnFromEveryControl()
    {
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        const QStringList before = settingsRows();
        key(Qt::Key_F2);
        auto* form = qobject_cast<frmOptions*>(ui::FormRegistry::find(QStringLiteral("frmOptions")));
        QVERIFY(form && form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("Options"));
        // Centred across the screen, 700 twips (46 pixels) above its middle.
        const QRect screen = form->screen()->availableGeometry();
        QCOMPARE(form->pos(),
            QPoint(screen.left() + (screen.width() - form->width()) / 2,
                screen.top() + (screen.height() - form->height()) / 2 - 46));
        QCOMPARE(focusName(), QStringLiteral("tbsOptions"));
        QStringList tabbed;
        do {
            key(Qt::Key_Tab);
            tabbed << focusName();
        } while (tabbed.last() != QLatin1String("tbsOptions") && tabbed.size() < 30);
        QCOMPARE(tabbed.last(), QStringLiteral("tbsOptions"));
        QVERIFY(tabbed.contains(QStringLiteral("cmdOK")) && tabbed.contains(QStringLiteral("cmdCancel")));
        QStringList entered;
        for (qsizetype i = 0; i < tabbed.size() && form->isVisible(); ++i) {
            key(Qt::Key_Return);
            entered << focusName();
        }
        QCOMPARE(entered, tabbed);
        QVERIFY(form->isVisible());
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(settingsRows(), before);
    }

    // Ctrl+Tab steps through the tabs with the focus on the strip, and from the last to the
    // first leaves it there; Enter in a terms box ends the line, then the focus moves on; Esc
    // presses Return: nothing is written.
    void optionsTabsAndTermsByKeys()
    {
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        const QStringList before = settingsRows();
        QPointer<frmOptions> form = optionsByF2();
        QVERIFY(form);
        key(Qt::Key_Return); // on to the first box of "&1 General"
        QCOMPARE(focusName(), QStringLiteral("chkAskForBackup"));
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->tbsOptions->currentIndex(), 1);
        QCOMPARE(focusName(), QStringLiteral("tbsOptions"));
        QVERIFY(form->picOptions[1]->isEnabled() && !form->picOptions[0]->isEnabled());
        key(Qt::Key_Tab, Qt::ControlModifier);
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(
            form->tbsOptions->tabText(form->tbsOptions->currentIndex()), QStringLiteral("&4 Other Company Details"));
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->tbsOptions->currentIndex(), 0);
        QCOMPARE(focusName(), QStringLiteral("tbsOptions"));

        form->tbsOptions->setCurrentIndex(3); // the clerk's click on the tab
        settle();
        QVERIFY(enterTo(QStringLiteral("strTermCondition")));
        type(QStringLiteral("Bricks at the kiln"));
        key(Qt::Key_Return);
        QCOMPARE(form->strTermCondition->toPlainText(), QStringLiteral("Bricks at the kiln\n"));
        QVERIFY(focusName() != QLatin1String("strTermCondition"));

        // A double click on "Dig Fix" frees its two boxes.
        QVERIFY(!form->numDigonalLinesFix->enabled() && !form->numDigFixFontSize->enabled());
        QTest::mouseDClick(form->lblDigFix, Qt::LeftButton);
        QVERIFY(form->numDigonalLinesFix->enabled() && form->numDigFixFontSize->enabled());

        key(Qt::Key_Escape);
        QVERIFY(!form || !form->isVisible());
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(settingsRows(), before);
    }

    // Ctrl+Tab from a box of the last page wraps to "&1 General" with the focus on the tab strip,
    // as every forward step leaves it, not in the box of the page now out of sight: a Space then
    // presses nothing, and the dialog stays with nothing written.
    void optionsCtrlTabWrapsToTheStrip()
    {
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        const QStringList before = settingsRows();
        QPointer<frmOptions> form = optionsByF2();
        QVERIFY(form);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(
            form->tbsOptions->tabText(form->tbsOptions->currentIndex()), QStringLiteral("&4 Other Company Details"));
        QVERIFY(enterTo(QStringLiteral("nedoPropName")));
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->tbsOptions->tabText(form->tbsOptions->currentIndex()), QStringLiteral("&1 General"));
        QCOMPARE(focusName(), QStringLiteral("tbsOptions"));
        key(Qt::Key_Space);
        QVERIFY(form->isVisible());
        QCOMPARE(form->tbsOptions->currentIndex(), 0);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(settingsRows(), before);
        key(Qt::Key_Escape);
        QVERIFY(!form || !form->isVisible());
    }

    // The backup prompt ticked with no time: OK (Alt+O) says "Enter Backup time." and puts the
    // focus in the time box; a time typed there is written as 06:30 PM. "Use Chakkas" shows and
    // hides its two report items at OK, and not at Return.
    void optionsSavedByKeys()
    {
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        QAction* chakkaSummary = main->menuItem(QStringLiteral("mnuChakkeWiseStkSmry"));
        QAction* chakkaLedger = main->menuItem(QStringLiteral("mnuChakkeWiseStkLedger"));
        QVERIFY(chakkaSummary && chakkaLedger);
        QVERIFY(!chakkaSummary->isVisible());
        const auto open = [this] {
            main->activateWindow();
            (void)QTest::qWaitForWindowActive(main.data());
            return optionsByF2();
        };
        frmOptions* form = open();
        QVERIFY(form);
        QVERIFY(enterTo(QStringLiteral("chkAskForBackup")));
        key(Qt::Key_Space);
        QVERIFY(form->nedoAfter->isVisible());
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text, QStringLiteral("Enter Backup time."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("nedoAfter"));
        QVERIFY(option(QStringLiteral("chkAskForBackup")).isEmpty());
        type(QStringLiteral("6:30 pm"));
        key(Qt::Key_Return);
        QCOMPARE(form->nedoAfter->text(), QStringLiteral("06:30 PM"));
        QVERIFY(enterTo(QStringLiteral("chkUseChakka")));
        key(Qt::Key_Space);
        QPointer<frmOptions> alive(form);
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(option(QStringLiteral("chkAskForBackup")), QStringLiteral("1"));
        QCOMPARE(option(QStringLiteral("nedoAfter")), QStringLiteral("06:30 PM"));
        QCOMPARE(option(QStringLiteral("chkUseChakka")), QStringLiteral("1"));
        QVERIFY(blnAskForBackup);
        QCOMPARE(strBackupAfterTime, QStringLiteral("06:30 PM"));
        QVERIFY(chakkaSummary->isVisible() && chakkaLedger->isVisible());

        // Unticked and left with Return (Esc): nothing changes.
        cleanup();
        form = open();
        QVERIFY(form);
        QVERIFY(form->chkUseChakka->isChecked());
        QVERIFY(enterTo(QStringLiteral("chkUseChakka")));
        key(Qt::Key_Space);
        key(Qt::Key_Escape);
        QCOMPARE(option(QStringLiteral("chkUseChakka")), QStringLiteral("1"));
        QVERIFY(chakkaSummary->isVisible());
        // Unticked and OK: the two items go at once.
        cleanup();
        form = open();
        QVERIFY(form);
        QVERIFY(enterTo(QStringLiteral("chkUseChakka")));
        key(Qt::Key_Space);
        alive = form;
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QCOMPARE(option(QStringLiteral("chkUseChakka")), QStringLiteral("0"));
        QVERIFY(!chakkaSummary->isVisible() && !chakkaLedger->isVisible());
        QVERIFY(!blnUseChakka);
        SaveOption(QStringLiteral("chkAskForBackup"), QStringLiteral("0"));
        blnAskForBackup = false; // the main window's close in this class offers no backup
    }

    // The three capitals boxes of "&4 Other Company Details" turn what is typed into capitals,
    // as shown and as stored at OK.
    void optionsCapitalsBoxesByKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("proprietor name") << "nedoPropName"
                                         << "ram lal"
                                         << "RAM LAL";
        QTest::newRow("PAN/Gir No") << "nedoPANGrNo"
                                    << "abcde1234f"
                                    << "ABCDE1234F";
        QTest::newRow("tax collection account") << "nedoTaxCollectionAcNo"
                                                << "hr-tc 7b"
                                                << "HR-TC 7B";
    }
    void optionsCapitalsBoxesByKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        frmOptions* form = optionsByF2();
        QVERIFY(form);
        form->tbsOptions->setCurrentIndex(3); // the clerk's click on the tab
        settle();
        QVERIFY(enterTo(box));
        type(typed);
        QCOMPARE(form->findChild<Nedo*>(box)->text(), stored);
        QPointer<frmOptions> alive(form);
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(option(box), stored);
    }

    // The administrators' two buttons of "&2 Accounts", pressed by Space, open their windows
    // without waiting and give them the focus; "Apply" and the copies box stay greyed.
    void optionsOpenTheAccountsWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Manage Voucher Types...") << "cmdManageVoucherTypes"
                                                 << "frmAc_CreateVoucherTypes";
        QTest::newRow("Ledger Posting Setup...") << "cmdPostingSetup"
                                                 << "frmLedgerPostingSetup";
    }
    void optionsOpenTheAccountsWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        frmOptions* form = optionsByF2();
        QVERIFY(form);
        QVERIFY(!form->cmdApply->isEnabled());
        QVERIFY(!form->nedoPrintCopies->enabled());
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->tbsOptions->tabText(form->tbsOptions->currentIndex()), QStringLiteral("&2 Accounts"));
        QVERIFY(enterTo(button));
        key(Qt::Key_Space);
        QWidget* opened = ui::FormRegistry::find(window);
        QVERIFY(opened && opened->isVisible());
        QTRY_VERIFY(QApplication::focusWidget() && opened->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // The SMS account by a user holding only the reports right: typed and saved by keys; opened
    // again the password stands masked in its box, and a box emptied is asked for again.
    void smsAccountByClerk()
    {
        logInAs({ { "chkViewReports" } });
        ui::TestScript script;
        QPointer<QWidget> form = openByMenu("mnuSMSUserDetail");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("frmUserDetail"));
        QCOMPARE(form->windowTitle(), QStringLiteral("User Detail"));
        QVERIFY(centredInWorkArea(form));
        QCOMPARE(focusName(), QStringLiteral("strUserName"));
        type(QStringLiteral("kiln user"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("strPassword"));
        type(QStringLiteral("p&ss= 1"));
        key(Qt::Key_Tab);
        type(QStringLiteral("KILNCO"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        key(Qt::Key_Return); // the focused button is pressed
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!form || !form->isVisible());
        QCOMPARE(option(QStringLiteral("portal")), QStringLiteral("Portal Detail is embedded in APIs"));
        QCOMPARE(option(QStringLiteral("un")), QStringLiteral("kiln user"));
        QCOMPARE(option(QStringLiteral("si")), QStringLiteral("KILNCO"));
        QCOMPARE(option(QStringLiteral("txtAPI")), QString());
        QCOMPARE(option(QStringLiteral("txtBalanceCheck")), QString());
        QCOMPARE(option(QStringLiteral("chkTemplateBasedMessaging")), QStringLiteral("0"));
        const QString stored = option(QStringLiteral("ps"));
        QVERIFY(sms::IsProtected(stored) && !stored.contains(QStringLiteral("p&ss")));
        QCOMPARE(sms::UnprotectPassword(stored), QStringLiteral("p&ss= 1"));

        cleanup();
        auto* again = qobject_cast<frmUserDetail*>(openByMenu("mnuSMSUserDetail"));
        QVERIFY(again);
        QCOMPARE(again->strPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(again->strPassword->text(), QStringLiteral("p&ss= 1"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("strPassword"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        key(Qt::Key_Return);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Password.") });
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().last().icon, vbCritical);
        QCOMPARE(focusName(), QStringLiteral("strPassword"));
        QCOMPARE(option(QStringLiteral("ps")), stored);
    }

    // A custom item runs the command of any main-menu entry it names, as that entry does: one of
    // the Extras menu opens its window; one of a menu the user's rights grey is refused; a hidden
    // entry's command runs too, while the menu above it is not greyed.
    void customItemRunsTheCommandItNames()
    {
        SaveOption(QStringLiteral("Menu_mnuCalculator"), ten + QStringLiteral("Calculator"));
        SaveOption(QStringLiteral("Menu_mnuDefineUnits"), ten + QStringLiteral("Units"));
        SaveOption(QStringLiteral("Menu_mnuBirdsEyeView"), ten + QStringLiteral("Overall Summary"));
        logInAs({ { "chkViewReports" } }); // the activation builds the custom menu
        QMenu* custom = main->menu(QStringLiteral("mnuMainCustom"));
        QVERIFY(custom);
        QCOMPARE(custom->title(), QStringLiteral("Custom Menu"));
        QHash<QString, QAction*> items;
        for (QAction* a : custom->actions())
            if (a->isVisible())
                items.insert(a->text(), a);
        QCOMPARE(items.size(), 3);
        QVERIFY(items.contains(QStringLiteral("Calculator")) && items.contains(QStringLiteral("Units")));

        ui::TestScript script;
        items.value(QStringLiteral("Calculator"))->trigger();
        settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QWidget* calculator = ui::FormRegistry::find(QStringLiteral("frmCalculator"));
        QVERIFY(calculator && calculator->isVisible());

        items.value(QStringLiteral("Units"))->trigger();
        settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmCreateUnits")));

        // A hidden entry's command still runs, unless a menu above it is greyed by the rights.
        QVERIFY(main->itemHidden(QStringLiteral("mnuBirdsEyeView")));
        script.clearRecords();
        items.value(QStringLiteral("Overall Summary"))->trigger();
        settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QWidget* summary = ui::FormRegistry::find(QStringLiteral("frmViewBirdsEyeView"));
        QVERIFY(summary && summary->isVisible());
        ui::FormRegistry::unload(summary);
        settle();
        logInAs({ { "chkViewReports", false } });
        items.value(QStringLiteral("Overall Summary"))->trigger();
        settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewBirdsEyeView")));
        objADO->CmnConection().execute(
            QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE 'Menu\\_%' ESCAPE '\\'"));
        GetOption(QString(), true);
    }

    // Manage Custom Menu asks for no right: any user opens it from the Extras menu and keeps the
    // company's choice.
    void customMenuForEveryUser()
    {
        logInAs({ { "chkAdmin", false } });
        QAction* item = main->menuItem(QStringLiteral("mnuManageCustomMenu"));
        QVERIFY(item);
        QCOMPARE(
            CommandRegistry::instance().rightOf(QStringLiteral("mnuManageCustomMenu")), CommandRegistry::Right::None);
        QVERIFY(item->isEnabled());
        if (!item->isEnabled())
            return;
        ui::TestScript script;
        auto* form = openCustomMenuManager();
        QVERIFY(form);
        key(Qt::Key_Home);
        for (int i = 0; i < 300 && form->lstNames->currentItem()->text() != QLatin1String("mnuPathai"); ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Space);
        QCOMPARE(form->lstAvailableMenuItems->currentItem()->checkState(), Qt::Checked);
        script.answer(vbNo);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        key(Qt::Key_Return); // the focused button is pressed
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().title, QStringLiteral("Saved Successfully!"));
        QCOMPARE(option(QStringLiteral("Menu_mnuPathai")), ten + QStringLiteral("Pathai"));
        objADO->CmnConection().execute(
            QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE 'Menu\\_%' ESCAPE '\\'"));
        GetOption(QString(), true);
    }

    // The custom menu's manager by keys: a menu heading refused, commands ticked, one renamed by a
    // right click (the current entry, not the one under the pointer), Save (Alt+S) asking to
    // restart (No keeps the window); Esc asks whether to close, Return closes at once.
    void customMenuByClerk()
    {
        ui::TestScript script;
        auto* form = openCustomMenuManagerAsAdmin();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Manage Custom Menu"));
        QVERIFY(centredInWorkArea(form));
        QListWidget* list = form->lstAvailableMenuItems;
        QCOMPARE(focusName(), QStringLiteral("lstAvailableMenuItems"));
        key(Qt::Key_Home);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Masters"));
        key(Qt::Key_Space);
        QCOMPARE(script.shownTexts(),
            QStringList {
                QStringLiteral("Menu Heading cannot be selected. Only Menu Items can be added in the Custom Menu.") });
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(list->currentItem()->checkState(), Qt::Unchecked);
        const auto downTo = [&](const QString& name) {
            for (int i = 0; i < 300 && form->lstNames->currentItem()->text() != name; ++i)
                key(Qt::Key_Down);
            return form->lstNames->currentItem()->text() == name;
        };
        QVERIFY(downTo(QStringLiteral("mnuPathai")));
        QCOMPARE(list->currentItem()->text(), ten + QStringLiteral("Pathai"));
        key(Qt::Key_Space);
        const int pathai = list->currentRow();
        QVERIFY(downTo(QStringLiteral("mnuSaleVoucher")));
        key(Qt::Key_Space);
        QCOMPARE(script.shown().size(), 1);
        script.answerInput(QStringLiteral("Bill"));
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(pathai)).center());
        settle();
        QCOMPARE(script.inputs().last().title, QStringLiteral("Rename Sale Voucher"));
        QCOMPARE(script.inputs().last().prompt, QStringLiteral("Enter New Caption"));
        QCOMPARE(list->currentItem()->text(), ten + QStringLiteral("Bill"));
        QCOMPARE(list->currentItem()->checkState(), Qt::Checked);
        QCOMPARE(list->item(pathai)->text(), ten + QStringLiteral("Pathai"));

        script.answer(vbNo);
        key(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(script.shown().size(), 2);
        const ui::TestScript::Box asked = script.shown().last();
        QCOMPARE(asked.text,
            QStringLiteral("You must restart the Software to make new settings effective.\nDo you want to Close "
                           "Tejora now?"));
        QCOMPARE(asked.title, QStringLiteral("Saved Successfully!"));
        QCOMPARE(asked.buttons, vbYesNo);
        QCOMPARE(asked.icon, vbInformation);
        QVERIFY(!ProgramEndRequested());
        QVERIFY(form->isVisible());
        QCOMPARE(option(QStringLiteral("Menu_mnuPathai")), ten + QStringLiteral("Pathai"));
        QCOMPARE(option(QStringLiteral("Menu_mnuSaleVoucher")), ten + QStringLiteral("Bill"));

        list->setFocus(Qt::MouseFocusReason); // the clerk clicks back into the list
        settle();
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shown().last().text, QStringLiteral("Do you want to Close this Form?"));
        QCOMPARE(script.shown().last().title, QStringLiteral("Confirm!"));
        QVERIFY(form->isVisible());
        script.answer(vbYes);
        QPointer<QWidget> alive(form);
        key(Qt::Key_Escape);
        QVERIFY(!alive || !alive->isVisible());

        cleanup();
        form = openCustomMenuManager();
        QVERIFY(form);
        list = form->lstAvailableMenuItems;
        QCOMPARE(list->item(pathai)->checkState(), Qt::Checked);
        const int shown = int(script.shown().size());
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdReturn"));
        alive = form;
        key(Qt::Key_Return);
        QVERIFY(!alive || !alive->isVisible());
        QCOMPARE(script.shown().size(), shown);
        objADO->CmnConection().execute(
            QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE 'Menu\\_%' ESCAPE '\\'"));
        GetOption(QString(), true);
    }

    // The custom menu's manager as it opens: no entry is current, so a right click renames
    // nothing; Down makes the first entry current and a right click then asks to rename it.
    void customMenuOpensWithNoCurrentEntry()
    {
        ui::TestScript script;
        auto* form = openCustomMenuManagerAsAdmin();
        QVERIFY(form);
        QListWidget* list = form->lstAvailableMenuItems;
        QCOMPARE(focusName(), QStringLiteral("lstAvailableMenuItems"));
        QCOMPARE(list->currentRow(), -1);
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
        settle();
        QVERIFY(script.inputs().isEmpty());
        key(Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        script.answerInput(QString());
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(2)).center());
        settle();
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().last().title, QStringLiteral("Rename Masters"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("Masters"));
    }

    // The separators stand among the manager's entries where the main menu has them, each a
    // command line of ten blanks and "-": under Reports after the Vehicle submenu, under Raw
    // Bricks Stock after its second item and, hidden in the menu, after the raw-storage items.
    void customMenuOffersTheSeparators()
    {
        ui::TestScript script;
        auto* form = openCustomMenuManagerAsAdmin();
        QVERIFY(form);
        QListWidget* list = form->lstAvailableMenuItems;
        // Name and text of each entry from `first` on, `count` of them.
        const auto run = [form](const QString& first, int count) {
            QStringList rows;
            for (int i = 0; i < form->lstNames->count(); ++i)
                if (form->lstNames->item(i)->text() == first) {
                    for (int k = i; k < i + count && k < form->lstNames->count(); ++k)
                        rows << form->lstNames->item(k)->text() + QLatin1Char('=')
                                + form->lstAvailableMenuItems->item(k)->text();
                    break;
                }
            return rows;
        };
        QCOMPARE(run(QStringLiteral("mnuLocWiseRawStkLedger"), 6),
            (QStringList { "mnuLocWiseRawStkLedger=" + ten + "Location Wise Raw Stock Ledger",
                "mnuRepSep1=" + ten + "-",
                "mnuRawStroageLocationWiseStkSmry=" + ten + "Raw Storage Location Wise Stock Summary",
                "mnRawStorageLocationWiseStkLedger=" + ten + "Raw Storage Location Wise Stock Ledger",
                "mnuSepBar1=" + ten + "-", "mnuPatherWiseRawStockSmry=" + ten + "Pather Wise Raw Stock Summary" }));
        QCOMPARE(run(QStringLiteral("mnuSepBar2"), 2),
            (QStringList { "mnuSepBar2=" + ten + "-", "mnuExportToExcel=" + ten + "Export to Excel" }));
        int separators = 0;
        for (int i = 0; i < form->lstNames->count(); ++i)
            separators += list->item(i)->text() == ten + QLatin1Char('-');
        QCOMPARE(separators, 3);
        QCOMPARE(list->count(), form->lstNames->count());
    }

    // The backup dialog from the Extras menu, by keys: Enter presses OK, which asks for a folder
    // first; Browse to the backup root takes the folder that holds it; the backup is made under
    // the root in the folder of the day, without a word, and the dialog stays; Esc closes it.
    // Opened again it shows the folder kept in DefBackPath.001 and "Backup".
    void backupByClerk()
    {
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        const QString chosen = backups->path() + QLatin1Char('/');
        const QString root = backups->path() + QStringLiteral("/~Tejora~");
        QVERIFY(QDir().mkpath(root));
        QStringList said;
        inModalDialog("mnuBackupAndRestore", [&](QDialog* d) {
            auto* f = qobject_cast<frmBackupAndRestore*>(d);
            if (!f)
                return;
            said << d->windowTitle() << focusName() << f->lstActions->currentText() << f->lblBkupFldrNm->text();
            key(Qt::Key_Return);
            said << script.shownTexts().join(QLatin1Char('|')) << script.shown().value(0).title;
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            said << focusName();
            script.answerFile(root);
            key(Qt::Key_Return);
            said << script.dialogs().value(0).title << f->txtSaveIn->text();
            key(Qt::Key_Tab);
            said << focusName();
            key(Qt::Key_Return);
            said << QString::number(script.shown().size()) << QString::number(d->isVisible());
            key(Qt::Key_Escape);
            said << QString::number(d->isVisible());
        });
        QCOMPARE(said,
            (QStringList { "Backup & Restore", "lstActions", "Backup", "Backup Folder Name: ~Tejora~",
                "Enter Backup Folder.", "Error!", "cmdBrowse", "Select Backup Folder", chosen, "cmdOK", "1", "1",
                "0" }));
        QCOMPARE(script.shown().first().icon, vbCritical);
        QVERIFY(main->isVisible());
        QVERIFY(!ProgramEndRequested());
        const QString dated = root + QStringLiteral("/~19-12-2026~");
        QCOMPARE(readDatabase(dated + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season"));
        QVERIFY(QFileInfo::exists(dated + QStringLiteral("/Data.mdb")));
        QFile record(data() + QStringLiteral("/DefBackPath.001"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray bytes = record.readAll();
        QCOMPARE(bytes.size(), 150);
        QCOMPARE(QString::fromLatin1(bytes.left(100)).trimmed(), chosen);

        inModalDialog("mnuBackupAndRestore", [&](QDialog* d) {
            auto* f = qobject_cast<frmBackupAndRestore*>(d);
            if (!f)
                return;
            said = { f->txtSaveIn->text(), QString::number(f->txtSaveIn->cursorPosition()),
                f->lstActions->currentText() };
            key(Qt::Key_Escape);
        });
        QCOMPARE(said, (QStringList { chosen, QString::number(chosen.size()), "Backup" }));
    }

    // A restore chosen by keys: a folder that is no dated folder, then a dated folder without
    // companies, are refused in words; the day's backup restores at OK without a question, keeps a
    // company made later, and ends the program saying so.
    void restoreByClerk()
    {
        const QString root = backups->path() + QStringLiteral("/~Tejora~");
        const QString dated = root + QStringLiteral("/~19-12-2026~");
        QVERIFY(QFileInfo::exists(dated + QStringLiteral("/1000.CMP/Data.mdb"))); // made by backupByClerk
        {
            db::Connection c;
            c.open(data() + QStringLiteral("/1000.CMP/Data.mdb"), QString());
            c.execute(QStringLiteral("UPDATE T SET v = 'changed'"));
        }
        QVERIFY(QDir().mkpath(data() + QStringLiteral("/2000.CMP")));
        makeDatabase(data() + QStringLiteral("/2000.CMP/Data.mdb"), QStringLiteral("made later"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/~1-12-2026~")));
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        QStringList said;
        const auto enterFolder = [&](const QString& folder) {
            key(Qt::Key_A, Qt::ControlModifier);
            type(folder);
            key(Qt::Key_Return);
            said << script.shownTexts().value(script.shown().size() - 1)
                 << script.shown().value(script.shown().size() - 1).title;
        };
        inModalDialog("mnuBackupAndRestore", [&](QDialog* d) {
            auto* f = qobject_cast<frmBackupAndRestore*>(d);
            if (!f)
                return;
            key(Qt::Key_Down);
            said << f->lstActions->currentText();
            key(Qt::Key_Tab);
            said << focusName();
            enterFolder(root);
            enterFolder(root + QStringLiteral("/~1-12-2026~"));
            enterFolder(dated + QLatin1Char('/'));
        });
        const QString native = QDir::toNativeSeparators(root);
        QCOMPARE(said,
            (QStringList { "Restore", "txtSaveIn", QStringLiteral("No backedup data found in ") + native, "Tejora",
                QStringLiteral("No data found in ") + QDir::toNativeSeparators(root + QStringLiteral("/~1-12-2026~")),
                "Information!", "Data restored successfully. Tejora will now close.", "Information!" }));
        QCOMPARE(script.shown().size(), 3);
        QVERIFY(ProgramEndRequested());
        QCOMPARE(readDatabase(data() + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season"));
        QCOMPARE(readDatabase(data() + QStringLiteral("/2000.CMP/Data.mdb")), QStringLiteral("made later"));
    }

    // Last: the main window closed after the backup time by an administrator leaves the backup
    // dialog as the program's only window; Enter (OK) backs up into the kept folder and ends the
    // program without a word.
    void backupAtClosingEndsTheProgram()
    {
        logInAs({ { "chkAdmin" } });
        ui::TestScript script;
        const QString dated = backups->path() + QStringLiteral("/~Tejora~/~19-12-2026~");
        QVERIFY(QDir(dated).removeRecursively());
        blnAskForBackup = true;
        strBackupAfterTime = QStringLiteral("12:00 AM"); // passed at any time of day
        blnCloseWithoutAsking = true;
        main->close();
        settle();
        blnAskForBackup = false;
        auto* f = qobject_cast<frmBackupAndRestore*>(ui::FormRegistry::find(QStringLiteral("frmBackupAndRestore")));
        QVERIFY(f && f->isVisible());
        QVERIFY(!main || !main->isVisible());
        QVERIFY(!ProgramEndRequested());
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(f->lstActions->currentText(), QStringLiteral("Backup"));
        QCOMPARE(f->txtSaveIn->text(), backups->path() + QLatin1Char('/'));
        key(Qt::Key_Return);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(ProgramEndRequested());
        QVERIFY(QFileInfo::exists(dated + QStringLiteral("/1000.CMP/Data.mdb")));
    }
};

TEJORA_TEST(tst_SettingsByClerk)
#include "tst_settingsByClerk.moc"
