// The bulk payments of a day: loading, numbering after the highest payment, changing and
// deleting stored payments, the checks and rights of the save, one transaction; Esc as the form
// sees it before its controls.
#include "CashEnv.h"

#include "accounts/frmBulkPayments.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "core/clsGridInputs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

using testsupport::showActive;
using testsupport::typeInto;

// Drives the bulk payments form with real keys and clicks, then compares three things: the text of
// the grid, the rows of Ac_Payments and the buffered balances. A test stores its payments first,
// builds the buffer from them, opens the form, shows a day, edits and saves. That order matters,
// because payments inserted by SQL after the buffer is built would make it differ from the tables
// before the form has done anything. Message boxes are answered and recorded by the script, so an
// empty list of shown boxes means the save went through without a word.
class tst_BulkPayments : public QObject {
    Q_OBJECT
    std::unique_ptr<CashEnv> env;
    // Answers are queued here before the step that raises the box, and the boxes shown are kept in
    // order, counted from the start of the test.
    std::unique_ptr<ui::TestScript> script;
    // A form made by open() is deleted in cleanup(). One opened through the main window is
    // unloaded there, and the test's guard sets this pointer back to null so that cleanup() does
    // not delete it a second time.
    frmBulkPayments* form = nullptr;

    // Shows the form by itself, without the main window, and therefore calls Form_Activate
    // directly once the form is active.
    void open()
    {
        form = new frmBulkPayments();
        QVERIFY(showActive(form));
        form->Form_Activate();
    }
    // Types a date and leaves the box (Tab), which shows the day.
    void showDay(const QString& day) { typeInto(form->datDate, day, Qt::Key_Tab); }
    // Opens the cell's editor with Enter, types and commits with Enter.
    void typeCell(int row, int col, const QString& text)
    {
        FlexGrid* g = form->fGrid;
        // A row past the end is added first, so a test can type into the next row whether or not
        // the grid has already put an empty one there.
        if (row >= g->rows())
            g->setRows(row + 1);
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(row);
        g->setCol(col);
        QTest::keyClick(g, Qt::Key_Return);
        // The editor has to be open and focused before the next line, which takes whatever widget
        // holds the focus as the cell's editor.
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor);
        auto* box = qobject_cast<QLineEdit*>(editor);
        QVERIFY(box);
        // Clears what the cell held, so that 350 typed over 300.00 replaces it and is not joined
        // to it. With an empty text this leaves the editor empty, and Enter then commits an empty
        // cell.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        // Enter also moves on: after a party it opens the editor of the amount beside it. Callers
        // that go on to work with the grid itself therefore hide the editors first.
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The party may be given by nick name: PC ends up in the cell as Party Cr. The number and
    // vehicle cells are left alone, so the row counts as a new payment.
    void enterRow(int row, const QString& party, const QString& amount, const QString& naration = {})
    {
        typeCell(row, frmBulkPayments::colParty, party);
        typeCell(row, frmBulkPayments::colAmount, amount);
        if (!naration.isEmpty())
            typeCell(row, frmBulkPayments::colNaration, naration);
        // Closes the editor that the last Enter may have opened on a following cell, so the next
        // step finds the grid with no editor over it.
        form->GI->HideControls();
    }
    // Writes straight to the table, past the form and the balance buffer. The mode is the ledger
    // credited, the narration is "Paid" and no vehicle is given, which is why loaded rows end in
    // an empty cell.
    void addPayment(int no, const QString& date, const QString& party, double amount, const QString& mode = "Cash",
        double discount = 0)
    {
        env->exec(QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                 "strCrSideLgrID, numDiscount, strNaration) VALUES (?, ?, ?, ?, ?, ?, 'Paid')"),
            { no, date, party, amount, mode, discount });
    }
    // Each row below the fixed ones becomes one text, its cells joined by bars in the order party,
    // amount, narration, payment number, vehicle. Five empty cells give four bars, so "||||" is
    // the empty row waiting for input.
    QStringList gridRows() const
    {
        QStringList out;
        for (int r = form->fGrid->fixedRows(); r < form->fGrid->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < form->fGrid->cols(); ++c)
                cells << form->fGrid->textMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Empty when no box was shown. The tests pass it as the failure message of a check, so an
    // unexpected box is reported with its own words.
    QString lastBox() const { return script->shown().isEmpty() ? QString() : script->shown().last().text; }

private slots:
    void initTestCase() { RegisterAreaWindows(); }
    void init()
    {
        // A fresh company for each test, so that voucher numbers, balances and rights start from
        // the same state whatever ran before.
        env = std::make_unique<CashEnv>();
        script = std::make_unique<ui::TestScript>();
    }
    void cleanup()
    {
        // The form goes first, while the company and the script still exist for anything it does
        // on its way out. Deleting null does nothing, which covers the tests whose guard has
        // cleared the pointer.
        delete form;
        form = nullptr;
        script.reset();
        env.reset();
    }

    // Through the main window: the amount typed into the last row's open cell is saved with the
    // row when Save is clicked without Enter.
    void amountInTheOpenCellSavedOnSave()
    {
        CreateBuffers(QStringLiteral("TB"));
        testsupport::logInWithEveryRight();
        mdiMain main;
        QVERIFY(testsupport::showMainWindow(main));
        // Declared after the main window, so it runs before the window is destroyed, and also when
        // a failed check returns early. Without clearing the pointer, cleanup() would delete a
        // form that has already been unloaded.
        const auto unload = qScopeGuard([this] {
            testsupport::unloadForms();
            form = nullptr;
        });
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuBulkPayment")), CommandRegistry::Result::Ran);
        testsupport::settle();
        form = qobject_cast<frmBulkPayments*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        typeCell(first, frmBulkPayments::colParty, QStringLiteral("Ramu"));
        // The Enter after the party has moved to the amount and opened its editor. The 300 is then
        // typed with no Enter, so only the click on Save can bring it into the row.
        QCOMPARE(form->fGrid->col(), int(frmBulkPayments::colAmount));
        QVERIFY(form->numAmount->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        QCOMPARE(env->query(QStringLiteral("SELECT strDrSideLgrID, numAmount FROM Ac_Payments")),
            QList<QVariantList>({ { QStringLiteral("Ramu"), 300.0 } }));
    }

    // Only the payments of the typed date are loaded, followed by one empty row where the cursor
    // waits: with two payments that is the third row. Payment 5 of the next day must stay out of
    // both the rows and the total, 1250.50 + 100.00 = 1350.50. A day without payments shows the
    // empty row alone.
    void loadsTheDay()
    {
        addPayment(3, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 1250.5);
        addPayment(4, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 100);
        addPayment(5, QStringLiteral("2024-05-03"), QStringLiteral("Party Cr"), 7);
        open();
        QCOMPARE(form->lblTotal->text(), QStringLiteral("Total: 0.00"));
        showDay(QStringLiteral("02-05-2024"));
        QCOMPARE(gridRows(), QStringList({ "Ramu|1250.50|Paid|3|", "Party Cr|100.00|Paid|4|", "||||" }));
        QCOMPARE(form->fGrid->row(), form->fGrid->fixedRows() + 2);
        QCOMPARE(form->lblTotal->text(), QStringLiteral("Total: 1350.50"));
        showDay(QStringLiteral("04-05-2024"));
        QCOMPARE(gridRows(), QStringList({ "||||" }));
        QCOMPARE(form->lblTotal->text(), QStringLiteral("Total: 0.00"));
    }

    // New rows follow the highest payment of any date, in grid order; "*" stores an empty
    // narration, an empty vehicle Null; the buffer follows.
    void newRowsNumberedAfterTheHighest()
    {
        // Dated before the day being typed, so numbering within the day or from 1 would show up:
        // the three new payments must get 42, 43 and 44.
        addPayment(41, QStringLiteral("2024-04-20"), QStringLiteral("Ramu"), 10);
        CreateBuffers(QStringLiteral("TB"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        enterRow(first, QStringLiteral("PC"), QStringLiteral("300"), QStringLiteral("*"));
        enterRow(first + 1, QStringLiteral("Ramu"), QStringLiteral("20"));
        enterRow(first + 2, QStringLiteral("PD"), QStringLiteral("5.5"));
        QCOMPARE(form->lblTotal->text(), QStringLiteral("Total: 325.50"));
        form->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        // The IS NULL column comes back as 1 for a missing vehicle, which tells Null from an empty
        // text. Ordering by number lets the loop compare the rows with the parties in the order
        // they were typed.
        const auto rows = env->query(
            QStringLiteral("SELECT numPaymentVoucherNo, strDrSideLgrID, numAmount, strCrSideLgrID, numDiscount, "
                           "strNaration, strVehicleNo IS NULL, date(datDate) FROM Ac_Payments WHERE "
                           "numPaymentVoucherNo > 41 ORDER BY 1"));
        QCOMPARE(rows.size(), 3);
        const QStringList parties { "Party Cr", "Ramu", "Party Dr" };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i].at(0).toInt(), 42 + i);
            QCOMPARE(rows[i].at(1).toString(), parties[i]);
            QCOMPARE(rows[i].at(3).toString(), QStringLiteral("Cash"));
            QCOMPARE(rows[i].at(4).toDouble(), 0.0);
            QCOMPARE(rows[i].at(6).toInt(), 1);
            QCOMPARE(rows[i].at(7).toString(), QStringLiteral("2024-05-02"));
        }
        QCOMPARE(rows[0].at(5).toString(), QString());
        // The grid is empty again, the date kept; no confirmation.
        QCOMPARE(gridRows(), QStringList({ "||||" }));
        QCOMPARE(form->lblTotal->text(), QStringLiteral("Total: 0.00"));
        QCOMPARE(form->datDate->text(), QStringLiteral("02-05-2024"));
        // Party Cr opens at 1000 Cr, held as -1000. Paying it 300 debits it, which leaves -700.
        QCOMPARE(CashEnv::buffered(QStringLiteral("Party Cr")), -700.0);
        // Payment 41 was stored before the buffer was built, so its 10 is already out of the cash.
        // The save takes off 300 + 20 + 5.5 = 325.5 more, leaving 4664.5.
        QCOMPARE(CashEnv::buffered(QStringLiteral("Cash")), 5000.0 - 10 - 325.5);
        QCOMPARE(CashEnv::bufferMismatch(), QString());
    }

    // A loaded payment changed in the grid keeps its number, its credit side and its discount;
    // one removed with Delete is deleted; a removed new row deletes nothing.
    void changeAndDeleteStored()
    {
        // Paid from the bank and with a discount, neither of which has a column in the grid. A
        // save that rewrote the row from the grid alone, with the Cash and 0 of new rows, would
        // lose both.
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 300, QStringLiteral("State Bank"), 20);
        addPayment(8, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 50);
        CreateBuffers(QStringLiteral("TB"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        typeCell(first, frmBulkPayments::colAmount, QStringLiteral("350"));
        form->GI->HideControls();
        enterRow(first + 2, QStringLiteral("PD"), QStringLiteral("9"));
        // Delete the new row, then the stored payment 8.
        form->fGrid->setFocus(Qt::OtherFocusReason);
        // The lower row is removed first. Taking out payment 8 first would move the new row up by
        // one, and this index would no longer point at it.
        form->fGrid->setRow(first + 2);
        QTest::keyClick(form->fGrid, Qt::Key_Delete);
        form->fGrid->setRow(first + 1);
        QTest::keyClick(form->fGrid, Qt::Key_Delete);
        // Both removed rows are kept in the second grid, the one never saved as well. It has no
        // payment number, so the save has nothing to delete for it.
        QCOMPARE(form->fgDeleted->rows() - form->fgDeleted->fixedRows(), 2);
        form->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        const auto rows = env->query(QStringLiteral(
            "SELECT numPaymentVoucherNo, numAmount, strCrSideLgrID, numDiscount FROM Ac_Payments ORDER BY 1"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].at(0).toInt(), 7);
        QCOMPARE(rows[0].at(1).toDouble(), 350.0);
        QCOMPARE(rows[0].at(2).toString(), QStringLiteral("State Bank"));
        QCOMPARE(rows[0].at(3).toDouble(), 20.0);
        QCOMPARE(CashEnv::bufferMismatch(), QString());
        QCOMPARE(CashEnv::buffered(QStringLiteral("Ramu")), 0.0);
        // The bank opens at 2000 and pays the new amount of 350, giving 1650. The discount of 20
        // does not come out of the bank.
        QCOMPARE(CashEnv::buffered(QStringLiteral("State Bank")), 1650.0);
    }

    // After a save empties the grid, a payment typed there is one more of the day: the save
    // writes payment by payment and deletes only those removed with Delete.
    void aSavedDayKeepsItsPaymentsWhenTypedAgain()
    {
        // These two are loaded, saved and then gone from the emptied grid without having been
        // removed by the user. A save that took the grid as the whole day would delete them the
        // second time.
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 300);
        addPayment(8, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 50);
        CreateBuffers(QStringLiteral("TB"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        enterRow(first + 2, QStringLiteral("PD"), QStringLiteral("9"));
        form->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        QCOMPARE(gridRows(), QStringList({ "||||" }));

        // Clicks into the emptied grid as a user would. The row to type in is then taken as the
        // last one, and its party is checked to be empty, so the test does not depend on how many
        // rows the click leaves.
        testsupport::clickCell(form->fGrid, first, frmBulkPayments::colAmount);
        QApplication::processEvents();
        const int row = form->fGrid->rows() - 1;
        QCOMPARE(form->fGrid->textMatrix(row, frmBulkPayments::colParty), QString());
        enterRow(row, QStringLiteral("Ramu"), QStringLiteral("20"));
        form->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        const auto rows = env->query(QStringLiteral("SELECT numPaymentVoucherNo || ':' || strDrSideLgrID || '=' || "
                                                    "numAmount FROM Ac_Payments ORDER BY numPaymentVoucherNo"));
        QStringList stored;
        for (const auto& r : rows)
            stored << r.at(0).toString();
        // 7 and 8 were loaded, 9 came with the first save and 10 with the second. Cash pays for
        // all four: 5000 - 300 - 50 - 9 - 20 = 4621.
        QCOMPARE(stored, QStringList({ "7:Party Cr=300.0", "8:Ramu=50.0", "9:Party Dr=9.0", "10:Ramu=20.0" }));
        QCOMPARE(CashEnv::buffered(QStringLiteral("Cash")), 5000.0 - 300 - 50 - 9 - 20);
        QCOMPARE(CashEnv::bufferMismatch(), QString());
    }

    // A failure in the middle of the save leaves the day, the balances and the numbers as they
    // were, and says so.
    void failureLeavesTheDay()
    {
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 50);
        addPayment(8, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 60);
        // Makes the database itself refuse the payment of 13. New rows are written in grid order,
        // so the payment of 10 above it has already gone in when the failure comes, and it has to
        // be taken back.
        env->exec(QStringLiteral("CREATE TRIGGER Tst_Fail BEFORE INSERT ON Ac_Payments WHEN NEW.numAmount = 13 "
                                 "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
        CreateBuffers(QStringLiteral("TB"));
        // Taken before the form opens, so the comparison after the failed save covers every stored
        // payment, touched or not.
        const QString before = env->dump(QStringLiteral("Ac_Payments"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        typeCell(first, frmBulkPayments::colAmount, QStringLiteral("75"));
        form->GI->HideControls();
        form->fGrid->setFocus(Qt::OtherFocusReason);
        form->fGrid->setRow(first + 1);
        QTest::keyClick(form->fGrid, Qt::Key_Delete);
        // Removing payment 8 has moved the empty row up to its place, so the first new payment is
        // typed at the same index.
        enterRow(first + 1, QStringLiteral("PD"), QStringLiteral("10"));
        enterRow(first + 2, QStringLiteral("PD"), QStringLiteral("13"));
        form->cmdSave->click();
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(lastBox().contains(QStringLiteral("injected failure")), qPrintable(lastBox()));
        QCOMPARE(env->dump(QStringLiteral("Ac_Payments")), before);
        QCOMPARE(CashEnv::bufferMismatch(), QString());
        // Still the stored 50. The 75 typed over it must not reach the buffer when the save fails.
        QCOMPARE(CashEnv::buffered(QStringLiteral("Ramu")), 50.0);
        // The grid keeps what was typed, so the user can put it right and save again.
        QCOMPARE(form->fGrid->textMatrix(first, frmBulkPayments::colAmount), QStringLiteral("75"));
        // With the cause removed, the same grid is saved again without retyping. This also shows
        // that the failed save kept its list of removed payments, since payment 8 is deleted now.
        env->exec(QStringLiteral("DROP TRIGGER Tst_Fail"));
        form->cmdSave->click();
        // The new payments get 9 and 10 although 8 is deleted by the same save: the removed
        // payment still counts as the highest, so its number is not given out again.
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numPaymentVoucherNo || ':' || numAmount, ' ') FROM "
                                            "(SELECT * FROM Ac_Payments ORDER BY 1)"))
                     .toString(),
            QStringLiteral("7:75.0 9:10.0 10:13.0"));
    }

    // Another user changed or removed a payment of the day after it was shown here: nothing of
    // this save is written, the user is told and the day is shown as stored now.
    void anotherUsersChangeIsNotUndone_data()
    {
        // The statement the other user runs between the loading and the save here.
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<int>("mineRow"); // the loaded row changed here
        // The grid expected after the refused save, read again from the tables. What was typed
        // here is gone from it.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the same payment changed")
            << "UPDATE Ac_Payments SET numAmount = 55 WHERE numPaymentVoucherNo = 7" << 0
            << QStringList { "Ramu|55.00|Paid|7|", "Party Cr|60.00|Paid|8|", "||||" };
        // Neither of these columns is shown, so the row looks the same before and after. The save
        // must still notice, or it would write over a payment whose bank and discount had changed
        // meanwhile.
        QTest::newRow("its bank changed")
            << "UPDATE Ac_Payments SET strCrSideLgrID = 'State Bank', numDiscount = 5 "
               "WHERE numPaymentVoucherNo = 7"
            << 0 << QStringList { "Ramu|50.00|Paid|7|", "Party Cr|60.00|Paid|8|", "||||" };
        // The payment edited here is the one that no longer exists, so an update by its number
        // would find no row.
        QTest::newRow("removed") << "DELETE FROM Ac_Payments WHERE numPaymentVoucherNo = 8" << 1
                                 << QStringList { "Ramu|50.00|Paid|7|", "||||" };
        // The row edited here is payment 7 while the other user moved payment 8. A change to a
        // payment left alone here is enough to refuse the whole save.
        QTest::newRow("moved to another day")
            << "UPDATE Ac_Payments SET datDate = '2024-05-03' WHERE numPaymentVoucherNo = 8" << 0
            << QStringList { "Ramu|50.00|Paid|7|", "||||" };
    }
    void anotherUsersChangeIsNotUndone()
    {
        QFETCH(QString, theirs);
        QFETCH(int, mineRow);
        QFETCH(QStringList, shown);
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 50);
        addPayment(8, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 60);
        CreateBuffers(QStringLiteral("TB"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        typeCell(first + mineRow, frmBulkPayments::colAmount, QStringLiteral("75"));
        form->GI->HideControls();
        enterRow(first + 2, QStringLiteral("PD"), QStringLiteral("9"));
        // Opened after the day is shown, on the same data file. The order is the point of the
        // test: a change made before loading would simply be loaded.
        db::Connection other; // the second machine
        other.open(env->companyFolder + QStringLiteral("Data.mdb"));
        other.execute(theirs);
        // Taken after the other user's change, so equality later means this save added nothing to
        // it, neither the 75 nor the new payment of 9.
        const QString stored = env->dump(QStringLiteral("Ac_Payments"));
        form->cmdSave->click();
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("A payment of this day was changed or removed by another user after it was "
                                         "shown. Nothing was saved; the day is shown as it is stored now.") });
        QCOMPARE(env->dump(QStringLiteral("Ac_Payments")), stored);
        QCOMPARE(gridRows(), shown);
        QCOMPARE(form->loadedDate(), QDate(2024, 5, 2));
        // Shown as stored, the day saves again.
        typeCell(first, frmBulkPayments::colAmount, QStringLiteral("80"));
        form->GI->HideControls();
        form->cmdSave->click();
        // Still the one box from the refused save, so the second save went through silently:
        // showing the day again also renewed what the save compares with.
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numAmount FROM Ac_Payments WHERE numPaymentVoucherNo = 7")).toDouble(),
            80.0);
    }

    // A stored payment of a discount alone (amount 0, as the payment voucher takes it) does not
    // stop the day's save, and keeps its discount.
    void discountOnlyPaymentKeepsTheDaySavable()
    {
        // Compare the check on typed rows, where a party with amount 0 is refused. This one is
        // already stored with a discount of 25 and must pass that check.
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 0, QStringLiteral("Cash"), 25);
        addPayment(8, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 60);
        CreateBuffers(QStringLiteral("TB"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        // Changes the other payment, so the save has something to write while the row of amount 0
        // stands in the grid.
        typeCell(first + 1, frmBulkPayments::colAmount, QStringLiteral("70"));
        form->GI->HideControls();
        form->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numPaymentVoucherNo || ':' || numAmount || '/' || "
                                            "numDiscount, ' ') FROM (SELECT * FROM Ac_Payments ORDER BY 1)"))
                     .toString(),
            QStringLiteral("7:0.0/25.0 8:70.0/0.0"));
        QCOMPARE(CashEnv::bufferMismatch(), QString());
    }

    // An empty party or amount means that the cell is not typed at all. The last column is where
    // the cursor must stand after the refusal: 0 is the party and 1 the amount.
    void checksBeforeSaving_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("col");
        QTest::newRow("empty grid") << ""
                                    << ""
                                    << "Enter Particulars" << 0;
        QTest::newRow("amount 0") << "PC"
                                  << "0"
                                  << "Enter Amount" << 1;
        QTest::newRow("party without an amount") << "PC"
                                                 << ""
                                                 << "Enter Amount" << 1;
    }
    void checksBeforeSaving()
    {
        QFETCH(QString, party);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(int, col);
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        // A complete first row, so a refusal can only come from the second. It also shows that
        // nothing is saved in part: the table stays empty although this row was valid.
        enterRow(first, QStringLiteral("Ramu"), QStringLiteral("5"));
        if (!party.isEmpty())
            typeCell(first + 1, frmBulkPayments::colParty, party);
        if (!amount.isEmpty())
            typeCell(first + 1, frmBulkPayments::colAmount, amount);
        form->GI->HideControls();
        // For the empty grid the good row is taken out again with Delete, so the save meets only
        // empty rows.
        if (party.isEmpty()) {
            form->fGrid->setRow(first);
            form->fGrid->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(form->fGrid, Qt::Key_Delete);
        }
        form->cmdSave->click();
        QCOMPARE(lastBox(), message);
        QCOMPARE(script->shown().last().icon, vbCritical);
        QCOMPARE(form->fGrid->col(), col);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Payments")).toInt(), 0);
    }

    // Something typed without a party is asked about: No keeps the grid and writes nothing.
    void incompleteRowAsked()
    {
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        enterRow(first, QStringLiteral("Ramu"), QStringLiteral("5"));
        typeCell(first + 1, frmBulkPayments::colNaration, QStringLiteral("Advance"));
        form->GI->HideControls();
        // Queued before the click, because the box opens and is answered within it.
        script->answer(vbNo);
        form->cmdSave->click();
        // Rows are counted from 1 below the fixed rows, so the second row typed is "Row 2" in the
        // message, and the cursor is put on it.
        QCOMPARE(lastBox(),
            QStringLiteral("Row 2 is incomplete (Party Name is empty) and will not be saved. Save the other rows?"));
        QCOMPARE(form->fGrid->row(), first + 1);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Payments")).toInt(), 0);
        script->answer(vbYes);
        form->cmdSave->click();
        // After Yes only the row of Ramu is stored. The narration without a party is left out, as
        // the question said.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Payments")).toInt(), 1);
    }

    void rights_data()
    {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("edit");
        QTest::newRow("change with the entry right only") << false << false << "change";
        QTest::newRow("delete with the entry right only") << false << false << "delete";
    }
    void rights()
    {
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        QFETCH(QString, edit);
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 50);
        // Replaces the user logged in by the environment, who has all three rights. It comes
        // before the form opens so that the form starts with these rights.
        CashEnv::logIn(true, modify, remove);
        const QString before = env->dump(QStringLiteral("Ac_Payments"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        if (edit == QLatin1String("change")) {
            typeCell(first, frmBulkPayments::colAmount, QStringLiteral("60"));
            form->GI->HideControls();
        } else {
            form->fGrid->setFocus(Qt::OtherFocusReason);
            form->fGrid->setRow(first);
            QTest::keyClick(form->fGrid, Qt::Key_Delete);
        }
        // In the delete case the empty row has moved up to the first place, so this adds a row
        // below it. The save then has to pass over an empty row in the middle without a message.
        enterRow(first + 1, QStringLiteral("PD"), QStringLiteral("9"));
        form->cmdSave->click();
        // The entry right alone saves the day, its changed and removed payments too.
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        QVERIFY(env->dump(QStringLiteral("Ac_Payments")) != before);
        // Without a row there is no valid value, which is how the delete case recognises that
        // payment 7 is gone.
        const QVariant stored
            = env->scalar(QStringLiteral("SELECT numAmount FROM Ac_Payments WHERE numPaymentVoucherNo = 7"));
        if (edit == QLatin1String("change"))
            QCOMPARE(stored.toDouble(), 60.0);
        else
            QVERIFY(!stored.isValid() || stored.isNull());
        // Without the entry right the button is off.
        CashEnv::logIn(false, true, true);
        // Activating the form again applies the rights of the user now logged in to the button.
        form->Form_Activate();
        QVERIFY(!form->cmdSave->isEnabled());
    }

    // Leaving the date with rows not saved asks first; No keeps them and the date.
    // Through the main window, keys where the focus is: Esc from the grid asks whether to close
    // (No keeps the form); Esc from an open cell editor hides the editor, asking nothing, and the
    // next Esc asks again; Yes closes the form.
    void escapeSeenByTheFormFirst()
    {
        testsupport::logInWithEveryRight();
        mdiMain main;
        QVERIFY(testsupport::showMainWindow(main));
        const auto unload = qScopeGuard([this] {
            testsupport::unloadForms();
            form = nullptr;
        });
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuBulkPayment")), CommandRegistry::Result::Ran);
        testsupport::settle();
        // Becomes null by itself when the form is destroyed, so the last check can ask about a
        // form that may no longer exist.
        QPointer<frmBulkPayments> shown = qobject_cast<frmBulkPayments*>(CommandRegistry::instance().lastOpened());
        form = shown;
        QVERIFY(form);
        // Sends the key to whatever holds the focus at that moment, as a keyboard would. Sending
        // it straight to the form would not show whether the grid or an editor takes Esc for
        // itself.
        const auto key = [](Qt::Key k) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, k);
            testsupport::settle();
        };
        typeInto(form->datDate, QStringLiteral("02-05-2024"), Qt::Key_Tab);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), form->fGrid);
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QCOMPARE(script->shown().last().buttons, int(vbYesNo));
        QVERIFY(shown && shown->isVisible());
        key(Qt::Key_Return); // the party's editor opens over the cell
        QVERIFY(form->GI->IC_R_Visible);
        key(Qt::Key_Escape);
        QVERIFY(!form->GI->IC_R_Visible);
        // The count has not moved from 1, so this Esc only hid the editor and raised no question.
        // The focus must also be back on the grid for the next Esc to start from there.
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(QApplication::focusWidget(), form->fGrid);
        script->answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 2);
        // Closing may finish only in a later turn of the event loop, so this waits. A form
        // destroyed and a form merely hidden both count as closed.
        QTRY_VERIFY(!shown || !shown->isVisible());
    }

    // Through the main window, as a clerk holding the entry right alone: the Map to Vehicle cell
    // left empty with Enter stays empty and the payment is stored with no vehicle; a vehicle
    // chosen by its nick name is stored by its number.
    void emptyVehicleCellStoredAsNull()
    {
        env->exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName) VALUES ('HR55 X 99', 'H5')"));
        CreateBuffers(QStringLiteral("TB"));
        testsupport::logInWithEntryRights(true, false, false);
        mdiMain main;
        QVERIFY(testsupport::showMainWindow(main));
        const auto unload = qScopeGuard([this] {
            testsupport::unloadForms();
            form = nullptr;
        });
        main.menuItem(QStringLiteral("mnuBulkPayment"))->trigger();
        testsupport::settle();
        form = qobject_cast<frmBulkPayments*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        typeCell(first, frmBulkPayments::colParty, QStringLiteral("Ramu"));
        typeCell(first, frmBulkPayments::colAmount, QStringLiteral("50"));
        // Opens the vehicle cell and commits it empty. This differs from never entering the cell:
        // the editor must not fill in a vehicle of its own when Enter is pressed.
        typeCell(first, frmBulkPayments::colVehicle, QString());
        QCOMPARE(form->fGrid->textMatrix(first, frmBulkPayments::colVehicle), QString());
        typeCell(first + 1, frmBulkPayments::colParty, QStringLiteral("PD"));
        typeCell(first + 1, frmBulkPayments::colAmount, QStringLiteral("20"));
        typeCell(first + 1, frmBulkPayments::colVehicle, QStringLiteral("H5"));
        QCOMPARE(form->fGrid->textMatrix(first + 1, frmBulkPayments::colVehicle), QStringLiteral("HR55 X 99"));
        form->GI->HideControls();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        // Null is turned into a visible mark, so an empty text stored in its place would read
        // "Ramu=" and fail.
        QCOMPARE(env->query(QStringLiteral("SELECT strDrSideLgrID || '=' || ifnull(strVehicleNo, '<none>') FROM "
                                           "Ac_Payments ORDER BY numPaymentVoucherNo")),
            QList<QVariantList>({ { QStringLiteral("Ramu=<none>") }, { QStringLiteral("Party Dr=HR55 X 99") } }));
    }

    // Leaving the date box shows the day afresh, the same day too: a row removed with Delete
    // comes back and the next save keeps its payment. Rows typed for the day are asked about
    // first; No keeps them.
    void leavingTheDateShowsTheDayAgain()
    {
        addPayment(3, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 1250.5);
        addPayment(4, QStringLiteral("2024-05-02"), QStringLiteral("Party Dr"), 100);
        CreateBuffers(QStringLiteral("TB"));
        open();
        showDay(QStringLiteral("02-05-2024"));
        const int first = form->fGrid->fixedRows();
        form->fGrid->setFocus(Qt::OtherFocusReason);
        form->fGrid->setRow(first);
        QTest::keyClick(form->fGrid, Qt::Key_Delete);
        QCOMPARE(gridRows(), QStringList({ "Party Dr|100.00|Paid|4|", "||||" }));
        // Enters the date box and leaves it with the date unchanged. The removed row alone raises
        // no question; only typed rows do, as the second half shows.
        QTest::mouseClick(testsupport::boxOf(form->datDate), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        QCOMPARE(gridRows(), QStringList({ "Ramu|1250.50|Paid|3|", "Party Dr|100.00|Paid|4|", "||||" }));
        // The list of removed payments must be emptied along with the reload. If payment 3 stayed
        // in it, the next save would delete a payment that is visible in the grid.
        QCOMPARE(form->fgDeleted->rows(), form->fgDeleted->fixedRows());
        form->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        QCOMPARE(env->query(QStringLiteral("SELECT count(*) FROM Ac_Payments")).value(0).value(0).toInt(), 2);
        QCOMPARE(CashEnv::bufferMismatch(), QString());

        // The save has emptied the grid, so the day is loaded again before a third row is typed
        // below its two payments.
        showDay(QStringLiteral("02-05-2024"));
        enterRow(first + 2, QStringLiteral("PD"), QStringLiteral("9"));
        script->answer(vbNo);
        QTest::mouseClick(testsupport::boxOf(form->datDate), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("The payments entered for 02-05-2024 are not saved and will be lost. Show the "
                                         "payments of 02-05-2024?") });
        QCOMPARE(form->fGrid->textMatrix(first + 2, frmBulkPayments::colParty), QStringLiteral("Party Dr"));
    }

    // The columns take their shares of the grid's width as the window lays it out.
    void columnsShareTheGrid()
    {
        open();
        // A width other than the one the form opened with, so the columns have to be laid out
        // again and not just once at the start.
        form->resize(form->width() + 150, form->height());
        QApplication::processEvents();
        // Column widths are counted in units of a fifteenth of a pixel. A grid 800 pixels wide
        // gives 12000, of which the party column takes 0.34, or 4080; a difference of 1 is allowed
        // for rounding. The share of 0 belongs to the payment number, which is loaded into the
        // grid but takes no width.
        const double w = form->fGrid->width() * 15.0;
        const QList<double> shares { 0.34, 0.107, 0.325, 0, 0.185 };
        for (int c = 0; c < shares.size(); ++c)
            QVERIFY2(std::abs(form->fGrid->colWidth(c) - std::lround(w * shares.at(c))) <= 1,
                qPrintable(QStringLiteral("column %1: %2 of %3").arg(c).arg(form->fGrid->colWidth(c)).arg(w)));
    }

    // Here another date is typed over unsaved rows. No must put the old date back into the box as
    // well as keep the row, or the row would be saved under the wrong day. Yes drops the row and
    // loads the new day, which has no payments.
    void leavingTheDateAsks()
    {
        open();
        showDay(QStringLiteral("02-05-2024"));
        enterRow(form->fGrid->fixedRows(), QStringLiteral("Ramu"), QStringLiteral("5"));
        script->answer(vbNo);
        showDay(QStringLiteral("03-05-2024"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QCOMPARE(form->datDate->text(), QStringLiteral("02-05-2024"));
        QCOMPARE(form->fGrid->textMatrix(form->fGrid->fixedRows(), 0), QStringLiteral("Ramu"));
        script->answer(vbYes);
        showDay(QStringLiteral("03-05-2024"));
        QCOMPARE(gridRows(), QStringList({ "||||" }));
        QCOMPARE(form->loadedDate(), QDate(2024, 5, 3));
    }

    // A day with stored payments and a new row, kept for review.
    void screenshot()
    {
        addPayment(7, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 300);
        addPayment(8, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 1250);
        open();
        form->resize(820, 520);
        showDay(QStringLiteral("02-05-2024"));
        // The two stored payments fill the first rows, so the new one goes into the empty third.
        // The total counts stored and new alike: 300 + 1250 + 75 = 1625.
        enterRow(form->fGrid->fixedRows() + 2, QStringLiteral("PD"), QStringLiteral("75"), QStringLiteral("Diesel"));
        QCOMPARE(form->lblTotal->text(), QStringLiteral("Total: 1625.00"));
        QApplication::processEvents();
        // The result is compared with an empty text, so anything the picture helper returns is
        // printed as the reason of the failure.
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmBulkPayments.png"),
                     testsupport::buttonsOf(form) + QList<testsupport::Shown> { { "lblTotal", "Total: 1625.00" } }),
            QString());
    }
};

// The class is declared in this source file and not in a header, so its moc code has to be
// included here at the end, after the declaration.
TEJORA_TEST(tst_BulkPayments)
#include "tst_BulkPayments.moc"
