// The four single cash vouchers opened by their menu commands in the main window and driven by
// keys from where the window puts the focus: the entry rights at every activation, Ctrl+F, a key
// typed into a locked box, Esc over the filter frame and the close question.
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using testsupport::settle;

namespace {

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    settle();
}

QPushButton* button(QWidget* form, const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); }

}

class tst_CashVouchersByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    QWidget* run(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QWidget* focus = QApplication::focusWidget();
        while (focus && !focus->objectName().startsWith(QLatin1String("frm")))
            focus = focus->parentWidget();
        return focus;
    }

    static void commands()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("receipt") << "mnuReceipts"
                                 << "frmReceiptVoucher";
        QTest::newRow("payment") << "mnuPayments"
                                 << "frmPaymentVoucher";
        QTest::newRow("receivable") << "mnuReceivables"
                                    << "frmReceivables";
        QTest::newRow("cash return") << "mnuCashReturn"
                                     << "frmCashReturn";
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        auto& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES "
                                  "('Ram Lal', 'Sundry Debtors', 0, 'Dr', '2026-04-01')"));
        testsupport::logInWithEntryRights();
        main = ui::FormRegistry::instance<mdiMain>();
        ui::TestScript script;
        QVERIFY(main->OpenNeccessaryAccounts() && testsupport::showMainWindow(*main));
        // The working day as the clerk set it after the opening.
        datWorkingDate = QDate(2026, 12, 16);
        // Voucher 1 of every table, so that a find shows one (the reserved Cash exists now).
        db.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                  "strCrSideLgrID, numDiscount) VALUES (1, '2026-06-01', 'Cash', 100, 'Ram Lal', 0)"));
        db.execute(QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                  "strCrSideLgrID, numDiscount) VALUES (1, '2026-06-01', 'Ram Lal', 100, 'Cash', 0)"));
        db.execute(QStringLiteral("INSERT INTO Ac_Receivables (numRecvblVoucherNo, datDate, strDrSideLgrID, "
                                  "numAmount, strCrSideLgrID) VALUES (1, '2026-06-01', 'Ram Lal', 100, 'Cash')"));
        db.execute(QStringLiteral("INSERT INTO CashReturn (numVoucherNo, datDate, strDrSideLgrID, numAmount) "
                                  "VALUES (1, '2026-06-01', 'Ram Lal', 100)"));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase()
    {
        blnCloseWithoutAsking = true;
        testsupport::closeMainWindowAndCompany(main, dir, true);
        blnCloseWithoutAsking = false;
    }

    // Save, Modify and Delete follow the user's three entry rights each time the window becomes
    // active, the rights of the moment (another user logged in meanwhile).
    void rightsAtEveryActivation_data() { commands(); }
    void rightsAtEveryActivation()
    {
        QFETCH(QString, command);
        struct Rights {
            bool make, modify, remove;
        };
        const Rights cases[] = { { true, false, false }, { false, true, false }, { false, false, true },
            { true, true, true }, { false, false, false } };
        for (const Rights& r : cases) {
            testsupport::logInWithEntryRights(r.make, r.modify, r.remove);
            // Another window in front first, so that this one is activated again.
            QVERIFY(run(command == QLatin1String("mnuReceipts") ? QStringLiteral("mnuPayments")
                                                                : QStringLiteral("mnuReceipts")));
            QWidget* form = run(command);
            QVERIFY(form);
            const QString at = QStringLiteral("%1/%2/%3").arg(r.make).arg(r.modify).arg(r.remove);
            QVERIFY2(button(form, "cmdSave")->isEnabled() == r.make, qPrintable(at));
            QVERIFY2(button(form, "cmdModify")->isEnabled() == r.modify, qPrintable(at));
            QVERIFY2(button(form, "cmdDelete")->isEnabled() == r.remove, qPrintable(at));
        }
        testsupport::logInWithEntryRights();
    }

    // Ctrl+F asks for a number; one not stored is told, one stored is shown in view mode, where a
    // letter typed into a box is refused in words. Esc over the open filter frame only hides it;
    // the next Esc asks to close, and No keeps the window.
    void keysFromTheWindow_data() { commands(); }
    void keysFromTheWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QWidget* w = run(command);
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        ui::TestScript script;
        script.answerInput(QStringLiteral("9"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter Voucher No"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Find Voucher No"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Voucher No 9 not found."));
        QCOMPARE(script.shown().first().title, QStringLiteral("Find Voucher No"));
        script.answerInput(QStringLiteral("1"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(button(w, "cmdSave")->text(), QStringLiteral("&New"));
        // The clerk clicks into the amount and types.
        testsupport::boxOf(w->findChild<QWidget*>(QStringLiteral("numAmount")))->setFocus(Qt::MouseFocusReason);
        settle();
        key(Qt::Key_5);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(
            script.shown().last().text, QStringLiteral("For modifications you have to click Modify button first."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(vb::val(w->findChild<Nedo*>(QStringLiteral("numAmount"))->text()), 100.0);
        QTest::mouseClick(button(w, "cmdFilter"), Qt::LeftButton);
        settle();
        QWidget* frame = w->findChild<QWidget*>(QStringLiteral("FrameSearch"));
        QVERIFY(frame && frame->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!frame->isVisible());
        QCOMPARE(script.shown().size(), 2);
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().last().text, QStringLiteral("Do you want to close this form?"));
        QCOMPARE(script.shown().last().title, QStringLiteral("Confirm"));
        QVERIFY(w->isVisible());
    }
    // The receivable by Enter from the date: an empty required box keeps the focus, the credit
    // list offers the extra charges on entry, and the saved voucher leaves a cleared screen with
    // the next number and the working date, the focus on the date.
    void receivableByEnter()
    {
        QWidget* f = run(QStringLiteral("mnuReceivables"));
        QVERIFY(f);
        auto inBox = [&](const char* name) {
            QWidget* box = f->findChild<QWidget*>(QLatin1String(name));
            return box && (box == QApplication::focusWidget() || box->isAncestorOf(QApplication::focusWidget()));
        };
        QVERIFY(inBox("datDate"));
        ui::TestScript script;
        key(Qt::Key_Return);
        QVERIFY(inBox("strDrSideLgrID"));
        key(Qt::Key_Return);
        QVERIFY(inBox("strDrSideLgrID"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ram Lal"));
        key(Qt::Key_Return);
        QVERIFY(inBox("numAmount"));
        key(Qt::Key_Return);
        QVERIFY(inBox("numAmount"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("120"));
        key(Qt::Key_Return);
        QVERIFY(inBox("strCrSideLgrID"));
        // The default goes in as typed; the list completes it as the box is left.
        QCOMPARE(f->findChild<Pikro*>(QStringLiteral("strCrSideLgrID"))->text(), QStringLiteral("Extra Charge"));
        key(Qt::Key_Return);
        QVERIFY(inBox("strNaration"));
        QTest::mouseClick(button(f, "cmdSave"), Qt::LeftButton);
        settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        const auto rows = objADO->CmnConection().rows(
            QStringLiteral("SELECT strDrSideLgrID, numAmount, strCrSideLgrID, date(datDate) FROM Ac_Receivables WHERE "
                           "numRecvblVoucherNo = 2"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].at(0).toString(), QStringLiteral("Ram Lal"));
        QCOMPARE(rows[0].at(1).toDouble(), 120.0);
        QCOMPARE(rows[0].at(2).toString(), QStringLiteral("Extra Charges"));
        QCOMPARE(rows[0].at(3).toString(), QStringLiteral("2026-12-16"));
        QVERIFY(inBox("datDate"));
        QCOMPARE(f->findChild<Nedo*>(QStringLiteral("numRecvblVoucherNo"))->text(), QStringLiteral("3"));
        QCOMPARE(f->findChild<Nedo*>(QStringLiteral("datDate"))->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(f->findChild<Nedo*>(QStringLiteral("numAmount"))->text(), QString());
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM Ac_Receivables WHERE numRecvblVoucherNo = 2"));
        QTest::mouseClick(button(f, "cmdReturn"), Qt::LeftButton);
        settle();
    }

    // A receipt or a payment keyed through its boxes with Enter, the vehicle box passed empty:
    // the box stays empty and the voucher is stored with no vehicle.
    void vehicleLeftEmptyStoresNone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("cash");
        QTest::newRow("receipt") << "mnuReceipts"
                                 << "Ac_Receipts"
                                 << "numReceiptVoucherNo"
                                 << "strDrSideLgrID";
        QTest::newRow("payment") << "mnuPayments"
                                 << "Ac_Payments"
                                 << "numPaymentVoucherNo"
                                 << "strCrSideLgrID";
    }
    void vehicleLeftEmptyStoresNone()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(QString, number);
        QFETCH(QString, cash);
        auto& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName) VALUES ('HR55 X 99', 'H5')"));
        const auto drop = qScopeGuard([&db, table, number] {
            db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 2").arg(table, number));
            db.execute(QStringLiteral("DELETE FROM VehicleMaster"));
        });
        QWidget* f = run(command);
        QVERIFY(f);
        auto inBox = [&](const char* name) {
            QWidget* box = f->findChild<QWidget*>(QLatin1String(name));
            return box && (box == QApplication::focusWidget() || box->isAncestorOf(QApplication::focusWidget()));
        };
        QVERIFY(inBox("datDate"));
        ui::TestScript script;
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ram Lal"));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("75"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // no discount
        QVERIFY(inBox(qPrintable(cash)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cash"));
        key(Qt::Key_Return);
        QVERIFY(inBox("strNaration"));
        key(Qt::Key_Return);
        QVERIFY(inBox("strVehicleNo"));
        key(Qt::Key_Return);
        auto* vehicle = f->findChild<Pikro*>(QStringLiteral("strVehicleNo"));
        QVERIFY(!inBox("strVehicleNo"));
        QCOMPARE(vehicle->text(), QString());
        QTest::mouseClick(button(f, "cmdSave"), Qt::LeftButton);
        settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        const auto rows = db.rows(
            QStringLiteral("SELECT numAmount, ifnull(strVehicleNo, '<none>') FROM %1 WHERE %2 = 2").arg(table, number));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].at(0).toDouble(), 75.0);
        QCOMPARE(rows[0].at(1).toString(), QStringLiteral("<none>"));
        QTest::mouseClick(button(f, "cmdReturn"), Qt::LeftButton);
        settle();
    }

    // The cash return from its date by Enter through its boxes and on to Save, in its tab order;
    // the saved return leaves the date it was given for the next one, the focus on it.
    void cashReturnByEnter()
    {
        QWidget* f = run(QStringLiteral("mnuCashReturn"));
        QVERIFY(f);
        // The clerk clicks into the date box: offscreen, a window opened after another one was
        // saved and closed keeps the focus itself (on a real screen it lands in the date box).
        auto* date = f->findChild<Nedo*>(QStringLiteral("datDate"));
        testsupport::boxOf(date)->setFocus(Qt::MouseFocusReason);
        settle();
        ui::TestScript script;
        testsupport::typeText(date, QStringLiteral("03-05-2026"));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ram Lal"));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("75"));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("returned"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), button(f, "cmdSave"));
        key(Qt::Key_Space);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        const auto rows = objADO->CmnConection().rows(QStringLiteral(
            "SELECT strDrSideLgrID, numAmount, strNaration, date(datDate) FROM CashReturn WHERE numVoucherNo = 2"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].at(0).toString(), QStringLiteral("Ram Lal"));
        QCOMPARE(rows[0].at(1).toDouble(), 75.0);
        QCOMPARE(rows[0].at(2).toString(), QStringLiteral("Returned"));
        QCOMPARE(rows[0].at(3).toString(), QStringLiteral("2026-05-03"));
        QVERIFY(date == QApplication::focusWidget() || date->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(f->findChild<Nedo*>(QStringLiteral("datDate"))->text(), QStringLiteral("03-05-2026"));
        QCOMPARE(f->findChild<Nedo*>(QStringLiteral("numVoucherNo"))->text(), QStringLiteral("3"));
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM CashReturn WHERE numVoucherNo = 2"));
    }

    // A receipt by Enter in the order of its boxes; its reminder date is stored and stays in its
    // box for the next receipt and over Clear, while a stored receipt shown brings its own (none).
    void receiptKeepsItsReminderDate()
    {
        QWidget* f = run(QStringLiteral("mnuReceipts"));
        QVERIFY(f);
        auto* reminder = f->findChild<Nedo*>(QStringLiteral("datPayReminder"));
        auto* date = f->findChild<Nedo*>(QStringLiteral("datDate"));
        testsupport::boxOf(date)->setFocus(Qt::MouseFocusReason);
        settle();
        ui::TestScript script;
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ram Lal"));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // no discount
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cash"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // no naration
        key(Qt::Key_Return); // no vehicle
        QVERIFY(reminder->isAncestorOf(QApplication::focusWidget()) || reminder == QApplication::focusWidget());
        testsupport::typeText(reminder, QStringLiteral("20-12-2026"));
        QTest::mouseClick(button(f, "cmdSave"), Qt::LeftButton);
        settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        const auto rows = objADO->CmnConection().rows(
            QStringLiteral("SELECT strCrSideLgrID, strDrSideLgrID, numAmount, date(datPayReminder) FROM Ac_Receipts "
                           "WHERE numReceiptVoucherNo = 2"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].at(0).toString(), QStringLiteral("Ram Lal"));
        QCOMPARE(rows[0].at(1).toString(), QStringLiteral("Cash"));
        QCOMPARE(rows[0].at(2).toDouble(), 250.0);
        QCOMPARE(rows[0].at(3).toString(), QStringLiteral("2026-12-20"));
        QCOMPARE(reminder->text(), QStringLiteral("20-12-2026"));
        QTest::mouseClick(button(f, "cmdClear"), Qt::LeftButton);
        settle();
        QCOMPARE(reminder->text(), QStringLiteral("20-12-2026"));
        QTest::mouseClick(button(f, "cmdFirst"), Qt::LeftButton);
        settle();
        QCOMPARE(reminder->text(), QString());
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM Ac_Receipts WHERE numReceiptVoucherNo = 2"));
    }
};

TEJORA_TEST(tst_CashVouchersByClerk)
#include "tst_CashVouchersByClerk.moc"
