// The main window's commands that show the start-up's own windows: Create/Select Company
// (Ctrl+W) shows the company window over the hidden main window, Current User the login, which
// hands the main window back to the new user.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/PasswordHash.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_startWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<logintest::Installation> inst;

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

    void cleanup() { inst.reset(); }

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
    }
};

TEJORA_TEST(tst_startWindows)
#include "tst_startWindows.moc"
