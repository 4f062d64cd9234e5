// Manage Users and About Us! as a user meets them: opened by their commands in the real main
// window, driven by keys from where the focus is. Also in the real-window pass, where a window
// manager frames the about box.

#include "app/AreaWindows.h"
#include "app/PasswordHash.h"
#include "app/frmAboutUs.h"
#include "app/frmManageUsers.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/InstallationSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class tst_usersAndAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<logintest::Installation> inst;

    static void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // A button's access key: it presses the button after its flash.
    static void accessKey(int k) { key(k, Qt::AltModifier); }

    mdiMain* openMain()
    {
        if (!ui::FormRegistry::isRegistered(QStringLiteral("mdiMain")))
            ui::FormRegistry::registerForm<mdiMain>();
        auto* main = ui::FormRegistry::instance<mdiMain>();
        main->resize(1366, 768);
        main->show();
        return QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs) ? main : nullptr;
    }

    frmManageUsers* usersWindow(mdiMain* main, const QString& form)
    {
        main->menuItem(QStringLiteral("mnuManageUsers"))->trigger();
        auto* f = qobject_cast<frmManageUsers*>(ui::FormRegistry::find(form));
        return f && f->isVisible() ? f : nullptr;
    }

    bool nameBoxFocused(frmManageUsers* f) { return f->strUserName->isAncestorOf(QApplication::focusWidget()); }

