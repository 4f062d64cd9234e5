// The report view, exercised through the date-wise moulding register.

#include "ReportsFixture.h"

#include "controls/nedo/Nedo.h"
#include "core/clsZarelsReporting.h"
#include "core/rptCommon.h"
#include "platform/db/Field.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmRecordPathai.h"
#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "tests/support/FormDriving.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Delivers a mouse move straight to the widget with no button held, so the real pointer's place
// plays no part. sendEvent returns after the handlers have run, so a test can check the hint text
// or the grid's mouseCol on the next line.
void moveOver(QWidget* w, const QPoint& p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

using testsupport::clickCell;

}

// QtTest runs init and cleanup around every test function and again around each row of a _data
// table, so each case starts from a freshly seeded company and a newly prepared view. The seed is
// three April vouchers: 1 on the 2nd (1200 bricks, 300 tiles), 2 on the 3rd (800, 0) and 3 on the
// 5th (1000, 250). After a load of April they fill grid rows 1 to 3, with the separator in row 4
// and the total in row 5; the row numbers and sums below rest on that.
class tst_ReportView : public QObject {
    Q_OBJECT

    ReportsFixture fx;
    // Set by init and cleared by cleanup; the helpers use it without a null check, so they work
    // only inside a running test.
    ReportView* view = nullptr;

    // Form_Activate is called by hand after show, so the view's activation code has run by the
    // time this returns, without waiting for the window system to activate the window.
    ReportView* openView()
    {
        auto* v = ReportView::instance<frmViewDtWiseRepOfPathai>();
        v->resize(1100, 600);
        v->show();
        v->Form_Activate();
        return v;
    }

    // Fills both date boxes and presses OK by calling its handler. The defaults cover the whole of
    // April, which takes in all three seeded vouchers. A rejected period also passes through here:
    // the view shows its message and this simply returns.
    void load(const QString& from = QStringLiteral("01-04-2024"), const QString& to = QStringLiteral("30-04-2024"))
    {
        // A host's empty text would take the box's default date: an empty text is a box the clerk
        // emptied and has not left.
        for (auto [box, text] : { std::pair { view->datStartDate, from }, { view->datEndDate, to } }) {
            if (!text.isEmpty()) {
                box->setText(text);
                continue;
            }
            // Typed keys need a box that holds the focus, and focus needs an active window, so the
            // window is activated first.
            view->activateWindow();
            box->setFocus();
            // When the box hands its focus to an inner editor, the keys must go to that editor,
            // since QTest sends them to the exact widget it is given.
            QWidget* typedInto = box->focusProxy() ? box->focusProxy() : box;
            // Ten presses clear a full date such as 01-04-2024, which is ten characters long. The
            // check below catches a box that still holds something.
            for (int k = 0; k < 10; ++k)
                QTest::keyClick(typedInto, Qt::Key_Backspace);
            QVERIFY(box->text().isEmpty());
        }
        view->cmdOK_Click();
    }

private slots:
    void init()
    {
        // The vouchers are seeded before the view is opened, so the view never meets a half-filled
        // register.
        fx.start();
        fx.seedMoulding();
        view = openView();
    }
    void cleanup()
    {
        // Only the pointer is dropped here; nothing in this class deletes the view. Clearing it
        // before finish keeps a stale address from outliving the test.
        view = nullptr;
        fx.finish();
    }

