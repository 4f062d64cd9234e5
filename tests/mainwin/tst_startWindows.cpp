// The main window's commands that show the start-up's own windows: Create/Select Company
// (Ctrl+W) shows the company window over the hidden main window, Current User the login, which
// hands the main window back to the new user.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/StartupReminders.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/InstallationSettings.h"
#include "core/ReportView.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class tst_startWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<logintest::Installation> inst;

    // The company "Alpha" (number 1000) made by the owner through the company window, with
    // the password given; then nobody is logged in and no window is open.
    void makeAlpha(const QString& password, const QString& wallpaper = QString())
    {
        ui::TestScript script;
        PrepareCompanySelection();
        auto* form = ui::FormRegistry::instance<frmCreateSelectCompany>();
        form->show();
        QTest::mouseClick(form->cmdCreateNew, Qt::LeftButton);
        form->box(QStringLiteral("strCompName"))->setText(QStringLiteral("Alpha"));
        form->box(QStringLiteral("strAddress"))->setText(QStringLiteral("G T Road"));
        form->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Karnal"));
        form->box(QStringLiteral("strState"))->setText(QStringLiteral("Haryana"));
        if (!wallpaper.isEmpty())
            form->box(QStringLiteral("strWallPaperPath"))->setText(wallpaper);
        script.answerInput(QString()).answerInput(QString()); // the proposed financial year
        QTest::mouseClick(form->cmdCompDeatailOK, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        if (!password.isEmpty())
            QVERIFY(form->SetCompanyPassword(1000, password));
        logintest::resetGlobals();
    }

    // The company window as Create/Select Company shows it from the main window, active.
    frmCreateSelectCompany* companyWindowFromTheMenu(mdiMain* main)
    {
        main->menuItem(QStringLiteral("mnuCreateSelectCompany"))->trigger();
        auto* companies
            = qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        if (!companies || !QTest::qWaitForWindowActive(companies))
            return nullptr;
        return companies;
    }

    static void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
    }

    mdiMain* openMain()
    {
        if (!ui::FormRegistry::isRegistered(QStringLiteral("mdiMain")))
            ui::FormRegistry::registerForm<mdiMain>();
        auto* main = ui::FormRegistry::instance<mdiMain>();
        main->show();
        return main;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        frmLogin::failedAttemptDelayMs = 0;
    }

    void init()
    {
        inst = std::make_unique<logintest::Installation>();
        inst->addUser(QStringLiteral("Owner"), PasswordHash::hash(QStringLiteral("kiln")), true);
        inst->addUser(QStringLiteral("Clerk"), PasswordHash::hash(QStringLiteral("c1")), false);
        inst->logIn(QStringLiteral("Owner"));
    }

    void cleanup()
    {
        logintest::resetGlobals();
        ClearProgramEndRequest();
        inst.reset();
    }

    void companyWindowFromTheMenu()
    {
        mdiMain* main = openMain();
        ui::TestScript script;
        QAction* item = main->menuItem(QStringLiteral("mnuCreateSelectCompany"));
        QVERIFY(item->isEnabled());
        blnCloseWithoutAsking = false;
        item->trigger();
        auto* companies
            = qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(companies);
        QVERIFY(companies->isVisible());
        QCOMPARE(companies->CallForm.data(), static_cast<QWidget*>(main));
        QVERIFY(!main->isVisible()); // hidden while a company is chosen
        QVERIFY(blnCloseWithoutAsking);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
    }

    void currentUserFromTheMenu()
    {
        mdiMain* main = openMain();
        ui::TestScript script;
        QAction* item = main->menuItem(QStringLiteral("mnuCurrentUser"));
        QVERIFY(item->isEnabled());
        QTRY_VERIFY(main->menuItem(QStringLiteral("mnuOptions"))->isEnabled()); // the owner's
        item->trigger();
        auto* login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
        QVERIFY(login);
        QVERIFY(login->isVisible());
        QVERIFY(!main->isVisible());
        QCOMPARE(login->strCallForm, QStringLiteral("mdiMain"));

        login->strUserName->setText(QStringLiteral("Clerk"));
        login->txtPassword->setText(QStringLiteral("c1"));
        QTest::mouseClick(login->cmdLogin, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(strCurrentUser, QStringLiteral("Clerk"));
        QVERIFY(main->isVisible());
        QCOMPARE(item->text(), QStringLiteral("<<<  Current User: Clerk >>>"));
        // The main window goes on under the new user's rights: the administrators' items greyed
        // (the year's close hidden), the reports his to view.
        QTRY_VERIFY(!main->menuItem(QStringLiteral("mnuOptions"))->isEnabled());
        QVERIFY(!main->menuItem(QStringLiteral("mnuBackupAndRestore"))->isEnabled());
        QVERIFY(!main->menuItem(QStringLiteral("mnuCloseCurFinYear"))->isVisible());
        QVERIFY(!main->menuItem(QStringLiteral("mnuMasters"))->isEnabled());
        QVERIFY(main->menuItem(QStringLiteral("mnuReports"))->isEnabled());
    }

    // Current User over a running main window: the login's load closes the other windows, the
    // user box shows the user logged in, with the focus; Cancel (Space on it, Enter moving on
    // there) gives the main window back to the same user; the login closed by its close box
    // ends the program.
    void currentUserCancelledAndClosed()
    {
        mdiMain* main = openMain();
        QVERIFY(QTest::qWaitForWindowActive(main));
        ui::TestScript script;
        main->menuItem(QStringLiteral("mnuManageUsers"))->trigger();
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmManageUsers")));
        main->menuItem(QStringLiteral("mnuCurrentUser"))->trigger();
        auto* login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
        QVERIFY(login && QTest::qWaitForWindowActive(login));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmManageUsers")));
        QVERIFY(!main->isVisible());
        QCOMPARE(login->windowTitle(), QStringLiteral("Tejora - Login"));
        QCOMPARE(login->strUserName->text(), QStringLiteral("Owner"));
        QVERIFY(login->strUserName->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), login->txtPassword);
        QCOMPARE(login->txtPassword->palette().color(QPalette::Base), QColor(185, 38, 17));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), login->cmdLogin);
        QCOMPARE(login->txtPassword->palette().color(QPalette::Base), QColor(Qt::white));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), login->cmdCancel);
        key(Qt::Key_Space);
        QTRY_VERIFY(main->isVisible());
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmLogin")));
        QCOMPARE(strCurrentUser, QStringLiteral("Owner"));
        QVERIFY(UserHasRight("chkAdmin"));
        QVERIFY(!ProgramEndRequested());

        main->menuItem(QStringLiteral("mnuCurrentUser"))->trigger();
        login = qobject_cast<frmLogin*>(ui::FormRegistry::find(QStringLiteral("frmLogin")));
        QVERIFY(login && login->isVisible());
        login->close(); // the close box
        QVERIFY(ProgramEndRequested());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
    }

    // A user without the administrator's right changes and removes a company behind its
    // password, by keys from the list: Alt+M and Alt+O reach the password; Enter on a focused
    // button moves on to the next control (Space presses it); Enter in the password box is OK.
    void companyChangedByKeysBehindItsPassword()
    {
        makeAlpha(QStringLiteral("K1"));
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);
        QCOMPARE(companies->listSelectCompany->currentItem()->text(), QStringLiteral("Alpha"));

        key(Qt::Key_M, Qt::AltModifier); // the button's access key presses it after its flash
        QTRY_VERIFY2(companies->framePassword->isVisible() || !script.shownTexts().isEmpty(),
            qPrintable(script.shownTexts().join('|')));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X9"));
        key(Qt::Key_Return);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Password") });
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("k1"));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), companies->cmdEnterPasswordOK);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), companies->cmdEnterPasswordCancel);
        QVERIFY(companies->framePassword->isVisible() && !companies->frameCompDetail->isVisible());
        key(Qt::Key_Backtab);
        key(Qt::Key_Space);
        QVERIFY(companies->frameCompDetail->isVisible());
        companies->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Kaithal"));
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        CompanyRecord record;
        CompanyIndex(inst->dataFolder()).FindCompanyRecord(1000, true, &record);
        QCOMPARE(record.strDistrict.trimmed(), QStringLiteral("Kaithal"));

        companies->listSelectCompany->setFocus();
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), companies->txtPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("K1"));
        script.answer(vbYes);
        key(Qt::Key_Return);
        QVERIFY2(script.shown().size() == 2, qPrintable(script.shownTexts().join('|')));
        QCOMPARE(script.shown().last().title, QStringLiteral("Confirm!"));
        QCOMPARE(CompanyIndex(inst->dataFolder()).recordCount(), 0);
    }

    // A user without the administrator's right creates a company by keys from Create New
    // (Alt+C): the details frame comes with its caption, the default state and the focus in the
    // name box; OK asks the two year questions (both taken as proposed) and the company is
    // listed, its year and days written; it opens with an empty password, and the password
    // frame says nothing more than its label.
    void companyCreatedByAUserWithoutTheAdministratorsRight()
    {
        makeAlpha(QStringLiteral("K1"));
        InstallationSettings::setValue(QStringLiteral("Company/DefaultState"), QStringLiteral("Haryana"));
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);

        key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY2(companies->frameCompDetail->isVisible() || !script.shownTexts().isEmpty(),
            qPrintable(script.shownTexts().join('|')));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(companies->windowTitle(), QStringLiteral("Create Company"));
        QVERIFY(!companies->frameSelectCompany->isVisible());
        QVERIFY(companies->box(QStringLiteral("strCompName"))->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(companies->box(QStringLiteral("strCompName"))->text(), QString());
        QCOMPARE(companies->box(QStringLiteral("strState"))->text(), QStringLiteral("Haryana"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Beta Bricks"));
        key(Qt::Key_Return); // Enter moves on as Tab: to the nick name
        QVERIFY(companies->box(QStringLiteral("strNickName"))->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kiln Road"));
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Karnal"));
        script.answerInput(QString()).answerInput(QString()); // the proposed financial year
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY2(companies->frameSelectCompany->isVisible() || !script.shownTexts().isEmpty(),
            qPrintable(script.shownTexts().join('|')));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));

        // The questions as proposed: 1 April of this year to 31 March of the next.
        const int year = QDate::currentDate().year();
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.inputs().at(0).prompt, QStringLiteral("Financial Year Starts From (e.g. 01/04/%1)").arg(year));
        QCOMPARE(script.inputs().at(0).title, QStringLiteral("Set Financial Year"));
        QCOMPARE(script.inputs().at(0).proposed, QStringLiteral("01/04/%1").arg(year));
        QCOMPARE(script.inputs().at(1).prompt, QStringLiteral("Financial Year Ends on (e.g. 31/03/%1)").arg(year + 1));
        QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("31/03/%1").arg(year + 1));

        // Alpha holds 1000.CMP: the new company is 2000, with the details typed and no password.
        CompanyRecord record;
        QCOMPARE(CompanyIndex(inst->dataFolder()).FindCompanyRecord(QStringLiteral("Beta Bricks"), false, &record), 2);
        QCOMPARE(record.numCompNo, 2000);
        QCOMPARE(record.strAddress.trimmed(), QStringLiteral("Kiln Road"));
        QCOMPARE(record.strDistrict.trimmed(), QStringLiteral("Karnal"));
        QCOMPARE(record.strState.trimmed(), QStringLiteral("Haryana"));
        QCOMPARE(record.strCompPassword.trimmed(), QString());
        const QString data = inst->dataFolder() + QStringLiteral("2000.CMP/Data.mdb");
        QCOMPARE(inst->scalar(data, QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear")).toDate(),
            QDate(year, 4, 1));
        QCOMPARE(inst->scalar(data, QStringLiteral("SELECT datEndDate FROM Ac_FinancialYear")).toDate(),
            QDate(year + 1, 3, 31));
        // One row a day: 365, or 366 when the year holds 29 February of the next calendar year.
        QCOMPARE(inst->scalar(data, QStringLiteral("SELECT COUNT(*) FROM tblDates")).toInt(),
            QDate::isLeapYear(year + 1) ? 366 : 365);

        // Listed in name order, the first entry chosen; the caption back to the list's.
        QCOMPARE(companies->listSelectCompany->count(), 2);
        QCOMPARE(companies->listSelectCompany->item(1)->text(), QStringLiteral("Beta Bricks"));
        QCOMPARE(companies->listSelectCompany->currentItem()->text(), QStringLiteral("Alpha"));
        QCOMPARE(companies->windowTitle(), QStringLiteral("Tejora - Select Company"));
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);

        key(Qt::Key_Down);
        QCOMPARE(companies->lblFolderName->text(), QStringLiteral("Data Folder Name: 2000.CMP"));
        key(Qt::Key_Return); // Select, from the list
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);
        QStringList labels;
        for (QLabel* label : companies->FrameEnterPassword->findChildren<QLabel*>())
            if (label->isVisible())
                labels << label->text();
        QCOMPARE(labels, (QStringList { QStringLiteral("Authentication"), QStringLiteral("&Enter Password") }));
        key(Qt::Key_Return); // OK with the empty password
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QTRY_VERIFY(main->isVisible() && main->companyOpen());
        QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Beta Bricks"));
    }

    // The keys go where the clerk sees them: the details frame shown after its password takes
    // them in its name box, the change-password sub-frame in its old password, and the enter
    // sub-frame again after the password is changed, or left by Cancel; a details OK that is
    // refused still gives the window the list's caption, as every OK does.
    void keysGoToTheFrameShown()
    {
        makeAlpha(QStringLiteral("K1"));
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);

        key(Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), companies->txtPass);
        QCOMPARE(companies->windowTitle(), QStringLiteral("Modify Company Detail"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("K1"));
        key(Qt::Key_Return);
        QVERIFY(companies->frameCompDetail->isVisible() && !companies->framePassword->isVisible());
        Nedo* name = companies->box(QStringLiteral("strCompName"));
        QVERIFY(name->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(name->text(), QStringLiteral("Alpha"));
        key(Qt::Key_End);
        key(Qt::Key_Backspace, Qt::NoModifier);
        QCOMPARE(name->text(), QStringLiteral("Alph"));
        name->setText(QString());
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Company Name.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(companies->frameCompDetail->isVisible());
        QVERIFY(name->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(companies->windowTitle(), QStringLiteral("Tejora - Select Company"));
        QTest::mouseClick(companies->cmdCompDetailCancel, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);
        CompanyRecord record;
        CompanyIndex(inst->dataFolder()).FindCompanyRecord(1000, true, &record);
        QCOMPARE(record.strCompName.trimmed(), QStringLiteral("Alpha"));

        // Select, then Change (Alt+H): the old, new and confirm boxes by Enter; OK by Space.
        script.clearRecords();
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);
        key(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(companies->FrameChangePassword->isVisible());
        QCOMPARE(QApplication::focusWidget(), companies->txtOldPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("K1"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), companies->txtNewPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B2"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), companies->txtConfimPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B2"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), companies->cmdChangePasswordOK);
        key(Qt::Key_Space);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QVERIFY(companies->FrameEnterPassword->isVisible() && !companies->FrameChangePassword->isVisible());
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);

        // Esc on the change sub-frame; the next Select opens on it, its Cancel goes back.
        key(Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), companies->txtOldPass);
        key(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);
        key(Qt::Key_Return);
        QVERIFY(companies->FrameChangePassword->isVisible());
        QCOMPARE(QApplication::focusWidget(), companies->txtOldPass);
        QTest::mouseClick(companies->cmdChangePasswordCancel, Qt::LeftButton);
        QVERIFY(companies->FrameEnterPassword->isVisible());
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b2"));
        key(Qt::Key_Return);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QTRY_VERIFY(main->isVisible() && main->companyOpen());
        QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Alpha"));
    }

    // With no company chosen, Select, Modify Details and Remove Company each say so in their own
    // words and open no password frame.
    void buttonsWithNoCompanyChosen_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("message");
        QTest::newRow("Select") << int(Qt::Key_S)
                                << "Click on the Company name you want to select and then click on Select button";
        QTest::newRow("Modify Details") << int(Qt::Key_M) << "Click on the desired Company then click on Select button";
        QTest::newRow("Remove Company") << int(Qt::Key_O) << "Select the Company you want to remove.";
    }
    void buttonsWithNoCompanyChosen()
    {
        QFETCH(int, letter);
        QFETCH(QString, message);
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        QCOMPARE(companies->listSelectCompany->count(), 0);
        key(letter, Qt::AltModifier);
        QTRY_VERIFY(!script.shown().isEmpty());
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(!companies->framePassword->isVisible());
        QVERIFY(companies->frameSelectCompany->isVisible() && companies->frameSelectCompany->isEnabled());
    }

    // The required boxes are tried in their order, the first empty one named and given the focus,
    // nothing written; all four filled, the company is made. Esc on the details frame changes
    // nothing on screen.
    void requiredDetailsInTheirOrder_data()
    {
        QTest::addColumn<QStringList>("typed"); // name, address, district, state
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("nothing") << QStringList { "", "", "", "" } << "Enter Company Name."
                                 << "strCompName";
        QTest::newRow("name only") << QStringList { "Gamma", "", "", "" } << "Enter Address."
                                   << "strAddress";
        QTest::newRow("no district") << QStringList { "Gamma", "Kiln Road", "", "Haryana" } << "Enter District."
                                     << "strDistrict";
        QTest::newRow("no state") << QStringList { "Gamma", "Kiln Road", "Karnal", "" } << "Enter State."
                                  << "strState";
        QTest::newRow("all four") << QStringList { "Gamma", "Kiln Road", "Karnal", "Haryana" } << QString()
                                  << QString();
    }
    void requiredDetailsInTheirOrder()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        InstallationSettings::setValue(QStringLiteral("Company/DefaultState"), QString());
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(companies->frameCompDetail->isVisible());
        // Name, (nick name), address, district, state, by Tab.
        QTest::keyClicks(QApplication::focusWidget(), typed.at(0));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        for (int i = 1; i < 4; ++i) {
            QTest::keyClicks(QApplication::focusWidget(), typed.at(i));
            if (i < 3)
                key(Qt::Key_Tab);
        }
        QCOMPARE(companies->box(QStringLiteral("strState"))->text(), typed.at(3));
        key(Qt::Key_Escape);
        QVERIFY(companies->frameCompDetail->isVisible() && !companies->frameSelectCompany->isVisible());
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmCreateSelectCompany")));
        QCOMPARE(companies->box(QStringLiteral("strCompName"))->text(), typed.at(0));
        QVERIFY(script.shown().isEmpty());

        script.answerInput(QString()).answerInput(QString());
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QCOMPARE(CompanyIndex(inst->dataFolder()).recordCount(), 1);
            QCOMPARE(companies->listSelectCompany->count(), 1);
            return;
        }
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.inputs().isEmpty());
        QVERIFY(companies->frameCompDetail->isVisible());
        Nedo* box = companies->box(focused);
        QVERIFY(box == QApplication::focusWidget() || box->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(CompanyIndex(inst->dataFolder()).recordCount(), 0);
        QVERIFY(!QFileInfo::exists(inst->dataFolder() + QStringLiteral("1000.CMP")));
    }

    // The four password boxes show a mask and take only the letters A to Z, the digits and
    // Backspace, ten at most; every other key is dropped.
    void passwordBoxesTakeLettersAndDigits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entersAfterChange"); // -1: the enter-password box itself
        QTest::newRow("password") << "txtPass" << -1;
        QTest::newRow("old") << "txtOldPass" << 0;
        QTest::newRow("new") << "txtNewPass" << 1;
        QTest::newRow("confirm") << "txtConfimPass" << 2;
    }
    void passwordBoxesTakeLettersAndDigits()
    {
        QFETCH(QString, name);
        QFETCH(int, entersAfterChange);
        makeAlpha(QString());
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        key(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), companies->txtPass);
        if (entersAfterChange >= 0) {
            key(Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), companies->txtOldPass);
            for (int i = 0; i < entersAfterChange; ++i)
                key(Qt::Key_Return);
        }
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), name);
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, QStringLiteral("ab-1 c.%2345678901"));
        QCOMPARE(box->text(), QStringLiteral("ab1c234567"));
        key(Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("ab1c23456"));
        QVERIFY(script.shown().isEmpty());
    }

    // Browse (Alt+W) asks for a picture in its own words; the file chosen goes into the locked
    // wallpaper box and the focus to OK; Cancel of the dialog changes nothing.
    void wallpaperByBrowse()
    {
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(companies->frameCompDetail->isVisible());
        const QString picture = inst->dataFolder() + QStringLiteral("kiln.jpg");
        script.answerFile(picture);
        key(Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(script.dialogs().size(), 1);
        QCOMPARE(script.dialogs().first().kind, ui::TestScript::DialogKind::Open);
        QCOMPARE(script.dialogs().first().title, QStringLiteral("Select Wallpaper"));
        QCOMPARE(script.dialogs().first().filter, QStringLiteral("Pictures (*.bmp;*.jpg)|*.bmp;*.jpg"));
        Nedo* wallpaper = companies->box(QStringLiteral("strWallPaperPath"));
        QCOMPARE(wallpaper->text(), picture);
        QCOMPARE(QApplication::focusWidget(), companies->cmdCompDeatailOK);

        script.answerFile(QString());
        key(Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(script.dialogs().size(), 2);
        QCOMPARE(wallpaper->text(), picture);
        QVERIFY(script.shown().isEmpty());
    }

    // Remove Company (Alt+O) behind the password asks in full words; No leaves the password frame
    // and the list as they were, Yes takes the company off the list and leaves its folder.
    void removalAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(vbNo);
        QTest::newRow("Yes") << int(vbYes);
    }
    void removalAsked()
    {
        QFETCH(int, answer);
        makeAlpha(QString());
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), companies->txtPass);
        script.answer(answer);
        key(Qt::Key_Return); // OK with the empty password
        QCOMPARE(script.shown().size(), 1);
        const ui::TestScript::Box asked = script.shown().first();
        QCOMPARE(asked.text,
            QStringLiteral("This action of yours will remove 'Alpha' from the list, but its data folder named "
                           "'1000.CMP' will not be deleted. You may manually delete this folder if you want.\r"
                           "Click Yes if you are sure."));
        QCOMPARE(asked.title, QStringLiteral("Confirm!"));
        QCOMPARE(asked.buttons, int(vbYesNo));
        QCOMPARE(asked.icon, int(vbCritical));
        QVERIFY(QFileInfo(inst->dataFolder() + QStringLiteral("1000.CMP")).isDir());
        if (answer == vbNo) {
            QVERIFY(companies->framePassword->isVisible());
            QVERIFY(!companies->frameSelectCompany->isEnabled());
            QCOMPARE(companies->listSelectCompany->count(), 1);
            QCOMPARE(CompanyIndex(inst->dataFolder()).recordCount(), 1);
            return;
        }
        QVERIFY(!companies->framePassword->isVisible());
        QCOMPARE(companies->listSelectCompany->count(), 0);
        QCOMPARE(CompanyIndex(inst->dataFolder()).recordCount(), 0);
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);
        QVERIFY(companies->cmdExit->isVisible()); // no company open in the main window
    }

    // From the running main window with Beta open, Ctrl+W shows the company window with Beta
    // chosen, not the first entry; a new company under a name already listed is refused in
    // words with nothing written; Esc from the list leaves as Exit does, back to the main window
    // with Beta still open.
    void companyWindowOverAnOpenCompany()
    {
        makeAlpha(QString());
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        QTest::mouseClick(companies->cmdCreateNew, Qt::LeftButton);
        companies->box(QStringLiteral("strCompName"))->setText(QStringLiteral("Beta"));
        companies->box(QStringLiteral("strAddress"))->setText(QStringLiteral("Kiln Road"));
        companies->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Karnal"));
        companies->box(QStringLiteral("strState"))->setText(QStringLiteral("Haryana"));
        script.answerInput(QString()).answerInput(QString());
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_VERIFY(main->isVisible() && main->companyOpen());
        QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Beta"));
        QVERIFY(QTest::qWaitForWindowActive(main));

        key(Qt::Key_W, Qt::ControlModifier);
        companies
            = qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(companies && QTest::qWaitForWindowActive(companies));
        QVERIFY(!main->isVisible());
        QCOMPARE(companies->listSelectCompany->currentItem()->text(), QStringLiteral("Beta"));
        QCOMPARE(companies->lblFolderName->text(), QStringLiteral("Data Folder Name: 2000.CMP"));
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);

        key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(companies->frameCompDetail->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Alpha"));
        companies->box(QStringLiteral("strAddress"))->setText(QStringLiteral("Mill Road"));
        companies->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Panipat"));
        companies->box(QStringLiteral("strState"))->setText(QStringLiteral("Haryana"));
        QTest::mouseClick(companies->cmdCompDeatailOK, Qt::LeftButton);
        QCOMPARE(
            script.shownTexts(), QStringList { QStringLiteral("A Company for this name has already been created.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.inputs().size() == 2); // no year asked for it
        QVERIFY(companies->frameCompDetail->isVisible());
        QVERIFY(companies->box(QStringLiteral("strCompName"))->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(CompanyIndex(inst->dataFolder()).recordCount(), 2);
        QVERIFY(!QFileInfo::exists(inst->dataFolder() + QStringLiteral("3000.CMP")));
        QTest::mouseClick(companies->cmdCompDetailCancel, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), companies->listSelectCompany);

        key(Qt::Key_Escape);
        QVERIFY(!ProgramEndRequested());
        QTRY_VERIFY(main->isVisible());
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(main->companyOpen());
        QCOMPARE(main->windowTitle(), QStringLiteral("Tejora - Beta"));
        QCOMPARE(CurrentCompany.numCompNo, 2000);
        QCOMPARE(script.shown().size(), 1);
    }

    // Opening a company through the company window shows the due vehicles and the bills due for
    // a new order to a user without the right to view reports, whatever today is: the vehicle
    // view is filled for today, or, when today lies outside the company's open year, refuses it
    // in its own words and keeps its date box open.
    void remindersForEveryUserWhateverToday_data()
    {
        QTest::addColumn<bool>("todayInYear");
        QTest::newRow("today in the open year") << true;
        QTest::newRow("today after the open year") << false;
    }
    void remindersForEveryUserWhateverToday()
    {
        QFETCH(bool, todayInYear);
        const QDate today = QDate::currentDate();
        // The April to March year holding today, or the one that ended a year before it began.
        QDate start(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
        if (!todayInYear)
            start = start.addYears(-2);
        const QDate end = start.addYears(1).addDays(-1);
        makeAlpha(QString());
        const QString data = inst->dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
        inst->execute(data, QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = ?, datEndDate = ?"),
            { start.toString(Qt::ISODate), end.toString(Qt::ISODate) });
        // Due: the insurance on the year's second day, the next order a day later.
        inst->execute(data,
            QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType, datInsuranceDate) VALUES ('PB10 1234', "
                           "'Tractor', ?)"),
            { start.addDays(1).toString(Qt::ISODate) });
        inst->execute(data,
            QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, datBillDate, numBillAmount, datNxtOrderDate) "
                           "VALUES (7, ?, 30600, ?)"),
            { start.toString(Qt::ISODate), start.addDays(2).toString(Qt::ISODate) });
        inst->execute(
            inst->configPath(), QStringLiteral("UPDATE Users SET chkViewReports = 0 WHERE strUserName = 'Clerk'"));
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        key(Qt::Key_Return); // Select, from the list
        QCOMPARE(QApplication::focusWidget(), companies->txtPass);
        key(Qt::Key_Return); // OK with the empty password
        QTRY_VERIFY(main->isVisible() && main->companyOpen());
        QVERIFY(QTest::qWaitForWindowActive(main)); // its activation runs the reminders
        auto* vehicles
            = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewVehicleInsuranceReminder")));
        QVERIFY(vehicles && vehicles->isVisible());
        QWidget* orders = ui::FormRegistry::find(QStringLiteral("frmViewNextOrderDateReminder"));
        QVERIFY(orders && orders->isVisible());
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewPayment_Reminder")));
        // Opened in the order vehicle, payment, next order: the last one stands in front and holds
        // the focus, so the clerk's keys go to it rather than to the dashboard behind it.
        const QList<QMdiSubWindow*> stack = main->mdiArea->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.last()->widget(), orders);
        QVERIFY(orders->isAncestorOf(QApplication::focusWidget()));
        if (todayInYear) {
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            // Today as the date box shows what the main window writes into it: a date box
            // formats a text written into it as on leaving it.
            QCOMPARE(vehicles->windowTitle(),
                QStringLiteral("Vehicle Insurance Reminder for ") + today.toString(QStringLiteral("dd-MM-yyyy")));
            QVERIFY(vehicles->frameFilter->isHidden());
            QCOMPARE(vehicles->fGrid->rows(), 2);
            QCOMPARE(vehicles->fGrid->textMatrix(1, 0), QStringLiteral("PB10 1234"));
        } else {
            QCOMPARE(script.shownTexts(),
                QStringList { QStringLiteral("Start Date.\nDate must be between ")
                    + start.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" and ")
                    + end.toString(QStringLiteral("dd/MM/yyyy")) });
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QVERIFY(vehicles->frameFilter->isVisible());
            QCOMPARE(vehicles->fGrid->rows(), 1);
        }
    }

    // The next-order reminder shows at the first opening; opening the installation's only
    // company again runs no reminder.
    void reopeningTheOnlyCompanyShowsNoReminder()
    {
        makeAlpha(QString());
        const QString data = inst->dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
        const QDate today = QDate::currentDate();
        const QDate start(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
        inst->execute(data, QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = ?, datEndDate = ?"),
            { start.toString(Qt::ISODate), start.addYears(1).addDays(-1).toString(Qt::ISODate) });
        inst->execute(data,
            QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, datBillDate, numBillAmount, datNxtOrderDate) "
                           "VALUES (7, ?, 30600, ?)"),
            { start.toString(Qt::ISODate), start.addDays(2).toString(Qt::ISODate) });
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        for (int opening = 0; opening < 2; ++opening) {
            frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
            QVERIFY(companies);
            key(Qt::Key_Return); // Select, from the list
            key(Qt::Key_Return); // OK with the empty password
            QTRY_VERIFY(main->isVisible() && main->companyOpen());
            QVERIFY(QTest::qWaitForWindowActive(main));
            QWidget* orders = ui::FormRegistry::find(QStringLiteral("frmViewNextOrderDateReminder"));
            if (opening == 0) {
                QVERIFY(orders && orders->isVisible());
                orders->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } else {
                QVERIFY(!orders || !orders->isVisible());
            }
        }
    }

    // With a wallpaper file the opening lays the main window out before it opens the reserved
    // ledgers, and that layout already shows a due vehicle's reminder.
    void openingsLayoutShowsTheReminders()
    {
        const QString picture = inst->dataFolder() + QStringLiteral("wall.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(picture));
        makeAlpha(QString(), picture);
        const QString data = inst->dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
        const QDate today = QDate::currentDate();
        const QDate start(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
        inst->execute(data, QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = ?, datEndDate = ?"),
            { start.toString(Qt::ISODate), start.addYears(1).addDays(-1).toString(Qt::ISODate) });
        inst->execute(data,
            QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType, datInsuranceDate) VALUES ('PB10 1234', "
                           "'Tractor', ?)"),
            { today.addDays(-1).toString(Qt::ISODate) });
        inst->logIn(QStringLiteral("Clerk"));
        mdiMain* main = openMain();
        ui::TestScript script;
        frmCreateSelectCompany* companies = companyWindowFromTheMenu(main);
        QVERIFY(companies);
        // Watched while the ledgers are being opened: the progress window lets events run.
        bool progressSeen = false;
        bool reminderAtProgress = false;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* label = w->findChild<QLabel*>(QStringLiteral("lblProgress"));
                if (!progressSeen && w->isVisible() && label
                    && label->text() == QLatin1String("Opening Neccassary Account...")) {
                    progressSeen = true;
                    reminderAtProgress = ui::FormRegistry::isLoaded(QStringLiteral("frmViewVehicleInsuranceReminder"));
                }
            }
        });
        watch.start();
        key(Qt::Key_Return); // Select, from the list
        key(Qt::Key_Return); // OK with the empty password
        QTRY_VERIFY(main->isVisible() && main->companyOpen());
        watch.stop();
        QVERIFY(progressSeen);
        QVERIFY(reminderAtProgress);
    }
};

TEJORA_TEST(tst_startWindows)
#include "tst_startWindows.moc"