private slots:
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        inst = std::make_unique<logintest::Installation>();
        inst->addUser(QStringLiteral("Owner"), PasswordHash::hash(QStringLiteral("kiln")), true);
        inst->addUser(QStringLiteral("Clerk"), PasswordHash::hash(QStringLiteral("c1")), false);
    }

    void cleanup()
    {
        logintest::resetGlobals();
        inst.reset();
    }

    // The administrator adds a user by keys: the window opens in the new-entry state with the
    // focus in the name box; Enter moves on box by box, Space ticks a right, Alt+S saves and
    // leaves the boxes empty for the next user. The user added comes after those read, the
    // navigation keys page in that order, a locked box asks for Modify, Ctrl+F finds by the
    // beginning of the name, and an administrator shown keeps Delete and the rights disabled.
    // In the modify state the button reading "&Save" stands where Save stood in the tab order.
    void administratorAddsAndPagesByKeys()
    {
        inst->logIn(QStringLiteral("Owner"));
        mdiMain* main = openMain();
        QVERIFY(main);
        ui::TestScript script;
        frmManageUsers* f = usersWindow(main, QStringLiteral("frmManageUsers"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Manage Users - Admin"));
        QVERIFY(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
        QTRY_VERIFY(nameBoxFocused(f));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));

        type(QStringLiteral("Hari"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->strPassword);
        type(QStringLiteral(" h1 "));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->strConfirmPassword);
        type(QStringLiteral(" h1 "));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->chkViewReports);
        key(Qt::Key_Space);
        accessKey(Qt::Key_S);
        QTRY_VERIFY2(f->strUserName->text().isEmpty() || !script.shownTexts().isEmpty(),
            qPrintable(script.shownTexts().join('|')));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QVERIFY(nameBoxFocused(f));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
        QVERIFY(!f->chkViewReports->isChecked());
        // Stored without the blanks around the password, never an administrator.
        QCOMPARE(PasswordHash::check(inst->userValue(QStringLiteral("Hari"), QStringLiteral("strPassword")).toString(),
                     QStringLiteral("h1")),
            PasswordHash::Accepted);
        QCOMPARE(inst->userValue(QStringLiteral("Hari"), QStringLiteral("chkViewReports")).toInt(), -1);
        QCOMPARE(inst->userValue(QStringLiteral("Hari"), QStringLiteral("chkMakeEntries")).toInt(), 0);
        QCOMPARE(inst->userValue(QStringLiteral("Hari"), QStringLiteral("chkAdmin")).toInt(), 0);

        // Read in name order (Clerk, Owner), the new user after them.
        accessKey(Qt::Key_F);
        QTRY_COMPARE(f->strUserName->text(), QStringLiteral("Clerk"));
        accessKey(Qt::Key_X);
        QTRY_COMPARE(f->strUserName->text(), QStringLiteral("Owner"));
        accessKey(Qt::Key_X);
        QTRY_COMPARE(f->strUserName->text(), QStringLiteral("Hari"));
        accessKey(Qt::Key_X);
        QVERIFY(testsupport::waitForClicks());
        QCOMPARE(f->strUserName->text(), QStringLiteral("Hari")); // the last stays shown
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(f->chkViewReports->isChecked() && !f->chkViewReports->isEnabled());

        f->strUserName->setFocus();
        key(Qt::Key_Z);
        QCOMPARE(script.shownTexts(),
            QStringList { QStringLiteral("For modifications you have to click Modify button first.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QVERIFY(nameBoxFocused(f));
        QCOMPARE(f->strUserName->text(), QStringLiteral("Hari"));

        script.clearRecords();
        script.answerInput(QStringLiteral("ow"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter User Name"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Find User Name"));
        QCOMPARE(f->strUserName->text(), QStringLiteral("Owner"));
        QVERIFY(!f->cmdDelete->isEnabled());
        QVERIFY(!f->frameRights->isEnabled());

        // Modify: "&Save" takes Save's place in the tab order, before the button reading "&New".
        accessKey(Qt::Key_M);
        QTRY_COMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        QVERIFY(nameBoxFocused(f));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        f->cmdModify->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->cmdSave);
        key(Qt::Key_Return); // moves on, presses nothing
        QVERIFY(QApplication::focusWidget() != f->cmdSave);
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));

        script.clearRecords();
        script.answer(vbNo).answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(f->isVisible());
        key(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmManageUsers")));
        QVERIFY(main->mdiArea->subWindowList().size() <= 1); // the dashboard alone, if shown
    }

    // A user without the administrator's right gets his own account: the restricted window in
    // the view state on his name; Alt+M to modify, his password typed, the new one twice, Alt+S
    // saves and the window closes itself.
    void userChangesHisOwnPasswordByKeys()
    {
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        QVERIFY(main);
        ui::TestScript script;
        frmManageUsers* f = usersWindow(main, QStringLiteral("frmManageUsersRestricted"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Manage Users - Restricted"));
        QCOMPARE(f->strUserName->text(), QStringLiteral("Clerk"));
        QVERIFY(f->userShown());
        for (QPushButton* hidden : { f->cmdSave, f->cmdDelete, f->cmdClear, f->cmdFirst, f->cmdNext, f->cmdPrevious,
                 f->cmdLast, f->cmdFindKeyFieldOfMaster, f->cmdFilter })
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(f->cmdModify->isVisible() && f->cmdReturn->isVisible());

        key(Qt::Key_F, Qt::ControlModifier); // no Find here
        QVERIFY(script.inputs().isEmpty());
        f->activateWindow();
        accessKey(Qt::Key_M);
        QTRY_COMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        QVERIFY(nameBoxFocused(f));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->txtOldPassword);
        type(QStringLiteral("c1"));
        key(Qt::Key_Return);
        type(QStringLiteral("c2"));
        key(Qt::Key_Return);
        type(QStringLiteral("c2"));
        QPointer<frmManageUsers> alive = f;
        accessKey(Qt::Key_S);
        QTRY_VERIFY2(!alive || !script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(PasswordHash::check(inst->userValue(QStringLiteral("Clerk"), QStringLiteral("strPassword")).toString(),
                     QStringLiteral("c2")),
            PasswordHash::Accepted);
        QCOMPARE(inst->userValue(QStringLiteral("Clerk"), QStringLiteral("chkViewReports")).toInt(), -1);
    }

    // What each user gets from Manage Users: the buttons of his window with their captions and
    // tool tips, the others hidden (Filter in both), the labels and frames, the window centred
    // in the main window's client area.
    void usersWindowsAsOpened_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("administrator") << "Owner"
                                       << "frmManageUsers"
                                       << QStringList { "cmdSave", "cmdModify", "cmdDelete", "cmdClear", "cmdReturn",
                                              "cmdFirst", "cmdNext", "cmdPrevious", "cmdLast",
                                              "cmdFindKeyFieldOfMaster" };
        QTest::newRow("other user") << "Clerk"
                                    << "frmManageUsersRestricted" << QStringList { "cmdModify", "cmdReturn" };
    }
    void usersWindowsAsOpened()
    {
        QFETCH(QString, user);
        QFETCH(QString, form);
        QFETCH(QStringList, shown);
        inst->logIn(user);
        mdiMain* main = openMain();
        QVERIFY(main);
        frmManageUsers* f = usersWindow(main, form);
        QVERIFY(f);
        struct Button {
            const char* name;
            const char* caption;
            const char* tip;
        };
        const Button buttons[] = {
            { "cmdSave", "&Save", "Adds New Record" },
            { "cmdModify", "&Modify", "Modifies Existing and Searched Record" },
            { "cmdDelete", "&Delete", "Deletes Existing and Searched Record" },
            { "cmdClear", "&Clear", "Clears All Fields on Screen so that You Can Enter New Data" },
            { "cmdReturn", "&Return", "Closes This Screen" },
            { "cmdFirst", "&First", "Displays First Record" },
            { "cmdNext", "Ne&xt", "Displays Next Record" },
            { "cmdPrevious", "Pre&vious", "Displays Previous Record" },
            { "cmdLast", "&Last", "Displays Last Record" },
            { "cmdFindKeyFieldOfMaster", "F&ind...", "Cntrl+F" },
            { "cmdFilter", "Fil&ter...", "Shortens Record List to Specified Criteria" },
        };
        for (const Button& b : buttons) {
            auto* button = f->findChild<QPushButton*>(QString::fromLatin1(b.name));
            QVERIFY2(button, b.name);
            const bool visible = shown.contains(QString::fromLatin1(b.name));
            QCOMPARE(button->isVisible(), visible);
            if (visible) // a hidden one follows the state too (Save reads "&New" on a user shown)
                QCOMPARE(button->text(), QString::fromLatin1(b.caption));
            QCOMPARE(button->toolTip(), QString::fromLatin1(b.tip));
        }
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblUserName"))->text(), QStringLiteral("&0 User Name *"));
        QCOMPARE(f->framePassword->title(), QStringLiteral("Change Password"));
        QCOMPARE(f->frameRights != nullptr && f->frameRights->isVisible(), form == QLatin1String("frmManageUsers"));
        if (f->frameRights)
            QCOMPARE(f->frameRights->title(), QStringLiteral("Rights"));
        QVERIFY(!f->chkAdmin->isVisible());

        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        const QSize client = main->mdiArea->viewport()->size();
        QVERIFY(sub->width() <= client.width() && sub->height() <= client.height());
        QVERIFY2(qAbs(sub->x() - (client.width() - sub->width()) / 2) <= 1
                && qAbs(sub->y() - (client.height() - sub->height()) / 2) <= 1,
            qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                           .arg(sub->x())
                           .arg(sub->y())
                           .arg(sub->width())
                           .arg(sub->height())
                           .arg(client.width())
                           .arg(client.height())));
    }

    // About Us!: its own window outside the main window, fixed, centred on the screen, with
    // only a close box; the command run again while it is open brings the same window forward;
    // Enter does nothing, Esc unloads it.
    void aboutBoxByItsCommand()
    {
        InstallationSettings::setValue(QStringLiteral("Vendor/Name"), QStringLiteral("Kiln Soft"));
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        QVERIFY(main);
        ui::TestScript script;
        main->menuItem(QStringLiteral("mnuAboutUs"))->trigger();
        auto* about = qobject_cast<frmAboutUs*>(ui::FormRegistry::find(QStringLiteral("frmAboutUs")));
        QVERIFY(about && about->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(about, testsupport::kWindowManagerMs));
        QVERIFY(about->isWindow());
        QVERIFY(!main->isAncestorOf(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("About Us"));
        QCOMPARE(about->lblHeading->text(), QStringLiteral("Powered By"));
        QVERIFY(about->lblHeading->font().bold());
        QCOMPARE(about->lblMktBy->text(), QStringLiteral("Kiln Soft"));
        QCOMPARE(about->frameFooter->palette().color(QPalette::Window), QColor(250, 250, 250));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QPoint screenCentre = about->screen()->availableGeometry().center();
        // The whole window, its frame included, once the window system has framed it.
        QTRY_VERIFY2((about->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2 of %3,%4")
                           .arg(about->frameGeometry().center().x())
                           .arg(about->frameGeometry().center().y())
                           .arg(screenCentre.x())
                           .arg(screenCentre.y())));

        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
        main->menuItem(QStringLiteral("mnuAboutUs"))->trigger();
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAboutUs")), static_cast<QWidget*>(about));
        QVERIFY(QTest::qWaitForWindowActive(about, testsupport::kWindowManagerMs));

        QTest::keyClick(about, Qt::Key_Return);
        QVERIFY(about->isVisible());
        QTest::keyClick(about, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmAboutUs")));
        QVERIFY(script.shown().isEmpty());
    }
};

TEJORA_TEST(tst_usersAndAbout)
#include "tst_usersAndAbout.moc"