    void opensWithFilterFrameOverEmptyGrid()
    {
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(!view->frameTotals->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        // Auto Refresh is already ticked while still hidden; it comes into sight with the first
        // press of OK.
        QVERIFY(view->chkAutoRefresh->isChecked());
        // The boxes show the year they complete to; nothing is loaded before OK.
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(view->datEndDate->text(), QStringLiteral("31-03-2025"));
        // The default is kept with slashes although the box shows dashes, so the two are compared
        // as different texts.
        QCOMPARE(view->datStartDate->dateDefault(), QStringLiteral("01/04/2024"));
        // A row count equal to the fixed rows means that the heading is there and no data row is.
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        // Looks the controls up by object name, which other code and tests can rely on; renaming
        // one fails here with that name in the message. The number in brackets is part of the
        // name.
        for (const char* name : { "fGrid", "frameFilter", "frameFind", "frameTotals", "cmdFilter", "cmdFind",
                 "cmdClearBookmarks", "cmdAutoFit", "cmdPrint", "cmdPreview", "cmdReturn", "chkOrientation",
                 "datStartDate", "datEndDate", "cmdOK", "cmdCancel", "lstFind", "txtFind", "txtTotalBriks",
                 "txtTotalTiles", "txtTotalItems", "lblOK", "lblDialogFilter(5)" })
            QVERIFY2(view->findChild<QWidget*>(QLatin1String(name)), name);
        // This report must not offer a column chooser, so the name has to be absent and not merely
        // hidden.
        QVERIFY(!view->findChild<QWidget*>(QStringLiteral("cmdColumns")));
    }

    // Checks the layout most other tests build on: one heading row, a row for each voucher, then a
    // separator and a total. The total is the sum of the rows: 1200 + 800 + 1000 = 3000 bricks,
    // 300 + 0 + 250 = 550 tiles, 3550 together.
    void loadBuildsRowsSeparatorAndTotal()
    {
        load();
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 3 + 2);
        QCOMPARE(g->cols(), 6);
        QCOMPARE(gridRow(g, 0), QStringList({ "Date ", " ID ", " Location Name ", " Briks ", " Tiles ", " Total" }));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Field North"));
        QCOMPARE(g->textMatrix(3, 3), QStringLiteral("1000"));
        // Each of the six cells holds 50 equal signs whatever its column's width; the text print
        // cuts them to the width of the column.
        QCOMPARE(gridRow(g, 4), QStringList(6, QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, 5), QStringList({ "Total", "", "", "3000", "550", "3550" }));
        QCOMPARE(g->colWidth(1), 0); // the voucher number is hidden but listed
        // The find list has an entry for each grid column, the hidden one included, so a list
        // index can be used directly as a column number. It starts with nothing selected.
        QCOMPARE(view->lstFind->count(), 6);
        QCOMPARE(view->lstFind->itemText(1), QStringLiteral(" ID "));
        QCOMPARE(view->lstFind->currentIndex(), -1);
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai From 01-04-2024 To 30-04-2024"));
        QCOMPARE(view->strReportTitle, view->windowTitle());
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(g->colAlignment(3), int(FlexGrid::AlignRightCenter));
    }

    // With no voucher in the period the separator and the total are still added: heading,
    // separator, total make 3 rows. The sums read "0" and not an empty text.
    void emptyPeriodGivesZeroTotals()
    {
        load(QStringLiteral("01-06-2024"), QStringLiteral("01-06-2024"));
        QCOMPARE(view->fGrid->rows(), 3);
        QCOMPARE(gridRow(view->fGrid, 2), QStringList({ "Total", "", "", "0", "0", "0" }));
    }

    // Both ends of the period count. With start and end on the 3rd, voucher 2 is found and the
    // rows are 1 + 1 + 2 = 4.
    void oneDayPeriodLoadsThatDay()
    {
        load(QStringLiteral("03-04-2024"), QStringLiteral("03-04-2024"));
        QCOMPARE(view->fGrid->rows(), 4);
        QCOMPARE(view->fGrid->textMatrix(1, 1), QStringLiteral("2"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai From 03-04-2024 To 03-04-2024"));
    }

    // The first two rows leave one box empty. The third keeps both dates inside the year so that
    // only their order is wrong, and the last two step one day outside the year at either end,
    // which pins 01/04/2024 and 31/03/2025 as the limits.
    void filterIsChecked_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("no start") << ""
                                  << "30-04-2024"
                                  << "Enter Start Date";
        QTest::newRow("no end") << "01-04-2024"
                                << ""
                                << "Enter End Date";
        QTest::newRow("end before start") << "10-04-2024"
                                          << "09-04-2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("start before the year") << "31-03-2024"
                                               << "30-04-2024"
                                               << "Start Date.\nDate must be between 01/04/2024 and 31/03/2025";
        QTest::newRow("end after the year") << "01-04-2024"
                                            << "01-04-2025"
                                            << "End Date.\nDate must be between 01/04/2024 and 31/03/2025";
    }
    void filterIsChecked()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        ui::TestScript script;
        // Unticked first so that the check further down means something: OK ticks the box again
        // even when the dates are then refused.
        view->chkAutoRefresh->setChecked(false);
        load(from, to);
        // Exactly one message may appear; a refusal stops at the first failed check.
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(view->fGrid->rows(), 1); // nothing loaded
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai"));
    }

