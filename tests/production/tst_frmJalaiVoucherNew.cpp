// The date-wise firing entry on a company made from the real schema: loading a day, the batch
// found for a row, the save (numbers, incomplete rows, rights, one transaction), Delete, and the
// finished marks of the fuel batches derived from every firing row.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmJalaiVoucherNew.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using F = frmJalaiVoucherNew;

namespace {

// Tests the grid in which the firing lines of one date are entered and saved together. A case
// stores rows by SQL, opens the form, loads a date, fills the grid through putRow() or the real
// editors, and runs the save or the delete; then it reads Jalai and the finished marks. The marks
// stand in ItemMaster_OpnStock for the opening stock and in Purchase for the bills. Two dates are
// used, since a row of one date can decide the mark of a batch burned on another.
const QDate kMay2(2026, 5, 2);
const QDate kMay10(2026, 5, 10);

// The defaults make a complete line: running, from the opening stock of coal at the yard. A case
// names only the fields it is about, such as status and batch; designated initializers have to
// keep the order in which the fields stand here.
struct Line {
    QString item = QStringLiteral("Coal");
    QString location = QStringLiteral("Yard");
    QString status = QStringLiteral("Running");
    // 0 is the opening stock; another number is the numPurchVoucherNo of the bill the fuel comes
    // from.
    int batch = 0;
    // 0 marks a line that has no number yet: the save gives it one. A stored line carries its own
    // number, as in marksFollowEveryDate.
    QString vno = QStringLiteral("0");
    QString remarks = QStringLiteral("NA");
};

}

