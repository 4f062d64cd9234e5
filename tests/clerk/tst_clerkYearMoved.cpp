// A save that waits for another machine's write while that machine moves the financial year (a
// year-end closing or a change of the year's dates by a Tejora that held no lock of the
// company): whatever window it comes from, the save checks the year inside its own write once
// the wait is over, is refused in words and stores nothing. One row per way a window saves: the
// master entry frame, the cash vouchers, the general voucher.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using namespace clerksteps;

const QString Moved = QStringLiteral(
    "The financial year of this company was changed on another machine while this was waiting to be saved: it is now "
    "01/04/2027 to 31/03/2028 (it was 01/04/2026 to 31/03/2027). Nothing was saved.\n\nCheck the date and save "
    "again. After a year-end closing on another machine, open the company again first (Create/Select Company).");

// Another machine's write on the company: it holds the write lock and moves the year, and commits
// once told (the save here is waiting for it then).
class OtherMachine {
public:
    explicit OtherMachine(const QString& file)
    {
        m_thread = std::thread([this, file] {
            db::Connection c;
            c.open(file);
            c.execute(QStringLiteral("BEGIN IMMEDIATE"));
            c.execute(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2027-04-01', datEndDate = "
                                     "'2028-03-31' WHERE CurrentYear = 1"));
            std::unique_lock lock(m_mutex);
            m_holding = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_go; });
            c.execute(QStringLiteral("COMMIT"));
        });
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_holding; });
    }
    void commit()
    {
        std::lock_guard lock(m_mutex);
        m_go = true;
        m_changed.notify_all();
    }
    ~OtherMachine()
    {
        commit();
        m_thread.join();
    }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_go = false;
};

}

class tst_clerkYearMoved : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    static void exec(const QString& sql) { objADO->CmnConection().execute(sql); }
    static int count(const QString& sql) { return objADO->CmnConection().scalar(sql).toInt(); }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        RegisterAreaWindows();
        InstallBalanceRefresh();
        // A lock held past a moment shows the wait (the program's own) at once.
        db::Connection::setBusyTimeoutMs(50);
    }
    void cleanupTestCase() { db::Connection::setBusyTimeoutMs(db::Connection::DefaultBusyTimeoutMs); }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                            "numOpeningBalance, strDrCr, datDate, strDefOpposition) VALUES ('Party A', 'PA', 'Sundry "
                            "Debtors', 0, 'Dr', '2026-04-01', 'Cash')"));
    }

    void cleanup()
    {
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    void saveThatWaitedWhileTheYearMovedStoresNothing_data()
    {
        // The window's command; the clerk's steps ("box=text" typed into a box, or "focus:" a box,
        // "type:" into the focused one, Return); what counts what it stores.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("master entry frame: Create Units")
            << "mnuDefineUnits" << QStringList { "strUoM=Bag" } << "SELECT count(*) FROM UoM WHERE strUoM = 'Bag'";
        QTest::newRow("cash voucher: Receipts")
            << "mnuReceipts" << QStringList { "strCrSideLgrID=PA", "numAmount=800", "strDrSideLgrID=Cash" }
            << "SELECT count(*) FROM Ac_Receipts";
        QTest::newRow("cash voucher: Payments")
            << "mnuPayments" << QStringList { "strDrSideLgrID=PA", "numAmount=300", "strCrSideLgrID=Cash" }
            << "SELECT count(*) FROM Ac_Payments";
        QTest::newRow("general voucher")
            << "mnuVoucher"
            << QStringList { "focus:strVoucherTypeID", "type:Receipts", "Return", "Return", "Return", "type:Party A",
                   "Return", "type:1500", "Return", "Return", "Return", "Return" }
            << "SELECT count(*) FROM Ac_VoucherMaster";
    }
    void saveThatWaitedWhileTheYearMovedStoresNothing()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        mdiMain w;
        QVERIFY(showMain(w));
        QVERIFY(w.OpenNeccessaryAccounts());
        testsupport::settle();
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Ran);
        testsupport::settle();
        QPointer<QWidget> form = CommandRegistry::instance().lastOpened();
        QVERIFY(form);
        for (const QString& step : typed) {
            if (step == QLatin1String("Return")) {
                key(Qt::Key_Return);
            } else if (step.startsWith(QLatin1String("type:"))) {
                type(step.mid(5));
            } else if (step.startsWith(QLatin1String("focus:"))) {
                QWidget* box = form->findChild<QWidget*>(step.mid(6));
                QVERIFY2(box, qPrintable(step));
                box->setFocus(Qt::OtherFocusReason);
                testsupport::settle();
            } else {
                QWidget* box = form->findChild<QWidget*>(step.section(QLatin1Char('='), 0, 0));
                QVERIFY2(box, qPrintable(step));
                testsupport::typeInto(box, step.section(QLatin1Char('='), 1));
            }
        }
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));

        OtherMachine other(objADO->GetDB_Path_Name());
        int waits = 0;
        script.setWaitResponder([&](const ui::TestScript::Wait&) {
            if (waits++ == 0)
                other.commit();
            return false;
        });
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        testsupport::settle();
        QVERIFY(waits > 0);
        QCOMPARE(script.shownTexts(), QStringList { Moved });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(count(stored), 0);
        // The session follows the stored year: the next look at a date checks against it.
        QCOMPARE(datFinYearStart, QDate(2027, 4, 1));
    }
};

TEJORA_TEST(tst_clerkYearMoved)
#include "tst_clerkYearMoved.moc"
