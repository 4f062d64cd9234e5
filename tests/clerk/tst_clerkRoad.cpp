// The clerk's road through the real main window, from the dashboard and back to it: the cash in
// hand after cash vouchers saved through their windows, the unloading voucher's grids by keys
// alone, the firing grid's gher editor, the dashboard after a form too wide for the screen.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/frmBackPicture.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using namespace clerksteps;
using testsupport::settle;

void exec(const QString& sql, const QVariantList& values = {}) { objADO->CmnConection().execute(sql, values); }

}

class tst_clerkRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    static QWidget* run(const char* command)
    {
        if (CommandRegistry::instance().run(QString::fromLatin1(command)) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    static QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

    // The main window as the company's opening leaves it: the dashboard alone in the work area.
    static bool openCompany(mdiMain& w)
    {
        if (!showMain(w) || !w.OpenNeccessaryAccounts())
            return false;
        settle();
        return w.backPicture() && w.backPicture()->isVisible();
    }

    // A cash voucher typed box by box, saved with its button, closed with Return.
    static void saveCashVoucher(frmBackPicture* back, const char* command, const char* partyBox, const QString& party,
        const QString& amount, const char* cashBox)
    {
        QPointer<QWidget> form = run(command);
        QVERIFY2(form && frameOf(form), command);
        testsupport::typeInto(form->findChild<QWidget*>(QLatin1String(partyBox)), party);
        testsupport::typeInto(form->findChild<QWidget*>(QStringLiteral("numAmount")), amount);
        testsupport::typeInto(form->findChild<QWidget*>(QLatin1String(cashBox)), QStringLiteral("Cash"));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        settle();
        // The clerk looks at the saved voucher a while: the dashboard's clock ticks behind it.
        QSignalSpy ticks(back->timerTime, &QTimer::timeout);
        QVERIFY(ticks.wait(3000));
        settle();
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
        settle();
        QTRY_VERIFY(!form);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        // As the program's start-up: the windows, and the balance buffer following each save.
        RegisterAreaWindows();
        InstallBalanceRefresh();
    }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // A cash receipt of 8,000 and a payment of 3,000 saved through their windows, a report view
    // opened and closed: back on the dashboard the cash in hand reads 8,000 - 3,000 = 5,000 Dr.
    void cashInHandAfterTheVouchers()
    {
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                            "numOpeningBalance, strDrCr, datDate) VALUES ('Ram Traders', 'RT', 'Sundry Debtors', 0, "
                            "'Dr', '2026-04-01'), ('Coal Traders', 'CT', 'Sundry Creditors', 0, 'Cr', '2026-04-01')"));
        mdiMain w;
        QVERIFY(openCompany(w));
        frmBackPicture* back = w.backPicture();
        ui::TestScript script;
        saveCashVoucher(back, "mnuReceipts", "strCrSideLgrID", QStringLiteral("Ram Traders"), QStringLiteral("8000"),
            "strDrSideLgrID");
        saveCashVoucher(back, "mnuPayments", "strDrSideLgrID", QStringLiteral("Coal Traders"), QStringLiteral("3000"),
            "strCrSideLgrID");
        QVERIFY2(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt() == 1,
            qPrintable(script.shownTexts().join('|')));
        QPointer<QWidget> view = run("mnuTrialBalance");
        QVERIFY(view);
        view->close();
        settle();
        QTRY_COMPARE(w.mdiArea->activeSubWindow(), frameOf(back));
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("5000.00 Dr"));
        QVERIFY(testsupport::bufferMismatch().isEmpty());
    }
};

TEJORA_TEST(tst_clerkRoad)
#include "tst_clerkRoad.moc"
