// The four single cash vouchers opened by their menu commands in the main window and driven by
// keys from where the window puts the focus: the entry rights at every activation, Ctrl+F, a key
// typed into a locked box, Esc over the filter frame and the close question.
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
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
        datWorkingDate = QDate(2026, 12, 16);
        auto& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES "
                                  "('Ram Lal', 'Sundry Debtors', 0, 'Dr', '2026-04-01')"));
        testsupport::logInWithEntryRights();
        main = ui::FormRegistry::instance<mdiMain>();
        ui::TestScript script;
        QVERIFY(main->OpenNeccessaryAccounts() && testsupport::showMainWindow(*main));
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
};

TEJORA_TEST(tst_CashVouchersByClerk)
#include "tst_CashVouchersByClerk.moc"
