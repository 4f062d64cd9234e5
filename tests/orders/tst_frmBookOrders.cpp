// The order booking form driven through its controls on a company made from the real schema:
// line amounts by each line's own per-units, numbering under the save lock, a second station,
// the lock freed on every way out, renumbering and deletion with bills against an order, and the
// printed order.
#include "OrdersEnv.h"

#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/clsGridInputs.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "sales/frmBookOrders.h"
#include "sales/rptOrderBook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using testsupport::showActive;
using testsupport::typeInto;

// Works the order form as a user would, by typing into its boxes and grid editors and clicking its
// buttons, then checks the stored rows, the save lock's option and the messages the script
// collected. A test first seeds orders through OrdersEnv and then calls open(), because the form
// takes its proposed number from the orders already stored. Lines are entered with keyLine, which
// relies on the form moving from item to quantity to rate. The database, the script and the form
// are renewed for each test, and the form is always destroyed before the database it uses.
class tst_frmBookOrders : public QObject {
    Q_OBJECT
    std::unique_ptr<OrdersEnv> env;
    std::unique_ptr<ui::TestScript> script;
    // Owned by the test and deleted in cleanup. It stays null in a test that never calls open(),
    // where the delete does nothing.
    frmBookOrders* form = nullptr;

    void open()
    {
        form = new frmBookOrders();
        QVERIFY(showActive(form, 900, 700));
        form->Form_Activate();
    }
    QWidget* editor() const
    {
        // The item column has its own editor and the other columns share one. Callers ask again
        // for every value, since the current column moves on after each entry. The cast gives both
        // branches the common type QWidget*.
        return form->fGrid_DSFOE->col() == frmBookOrders::colItem ? static_cast<QWidget*>(form->strItemName_DSFOE)
                                                                  : form->nedoGrdSrc_DSFOE;
    }
    // Opens the editor on a cell.
    void editCell(int row, int col)
    {
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(row);
        g->setCol(col);
        // Lets the focus and cell changes settle before Return is sent; the second call lets the
        // editor appear before anything is typed into it.
        QApplication::processEvents();
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
    }
    void keyLine(int row, const QString& item, const QString& quantity, const QString& rate)
    {
        // Only the item cell is opened by hand; the next two values go to whichever editor the
        // form has moved to.
        editCell(row, frmBookOrders::colItem);
        typeInto(editor(), item);
        typeInto(editor(), quantity);
        typeInto(editor(), rate);
    }
    QString cell(int r, int c) const { return form->fGrid_DSFOE->textMatrix(r, c); }
    void header() { typeInto(form->strLedgerName, QStringLiteral("Ram Traders")); }
    QString orders() const
    {
        return env
            ->scalar(QStringLiteral("SELECT ifnull(group_concat(k, ' '), '') FROM (SELECT numOrderNo || ':' || "
                                    "(SELECT group_concat(strItemName || '=' || numQuantity || '@' || numAmount) FROM "
                                    "OrderDetail D WHERE D.numOrderNo = M.numOrderNo) AS k FROM OrderMaster M ORDER "
                                    "BY numOrderNo)"))
            .toString();
    }
    // Reads "Yes" while the lock is held, "No" once it has been released, and empty when it was
    // never taken in this database.
    QString lock() const { return env->option(QStringLiteral("IN_SESSION_frmBookOrders")); }

private slots:
    void init()
    {
        env = std::make_unique<OrdersEnv>();
        OrdersEnv::logIn();
        script = std::make_unique<ui::TestScript>();
        // The setting is static and outlives a test, so it is put back here after the test that
        // changes it. With no pause, a save against a held lock gives up quickly.
        SaveLock::setRetryPauseMs(0);
    }
    void cleanup()
    {
        // The form goes before the script and the database, which it may still use while closing.
        delete form;
        form = nullptr;
        script.reset();
        env.reset();
    }

