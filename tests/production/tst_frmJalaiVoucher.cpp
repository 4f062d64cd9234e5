// The single firing voucher: numbering under the save lock with a second machine, a failed save
// freeing the lock, the date-wise entry's rows kept whole on modify and their batch marks given
// again on delete.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmJalaiVoucher.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

using testsupport::showActive;

// Drives frmJalaiVoucher on one database file while a second connection, other, holds the save
// lock or stores vouchers of its own. Cases that need stored vouchers insert them by SQL before
// open(), so the form lists them when it loads. init() empties Jalai, so voucher numbers start at
// 1, and opens other only once the fixture's file exists; cleanup() closes it before the fixture
// goes. Results are read from the form's boxes, its voucher list, the recorded messages and the
// table.
class tst_frmJalaiVoucher : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    db::Connection other; // the second machine
    frmJalaiVoucher* form = nullptr;

    void open()
    {
        form = new frmJalaiVoucher();
        QVERIFY(showActive(form, 700, 560));
        form->Form_Activate();
    }
    // Leaves the voucher number alone, so a case sees the number that the form proposes. The date
    // is the working date set in init(), written day first.
    void enter(const QString& lines, const QString& remarks)
    {
        form->datDate->setText(QStringLiteral("12-05-2026"));
        form->numTotalLinesJalied->setText(lines);
        form->strRemarks->setText(remarks);
    }
    // Gives the table as one text in number order, such as 1=3.0,2=4.0. The sorting is done in the
    // inner query because group_concat joins rows as they arrive. With no rows it yields NULL,
    // which becomes the empty string that the cases compare with.
    QString stored() const
    {
        return f
            ->scalar(QStringLiteral("SELECT group_concat(numVoucherNo || '=' || numTotalLinesJalied, ',') FROM "
                                    "(SELECT * FROM Jalai ORDER BY numVoucherNo)"))
            .toString();
    }
    // Asks from the second connection, as another machine would. A probe that gets the lock gives
    // it back at once, so asking changes nothing for the next save.
    bool lockFree()
    {
        SaveLock probe(QStringLiteral("frmJalaiVoucher"), &other);
        const bool free = probe.tryTake();
        if (free)
            probe.release();
        return free;
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        // No pause between tries, so a save that is refused gives up without delay; the case that
        // has to wait sets 1 ms itself.
        SaveLock::setRetryPauseMs(0);
        f->execute(QStringLiteral("DELETE FROM Jalai"));
        other.open(f->filePath());
        datWorkingDate = QDate(2026, 5, 12);
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        other.close();
        script.reset();
        f.reset();
    }

    // The lock is taken after open(), so it is the save that meets it. Since it is not released
    // while the click is handled, the tries run out, and one message and an empty table are the
    // result.
    void aHeldLockWaitsThenRefuses()
    {
        open();
        SaveLock theirs(QStringLiteral("frmJalaiVoucher"), &other);
        QVERIFY(theirs.tryTake());
        enter(QStringLiteral("4"), QStringLiteral("Night"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList({ "Unable to Save the Record." }));
        QCOMPARE(stored(), QString());
        theirs.release();
    }

    // Another machine saves number 1 while this one waits: the number typed here (77, free) is
    // replaced at the save by the highest stored number plus one, 2, without a word, and the
    // following save takes 3.
    void savesTakeConsecutiveNumbersUnderTheLock()
    {
        // With a pause between the tries the save is still waiting when the 20 ms timer fires. The
        // click returns only when the save is over, so the timer's code can run in time only if
        // that wait processes events.
        SaveLock::setRetryPauseMs(1);
        open();
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        form->numVoucherNo->setText(QStringLiteral("77"));
        enter(QStringLiteral("4"), QStringLiteral("Night"));
        SaveLock theirs(QStringLiteral("frmJalaiVoucher"), &other);
        QVERIFY(theirs.tryTake());
        // The row goes in before the lock is released. The waiting save therefore finds voucher 1
        // when it gets the lock and takes 1 + 1 = 2.
        QTimer::singleShot(20, [&] {
            other.execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied) "
                                         "VALUES (1, '2026-05-11', 3)"));
            theirs.release();
        });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        enter(QStringLiteral("5"), QString());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // 1=3.0 is the other machine's row, 2=4.0 the save that waited, 3=5.0 the one after it.
        QCOMPARE(stored(), QStringLiteral("1=3.0,2=4.0,3=5.0"));
        QVERIFY(lockFree());
    }

    // The trigger makes the INSERT fail in the middle of the save. A lock kept after such a
    // failure would block the next save here and on the other machine, so it must be free although
    // nothing was stored.
    void aFailedSaveFreesTheLock()
    {
        f->execute(QStringLiteral("CREATE TRIGGER Jalai_Boom BEFORE INSERT ON Jalai BEGIN "
                                  "SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        enter(QStringLiteral("4"), QStringLiteral("Night"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY(!script->shownTexts().isEmpty());
        QCOMPARE(stored(), QString());
        QVERIFY(lockFree());
    }

    // The INSERT names no columns, so its values depend on the column order of Jalai. The first
    // click on Modify opens the shown voucher for changes, the second stores it. Only the lines go
    // from 2 to 6; line type, gher, item, location, status and batch must come back as inserted.
    void aDateWiseRowModifiedKeepsItsOtherColumns()
    {
        f->execute(QStringLiteral("INSERT INTO Jalai VALUES (3, '2026-05-12', 2, 'NA', 'Double', 'Gher 1', 'Coal', "
                                  "'Yard', 'Finished', 5)"));
        open();
        form->FindKeyFieldOfMaster(3);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->numTotalLinesJalied->setText(QStringLiteral("6"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        const auto row = f->rows(QStringLiteral("SELECT numTotalLinesJalied, strLineType, strGherNo, strItemName, "
                                                "strStockLocation, strStockStatus, numStockVoucherNo FROM Jalai"));
        QCOMPARE(row.value(0),
            (QVariantList { 6.0, QStringLiteral("Double"), QStringLiteral("Gher 1"), QStringLiteral("Coal"),
                QStringLiteral("Yard"), QStringLiteral("Finished"), 5 }));
    }

    // A save changes the list by its one row, made of the boxes' texts: a new voucher's row is
    // added under the stored ones (its date and lines as the boxes show them, "4.00" in the number
    // box), a modified one's row rewritten.
    void theListFollowsEachSaveByItsRow()
    {
        f->execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks) VALUES "
                                  "(1, '2026-05-10', 3, 'Day')"));
        open();
        // Joins a row's cells with a bar, so one comparison covers number, date, lines and
        // remarks.
        auto row = [this](int r) {
            QStringList cells;
            for (int c = 0; c < form->fGrid->cols(); ++c)
                cells << form->fGrid->textMatrix(r, c);
            return cells.join(QLatin1Char('|'));
        };
        enter(QStringLiteral("4"), QStringLiteral("Night"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // Three rows are the heading, the stored voucher 1 and the new voucher 2.
        QCOMPARE(form->fGrid->rows(), 3);
        QCOMPARE(row(2), QStringLiteral("2|12-05-2026|4.00|Night"));
        QCOMPARE(form->fGrid->row(), 2);
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->strRemarks->setText(QStringLiteral("Late Day"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(form->fGrid->rows(), 3);
        // section() from field 3 on leaves the fourth cell, the remarks. Row 2 is then compared
        // whole to show that modifying voucher 1 did not touch it.
        QCOMPARE(row(1).section(QLatin1Char('|'), 3), QStringLiteral("Late Day"));
        QCOMPARE(row(2), QStringLiteral("2|12-05-2026|4.00|Night"));
    }

    // The voucher list: its own headings and widths (680, 1200, 1630 and 4470 of 8400 parts of the
    // grid's width), one blank row under them without vouchers; a filter narrows it to the
    // matching vouchers and Clear shows every voucher again.
    void theListHasItsHeadingsAndFollowsTheFilter()
    {
        open();
        QCOMPARE(form->fGrid->rows(), 2);
        QStringList headings;
        for (int c = 0; c < form->fGrid->cols(); ++c)
            headings << form->fGrid->textMatrix(0, c).trimmed();
        QCOMPARE(headings, QStringList({ "V No", "Date", "Total Lines Burned", "Remarks" }));
        // Pixels to twips at 15 per pixel, which is 1440 twips per inch at 96 dots. A grid 560
        // pixels wide has 8400 twips, and its columns would be exactly 680, 1200, 1630 and 4470.
        const double twips = form->fGrid->width() * 15;
        QCOMPARE(form->fGrid->colWidth(0), int(std::lround(twips * 680 / 8400)));
        QCOMPARE(form->fGrid->colWidth(1), int(std::lround(twips * 1200 / 8400)));
        QCOMPARE(form->fGrid->colWidth(2), int(std::lround(twips * 1630 / 8400)));
        QCOMPARE(form->fGrid->colWidth(3), int(std::lround(twips * 4470 / 8400)));
        // The vouchers below are inserted by SQL, without the form knowing, so a new form is
        // opened to load them.
        delete form;
        form = nullptr;

        f->execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks) VALUES "
                                  "(1, '2026-05-10', 3, 'Night'), (2, '2026-05-11', 4, 'Day'), "
                                  "(3, '2026-05-12', 5, 'Late Night')"));
        open();
        // Starts at fixedRows() to leave out the heading and collects the first column, the
        // voucher numbers.
        auto listed = [this] {
            QStringList keys;
            for (int r = form->fGrid->fixedRows(); r < form->fGrid->rows(); ++r)
                keys << form->fGrid->textMatrix(r, 0);
            return keys;
        };
        QCOMPARE(listed(), QStringList({ "1", "2", "3" }));
        // While a new voucher is entered the last row is the current one, selected whole.
        QCOMPARE(form->fGrid->row(), 3);
        QCOMPARE(form->fGrid->colSel(), 3);
        form->lstSearch->setCurrentIndex(form->lstSearch->findText(QStringLiteral("Remarks")));
        form->txtSearchCriteria->setText(QStringLiteral("Night"));
        form->cmdApplyFilter_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // Voucher 3 has the remark Late Night, so the filter has to find the text inside a longer
        // remark, not only as the whole of it.
        QCOMPARE(listed(), QStringList({ "1", "3" }));
        QCOMPARE(form->fGrid->textMatrix(0, 2).trimmed(), QStringLiteral("Total Lines Burned"));
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        QCOMPARE(listed(), QStringList({ "1", "2", "3" }));
        // A saved voucher's row is added at the bottom and is the current one.
        enter(QStringLiteral("6"), QString());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(listed(), QStringList({ "1", "2", "3", "4" }));
        QCOMPARE(form->fGrid->row(), 4);
        QCOMPARE(form->fGrid->colSel(), 3);
    }

    // The list walked to its end: after the form is loaded, and after a filter (whose first voucher
    // is shown), Next and Previous both show the last voucher of the list.
    void nextAndPreviousAfterTheListIsFilled_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("after load, Next") << QString() << "cmdNext"
                                          << "4";
        QTest::newRow("after load, Previous") << QString() << "cmdPrevious"
                                              << "4";
        QTest::newRow("after a filter, Next") << "Night"
                                              << "cmdNext"
                                              << "4";
        QTest::newRow("after a filter, Previous") << "Night"
                                                  << "cmdPrevious"
                                                  << "4";
    }
    // Night matches vouchers 1, 3 and 4. The filter shows 1, so a plain step forward from there
    // would give 3; 4 is expected for both buttons because the walk begins at the end of the
    // freshly filled list.
    void nextAndPreviousAfterTheListIsFilled()
    {
        QFETCH(QString, criteria);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        f->execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks) VALUES "
                                  "(1, '2026-05-10', 3, 'Night'), (2, '2026-05-11', 4, 'Day'), "
                                  "(3, '2026-05-12', 5, 'Late Night'), (4, '2026-05-12', 2, 'Night Shift')"));
        open();
        if (!criteria.isEmpty()) {
            form->lstSearch->setCurrentIndex(form->lstSearch->findText(QStringLiteral("Remarks")));
            form->txtSearchCriteria->setText(criteria);
            QTest::mouseClick(form->cmdFilter, Qt::LeftButton);
            QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton);
            QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        }
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(form->numVoucherNo->text(), shown);
    }

    // Enter stays in an empty date box and an empty lines box, and moves on from the others.
    void enterStaysInEmptyDateAndLines_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stays");
        QTest::newRow("empty date") << "datDate"
                                    << "" << true;
        QTest::newRow("date") << "datDate"
                              << "12-05-2026" << false;
        QTest::newRow("empty lines") << "numTotalLinesJalied"
                                     << "" << true;
        QTest::newRow("lines") << "numTotalLinesJalied"
                               << "4" << false;
        QTest::newRow("empty remarks") << "strRemarks"
                                       << "" << false;
    }
    // Select all and Backspace empty the box whatever the form had put there; an empty text in the
    // data then types nothing. The events are processed before the focus is checked, so a queued
    // move has taken place.
    void enterStaysInEmptyDateAndLines()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, stays);
        open();
        QLineEdit* edit = testsupport::boxOf(form->findChild<QWidget*>(box));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(edit->hasFocus(), stays);
    }

    // Vouchers 3 and 4 both burn from purchase 5, but only 3 is marked Finished. With 3 gone a
    // running row is left, so the mark has to go from Yes to No. The answer is given before the
    // click because the delete asks its question while the click is still being handled.
    void deletingTheFinishingRowReopensItsBatch()
    {
        f->execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strUnloadLocation, strStockFinished) "
                                  "VALUES (5, 'Yard', 'Yes')"));
        f->execute(QStringLiteral("INSERT INTO Jalai VALUES (3, '2026-05-12', 2, 'NA', 'Double', 'Gher 1', 'Coal', "
                                  "'Yard', 'Finished', 5), (4, '2026-05-02', 2, 'NA', 'Double', 'Gher 1', 'Coal', "
                                  "'Yard', 'Running', 5)"));
        open();
        form->FindKeyFieldOfMaster(3);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(stored(), QStringLiteral("4=2.0"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strStockFinished FROM Purchase")).toString(), QStringLiteral("No"));
    }
};

TEJORA_TEST(tst_frmJalaiVoucher)
#include "tst_frmJalaiVoucher.moc"
