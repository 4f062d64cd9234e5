// Windows opened by their menu commands in the real main window over a company made from the
// schema, as a user holding the rights the case needs, driven by keys from where the focus is:
// the ledger master and its party windows, the list window's print, Refresh, and the current
// balance of the cash vouchers after a save.

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/frmPBar.h"
#include "core/frmViewLists.h"
#include "platform/print/Printers.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/MainWindow.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::settle;

void exec(const QString& sql, const QVariantList& values = {}) { objADO->CmnConection().execute(sql, values); }

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    settle();
}

void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    settle();
}

// The buffered balance text of a ledger; empty when not buffered.
QString buffered(const QString& ledger)
{
    if (!rstBFR_TB || !rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
        return {};
    return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
}

}

class tst_commandWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The main window with the company opened as the company window opens it, shown and active.
    bool openMain()
    {
        main = ui::FormRegistry::instance<mdiMain>();
        ui::TestScript script;
        return main->OpenNeccessaryAccounts() && testsupport::showMainWindow(*main);
    }

    // The window the command opened, in front with the focus.
    QWidget* run(const char* command)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QWidget* focus = QApplication::focusWidget();
        while (focus && !focus->objectName().startsWith(QLatin1String("frm")))
            focus = focus->parentWidget();
        return focus;
    }

    static QWidget* child(QWidget* form, const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); }

    // Focus into a box as the clerk's click does, then the text typed and Enter.
    static void enter(QWidget* box, const QString& text)
    {
        testsupport::boxOf(box)->setFocus(Qt::MouseFocusReason);
        settle();
        type(text);
        key(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        InstallBalanceRefresh();
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        // Leaving the test is no clerk closing the program: nothing is asked.
        blnCloseWithoutAsking = true;
        testsupport::closeMainWindowAndCompany(main, dir, true);
        blnCloseWithoutAsking = false;
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
    }

    // A print of the list that fails for want of a printer is told in a box titled with the
    // error's number.
    void listPrintFailureTitledWithItsNumber()
    {
        if (!Printers::defaultPrinter().isEmpty())
            QSKIP("A printer is installed: nothing is sent to it from a test.");
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" } });
        QVERIFY(openMain());
        QWidget* ledgers = run("mnuCreateLedger");
        QVERIFY(ledgers);
        ui::TestScript script;
        QTest::mouseClick(qobject_cast<QPushButton*>(child(ledgers, "cmdList")), Qt::LeftButton);
        settle();
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list && list->isVisible());
        script.answerInput(QStringLiteral("1")).answer(vbOK);
        QTest::mouseClick(qobject_cast<QPushButton*>(child(list, "cmdPrint")), Qt::LeftButton);
        settle();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("482"));
    }

    // Refresh reads the balance buffer and both voucher buffers, one step of the bar's four
    // each: the bar stops at 3.
    void refreshReadsEveryBuffer()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        QVERIFY(openMain());
        // A journal voucher saved elsewhere since the company was opened.
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Rent', "
                            "'Indirect Expenses'), ('Owner', 'Capital Account')"));
        exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID) VALUES (1, 1, "
                            "'Journal')"));
        exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                            "numCrAmount) VALUES (1, 'Rent', 500, 'Owner', 500)"));
        int highest = -1;
        int maximum = -1;
        QStringList seen; // the progress window at each step: caption, label, shown, modal
        frmPBar* bar = frmPBar::instance();
        connect(bar->pBar, &QProgressBar::valueChanged, this, [&](int v) {
            highest = qMax(highest, v);
            maximum = bar->pBar->maximum();
            seen << QStringLiteral("%1|%2|%3|%4")
                        .arg(bar->windowTitle(), bar->lblProgress->text())
                        .arg(bar->isVisible())
                        .arg(bar->isModal());
        });
        QCOMPARE(run("mnuRefresh"), nullptr); // no window of its own
        QVERIFY(!frmPBar::isLoaded());
        QCOMPARE(highest, 3);
        QCOMPARE(maximum, 4);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), QStringLiteral("Progress Indicator|Creating Buffers...|1|0"));
        QVERIFY(rstBFR_VM.built() && rstBFR_Entries.built());
        QCOMPARE(rstBFR_VM.get()->recordCount(), 1);
        QCOMPARE(rstBFR_Entries.get()->recordCount(), 1);
        QCOMPARE(buffered(QStringLiteral("Rent")), QStringLiteral("500.00 Dr"));
    }

    // "Add Customer" opens the party window beside an open Create Ledger window, which keeps
    // its half-typed entry, its caption and its free group.
    void addCustomerOpensASecondWindow()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" } });
        QVERIFY(openMain());
        QWidget* ledger = run("mnuCreateLedger");
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Create Ledger"));
        enter(child(ledger, "strLedgerName"), QStringLiteral("Ram Lal"));
        QWidget* customer = run("mnuAddCustomer");
        QVERIFY(customer);
        QVERIFY(customer != ledger);
        QCOMPARE(customer->windowTitle(), QStringLiteral("Add Customer"));
        auto* group = qobject_cast<Pikro*>(child(customer, "strSecondaryGroupName"));
        QCOMPARE(group->text(), QStringLiteral("Sundry Debtors"));
        QVERIFY(!group->isEnabled());
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Create Ledger"));
        QCOMPARE(child(ledger, "strLedgerName")->property("Text").toString(), QStringLiteral("Ram Lal"));
        QVERIFY(child(ledger, "strSecondaryGroupName")->isEnabled());
        // Create Ledger again: a window of its own, neither of the two.
        QWidget* another = run("mnuCreateLedger");
        QVERIFY(another && another != ledger && another != customer);
        QCOMPARE(another->windowTitle(), QStringLiteral("Create Ledger"));
        QCOMPARE(customer->windowTitle(), QStringLiteral("Add Customer"));
    }

    // Ticking "City is Compulsory" stores the choice; the City label follows at the next choice
    // of a group.
    void cityLabelFollowsTheNextGroupChoice()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" } });
        QVERIFY(openMain());
        QWidget* ledger = run("mnuCreateLedger");
        QVERIFY(ledger);
        QWidget* group = child(ledger, "strSecondaryGroupName");
        auto* city = ledger->findChild<QLabel*>(QStringLiteral("lblCaptions(8)"));
        QCOMPARE(city->text(), QStringLiteral("&9 City"));
        enter(group, QStringLiteral("Sundry Debtors"));
        QCOMPARE(city->text(), QStringLiteral("&8 City"));
        QTest::mouseClick(qobject_cast<QPushButton*>(child(ledger, "cmdOptions")), Qt::LeftButton);
        settle();
        auto* compulsory = qobject_cast<QCheckBox*>(child(ledger, "chkCityCompulsory"));
        QCOMPARE(QApplication::focusWidget(), compulsory);
        key(Qt::Key_Space);
        QVERIFY(compulsory->isChecked());
        QCOMPARE(GetOption(QStringLiteral("chkCityCompulsory"), true), QStringLiteral("1"));
        QCOMPARE(city->text(), QStringLiteral("&8 City"));
        QTest::mouseClick(qobject_cast<QPushButton*>(child(ledger, "cmdOptOK")), Qt::LeftButton);
        settle();
        QCOMPARE(city->text(), QStringLiteral("&8 City"));
        testsupport::boxOf(group)->clear();
        enter(group, QStringLiteral("Sundry Creditors"));
        QCOMPARE(city->text(), QStringLiteral("&8 City *"));
    }

    // What the City box shows below itself while a city is typed, the tip of the entry found and
    // the list (F4), lies over the Village box below it.
    void cityTipAndListOverTheVillageBox()
    {
        exec(QStringLiteral("INSERT INTO Cities (strCity) VALUES ('Ladwa'), ('Lucknow'), ('Ludhiana'), ('Karnal')"));
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" } });
        QVERIFY(openMain());
        QWidget* ledger = run("mnuCreateLedger");
        QVERIFY(ledger);
        enter(child(ledger, "strSecondaryGroupName"), QStringLiteral("Sundry Debtors"));
        auto* city = qobject_cast<Pikro*>(child(ledger, "strCity"));
        QWidget* village = child(ledger, "strVillage");
        QVERIFY(city->isVisible() && village->isVisible());
        // The widget on top where the City box has grown over the top of the Village box.
        auto onTop = [&] {
            const QRect grown = city->geometry().intersected(village->geometry());
            return grown.isEmpty() ? nullptr : ledger->childAt(city->parentWidget()->mapTo(ledger, grown.center()));
        };
        auto overVillage = [&](QWidget* top) { return top && (top == city || city->isAncestorOf(top)); };
        testsupport::boxOf(city)->setFocus(Qt::MouseFocusReason);
        settle();
        type(QStringLiteral("Lu"));
        QVERIFY(!city->listIsOpen());
        QWidget* top = onTop();
        QVERIFY2(top, "the tip does not reach the Village box");
        QVERIFY2(overVillage(top), qPrintable(top->objectName() + QStringLiteral(" lies over the tip")));
        key(Qt::Key_F4);
        QVERIFY(city->listIsOpen());
        top = onTop();
        QVERIFY2(overVillage(top),
            qPrintable((top ? top->objectName() : QStringLiteral("nothing")) + QStringLiteral(" lies over the list")));
    }

    // After a new voucher the current balance reads as the voucher writes it: a balance grown
    // on its own side as a plain number, one moved from its other side with two decimals.
    void currentBalanceAfterANewVoucher_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("partyBox");
        QTest::addColumn<QString>("cashBox");
        QTest::addColumn<double>("partyOpening"); // debit positive
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("partyAfter");
        QTest::addColumn<QString>("cashAfter");
        QTest::addColumn<QString>("discountAfter");
        // Cash 5000 Dr, Discount 40 Cr before each voucher.
        // 250.5 Dr + 100 + 20 paid; cash 5000 - 100; discount 40 Cr + 20.
        QTest::newRow("payment, party on its debit side") << "mnuPayments"
                                                          << "strDrSideLgrID"
                                                          << "strCrSideLgrID" << 250.5 << "100"
                                                          << "20"
                                                          << "370.5 Dr"
                                                          << "4900.00 Dr"
                                                          << "60 Cr";
        // 1000 Cr - 300 - 20 paid: 680 Cr, written with two decimals.
        QTest::newRow("payment, party on its credit side") << "mnuPayments"
                                                           << "strDrSideLgrID"
                                                           << "strCrSideLgrID" << -1000.0 << "300"
                                                           << "20"
                                                           << "680.00 Cr"
                                                           << "4700.00 Dr"
                                                           << "60 Cr";
        // 500 Cr + 250 received; cash 5000 + 250 on its own side.
        QTest::newRow("receipt, party on its credit side") << "mnuReceipts"
                                                           << "strCrSideLgrID"
                                                           << "strDrSideLgrID" << -500.0 << "250"
                                                           << ""
                                                           << "750 Cr"
                                                           << "5250 Dr"
                                                           << "40.00 Cr";
        // 1000 Dr - 600 - 100 received; the discount of 100 takes Discount from 40 Cr to 60 Dr.
        QTest::newRow("receipt, party on its debit side") << "mnuReceipts"
                                                          << "strCrSideLgrID"
                                                          << "strDrSideLgrID" << 1000.0 << "600"
                                                          << "100"
                                                          << "300.00 Dr"
                                                          << "5600 Dr"
                                                          << "60.00 Dr";
    }
    void currentBalanceAfterANewVoucher()
    {
        QFETCH(QString, command);
        QFETCH(QString, partyBox);
        QFETCH(QString, cashBox);
        QFETCH(double, partyOpening);
        QFETCH(QString, amount);
        QFETCH(QString, discount);
        QFETCH(QString, partyAfter);
        QFETCH(QString, cashAfter);
        QFETCH(QString, discountAfter);
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                            "strDrCr, datDate) VALUES ('Cash', 'Cash in Hand', 5000, 'Dr', '2026-04-01'), "
                            "('Discount', 'Indirect Expenses', 40, 'Cr', '2026-04-01'), "
                            "('Ram Lal', 'Sundry Debtors', ?, ?, '2026-04-01')"),
            { qAbs(partyOpening), partyOpening < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr") });
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        QVERIFY(openMain());
        QWidget* form = run(command.toLatin1().constData());
        QVERIFY(form);
        ui::TestScript script;
        enter(child(form, partyBox.toLatin1().constData()), QStringLiteral("Ram Lal"));
        enter(child(form, "numAmount"), amount);
        enter(child(form, "numDiscount"), discount);
        enter(child(form, cashBox.toLatin1().constData()), QStringLiteral("Cash"));
        QTest::mouseClick(qobject_cast<QPushButton*>(child(form, "cmdSave")), Qt::LeftButton);
        settle();
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        auto* balance = form->findChild<QLabel*>(QStringLiteral("lblBalance"));
        QCOMPARE(balance->text(), QString());
        // Another machine saves meanwhile: the dashboard reads the buffer afresh at its tick, and
        // the figure this save wrote still reads the same.
        const db::Recordset* before = rstBFR_TB.get();
        QVERIFY(testsupport::runPeer(objADO->CmnConection().dataSource(),
            { QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('PeerSave', '1')") }));
        QTRY_VERIFY_WITH_TIMEOUT(rstBFR_TB.get() != before, 5000);
        exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'PeerSave'"));
        // The party chosen again for the next voucher.
        enter(child(form, partyBox.toLatin1().constData()), QStringLiteral("Ram Lal"));
        QCOMPARE(balance->text(), QStringLiteral("Current Balance: ") + partyAfter);
        QCOMPARE(buffered(QStringLiteral("Cash")), cashAfter);
        QCOMPARE(buffered(QStringLiteral("Discount")), discountAfter);
    }
};

TEJORA_TEST(tst_commandWindows)
#include "tst_commandWindows.moc"
