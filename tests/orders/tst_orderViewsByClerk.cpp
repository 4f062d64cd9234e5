// The order register and the payment reminder as a clerk meets them in the real main window: the
// register by Reports > Orders > Party Wise Order Detail, its party dialog by keys, its Filter and
// Find buttons and Esc, Enter on its rows; the payment reminder as the start-up shows it, its
// Enter, Esc and Ctrl+F from the grid, and the print choice and the landscape text page behind its
// Print and Preview buttons.

#include "accounts/frmReceiptVoucher.h"
#include "app/AreaWindows.h"
#include "app/GuardedApplication.h"
#include "app/StartupReminders.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "sales/frmBookOrders.h"
#include "sales/frmSaleVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

namespace {

// The program's own application: Enter on a focused button presses it.
const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

db::Connection& cn() { return objADO->CmnConection(); }

// Ram Traders: order 4 of 5000 Brick A, bill 11 of 2000 against it; bill 21 of 1000 with 400 paid
// in cash and its payment reminder long due, and receipt 31 of 250 due a day later.
void storeOrdersAndBills()
{
    cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                "numOpeningBalance, strDrCr, datDate) VALUES ('Ram Traders', 'Sundry Debtors', 0, "
                                "'Dr', '2024-04-01'), ('State Bank', 'Bank Accounts', 0, 'Dr', '2024-04-01')"));
    cn().execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
    cn().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                                "numSaleRatePerUnits, strUoM) VALUES ('Brick A', 'Brik', 5000, 1000, 'Nos')"));
    cn().execute(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName, numTotalQuantity, "
                                "numTotalAmount) VALUES (4, '2024-05-01', 'Ram Traders', 5000, 5000)"));
    cn().execute(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                                "numCommittedRate, numAmount) VALUES (4, 1, 'Brick A', 5000, 1, 5000)"));
    const auto bill = [](int no, int order, double gross, double cash, const QVariant& reminder) {
        cn().execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                                    "strPartyName, numGrossAmount, numNetAmount, numCashReceived, strTaxType, "
                                    "numOrderNo, datPayReminder) VALUES (?, ?, '2024-05-02', 'Ram Traders', 'Ram "
                                    "Traders', ?, ?, ?, 'NA', ?, ?)"),
            { no, QString::number(no), gross, gross, cash == 0 ? QVariant() : QVariant(cash),
                order == 0 ? QVariant() : QVariant(order), reminder });
        cn().execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                    "numTotalQuantity) VALUES (?, 1, 'Brick A', 2000)"),
            { no });
    };
    bill(11, 4, 1000, 1000, QVariant());
    bill(21, 0, 1000, 400, QStringLiteral("2024-06-01"));
    cn().execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                "strCrSideLgrID, datPayReminder) VALUES (31, '2024-05-20', 'State Bank', 250, 'Ram "
                                "Traders', '2024-06-02')"));
}

}