    // A row of -1 stands for no hit. Text is matched without regard to case, # stands for one
    // digit, ? for one character and * for any run. "1#00" fits both 1200 in row 1 and 1000 in row
    // 3, and the first is expected. An unclosed bracket is reported as not found, while a date
    // column refuses a day that does not exist before searching.
    void find_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("inside a word") << 2 << "south" << false << 2 << "";
        QTest::newRow("wildcard digit") << 3 << "1#00" << false << 1 << "";
        QTest::newRow("question mark") << 2 << "F?eld S*" << false << 2 << "";
        QTest::newRow("whole word") << 2 << "field north" << true << 1 << "";
        QTest::newRow("whole word refuses part") << 2 << "North" << true << -1 << "North not found";
        QTest::newRow("total row") << 5 << "3550" << true << 5 << "";
        // The separator and total rows are searched like data rows, so a hit can land on either of
        // them.
        QTest::newRow("separator row") << 4 << "=" << false << 4 << "";
        QTest::newRow("bad pattern") << 2 << "[ab" << false << -1 << "[ab not found";
        QTest::newRow("date column wants a date") << 0 << "31/02/2024" << false << -1 << "Invalid Date";
    }
    void find()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(int, row);
        QFETCH(QString, message);
        load();
        ui::TestScript script;
        QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        view->lstFind->setCurrentIndex(column);
        view->txtFind->setText(text);
        view->chkFindWholeWord->setChecked(whole);
        // Starting on row 3 proves two things: Find First searches from the top and not from the
        // current row, and a failed search leaves the current row where it was.
        view->fGrid->setRow(3);
        QTest::mouseClick(view->cmdFindFirst, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (row >= 0) {
            QCOMPARE(view->fGrid->row(), row);
            QCOMPARE(view->fGrid->col(), column);
            QCOMPARE(view->fGrid->cellBackColor(), quint32(0xFF0000));
        } else {
            QCOMPARE(view->fGrid->row(), 3);
        }
    }

    // A column of width 0 cannot show a current cell, so a hit there selects the whole row
    // instead, from column 0 to the last column, 5.
    void findInHiddenColumnSelectsTheRow()
    {
        load();
        view->lstFind->setCurrentIndex(1);
        view->txtFind->setText(QStringLiteral("3"));
        view->cmdFindFirst_Click();
        QCOMPARE(view->fGrid->row(), 3);
        QCOMPARE(view->fGrid->col(), 0);
        QCOMPARE(view->fGrid->colSel(), 5);
    }

    // Find Next starts below the current row and stops at the last row. "North" is in rows 1 and
    // 3, so the third and fourth searches find nothing; each gives its own message and the row
    // stays at 3.
    void findNextNeverWraps()
    {
        load();
        ui::TestScript script;
        view->lstFind->setCurrentIndex(2);
        view->txtFind->setText(QStringLiteral("North"));
        view->cmdFindFirst_Click();
        QCOMPARE(view->fGrid->row(), 1);
        view->cmdFindNext_Click();
        QCOMPARE(view->fGrid->row(), 3);
        view->cmdFindNext_Click();
        view->cmdFindNext_Click();
        QCOMPARE(view->fGrid->row(), 3);
        QCOMPARE(script.shownTexts(), QStringList({ "North not found", "North not found" }));
        QCOMPARE(script.shown().first().title, QStringLiteral("Tejora"));
    }

    // The column is checked before the text. After a load neither is set, so the first call asks
    // for the column; once that is chosen, the second asks for the text.
    void findNeedsColumnAndText()
    {
        load();
        ui::TestScript script;
        view->cmdFindNext_Click();
        view->lstFind->setCurrentIndex(2);
        view->cmdFindNext_Click();
        QCOMPARE(script.shownTexts(),
            QStringList({ "Select the column from list you want to search in.", "Enter Find Text" }));
        QVERIFY(!view->blnHighlightRow); // a failed check still leaves bookmark mode
    }

    // The view paints in one of two ways. With row highlight on, a move repaints the row being
    // left and takes a found cell's colour with it; Find Next turns that off, so found cells keep
    // their mark. Clear Bookmarks turns it on again. The test goes through both, in this order.
    void bookmarksStayRowHighlightWipes()
    {
        load();
        FlexGrid* g = view->fGrid;
        view->lstFind->setCurrentIndex(2);
        view->txtFind->setText(QStringLiteral("North"));
        // Find First, then Find Next: both hits stay marked while the user moves about.
        view->cmdFindFirst_Click();
        view->cmdFindNext_Click();
        // Searching can scroll the grid, and a click needs its cell in sight, so the grid is
        // scrolled back before row 2 is clicked.
        g->setTopRow(1);
        g->setLeftCol(0);
        clickCell(g, 2, 0);
        QCOMPARE(g->row(), 2);
        QCOMPARE(cellColour(1, 2), quint32(0xFF0000));
        QCOMPARE(cellColour(3, 2), quint32(0xFF0000));
        // Clear Bookmarks: marks gone, the current row highlighted again at the next move.
        QTest::mouseClick(view->cmdClearBookmarks, Qt::LeftButton);
        clickCell(g, 3, 0);
        QCOMPARE(cellColour(1, 2), quint32(0x80000005));
        QCOMPARE(cellColour(3, 2), quint32(0xD5F9E2));
        // Find First: the hit inside a highlighted row, wiped by the next click.
        view->cmdFindFirst_Click();
        QCOMPARE(g->row(), 1);
        QCOMPARE(cellColour(1, 2), quint32(0xFF0000));
        QCOMPARE(cellColour(1, 0), quint32(0xD5F9E2));
        clickCell(g, 2, 0);
        QCOMPARE(cellColour(1, 2), quint32(0x80000005));
        QCOMPARE(cellColour(2, 3), quint32(0xD5F9E2));
    }

    // The boxes show bricks, tiles and items, with thousands separators and two decimals. The
    // order of the two clicks does not matter. The last case adds what is in the rows without
    // leaving any out: the separator counts as 0 and the total row is added to voucher 3, so
    // bricks are 1000 + 0 + 3000 = 4000.
    void rangeTotals_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("one row") << 2 << 2 << QStringList({ "800.00", "0.00", "800.00" });
        QTest::newRow("downwards") << 1 << 3 << QStringList({ "3,000.00", "550.00", "3,550.00" });
        QTest::newRow("upwards") << 3 << 1 << QStringList({ "3,000.00", "550.00", "3,550.00" });
        QTest::newRow("over separator and total") << 3 << 5 << QStringList({ "4,000.00", "800.00", "4,800.00" });
    }
    void rangeTotals()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, boxes);
        load();
        FlexGrid* g = view->fGrid;
        // The plain click sets the start of the range, the Ctrl press raises blnCtrlDown, and the
        // Ctrl-click closes the range and shows the totals. All three are needed, in this order.
        clickCell(g, first, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        clickCell(g, last, 2, Qt::ControlModifier);
        QVERIFY(view->frameTotals->isVisible());
        QStringList shown;
        for (QLineEdit* box : view->totalBoxes)
            shown << box->text();
        QCOMPARE(shown, boxes);
        // Ctrl is never released in this test, so it is the totalling itself that lowers the flag.
        // Otherwise a release that goes to another window would leave later plain clicks acting as
        // range ends.
        QVERIFY(!view->blnCtrlDown);
        QTest::keyClick(view, Qt::Key_Escape); // runs the frame's OK
        QVERIFY(!view->frameTotals->isVisible());
        // Closing the frame also empties its boxes, so old sums do not show up in the next range.
        QVERIFY(view->totalBoxes.first()->text().isEmpty());
    }

    // A range started on a row that a shorter reload took away reads no row outside the grid: the
    // Ctrl-click starts a new range there, and the next Ctrl-click totals from it (the 2nd and 3rd
    // of April: 1200 + 800 bricks, 300 + 0 tiles).
    void rangeStartGoneStartsAfresh()
    {
        load();
        FlexGrid* g = view->fGrid;
        clickCell(g, 5, 2); // April's total row
        QCOMPARE(view->lngRangeStartRow, 5);
        // Two vouchers remain, so the grid has rows 0 to 4 and the remembered start, 5, now lies
        // just past the end.
        load(QStringLiteral("01-04-2024"), QStringLiteral("03-04-2024"));
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        clickCell(g, 1, 2, Qt::ControlModifier);
        QVERIFY(!view->frameTotals->isVisible());
        QVERIFY(!view->blnCtrlDown);
        QCOMPARE(view->lngRangeStartRow, 1);
        // The first Ctrl-click lowered the flag, so the key has to be let go and pressed again
        // before a second Ctrl-click can count.
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        clickCell(g, 2, 2, Qt::ControlModifier);
        QVERIFY(view->frameTotals->isVisible());
        QStringList shown;
        for (QLineEdit* box : view->totalBoxes)
            shown << box->text();
        QCOMPARE(shown, QStringList({ "2,000.00", "300.00", "2,300.00" }));
        QVERIFY(!view->blnCtrlDown);
    }

    // Each plain click moves the start of the range to its own row, so after clicks on rows 1 and
    // 3 the start is 3 and no sum is made.
    void plainClickShowsNoTotals()
    {
        load();
        clickCell(view->fGrid, 1, 2);
        clickCell(view->fGrid, 3, 2);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(view->lngRangeStartRow, 3);
    }

    // Activating the view reloads it only after a commit and only while Auto Refresh is ticked.
    // The new voucher is dated the 20th, so it sorts after the 5th into row 4, ahead of the
    // separator.
    void autoRefreshReloadsAfterACommit()
    {
        load();
        view->fGrid->setRow(2);
        view->Form_Activate();
        QCOMPARE(view->fGrid->rows(), 6); // nothing counted: no reload
        db::Connection& conn = objADO->CmnConection();
        conn.beginTrans();
        conn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                                    "numTotalTiles, numTotalItems) VALUES (9, '2024-04-20', 'Field West', 10, 5, 15)"));
        conn.commitTrans();
        view->Form_Activate();
        QCOMPARE(view->fGrid->rows(), 7);
        QCOMPARE(view->fGrid->textMatrix(4, 1), QStringLiteral("9"));
        QCOMPARE(view->fGrid->row(), 2); // the kept row
        // Unticked: no reload until ticked again.
        view->chkAutoRefresh->setChecked(false);
        conn.beginTrans();
        conn.execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = 9"));
        conn.commitTrans();
        view->Form_Activate();
        QCOMPARE(view->fGrid->rows(), 7);
        view->chkAutoRefresh->setChecked(true);
        // Ticking the box reloads at once, with no activation in between, so the deletion missed
        // while it was unticked shows up here.
        QCOMPARE(view->fGrid->rows(), 6);
    }

    // A voucher saved on another machine: the view ticked for Auto Refresh shows it when the
    // clerk comes back to it, as it shows this machine's saves.
    void autoRefreshSeesAnotherMachinesSave()
    {
        load();
        QCOMPARE(view->fGrid->rows(), 6);
        QWidget elsewhere;
        elsewhere.show();
        // The view must really lose and regain activation here. Form_Activate is not called by
        // hand, so the reload has to come from the window's own activation.
        qApp->setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // The insert runs in a second process on the same company file, so this process's own
        // connection never sees a commit of its own to count.
        QVERIFY(testsupport::runPeer(fx.company->filePath(),
            { QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                             "numTotalTiles, numTotalItems) VALUES (9, '2024-04-20', 'Field West', 10, 5, 15)") }));
        qApp->setActiveWindow(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QCOMPARE(view->fGrid->rows(), 7);
        QCOMPARE(view->fGrid->textMatrix(4, 1), QStringLiteral("9"));
    }

    // The key passed on is the voucher number from the hidden column. The separator and total rows
    // have no voucher, so Return on them must open nothing.
    void drillDownOpensTheVoucher_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("data row") << 2 << QStringList { "2" };
        QTest::newRow("separator row") << 4 << QStringList();
        QTest::newRow("total row") << 5 << QStringList();
    }
    void drillDownOpensTheVoucher()
    {
        QFETCH(int, row);
        QFETCH(QStringList, keys);
        load();
        view->fGrid->setRow(row);
        view->fGrid->setFocus();
        QTest::keyClick(view->fGrid, Qt::Key_Return);
        // The cast gives null when no such form is found, and that is read as an empty key list,
        // which is what the last two rows expect.
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QCOMPARE(stub ? stub->keys : QStringList(), keys);
    }

    void drillDownShowsTheMouldingVoucher()
    {
        // Registers the real voucher form under the name the drill-down looks up, so this test
        // opens the form itself where the one above reads keys from a stub. It must come before
        // the double click.
        ui::FormRegistry::registerForm<frmRecordPathai>();
        load();
        ui::TestScript script;
        view->fGrid->setRow(3);
        view->fGrid_DblClick();
        auto* form = qobject_cast<frmRecordPathai*>(ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QVERIFY(form);
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
        QVERIFY(script.shown().isEmpty());
    }

    void escapeClosesFramesInOrder()
    {
        ui::TestScript script;
        // The answer is queued ahead, since the question comes up inside the third Escape and
        // would find no reply otherwise.
        script.answer(vbNo);
        view->cmdFind_Click();
        QVERIFY(view->frameFind->isVisible() && view->frameFilter->isHidden());
        // Opening Find hides the filter frame, so the test shows it again by hand to have both
        // open. Escape then closes Find first, the filter second, and asks about closing the form
        // only when neither is left.
        view->frameFilter->show();
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(view->frameFilter->isVisible());
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(view->isVisible());
    }

    // Page settings at the values the option loader gives a new company.
    static void defaultPageSettings()
    {
        // These are globals shared by every print in the process, so each text page test sets them
        // before printing. Width 80 less margins of 2 and 1 gives the 77 characters of the rules.
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
    }

    // Compares the whole file, so any change in a width, a blank or a line end fails here. Amounts
    // get two decimals, and the zero tiles of voucher 2 print as blanks. The name is centred by 2
    // + (78 / 2 - 13 / 2 = 32.5, to the even 32) = 34 blanks and the address by 2 + (39 - 9) = 32.
    void textPageIsByteExact()
    {
        defaultPageSettings();
        load();
        ui::TestScript script;
        view->PrintPreviewToDos(true, 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        // Opened without the text flag, so the carriage returns reach the comparison unchanged.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rule = "  " + QByteArray(77, '-') + "\r\n";
        // Character widths: each column's share of the 77-character text less one (32, 11, 10, 11),
        // the date column as wide as its dates (10), so "02/04/2024" never prints as "02/04/20".
        const QByteArray expected = QByteArray(34, ' ') + "Tejora Bricks\r\n" + QByteArray(32, ' ')
            + "Kiln Road, Sonipat\r\n" + "\r\n\r\n"
            + "  Date Wise Reporting of Pathai From 01-04-2024 To 30-04-2024\r\n" + rule
            + "    Date    |         Location Name          |   Briks   |   Tiles  |   Total\r\n" + rule
            + "  02/04/2024|Field North                     |    1200.00|    300.00|    1500.00\r\n"
            + "  03/04/2024|Field South                     |     800.00|          |     800.00\r\n"
            + "  05/04/2024|Field North                     |    1000.00|    250.00|    1250.00\r\n"
            + "  ==========|================================|===========|==========|===========\r\n"
            + "  Total     |                                |    3000.00|    550.00|    3550.00\r\n" + rule + "\f";
        QCOMPARE(f.readAll(), expected);
    }

    void textPageWithoutPaperWidthGrowsToTheColumnsButTheLast()
    {
        // No paper width set: the page grows to the columns but the last (10 + 32 + 11 + 10 and
        // four separators = 67) plus 3, a page of 70: rules of 67 under which the last column runs
        // on, the name centred by 2 + (68 / 2 - 13 / 2 = 27.5, to the even 28) = 30 blanks and the
        // address by 2 + (34 - 9) = 27.
        defaultPageSettings();
        intPrnPaperWidth = 0;
        load();
        ui::TestScript script;
        view->PrintPreviewToDos(true, 1);
        // Put back before the checks, because a failing check returns at once and would leave the
        // width at 0 for the tests that follow.
        intPrnPaperWidth = 80;
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.at(0), QByteArray(30, ' ') + "Tejora Bricks\r");
        QCOMPARE(lines.at(1), QByteArray(27, ' ') + "Kiln Road, Sonipat\r");
        QCOMPARE(lines.at(5), QByteArray("  ") + QByteArray(67, '-') + "\r");
        QCOMPARE(lines.at(7), lines.at(5));
        QCOMPARE(lines.at(8), QByteArray("  02/04/2024|Field North                     |    1200.00|    300.00|    1500.00\r"));
    }

    // Sixty more vouchers make 63 data rows, 65 with separator and total. The first page takes 54
    // of them, which leaves 11 for the second. The later page has a shorter head, 5 lines against
    // 8, as the company's name and address are not repeated.
    void textPageBreaksAfterTheWorkedFill()
    {
        defaultPageSettings();
        for (int i = 0; i < 60; ++i)
            fx.addVoucher(100 + i, QStringLiteral("2024-04-15"), QStringLiteral("Bulk"), 1, 0);
        load();
        QCOMPARE(view->fGrid->rows(), 1 + 63 + 2);
        ui::TestScript script;
        view->PrintPreviewToDos(false, 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> pages = f.readAll().split('\f');
        QCOMPARE(pages.size(), 3); // two pages, the file ending in a form feed
        const QList<QByteArray> first = pages.at(0).split('\n');
        // Every line ends in a line feed, so the split leaves one empty piece at the end, which is
        // taken off the count.
        QCOMPARE(first.size() - 1, 64); // 8 head lines, 54 data rows, rule, page number
        QCOMPARE(first.at(62), QByteArray("  ") + QByteArray(77, '-') + "\r");
        QCOMPARE(first.at(63), QByteArray("  Page 1\r"));
        const QList<QByteArray> second = pages.at(1).split('\n');
        QCOMPARE(second.at(1), QByteArray("\r")); // the title, then an empty line
        QCOMPARE(second.size() - 1, 5 + 11 + 1); // head, the remaining 11 rows, closing rule
    }

    // A fractional answer is rounded to the nearest whole number, halves to the even one: 2.5
    // gives 2 and 3.5 gives 4. Words and 0.4 come to 0, which ends the question like Cancel and
    // stores nothing. 7 is stored without complaint though the prompt lists three choices, while
    // 40000 brings a message and is not stored.
    void printChoiceIsStored_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("cancel") << ""
                                << "" << QStringList();
        QTest::newRow("words") << "abc"
                               << "" << QStringList();
        QTest::newRow("below a half") << "0.4"
                                      << "" << QStringList();
        QTest::newRow("two and a half") << "2.5"
                                        << "2" << QStringList();
        QTest::newRow("three and a half") << "3.5"
                                          << "4" << QStringList();
        QTest::newRow("seven") << "7"
                               << "7" << QStringList();
        QTest::newRow("too large") << "40000"
                                   << "" << QStringList { "Invalid Choice" };
    }
    void printChoiceIsStored()
    {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(QStringList, messages);
        load();
        ui::TestScript script;
        script.answerInput(answer);
        // A spare empty answer, for the case where the first is refused and the question is put
        // again; it ends the asking.
        script.answerInput(QString());
        view->ChoosePrintMode(true);
        QCOMPARE(script.inputs().first().title, QStringLiteral("Print Settings"));
        QCOMPARE(script.inputs().first().prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), stored);
        QCOMPARE(script.shownTexts(), messages);
    }

    // A negative number is stored before it is refused, so it comes back as the proposed answer of
    // the second question. The 0 then ends the asking without storing, and the option still holds
    // -2.
    void negativeChoiceAsksAgain()
    {
        load();
        ui::TestScript script;
        script.answerInput(QStringLiteral("-2"));
        script.answerInput(QStringLiteral("0"));
        view->ChoosePrintMode(false);
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Choice" });
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("-2"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("-2"));
    }

    void windowsModePreviewsTheCommonReport_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    void windowsModePreviewsTheCommonReport()
    {
        QFETCH(bool, landscape);
        load();
        view->chkOrientation->setChecked(landscape);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        view->ChoosePrintMode(true);
        QVERIFY(script.shown().isEmpty());
        // The report object is shared, so a setting left by the portrait run is still there in the
        // landscape one; the orientation must be set on every print.
        rptCommon& rpt = rptCommon::shared();
        QVERIFY(rpt.previewWindow());
        QCOMPARE(rpt.orientation(), landscape ? 2 : 1);
        QCOMPARE(rpt.title(), view->strReportTitle);
        // Visible columns only (the voucher number is hidden), the separator and total rows included.
        db::Recordset* data = rpt.dataSource();
        QVERIFY(data);
        // Six grid columns less the hidden one give 5 fields, so field 4 is grid column 5. The 5
        // records are three vouchers, the separator and the total.
        QCOMPARE(data->fieldCount(), 5);
        QCOMPARE(data->recordCount(), 5);
        data->moveLast();
        QCOMPARE(data->field(0).text(), QStringLiteral("Total"));
        QCOMPARE(data->field(4).text(), QStringLiteral("3550"));
        // The orientation is part of the file name, so the second run does not overwrite the first
        // one's output.
        const QString pdf = testsupport::outputDir()
            + QStringLiteral("/date-wise-register-%1.pdf")
                  .arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        QVERIFY(rpt.exportPdf(pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file begins with these four bytes; this checks that a document was written and
        // says nothing of its looks.
        QVERIFY(f.read(4) == "%PDF");
    }

    void headingDroppedOnAnotherColumnMovesIt()
    {
        load();
        FlexGrid* g = view->fGrid;
        // The tag holds the number of the dragged column and the pointer's column is the target.
        // Dropping 3 on 2 puts Briks before Location Name, and the cells below move with their
        // headings, as the total 3000 shows.
        g->setTag(QStringLiteral(" 3")); // as a press on the Briks heading leaves it
        // Lets pending layout work finish first, since the cell's rectangle is read next and must
        // match what is on screen.
        QCoreApplication::processEvents();
        moveOver(g->viewport(), g->cellRect(2, 2).center());
        QCOMPARE(g->mouseCol(), 2);
        emit g->dragDrop(nullptr, 0, 0);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral(" Briks "));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral(" Location Name "));
        QCOMPARE(g->textMatrix(5, 2), QStringLiteral("3000"));
        // An empty tag means that no heading was being dragged, so the same drop must now change
        // nothing.
        g->setTag(QString());
        emit g->dragDrop(nullptr, 0, 0);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral(" Briks "));
    }

    void hintsFollowThePointer()
    {
        load();
        // The label belongs to the find frame, so the frame is opened before the pointer is moved
        // over it.
        view->cmdFind_Click();
        moveOver(view->findChild<QWidget*>(QStringLiteral("Label1(1)")), QPoint(2, 2));
        QCOMPARE(view->sBar->text(), QStringLiteral("Select the column you want to search in."));
        moveOver(view->cmdReturn, QPoint(2, 2));
        QCOMPARE(view->sBar->text(), QStringLiteral("Closes this window. Esc key can also be used for this purpose."));
    }

    // Work done on the grid while the window is out of sight (covered and minimised, reloaded
    // by Auto Refresh, resized with the main window) leaves the grid showing once it is back.
    void gridShowsAgainAfterWorkWhileHidden_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("reload") << "reload";
        QTest::newRow("resize") << "resize";
        QTest::newRow("clear bookmarks") << "clear bookmarks";
    }
    void gridShowsAgainAfterWorkWhileHidden()
    {
        QFETCH(QString, work);
        load();
        // Counted before hiding, so each kind of work is measured against the same loaded grid.
        const int rows = view->fGrid->rows();
        view->hide();
        if (work == QLatin1String("reload"))
            view->cmdOK_Click();
        else if (work == QLatin1String("resize"))
            view->resize(1000, 560);
        else
            view->cmdClearBookmarks_Click();
        view->show();
        // Work put off until the window is shown again has to run before the grid is checked.
        QApplication::processEvents();
        QVERIFY(view->fGrid->isVisible());
        QCOMPARE(view->fGrid->rows(), rows);
        QCOMPARE(view->fGrid->leftCol(), 0);
    }

    void screenshotWithRangeTotals()
    {
        load();
        clickCell(view->fGrid, 1, 2);
        QTest::keyPress(view->fGrid, Qt::Key_Control, Qt::ControlModifier);
        clickCell(view->fGrid, 3, 2, Qt::ControlModifier);
        QVERIFY(view->frameTotals->isVisible());
        // Clicking in column 2 must not scroll the grid sideways, or the picture would lack the
        // dates.
        QCOMPARE(view->fGrid->leftCol(), 0); // the first column as loaded, not scrolled away
        QVERIFY(view->grab().save(testsupport::outputDir() + QStringLiteral("/date-wise-register-totals.png")));
    }

private:
    // Reading a cell must not repaint the row.
    quint32 cellColour(int r, int c) { return testsupport::cellBackColour(view->fGrid, view->blnEnterCellOn, r, c); }
};

TEJORA_TEST(tst_ReportView)
#include "tst_ReportView.moc"