// Keeps the database, the scripted answers and the form of one case. cleanup() removes form,
// script and database in that order, so the form does not outlive what it was opened on.
class tst_frmJalaiVoucherNew : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    F* form = nullptr;

    void open()
    {
        form = new F();
        QVERIFY(testsupport::showActive(form, 1100, 600));
        form->Form_Activate();
    }
    // The Tab matters: leaving the date box is what makes the form load the day.
    void loadDay(const QDate& day)
    {
        testsupport::typeInto(form->datDate, day.toString(QStringLiteral("dd-MM-yyyy")), Qt::Key_Tab);
    }
    // Writes a line straight into the cells, past the editors, so setDayEdited() has to mark the
    // day as edited by hand. The list follows the column order of the grid, line type first and
    // batch last.
    void putRow(int r, const Line& l)
    {
        FlexGrid* g = form->fGrid_DSFOE;
        if (g->rows() <= r)
            g->setRows(r + 1);
        const QStringList cells = { QStringLiteral("Double"), QStringLiteral("2"), QStringLiteral("Gher 1"), l.item,
            l.location, l.status, l.remarks, l.vno, QString::number(l.batch) };
        for (int c = 0; c < cells.size(); ++c)
            g->setTextMatrix(r, c, cells[c]);
        form->setDayEdited(true);
    }
    // Puts a line into Jalai without the form. The number comes from vno, while l.vno is not used,
    // and the line count is fixed at 2. The line type makes the row part of the day's entry; rows
    // without one are not loaded.
    void store(int vno, const QDate& day, const Line& l)
    {
        f->execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks, "
                                  "strLineType, strGherNo, strItemName, strStockLocation, strStockStatus, "
                                  "numStockVoucherNo) VALUES (?, ?, 2, ?, 'Double', 'Gher 1', ?, ?, ?, ?)"),
            { vno, day.toString(Qt::ISODate), l.remarks, l.item, l.location, l.status, l.batch });
    }
    // Yes is finished, No is reopened; Stock is what a row holds here as long as no save has
    // marked it.
    QString openingMark() const
    {
        return f
            ->scalar(QStringLiteral("SELECT strFinished FROM ItemMaster_OpnStock WHERE strItemNameOther = "
                                    "'Coal' AND strLocationName = 'Yard'"))
            .toString();
    }
    QString billMark(int bill) const
    {
        return f->scalar(QStringLiteral("SELECT strStockFinished FROM Purchase WHERE numPurchVoucherNo = ?"), { bill })
            .toString();
    }
    // Filters by date only, so rows of the single voucher are included. The columns 0 to 3 are
    // number, status, batch and remarks; the order by number lets a case address rows by position.
    QList<QVariantList> dayRows(const QDate& day) const
    {
        return f->rows(QStringLiteral("SELECT numVoucherNo, strStockStatus, numStockVoucherNo, strRemarks FROM Jalai "
                                      "WHERE datDate = ? ORDER BY numVoucherNo"),
            { day.toString(Qt::ISODate) });
    }
    void save()
    {
        form->cmdSave_Click();
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(1);
        f->addLocation(QStringLiteral("Yard"), QStringLiteral("Jalai Stock"));
        f->addLocation(QStringLiteral("Shed"), QStringLiteral("Jalai Stock"));
        f->addLocation(QStringLiteral("Gher 1"), QStringLiteral("Kachi Bharai"));
        f->execute(QStringLiteral("DELETE FROM Jalai"));
        f->execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Double'), ('Single')"));
        f->execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther) VALUES ('Coal'), ('Husk')"));
        f->execute(QStringLiteral("DELETE FROM ItemMaster_OpnStock"));
        f->execute(QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, "
                                  "numOpeningStock) VALUES ('Coal', 'Yard', 100)"));
        // Bills 5 and 3 hold coal at the yard, 4 holds husk.
        for (int bill : { 5, 3, 4 }) {
            // Bill 5 is stored before bill 3, so a search in order of entry could give another
            // batch than the lowest number, which theBatchOfANewRow expects.
            f->execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strUnloadLocation) VALUES (?, 'Yard')"),
                { bill });
            f->execute(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther) "
                                      "VALUES (?, 1, ?)"),
                { bill, bill == 4 ? QStringLiteral("Husk") : QStringLiteral("Coal") });
        }
        datWorkingDate = kMay2;
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    // Two rows are the heading and one blank line. Saving the blank line ends in a message, and
    // voucher 40 must still be there: it shares the date, but the day's save may not delete it.
    void aDayWithoutRowsLoadsOneEmptyRow()
    {
        // The single voucher's row of that day (no line type) is not shown.
        f->execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied) "
                                  "VALUES (40, '2026-05-02', 7)"));
        open();
        loadDay(kMay2);
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        for (int c = 0; c < F::cCount; ++c)
            QVERIFY(form->fGrid_DSFOE->textMatrix(1, c).isEmpty());
        script->answer(vbYes);
        save();
        QCOMPARE(script->shownTexts().last(), QStringLiteral("Some rows are not complete."));
        QCOMPARE(f->scalar(QStringLiteral("SELECT COUNT(*) FROM Jalai")).toInt(), 1);
    }

    // Vouchers 20 and 8 are stored in that order and load by number, 8 first. New lines are
    // numbered after the highest number of the table, not of the day: 31 on 10 May makes them 32
    // and 33, while 8 and 20 stay.
    void loadedRowsKeepNumbersNewOnesFollowTheHighest()
    {
        store(20, kMay2, {});
        store(8, kMay2, { .remarks = QStringLiteral("first") });
        store(31, kMay10, {});
        open();
        loadDay(kMay2);
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, F::cVno), QStringLiteral("8"));
        putRow(3, {});
        putRow(4, { .remarks = QStringLiteral("last") });
        save();
        QCOMPARE(script->shownTexts().last(), QStringLiteral("Saved Successfully."));
        const auto rows = dayRows(kMay2);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0][0].toInt(), 8);
        QCOMPARE(rows[1][0].toInt(), 20);
        QCOMPARE(rows[2][0].toInt(), 32);
        QCOMPARE(rows[3][0].toInt(), 33);
        QCOMPARE(rows[3][3].toString(), QStringLiteral("last"));
    }

    // Another user changes the day after it was shown here: the save writes nothing, says so and
    // shows the day as stored; saved again from there, the other user's change stays.
    void anotherUsersChangeIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("change");
        // A query that gives 1 as long as the other user's change is still in the table.
        QTest::addColumn<QString>("kept");
        QTest::newRow("a row added") << "INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks, "
                                        "strLineType, strGherNo, strItemName, strStockLocation, strStockStatus, "
                                        "numStockVoucherNo) VALUES (40, '2026-05-02', 3, 'theirs', 'Single', "
                                        "'Gher 1', 'Coal', 'Yard', 'Running', 0)"
                                     << "SELECT count(*) FROM Jalai WHERE numVoucherNo = 40";
        QTest::newRow("a row changed") << "UPDATE Jalai SET strStockStatus = 'Finished' WHERE numVoucherNo = 8"
                                       << "SELECT strStockStatus = 'Finished' FROM Jalai WHERE numVoucherNo = 8";
        QTest::newRow("a row removed") << "DELETE FROM Jalai WHERE numVoucherNo = 8"
                                       << "SELECT count(*) = 0 FROM Jalai WHERE numVoucherNo = 8";
    }
    // The change is made through a second connection between loading and saving. The snapshot is
    // taken after it, so equal rows prove that the refused save neither wrote its own line nor
    // undid the change.
    void anotherUsersChangeIsNeverOverwritten()
    {
        QFETCH(QString, change);
        QFETCH(QString, kept);
        store(8, kMay2, {});
        store(9, kMay2, {});
        open();
        loadDay(kMay2);
        putRow(3, { .remarks = QStringLiteral("mine") });
        db::Connection other;
        other.open(f->filePath());
        other.execute(change);
        other.close();
        const auto before = f->rows(QStringLiteral("SELECT * FROM Jalai ORDER BY numVoucherNo"));
        save();
        QCOMPARE(script->shownTexts(),
            QStringList { "This day was changed by another user after it was shown. Nothing was saved; the day is "
                          "shown as it is stored now." });
        QCOMPARE(f->rows(QStringLiteral("SELECT * FROM Jalai ORDER BY numVoucherNo")), before);
        QCOMPARE(form->fGrid_DSFOE->rows() - 1, int(dayRows(kMay2).size()));
        for (int r = 1; r < form->fGrid_DSFOE->rows(); ++r)
            QVERIFY(form->fGrid_DSFOE->textMatrix(r, F::cRemarks) != QStringLiteral("mine"));
        // The reloaded day counts as unedited and is the new base of comparison: the next save
        // finds nothing changed since and goes through.
        QVERIFY(!form->dayEdited());

        script->clearRecords();
        save();
        QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(kept).toInt(), 1);
    }

    // The grid emptied by a save or by Clear and then clicked into, the date box not left: the
    // line typed there joins the stored day instead of replacing it.
    void anEmptiedDayIsShownBeforeTyping_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("after a save") << false;
        QTest::newRow("after Clear") << true;
    }
    // The stored day has two lines. After the save or Clear the grid is empty though the date
    // still stands in its box, so the click into the grid has to bring both lines back.
    void anEmptiedDayIsShownBeforeTyping()
    {
        QFETCH(bool, clear);
        store(1, kMay2, { .remarks = QStringLiteral("first") });
        store(2, kMay2, { .status = QStringLiteral("Finished"), .batch = 3, .remarks = QStringLiteral("second") });
        open();
        loadDay(kMay2);
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(g->rows(), 3);
        if (clear) {
            QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        } else {
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
            QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        }
        QCOMPARE(g->textMatrix(1, F::cLineType), QString());

        script->clearRecords();
        testsupport::clickCell(g, 1, F::cQty);
        QApplication::processEvents();
        // One more line: on the empty one, or on one the last line's remark opens below it.
        int last = g->rows() - 1;
        if (g->textMatrix(last, F::cLineType).isEmpty()) {
            testsupport::startGrid(g, last, F::cLineType);
        } else {
            // Entering the last line's remark again opens a line below it. With rows 0 to 2, last
            // is 2; it becomes 3 and the grid must have 4 rows.
            testsupport::startGrid(g, last, F::cRemarks);
            testsupport::typeInto(form->strRemarks_DSFOE, g->textMatrix(last, F::cRemarks));
            QCOMPARE(g->rows(), ++last + 1);
        }
        // One editor after another in column order: each finished entry moves on to the next cell,
        // so the order of these calls must not change.
        testsupport::typeInto(form->strLineType, QStringLiteral("Single"));
        testsupport::typeInto(form->numNumbers, QStringLiteral("3"));
        testsupport::typeInto(form->strGherNo, QStringLiteral("Gher 1"));
        testsupport::typeInto(form->strItemNameOther, QStringLiteral("Coal"));
        testsupport::typeInto(form->strStockLocation, QStringLiteral("Yard"));
        form->GI->HideControls();
        g->setTextMatrix(last, F::cStatus, QStringLiteral("Running"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        // Vouchers 1 and 2 come back unchanged; the typed line gets 3, with batch 0 from the
        // opening stock and NA for the remark that was not typed. No SQL here marks bill 3: its
        // Yes comes from voucher 2, a row the last save merely kept.
        QCOMPARE(dayRows(kMay2),
            (QList<QVariantList> {
                { 1, "Running", 0, "first" }, { 2, "Finished", 3, "second" }, { 3, "Running", 0, "NA" } }));
        QCOMPARE(billMark(3), QStringLiteral("Yes"));
    }

    void aPartlyFilledRowIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("empty");
        QTest::addColumn<QString>("heading");
        QTest::newRow("yes saves the others") << int(vbYes) << int(F::cGher) << "Gher No";
        QTest::newRow("no writes nothing") << int(vbNo) << int(F::cGher) << "Gher No";
        QTest::newRow("no, stock status empty") << int(vbNo) << int(F::cStatus) << "Stock Status";
    }
    // The question names the empty cell; No leaves the clerk in it, its editor open.
    void aPartlyFilledRowIsAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(int, empty);
        QFETCH(QString, heading);
        open();
        loadDay(kMay2);
        putRow(1, {});
        putRow(2, {});
        // Row 1 stays complete, so Yes stores one line and No stores none; either way the message
        // has to name the heading of this column.
        form->fGrid_DSFOE->setTextMatrix(2, empty, QString());
        script->answer(answer);
        save();
        QVERIFY2(script->shownTexts().contains(
                     QStringLiteral("Row 2 is incomplete (%1 is empty) and will not be saved. Save the other rows?")
                         .arg(heading)),
            qPrintable(script->shownTexts().join('|')));
        QCOMPARE(dayRows(kMay2).size(), answer == vbYes ? 1 : 0);
        // After No the current cell is the gap itself, row 2 in the emptied column, with its
        // editor shown. The status is edited in a combo box, which must have the focus as well.
        if (answer == vbNo) {
            QCOMPARE(form->fGrid_DSFOE->row(), 2);
            QCOMPARE(form->fGrid_DSFOE->col(), empty);
            QVERIFY(form->GI->IC_R_Visible);
            if (empty == F::cStatus)
                QVERIFY(form->cmbStockStatus->isVisible() && form->cmbStockStatus->hasFocus());
        }
    }

    // Calls the grid's handler with a location as if it had been entered; cancel comes back true
    // when it is refused. The batch changes step by step: 0 while the opening stock is open, then
    // bill 3, then bill 5. Bill 4 is passed over because it holds husk.
    void theBatchOfANewRow()
    {
        open();
        loadDay(kMay2);
        putRow(1, {});
        int row = 1, col = F::cLocation;
        bool cancel = false;
        QString text = QStringLiteral("Yard");
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(!cancel);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, F::cBatch), QStringLiteral("0"));

        // The opening batch finished: the lowest open coal bill at the yard.
        f->execute(QStringLiteral("UPDATE ItemMaster_OpnStock SET strFinished = 'Yes'"));
        form->GI_AddText(row, col, text, cancel);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, F::cBatch), QStringLiteral("3"));
        f->execute(QStringLiteral("UPDATE Purchase SET strStockFinished = 'Yes' WHERE numPurchVoucherNo = 3"));
        form->GI_AddText(row, col, text, cancel);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, F::cBatch), QStringLiteral("5"));

        // No open batch of the item there: refused.
        text = QStringLiteral("Shed");
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(cancel);
        QCOMPARE(script->shownTexts().last(), QStringLiteral("Selected Item Do not have Stock at Selected Location."));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, F::cBatch), QStringLiteral("5"));
    }

    void marksFollowEveryDate()
    {
        // Bill 3 finished on 10 May; 2 May burns it too, still running.
        store(1, kMay2, { .status = QStringLiteral("Running"), .batch = 3 });
        store(2, kMay10, { .status = QStringLiteral("Finished"), .batch = 3 });
        store(3, kMay10, { .status = QStringLiteral("Finished"), .batch = 0 });
        f->execute(QStringLiteral("UPDATE Purchase SET strStockFinished = 'Yes' WHERE numPurchVoucherNo = 3"));
        f->execute(QStringLiteral("UPDATE ItemMaster_OpnStock SET strFinished = 'Yes'"));
        open();
        loadDay(kMay2);
        // The number 1 makes this the stored voucher, not a new line. The day has no finished row,
        // yet bill 3 stays Yes through voucher 2 of 10 May, and the opening stock through voucher
        // 3.
        putRow(1, { .status = QStringLiteral("Running"), .batch = 3, .vno = QStringLiteral("1") });
        save();
        QCOMPARE(billMark(3), QStringLiteral("Yes"));
        QCOMPARE(openingMark(), QStringLiteral("Yes"));

        // 10 May's row of bill 3 becomes running: the bill reopens; the opening batch stays done.
        loadDay(kMay10);
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        // Row 1 is voucher 2, the one row that finished bill 3. Once it is running, no finished
        // row is left and the mark becomes No. Bill 5, which no row burns, keeps Stock.
        form->fGrid_DSFOE->setTextMatrix(1, F::cStatus, QStringLiteral("Running"));
        form->setDayEdited(true);
        save();
        QCOMPARE(billMark(3), QStringLiteral("No"));
        QCOMPARE(openingMark(), QStringLiteral("Yes"));
        QCOMPARE(billMark(5), QStringLiteral("Stock"));
    }

    // Voucher 2 is the only finished row of the opening stock. Deleting its day leaves voucher 1,
    // running, and the mark goes to No. Voucher 9 stays, so the line saved afterwards makes two
    // rows for that date.
    void deletingTheOnlyFinishingDateReopens()
    {
        store(1, kMay2, { .status = QStringLiteral("Running"), .batch = 0 });
        store(2, kMay10, { .status = QStringLiteral("Finished"), .batch = 0 });
        f->execute(QStringLiteral("UPDATE ItemMaster_OpnStock SET strFinished = 'Yes'"));
        // A single voucher's row that day is no part of the day's entry.
        f->execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied) "
                                  "VALUES (9, '2026-05-10', 3)"));
        open();
        loadDay(kMay10);
        script->answer(vbYes);
        form->cmdDelete_Click();
        QVERIFY(script->shownTexts().contains(QStringLiteral("Are you Sure to Delete All entries of Selected Date?")));
        QCOMPARE(openingMark(), QStringLiteral("No"));
        QCOMPARE(dayRows(kMay10).size(), 1);
        QCOMPARE(dayRows(kMay10)[0][0].toInt(), 9);
        QCOMPARE(dayRows(kMay2).size(), 1);
        // A row typed after the deletion is saved as the day's own, not taken for another user's.
        script->clearRecords();
        putRow(1, {});
        save();
        QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        QCOMPARE(dayRows(kMay10).size(), 2);
    }

    // Row 3 becomes running and rows 4 to 10 are new; the trigger fails on the remark of row 10.
    // All of it has to be taken back together: three rows, voucher 3 still Finished, bill 5 still
    // Yes, the opening stock still Stock. Otherwise the day would be half stored and its marks
    // would not match its rows.
    void aFailureOnTheTenthRowLeavesDayAndMarks()
    {
        for (int i = 1; i <= 3; ++i)
            store(i, kMay2, { .status = i == 3 ? QStringLiteral("Finished") : QStringLiteral("Running"), .batch = 5 });
        f->execute(QStringLiteral("UPDATE Purchase SET strStockFinished = 'Yes' WHERE numPurchVoucherNo = 5"));
        f->execute(QStringLiteral("CREATE TRIGGER Jalai_Boom BEFORE INSERT ON Jalai WHEN NEW.strRemarks = 'boom' "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        loadDay(kMay2);
        form->fGrid_DSFOE->setTextMatrix(3, F::cStatus, QStringLiteral("Running"));
        for (int r = 4; r <= 10; ++r)
            putRow(r,
                { .status = QStringLiteral("Running"),
                    .batch = 0,
                    .remarks = r == 10 ? QStringLiteral("boom") : QStringLiteral("NA") });
        save();
        QVERIFY(!script->shownTexts().contains(QStringLiteral("Saved Successfully.")));
        QCOMPARE(dayRows(kMay2).size(), 3);
        QCOMPARE(dayRows(kMay2)[2][1].toString(), QStringLiteral("Finished"));
        QCOMPARE(billMark(5), QStringLiteral("Yes"));
        QCOMPARE(openingMark(), QStringLiteral("Stock"));
        // The grid keeps what was typed, so the user can save again without entering it anew.
        QCOMPARE(form->fGrid_DSFOE->textMatrix(10, F::cRemarks), QStringLiteral("boom"));
    }

    // The window asks for no entry right: a clerk lacking one keeps Save and Delete, and the
    // handlers refuse him nothing.
    void noEntryRightIsAsked_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("action");
        QTest::newRow("save without entry right") << false << true << true << "save";
        QTest::newRow("save of a stored day without modify right") << true << false << true << "save";
        QTest::newRow("delete without delete right") << true << true << false << "delete";
    }
    // logIn() replaces the login made in init() and runs before open(), so the form is built for
    // this clerk. Voucher 1 is already stored, so the save both rewrites a stored day and adds a
    // line. For the delete, the question being the one message proves that nothing was refused.
    void noEntryRightIsAsked()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        QFETCH(QString, action);
        store(1, kMay2, {});
        ProductionFixture::logIn(make, modify, remove);
        open();
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());
        loadDay(kMay2);
        putRow(2, {});
        script->answer(vbYes);
        if (action == QStringLiteral("save")) {
            form->cmdSave_Click();
            QVERIFY(!script->shownTexts().join(QLatin1Char('|')).contains(QStringLiteral("is not authorized")));
        } else {
            form->cmdDelete_Click();
            QCOMPARE(script->shownTexts(), QStringList({ "Are you Sure to Delete All entries of Selected Date?" }));
            QCOMPARE(dayRows(kMay2).size(), 0);
        }
    }

    // The three lines differ in status and batch: the opening stock running, bill 3 finished, husk
    // with status NA. In the list of what must be seen, [2,6] is grid row 2, column 6, the remark.
    // An empty result is the pass.
    void screenshot()
    {
        store(1, kMay2, { .status = QStringLiteral("Running"), .batch = 0 });
        store(2, kMay2,
            { .status = QStringLiteral("Finished"), .batch = 3, .remarks = QStringLiteral("Bill 3 used up") });
        store(3, kMay2, { .item = QStringLiteral("Husk"), .status = QStringLiteral("NA"), .batch = 4 });
        open();
        loadDay(kMay2);
        QApplication::processEvents();
        QCOMPARE(
            testsupport::keepPicture(form, QStringLiteral("frmJalaiVoucherNew.png"),
                testsupport::buttonsOf(form) + QList<testsupport::Shown> { { "fGrid_DSFOE[2,6]", "Bill 3 used up" } }),
            QString());
    }
};

TEJORA_TEST(tst_frmJalaiVoucherNew)
#include "tst_frmJalaiVoucherNew.moc"