class tst_OrderViewsByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* activeView() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        testsupport::settle();
    }
    ReportView* paymentReminder() const
    {
        return qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewPayment_Reminder")));
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1), [] {
            storeOrdersAndBills();
            testsupport::logInAs(QStringLiteral("Clerk"), {});
        }));
        // The company opened as its window's password opens it: the start-up reminders are due.
        blnRemindersPending = true;
        QVERIFY(main->OpenNeccessaryAccounts());
        testsupport::settle();
        // The main window's next layout runs them.
        main->resize(main->width() - 1, main->height());
        testsupport::settle();
    }
    void init() { script = std::make_unique<ui::TestScript>(); }
    void cleanup() { script.reset(); }
    void cleanupTestCase()
    {
        ui::TestScript closing;
        testsupport::closeMainWindowAndCompany(main, dir, true);
    }

    // Shown by the start-up with its one row due: caption without a date, Enter on a sale opens
    // its bill, Esc asks before closing, Ctrl+F opens the find box and Esc only closes it.
    void paymentReminderFromTheGrid()
    {
        ReportView* v = paymentReminder();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->windowTitle(), QStringLiteral("Payment Reminder Date : "));
        QVERIFY(v->frameFilter->isHidden());
        QVERIFY(v->chkAutoRefresh->isHidden());
        FlexGrid* g = v->fGrid;
        // Bill 21: 1000 less 400 paid; then receipt 31, due a day later.
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("31"));
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("250"));
        QCOMPARE(g->textMatrix(2, 7), QStringLiteral("Receipts"));
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("21"));
        QCOMPARE(g->textMatrix(1, 6), QStringLiteral("600"));
        QCOMPARE(g->textMatrix(1, 7), QStringLiteral("Sale"));
        QCOMPARE(g->colWidth(1), 1500);
        // Its find box and its unopened filter dialog on the rose-grey face.
        for (const char* face : { "lblDialogFind", "lblDialogFilter" })
            QCOMPARE(
                v->findChild<QLabel*>(QLatin1String(face))->property("BackColor").toUInt(), ui::rgb(236, 234, 239));
        // At the work area's corner, 18000 by 7555 twips.
        QCOMPARE(v->parentWidget()->pos(), QPoint(0, 0));
        QCOMPARE(v->size(), QSize(1200, 504));
        v->window()->activateWindow();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(v->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(v->frameFind->isHidden());
        QVERIFY(script->shown().isEmpty());
        v->fGrid->setFocus();
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(v->isVisible());

        g->setRow(1);
        key(Qt::Key_Return);
        auto* bills = qobject_cast<frmSaleVoucher*>(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
        QVERIFY(bills && bills->isVisible());
        QCOMPARE(bills->numSaleVoucherNo->text(), QStringLiteral("21"));
        QVERIFY(ui::FormRegistry::unload(bills));
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        testsupport::settle();
        // Back in front after the bill is closed, the view gives the grid its focus again.
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 0).center());
        testsupport::settle();
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        auto* receipts = qobject_cast<frmReceiptVoucher*>(ui::FormRegistry::find(QStringLiteral("frmReceiptVoucher")));
        QVERIFY(receipts && receipts->isVisible());
        QCOMPARE(receipts->numReceiptVoucherNo->text(), QStringLiteral("31"));
        QVERIFY(ui::FormRegistry::unload(receipts));
    }

    // Print and Preview ask for the mode in "Print Settings", offering the stored one; a negative
    // answer is stored, refused in words and asked again; the landscape box clicked is kept and the
    // text page of mode 3 runs 120 characters wide.
    void paymentReminderPrintChoice()
    {
        ReportView* v = paymentReminder();
        QVERIFY(v);
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        testsupport::settle();
        script->answerInput(QStringLiteral("-1")).answerInput(QString());
        click(v->cmdPreview);
        QCOMPARE(script->inputs().size(), 2);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().at(0).prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        QCOMPARE(script->inputs().at(0).proposed, QString());
        QCOMPARE(script->inputs().at(1).proposed, QStringLiteral("-1"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Invalid Choice") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("-1"));

        click(v->chkOrientation);
        QCOMPARE(GetOption(QStringLiteral("frmViewPayment_Reminder_chkOrientation")), QStringLiteral("1"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->clearRecords();
        script->answerInput(QStringLiteral("3"));
        click(v->cmdPreview);
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("3"));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // Landscape: 120 characters less the usual margins 2 and 1 give a rule of 117.
        QCOMPARE(lines.at(5), QByteArray("  ") + QByteArray(117, '-') + "\r");
        QCOMPARE(lines.at(4), QByteArray("  Payment Reminder Date : \r"));
        // The right-aligned columns with two decimals: the bill number and the balance.
        const QByteArray row = lines.at(8);
        QVERIFY2(row.contains("21.00|") && row.contains("600.00|") && row.contains("|Sale"), row.constData());
        click(v->chkOrientation);
        QCOMPARE(GetOption(QStringLiteral("frmViewPayment_Reminder_chkOrientation")), QStringLiteral("0"));

        // Mode 1: the common report's preview, portrait, a field for each shown column and a
        // record for each row.
        script->clearRecords();
        script->answerInput(QStringLiteral("1"));
        click(v->cmdPreview);
        QCOMPARE(script->inputs().at(0).proposed, QStringLiteral("3"));
        QVERIFY(script->shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QVERIFY(rpt.previewWindow());
        QCOMPARE(rpt.orientation(), 1);
        QCOMPARE(rpt.title(), QStringLiteral("Payment Reminder Date : "));
        QVERIFY(rpt.dataSource());
        QCOMPARE(rpt.dataSource()->fieldCount(), 8);
        QCOMPARE(rpt.dataSource()->recordCount(), 2);
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("1"));
        rpt.previewWindow()->close();
        testsupport::settle();
        // Print asks the same; an empty answer does nothing and keeps the setting.
        script->clearRecords();
        script->answerInput(QString());
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        click(v->cmdPrint);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("1"));
    }

    // Without a kept setting a resize shares the grid's width W out again: columns 0 and 2 to 5 by
    // their fractions, column 1 at 1500 twips, columns 6 and 7 as they were.
    void paymentReminderWidthsOnResize()
    {
        ReportView* v = paymentReminder();
        QVERIFY(v);
        QVERIFY(GetOption(QStringLiteral("ColSet_frmViewPayment_Reminder")).isEmpty());
        FlexGrid* g = v->fGrid;
        const int six = g->colWidth(6), seven = g->colWidth(7);
        QWidget* sub = v->parentWidget();
        sub->resize(sub->width() - 200, sub->height());
        testsupport::settle();
        const double w = g->width() * 15.0;
        const QList<double> fractions { 0.173776747989642, 0, 0.142088046885648, 0.127777020580619, 0.146176911544228,
            0.135954749897778 };
        for (int c : { 0, 2, 3, 4, 5 })
            QVERIFY2(qAbs(g->colWidth(c) - w * fractions.at(c)) <= 15, qPrintable(QString::number(c)));
        QCOMPARE(g->colWidth(1), 1500);
        QCOMPARE(g->colWidth(6), six);
        QCOMPARE(g->colWidth(7), seven);
    }

    // A sale's Voucher No goes to the bill form as its leading number, halves to even, 0 when it
    // begins with none. The stored query only gives whole numbers, so the shown cell is set.
    void paymentReminderSaleNumberAsItsLeadingNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "abc"
                                   << "Bill No 0 not found.";
        QTest::newRow("half to even") << "12.5"
                                      << "Bill No 12 not found.";
    }
    void paymentReminderSaleNumberAsItsLeadingNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, message);
        ReportView* v = paymentReminder();
        QVERIFY(v);
        QApplication::setActiveWindow(main); // the print preview before took it
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        testsupport::settle();
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->textMatrix(1, 7), QStringLiteral("Sale"));
        const QString was = g->textMatrix(1, 0);
        g->setTextMatrix(1, 0, number);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 2).center());
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        script->answer(vbOK);
        key(Qt::Key_Return);
        g->setTextMatrix(1, 0, was);
        auto* bills = qobject_cast<frmSaleVoucher*>(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
        QVERIFY(bills && bills->isVisible());
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().first().title, QStringLiteral("Find Bill No"));
        QVERIFY(ui::FormRegistry::unload(bills));
    }

    // The register opens with its party dialog over an empty grid of 50 columns; Filter closes and
    // reopens it with the focus in the party box, Find takes its place, Esc closes one box at a
    // time; OK by Enter without a party is refused, with a party fills the register.
    void orderRegisterByKeys()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPartyWiseOrderDetail"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        testsupport::settle();
        ReportView* v = activeView();
        // The Reports menu's right holds on every road to its items: the clerk without it is refused.
        QVERIFY(!v || v->objectName() != QLatin1String("frmViewOrderRegister"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        script->clearRecords();
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        item->trigger();
        testsupport::settle();
        v = activeView();
        testsupport::logInAs(QStringLiteral("Clerk"), {});
        QVERIFY(v && v->objectName() == QLatin1String("frmViewOrderRegister"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Order Register"));
        QVERIFY(v->frameFilter->isVisible());
        QCOMPARE(v->fGrid->cols(), 50);
        QVERIFY(v->chkAutoRefresh->isHidden());
        QVERIFY(!v->cmdPreview || v->cmdPreview->isHidden());
        // Filter first in the button row: Filter, Find, Clear Bookmarks, Auto Fit, Highlighted,
        // Print, Return.
        const QList<QPushButton*> row { v->cmdFilter, v->cmdFind, v->cmdClearBookmarks, v->cmdAutoFit,
            v->cmdShowSelected, v->cmdPrint, v->cmdReturn };
        for (int k = 1; k < row.size(); ++k)
            QVERIFY2(
                row.at(k - 1)->isVisible() && row.at(k - 1)->x() < row.at(k)->x(), qPrintable(row.at(k)->objectName()));
        QCOMPARE(v->cmdFilter->text(), QStringLiteral("Fil&ter"));
        // The dialog grey, under a caption strip " Filter ".
        QCOMPARE(v->findChild<QLabel*>(QStringLiteral("lblDialogFilter"))->property("BackColor").toUInt(),
            ui::rgb(225, 225, 225));
        QCOMPARE(v->findChild<QLabel*>(QStringLiteral("lblDialogFilter(5)"))->text(), QStringLiteral(" Filter "));

        click(v->cmdFilter);
        QVERIFY(v->frameFilter->isHidden());
        click(v->cmdFilter);
        QVERIFY(v->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        // Centred on the window.
        const QPoint centre = v->frameFilter->geometry().center();
        QVERIFY(qAbs(centre.x() - v->width() / 2) <= 1 && qAbs(centre.y() - v->height() / 2) <= 1);
        click(v->cmdFind);
        QVERIFY(v->frameFilter->isHidden());
        QVERIFY(v->frameFind->isVisible());
        click(v->cmdFilter);
        QVERIFY(v->frameFind->isHidden());
        QVERIFY(v->frameFilter->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(v->frameFilter->isHidden());
        QVERIFY(script->shown().isEmpty());
        click(v->cmdFilter);

        // Enter moves on to OK, a second Enter presses it.
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Enter Party Name") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QVERIFY(v->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        QVERIFY(v->chkAutoRefresh->isVisible() && v->chkAutoRefresh->isChecked());

        type(QStringLiteral("Ram Traders"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
        QVERIFY(v->frameFilter->isHidden());
        QCOMPARE(v->windowTitle(), QStringLiteral("Order Register of Ram Traders"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = v->fGrid;
        // Order 4, its bill 11, the order's Balance and the Overall Balance.
        QCOMPARE(g->rows(), 5);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("4"));
        QCOMPARE(g->textMatrix(2, 0), QString());
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("11"));
        QCOMPARE(g->textMatrix(3, 6), QStringLiteral("Balance"));
        QCOMPARE(g->textMatrix(4, 6), QStringLiteral("Overall Balance"));
        QCOMPARE(g->colWidth(2), 0);
        click(v->cmdAutoFit);
        QCOMPARE(g->colWidth(2), 0);
        QVERIFY(g->colWidth(1) > 0);

        // Esc with both boxes closed asks; Enter on the order row opens the order.
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts().last(), QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 0).center());
        testsupport::settle();
        QCOMPARE(g->row(), 1);
        key(Qt::Key_Return);
        auto* orders = qobject_cast<frmBookOrders*>(ui::FormRegistry::find(QStringLiteral("frmBookOrders")));
        QVERIFY(orders && orders->isVisible());
        QCOMPARE(orders->numOrderNo->text(), QStringLiteral("4"));
        QVERIFY(ui::FormRegistry::unload(orders));
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        testsupport::settle();

        // "&Highlighted" keeps the bold rows: the order and its two balances, not the bill.
        click(v->cmdShowSelected);
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("4"));
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("Balance"));
        QCOMPARE(g->textMatrix(3, 6), QStringLiteral("Overall Balance"));
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        click(v->cmdShowSelected);
        QCOMPARE(g->rows(), 5);

        // Cancel keeps the party typed: the next reload after a save takes it. Cash has no order:
        // an empty row, its Balance with nothing to add, an Overall Balance of 0 in each figure.
        click(v->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Cash"));
        click(v->cmdCancel);
        QVERIFY(v->frameFilter->isHidden());
        QCOMPARE(v->windowTitle(), QStringLiteral("Order Register of Ram Traders"));
        QCOMPARE(g->rows(), 5);
        objADO->TRANSACTION_NO += 1; // a save meanwhile
        v->Form_Activate();
        QCOMPARE(v->windowTitle(), QStringLiteral("Order Register of Cash"));
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->textMatrix(1, 0), QString());
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("Balance"));
        QCOMPARE(g->textMatrix(2, 7), QString());
        QCOMPARE(g->textMatrix(3, 6), QStringLiteral("Overall Balance"));
        QCOMPARE(g->textMatrix(3, 7), QStringLiteral("0"));
        QCOMPARE(g->textMatrix(3, 8), QStringLiteral("0"));
    }

    // Clear Bookmarks gives every data cell the grid's own colours: the grey of the two balance
    // rows goes, their bold 10-point font stays.
    void orderRegisterClearBookmarksDropsTheGrey()
    {
        ReportView* v = activeView();
        QVERIFY(v && v->objectName() == QLatin1String("frmViewOrderRegister"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("Balance"));
        QCOMPARE(g->textMatrix(3, 6), QStringLiteral("Overall Balance"));
        QCOMPARE(testsupport::cellBackColour(g, v->blnEnterCellOn, 2, 7), quint32(0xE0E0E0));
        // The cursor's row takes the band again: it stands above the balances.
        testsupport::clickCell(g, 1, 3);
        testsupport::settle();
        QCOMPARE(g->row(), 1);
        click(v->cmdClearBookmarks);
        for (int r : { 2, 3 })
            for (int c : { 0, 6, 7 }) {
                const QString at = QStringLiteral("row %1, column %2").arg(r).arg(c);
                const quint32 back = testsupport::cellBackColour(g, v->blnEnterCellOn, r, c);
                QVERIFY2(back == g->backColor(), qPrintable(at));
                const bool was = v->blnEnterCellOn;
                v->blnEnterCellOn = false;
                const int kr = g->row(), kc = g->col();
                g->setRow(r);
                g->setCol(c);
                const bool bold = g->cellFontBold();
                const float size = g->cellFontSize();
                g->setRow(kr);
                g->setCol(kc);
                v->blnEnterCellOn = was;
                QVERIFY2(bold, qPrintable(at));
                QVERIFY2(size == 10.0f, qPrintable(at));
            }
    }
};

TEJORA_TEST(tst_OrderViewsByClerk)
#include "tst_orderViewsByClerk.moc"