    void amountsDivideByEachLinesOwnPerUnits()
    {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Book Orders"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("1"));
        QCOMPARE(form->lblCaption(0)->text(), QStringLiteral("&0 Order No *"));
        header();
        QCOMPARE(form->strLedgerAddress->text(), QStringLiteral("Model Town"));
        keyLine(1, QStringLiteral("Hundreds"), QStringLiteral("500"), QStringLiteral("35"));
        // Quantity times rate over the item's per-units: 500 x 35 / 100 = 175.
        QCOMPARE(cell(1, frmBookOrders::colAmount), QStringLiteral("175"));
        QCOMPARE(vb::val(form->numTotalQuantity->text()), 500.0);
        QCOMPARE(vb::val(form->numTotalAmount->text()), 175.0);
        keyLine(2, QStringLiteral("Thirds"), QStringLiteral("1"), QStringLiteral("10"));
        // 1 x 10 / 3 stays unrounded in the line, while the total is rounded to two decimals: 175
        // + 3.333... gives 178.33.
        QCOMPARE(cell(2, frmBookOrders::colAmount), QStringLiteral("3.33333333333333"));
        QCOMPARE(vb::val(form->numTotalAmount->text()), 178.33);
        // The first line's rate changed after the per-3 item was picked: still per 100.
        editCell(1, frmBookOrders::colRate);
        typeInto(editor(), QStringLiteral("36"));
        // 500 x 36 / 100 = 180. Had the per-units of the item picked last been used, the result
        // would be 500 x 36 / 3 = 6000.
        QCOMPARE(cell(1, frmBookOrders::colAmount), QStringLiteral("180"));
        QCOMPARE(vb::val(form->numTotalAmount->text()), 183.33);

        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(orders(), QStringLiteral("1:Hundreds=500.0@180.0,Thirds=1.0@3.33333333333333"));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numTotalAmount || '|' || strLedgerAddress FROM OrderMaster")).toString(),
            QStringLiteral("183.33|Model Town"));
        // After a save the form is ready for the next order and already proposes its number.
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("2"));
        QCOMPARE(lock(), QStringLiteral("No"));

        // A stored order shown and modified keeps each line's per-units.
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(cell(2, frmBookOrders::colItem), QStringLiteral("Thirds"));
        // TEJORA_SCREENS=1 renews the picture of the docs.
        const QString dir = testsupport::sourcePath(QStringLiteral("docs/screens"));
        // Without the variable the source tree is left untouched.
        if (qEnvironmentVariableIsSet("TEJORA_SCREENS") && QDir().mkpath(dir))
            form->grab().save(dir + QStringLiteral("/frmBookOrders.png"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        editCell(2, frmBookOrders::colQuantity);
        typeInto(editor(), QStringLiteral("3"));
        // 3 x 10 / 3 = 10, so the per-units came back with the stored order although no item was
        // picked in this session of the form.
        QCOMPARE(cell(2, frmBookOrders::colAmount), QStringLiteral("10"));
        QCOMPARE(cell(1, frmBookOrders::colAmount), QStringLiteral("180"));
    }

    void saveTakesTheCommitCounterAndMovesNoLedger()
    {
        open();
        const int before = objADO->TRANSACTION_NO;
        header();
        keyLine(1, QStringLiteral("Hundreds"), QStringLiteral("100"), QStringLiteral("35"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(orders(), QStringLiteral("1:Hundreds=100.0@35.0"));
        QVERIFY(objADO->TRANSACTION_NO > before);
        // The ledger side is checked by name alone: the catalog must hold no movement query for
        // orders.
        QVERIFY(!db::QueryCatalog::contains(QStringLiteral("Ac_Mov_OrderMaster")));
    }

    void numbersFollowTheHighestStored()
    {
        // The gap at 3 and 4 is deliberate: the proposal is the highest number plus one, 6, and
        // gaps are not filled. Once 5 is deleted the highest is 2, and 3 is proposed.
        for (int no : { 1, 2, 5 })
            env->addOrder(no, QStringLiteral("Ram Traders"), { { QStringLiteral("Hundreds"), 10 } });
        open();
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("6"));
        form->FindKeyFieldOfMaster(5);
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(orders(), QStringLiteral("1:Hundreds=10.0@10.0 2:Hundreds=10.0@10.0"));
        QCOMPARE(lock(), QStringLiteral("No"));
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("3"));
        form->FindKeyFieldOfMaster(9);
        QCOMPARE(script->shown().last().text, QStringLiteral("Order No 9 not found."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Order No"));
        // A number typed into a new order's box gives way to the proposal at the save.
        script->clearRecords();
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        // 9 is free, yet the order is stored as 3, and no message mentions the change.
        form->numOrderNo->setText(QStringLiteral("9"));
        header();
        keyLine(1, QStringLiteral("Hundreds"), QStringLiteral("100"), QStringLiteral("35"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numOrderNo) FROM (SELECT numOrderNo FROM "
                                            "OrderMaster ORDER BY 1)"))
                     .toString(),
            QStringLiteral("1,2,3"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("4"));
    }

    // Both stations showed 7: the other stores 7 while this one waits for the lock, and this one
    // is numbered again under the lock, stores 8 and says so.
    void secondStationIsNumberedAgainUnderTheLock()
    {
        for (int no = 1; no <= 6; ++no)
            env->addOrder(no, QStringLiteral("Ram Traders"), { { QStringLiteral("Hundreds"), 1 } });
        // The pause stretches the wait for the lock, so that the 20 ms timer below can fire while
        // the form is still trying.
        SaveLock::setRetryPauseMs(1);
        open();
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("7"));
        header();
        keyLine(1, QStringLiteral("Thirds"), QStringLiteral("3"), QStringLiteral("10"));
        // Uses the same lock name as the form, so the two compete for one lock.
        SaveLock theirs(QStringLiteral("frmBookOrders"), &env->check);
        QVERIFY(theirs.tryTake());
        bool savedMeanwhile = false;
        QTimer::singleShot(20, [&] {
            // Order 7 is stored before the release, so it is already there when the form gets the
            // lock and looks for a number.
            env->addOrder(7, QStringLiteral("Sham & Co"), { { QStringLiteral("Hundreds"), 7 } });
            theirs.release();
            savedMeanwhile = true;
        });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // Holds only if the timer fired before the click returned, which means the form keeps
        // handling events while it waits.
        QVERIFY(savedMeanwhile);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Saved as No. 8 (No. 7 was taken by another user meanwhile).") });
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numOrderNo || '=' || strLedgerName) FROM "
                                            "OrderMaster WHERE numOrderNo >= 7"))
                     .toString(),
            QStringLiteral("7=Sham & Co,8=Ram Traders"));
        QCOMPARE(lock(), QStringLiteral("No"));
    }

    // A held lock stops the save; a save that fails keeps the lock it took, with its notice, until
    // the notice is clicked, which clears the form for the entry to be typed again.
    void lockHeldElsewhereAndFailedSaves()
    {
        env->addOrder(1, QStringLiteral("Ram Traders"), { { QStringLiteral("Hundreds"), 10 } });
        open();
        SaveLock theirs(QStringLiteral("frmBookOrders"), &env->check);
        QVERIFY(theirs.tryTake());
        header();
        keyLine(1, QStringLiteral("Hundreds"), QStringLiteral("100"), QStringLiteral("35"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Unable to Save the Record.") });
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM OrderMaster")).toInt(), 1);

        // Released first, so that the "Yes" read further down can only be the form's own lock.
        theirs.release();

        // A save the database refuses is rolled back and keeps the lock.
        env->exec(QStringLiteral("CREATE TRIGGER refuse_lines BEFORE INSERT ON OrderDetail BEGIN SELECT "
                                 "RAISE(ABORT, 'disk full'); END"));
        script->clearRecords();
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        header();
        keyLine(1, QStringLiteral("Hundreds"), QStringLiteral("100"), QStringLiteral("35"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        // The trigger refuses only detail lines. A count still at 1 shows that the new header did
        // not stay behind without them.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM OrderMaster")).toInt(), 1);
        QCOMPARE(lock(), QStringLiteral("Yes"));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Ram Traders"));
        QVERIFY(form->cmdMessage->isVisible());
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
        env->exec(QStringLiteral("DROP TRIGGER refuse_lines"));
        // Clicking the notice is what frees the lock; until then it would also hold up other
        // stations.
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        QCOMPARE(lock(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        script->clearRecords();
        // The header and the line are typed again because the click on the notice cleared the
        // form.
        header();
        keyLine(1, QStringLiteral("Hundreds"), QStringLiteral("100"), QStringLiteral("35"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM OrderMaster")).toInt(), 2);
    }

    // Renumbering 4 to 9 moves the header and the lines in one save; with a bill against order 4
    // both the renumbering and the deletion are refused.
    void renumberingAndDeletionWithBillsAgainstTheOrder()
    {
        env->addOrder(
            4, QStringLiteral("Ram Traders"), { { QStringLiteral("Hundreds"), 10 }, { QStringLiteral("Thirds"), 3 } });
        env->addOrder(9, QStringLiteral("Ram Traders"), { { QStringLiteral("Hundreds"), 1 } });
        open();
        form->FindKeyFieldOfMaster(4);
        // The first click on Modify opens the order for editing and the second one saves it.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->numOrderNo->setText(QStringLiteral("9"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Duplicate Order No.") });
        env->exec(QStringLiteral("DELETE FROM OrderMaster WHERE numOrderNo = 9"));
        script->clearRecords();
        form->numOrderNo->setText(QStringLiteral("9"));
        // One click is enough here: the refused save left the form in editing.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // addOrder stores amounts as plain quantities. Keeping 10 for Hundreds shows that
        // untouched lines are not recalculated, which would give 10 x 1 / 100 = 0.1.
        QCOMPARE(orders(), QStringLiteral("9:Hundreds=10.0@10.0,Thirds=3.0@3.0"));

        env->addOrderBill(1, QStringLiteral("Ram Traders"), 9, { { QStringLiteral("Hundreds"), 5 } });
        form->FindKeyFieldOfMaster(9);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->numOrderNo->setText(QStringLiteral("4"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Order No 9 has sale bills against it: its number cannot be changed.") });
        QCOMPARE(orders(), QStringLiteral("9:Hundreds=10.0@10.0,Thirds=3.0@3.0"));

        script->clearRecords();
        // Loading the order again discards the 4 still standing in the number box.
        form->FindKeyFieldOfMaster(9);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QVERIFY(script->shownTexts().contains(
            QStringLiteral("This record has been used in some other document. You can not delete it.")));
        QCOMPARE(orders(), QStringLiteral("9:Hundreds=10.0@10.0,Thirds=3.0@3.0"));
        // A refused deletion must give the lock back too, or the next save would find it held.
        QCOMPARE(lock(), QStringLiteral("No"));
    }

    void nothingCompleteIsRefused()
    {
        open();
        header();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Incomplete Details.") });
        // Empty and not "No": the entry is checked before the lock is ever taken.
        QCOMPARE(lock(), QString());
        form->cmdPreview_Click();
        QCOMPARE(script->shown().last().text, QStringLiteral("Search the Bill you want to Preview."));
    }

    void printedOrderHasSixRowsAtLeast()
    {
        env->addOrder(3, QStringLiteral("Ram Traders"),
            { { QStringLiteral("Hundreds"), 10 }, { QStringLiteral("Thirds"), 0 }, { QStringLiteral("Brick A"), 2 } });
        rptOrderBook rpt;
        QVERIFY(rpt.load(3, QStringLiteral("Model Town")));
        // Three lines are stored, and the report fills up to its minimum of six rows.
        QCOMPARE(rpt.lineRows(), 6);
        rpt.refresh();
        QCOMPARE(rpt.pageCount(), 1);
        // The address printed is the one passed to load.
        QCOMPARE(rpt.label(QStringLiteral("lblPartyAddress"))->caption(), QStringLiteral("Model Town"));
        QVERIFY(!rpt.load(12, QString()));
        QString pdf = QDir(testsupport::outputDir()).filePath(QStringLiteral("order-book.pdf"));
        // Loaded again because the call for order 12, which does not exist, came in between.
        QVERIFY(rpt.load(3, QStringLiteral("Model Town")));
        rpt.refresh();
        QVERIFY(rpt.exportPdf(pdf));
        rpt.pageImage(1, 96).save(QDir(testsupport::outputDir()).filePath(QStringLiteral("order-book.png")));
    }
};

TEJORA_TEST(tst_frmBookOrders)
#include "tst_frmBookOrders.moc"
