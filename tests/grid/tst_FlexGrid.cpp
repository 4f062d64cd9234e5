/*
 * Qt Test suite that drives a FlexGrid through its properties and simulated keys, mouse and drops,
 * then checks state, signals, error numbers and painted pixels. Each test builds its own grid, so
 * none depends on what another left behind. The "r,c" texts from makeGrid name the place a cell
 * started from, so after a move, sort or reshape the text tells which cell arrived. EventLog turns
 * signals into a comparable list and vbErrorNumber turns a thrown error into a number. Slots
 * ending in _data fill the table that the slot of the same name fetches from, one run per row.
 */
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridModel.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// A shown 5 × 4 grid (one fixed row and column) with "r,c" in every cell.
std::unique_ptr<FlexGrid> makeGrid(int rows = 5, int cols = 4)
{
    // The grid is sized here but show() is left to the caller; tests that read layout or pixels
    // show it and, in most cases, wait for exposure first.
    auto g = std::make_unique<FlexGrid>();
    g->resize(400, 300);
    // The shape is set before the texts because cell indexes are checked against the current row
    // and column counts.
    g->setRows(rows);
    g->setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    return g;
}

// Records the grid's cell events in order.
struct EventLog {
    // The connections capture this, so a log must stay at its address, neither copied nor moved,
    // for as long as the grid may still emit.
    QStringList events;
    explicit EventLog(FlexGrid& g)
    {
        QObject::connect(&g, &FlexGrid::leaveCell, [this] { events << QStringLiteral("leave"); });
        QObject::connect(&g, &FlexGrid::enterCell, [this] { events << QStringLiteral("enter"); });
        QObject::connect(&g, &FlexGrid::rowColChange, [this] { events << QStringLiteral("rowcol"); });
        QObject::connect(&g, &FlexGrid::selChange, [this] { events << QStringLiteral("sel"); });
    }
};

// Returns the number carried by the vb::Error that f throws, or 0 when f returns normally, so a
// missing error shows up as a mismatch with the expected number. Exceptions of other types pass
// through and fail the test.
int vbErrorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number;
    }
    return 0;
}

}

class tst_FlexGrid : public QObject {
    Q_OBJECT

private slots:
    // No setter runs before the checks. Two rows and columns with one of each fixed leave (1,1) as
    // the sole data cell, and that is where the current cell starts.
    void defaults()
    {
        FlexGrid g;
        QCOMPARE(g.rows(), 2);
        QCOMPARE(g.cols(), 2);
        QCOMPARE(g.fixedRows(), 1);
        QCOMPARE(g.fixedCols(), 1);
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 1);
        QCOMPARE(g.backColor(), vbWindowBackground);
        QCOMPARE(g.backColorSel(), vbHighlight);
        QVERIFY(g.redraw());
    }

    void textArrayIndexing_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::newRow("fixed corner") << 0 << 0;
        QTest::newRow("fixed row") << 0 << 3;
        QTest::newRow("fixed col") << 4 << 0;
        QTest::newRow("data") << 2 << 1;
        // In the 5 by 4 grid this is flat index 4 * 4 + 3 = 19, the highest valid one.
        QTest::newRow("last") << 4 << 3;
    }
    void textArrayIndexing()
    {
        QFETCH(int, r);
        QFETCH(int, c);
        auto g = makeGrid();
        // The flat index counts row by row with fixed cells included: (2,1) in four columns is 2 *
        // 4 + 1 = 9.
        QCOMPARE(g->textArray(r * g->cols() + c), QStringLiteral("%1,%2").arg(r).arg(c));
        g->setTextArray(r * g->cols() + c, QStringLiteral("x"));
        // A text written by flat index must be seen through both the matrix accessor and the Qt
        // model, so the three ways in cannot drift apart.
        QCOMPARE(g->textMatrix(r, c), QStringLiteral("x"));
        QCOMPARE(g->model()->data(g->model()->index(r, c)).toString(), QStringLiteral("x"));
    }

    void textArrayRangeAndBounds()
    {
        auto g = makeGrid(3, 3);
        // With three columns, index 4 is (1,1). The run continues through index 5 at (1,2) and
        // wraps to index 6, which is (2,0).
        g->setTextArrayRange(4, { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("a"));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("b"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("c"));
        // Index 8 is the last of nine cells, so a second value would need index 9. The call raises
        // 381 even though its first value has a place.
        QCOMPARE(vbErrorNumber([&] { g->setTextArrayRange(8, { QString(), QString() }); }), 381);
        QCOMPARE(vbErrorNumber([&] { g->textArray(9); }), 381);
        // The matrix accessor tells a bad row (30009) from a bad column (30010), while the flat
        // accessor has the one number 381.
        QCOMPARE(vbErrorNumber([&] { g->textMatrix(3, 0); }), 30009);
        QCOMPARE(vbErrorNumber([&] { g->textMatrix(0, 3); }), 30010);
    }

    void shapeChangesKeepTexts()
    {
        auto g = makeGrid(4, 4);
        // Texts belong to a row and column, not to a flat index. Going from four to six columns
        // moves "2,1" from index 2 * 4 + 1 = 9 to 2 * 6 + 1 = 13, and the added cells start empty.
        g->setCols(6);
        QCOMPARE(g->textMatrix(3, 3), QStringLiteral("3,3"));
        QCOMPARE(g->textMatrix(3, 5), QString());
        QCOMPARE(g->textArray(2 * 6 + 1), QStringLiteral("2,1"));
        g->setCols(2);
        g->setRows(3);
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("2,1"));
        // The row count may shrink until just the fixed rows are left, and the header text
        // survives that.
        g->setRows(g->fixedRows());
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("0,1"));
        // Zero rows would be fewer than the fixed row, so the call raises 30009 and the count
        // stays at 1.
        QCOMPARE(vbErrorNumber([&] { g->setRows(0); }), 30009);
        // Clearing empties the fixed cells as well, but keeps the row count.
        g->clear();
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->textMatrix(0, 0), QString());
    }

    // A cell the code made current stands through a change of widths or heights, a fixed one
    // too (a side column an editor is opened on): only rows or columns going take it inside.
    void resizeKeepsTheCurrentCell()
    {
        auto g = makeGrid(4, 4);
        g->show();
        g->setRow(2);
        g->setCol(0);
        // The spy starts after the current cell is placed, so it counts moves caused by the size
        // changes alone.
        QSignalSpy moves(g.get(), &FlexGrid::rowColChange);
        // Widths and heights are in fifteenths of a pixel, so 600 is 40 pixels.
        g->setColWidth(0, 600);
        g->setColWidth(1, 2000);
        g->setRowHeight(2, 400);
        g->setRowHeightMin(300);
        QApplication::processEvents(); // the fit asked for by the widths
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
        QCOMPARE(moves.count(), 0);
        // Row 2 no longer exists in a 2 by 2 grid, so the row becomes 1. Column 0 still exists,
        // yet the column goes to 1 too, because shrinking brings the current cell back into the
        // data area.
        g->setCols(2);
        g->setRows(2);
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), 1);
    }

    void formatString_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<int>>("alignments");
        // The leading mark sets the column's alignment and is not part of the title: < gives 1, ^
        // gives 4 and > gives 7. A segment without a mark gets 9, as the next row shows.
        QTest::newRow("aligned") << QStringLiteral("<Date|^Voucher No|>Amount")
                                 << QStringList { "Date", "Voucher No", "Amount" } << QList<int> { 1, 4, 7 };
        QTest::newRow("blanks kept") << QStringLiteral("Name | Place") << QStringList { "Name ", " Place" }
                                     << QList<int> { 9, 9 };
        // What follows the semicolon adds neither a column nor a header text, so two columns
        // result.
        QTest::newRow("row titles ignored")
            << QStringLiteral(">Qty|<Item;Total") << QStringList { "Qty", "Item" } << QList<int> { 7, 1 };
        // Nothing between two bars still makes a column, with an empty title and alignment 9.
        QTest::newRow("empty segment") << QStringLiteral("<A||>C") << QStringList { "A", "", "C" }
                                       << QList<int> { 1, 9, 7 };
    }
    void formatString()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, header);
        QFETCH(QList<int>, alignments);
        FlexGrid g;
        g.setFormatString(format);
        QCOMPARE(g.formatString(), format);
        // The column count follows the segments, replacing the two columns a new grid has:
        // "<A||>C" gives three.
        QCOMPARE(g.cols(), header.size());
        const QFontMetrics fm(g.font());
        for (int c = 0; c < header.size(); ++c) {
            QCOMPARE(g.textMatrix(0, c), header[c]);
            QCOMPARE(g.colAlignment(c), alignments[c]);
            // Sized to the segment text in the grid's font plus a fixed padding.
            QCOMPARE(g.colWidth(c), (fm.horizontalAdvance(header[c]) + 8) * 15);
        }
    }

    void formatStringSizesInGridFont()
    {
        FlexGrid g;
        QFont big = g.font();
        big.setPointSize(big.pointSize() * 2);
        // The font must be in place before the format string, since the widths are worked out when
        // the string is set. Doubling the size makes a width measured in the default font fail the
        // comparison.
        g.setFont(big);
        g.setFormatString(QStringLiteral("<Some header text"));
        QCOMPARE(g.colWidth(0), (QFontMetrics(big).horizontalAdvance(QStringLiteral("Some header text")) + 8) * 15);
    }

    void setRowCollapsesSelectionAndSignals()
    {
        auto g = makeGrid();
        g->setRow(1);
        g->setCol(1);
        g->setRowSel(3);
        g->setColSel(3);
        // The clip text covers the rectangle from the current cell to rowSel and colSel, with tabs
        // between columns and a carriage return between rows, none after the last.
        QCOMPARE(g->clip(), QStringLiteral("1,1\t1,2\t1,3\r2,1\t2,2\t2,3\r3,1\t3,2\t3,3"));
        EventLog log(*g);
        // Moving the row pulls both ends of the selection along: rowSel goes from 3 to 2, and
        // colSel from 3 back to the current column 1.
        g->setRow(2);
        QCOMPARE(g->rowSel(), 2);
        QCOMPARE(g->colSel(), 1);
        // Leave comes before enter and rowColChange after both; selChange closes the list because
        // the selection collapsed as well.
        QCOMPARE(log.events, (QStringList { "leave", "enter", "rowcol", "sel" }));
        log.events.clear();
        g->setCol(1); // same cell, collapsed already: nothing happens
        QVERIFY(log.events.isEmpty());
        // Setting the far end of the selection leaves the current cell alone, so no leave, enter
        // or rowColChange may appear.
        g->setColSel(2);
        QCOMPARE(log.events, QStringList { "sel" });
        log.events.clear();
        g->setCol(1); // same cell, but the selection collapses
        QCOMPARE(log.events, QStringList { "sel" });
        QCOMPARE(g->colSel(), 1);
    }

    void keyDownByReferenceCancels()
    {
        auto g = makeGrid();
        g->setRow(1);
        g->setCol(1);
        // The key code arrives by reference, and a handler that sets it to 0 stops the grid's own
        // handling. Down is cancelled here, so the row stays at 1, while Right passes untouched
        // and moves the column from 1 to 2.
        connect(g.get(), &FlexGrid::keyDown, g.get(), [](int& keyCode, int shift) {
            if (keyCode == vbKeyDown && shift == 0)
                keyCode = 0;
        });
        QTest::keyClick(g.get(), Qt::Key_Down);
        QCOMPARE(g->row(), 1);
        QTest::keyClick(g.get(), Qt::Key_Right);
        QCOMPARE(g->col(), 2);
        int ascii = 0;
        connect(g.get(), &FlexGrid::keyPress, g.get(), [&ascii](int& k) { ascii = k; });
        QTest::keyClick(g.get(), Qt::Key_A);
        // keyPress delivers the character typed, 97 for an unshifted A, not the key's own number
        // 65.
        QCOMPARE(ascii, int('a'));
    }

    // Expected results start from cell (2,2) of a 20 by 6 grid whose row 3 and column 5 are
    // hidden. A row of -1 means the exact landing row is not fixed in advance.
    void keyboardNavigation_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("rowSel");
        // From row 2 the step passes hidden row 3 and lands on 4.
        QTest::newRow("down skips hidden row") << int(Qt::Key_Down) << 0 << 4 << 2 << 4;
        QTest::newRow("up stops at first data row") << int(Qt::Key_Up) << 0 << 1 << 2 << 1;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 2 << 1 << 2;
        QTest::newRow("end skips hidden column") << int(Qt::Key_End) << 0 << 2 << 4 << 2;
        // The last row is 19, but column 5 is hidden, so the corner reached is column 4.
        QTest::newRow("ctrl end") << int(Qt::Key_End) << int(Qt::ControlModifier) << 19 << 4 << 19;
        QTest::newRow("ctrl home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1 << 1 << 1;
        // Shift keeps the current row at 2 and moves rowSel alone, stepping over the hidden row to
        // 4.
        QTest::newRow("shift down extends") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 2 << 2 << 4;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << -1 << 2 << -1;
    }
    void keyboardNavigation()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, rowSel);
        auto g = makeGrid(20, 6);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // A size of 0 hides a row or column, though it keeps its index.
        g->setColWidth(5, 0);
        g->setRowHeight(3, 0);
        g->setRow(2);
        g->setCol(2);
        QTest::keyClick(g.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (row < 0) {
            // How far a page goes depends on the height of the rows and the view. Row 4 is where a
            // single Down would land, so anything beyond it proves a longer jump.
            QVERIFY(g->row() > 4);
            QVERIFY(g->topRow() > 1); // scrolled to keep it in view
        } else {
            QCOMPARE(g->row(), row);
            QCOMPARE(g->rowSel(), rowSel);
        }
        QCOMPARE(g->col(), col);
    }

    void removeItemRefusesLastRow()
    {
        auto g = makeGrid(3, 2);
        g->removeItem(1);
        QCOMPARE(g->rows(), 2);
        // The row after the removed one moves up and brings its texts.
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("2,0"));
        // Row 1 is now the last row that is not fixed. Removing it raises 30015 and leaves the
        // count at 2.
        QCOMPARE(vbErrorNumber([&] { g->removeItem(1); }), 30015);
        QCOMPARE(g->rows(), 2);
        // An index outside the grid is reported as a bad row even while one data row is left, so
        // the range test takes precedence over the last-row rule.
        QCOMPARE(vbErrorNumber([&] { g->removeItem(5); }), 30009);
    }

    void addItemSplitsTabs()
    {
        auto g = makeGrid(3, 3);
        // Fields fill columns from 0. With three columns a, b and c find places, and the surplus d
        // must not disturb them.
        g->addItem(QStringLiteral("a\tb\tc\td"));
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->textMatrix(3, 2), QStringLiteral("c"));
        g->setRow(2);
        g->setCol(1);
        g->setCellBackColor(vbRed);
        // Inserting at 1 pushes the later rows down: old row 1 becomes 2, and the row coloured
        // just before goes from 2 to 3.
        g->addItem(QStringLiteral("x\ty"), 1);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("y"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("1,0"));
        // Formats move with their rows.
        g->setRow(3);
        QCOMPARE(g->cellBackColor(), vbRed);
    }

    void hiddenRowsAndColumns()
    {
        auto g = makeGrid(6, 5);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // Checked before hiding, so that the later false comes from the zero width and not from a
        // column outside the view.
        QVERIFY(g->colIsVisible(2));
        g->setColWidth(2, 0);
        g->setRowHeight(3, 0);
        QCOMPARE(g->colWidth(2), 0);
        QCOMPARE(g->rowHeight(3), 0);
        QVERIFY(!g->colIsVisible(2));
        QVERIFY(!g->rowIsVisible(3));
        QVERIFY(g->cellRect(3, 1).isEmpty());
        // A hidden column takes up no space, so the next one starts at the same position; rows
        // behave alike.
        QCOMPARE(g->colPos(3), g->colPos(2));
        QCOMPARE(g->rowPos(4), g->rowPos(3));
        // Setting -1 brings the hidden column back with a width above zero.
        g->setColWidth(2, -1);
        QVERIFY(g->colWidth(2) > 0);
        QVERIFY(g->colIsVisible(2));
    }

    void cellColours()
    {
        auto g = makeGrid();
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // An explicit white keeps the pixel checks below independent of the desktop's colour
        // scheme.
        g->setBackColor(ui::rgb(255, 255, 255));
        g->setRow(2);
        g->setCol(2);
        // A cell without a colour of its own reports 0, and writing 0 later removes the colour
        // again.
        QCOMPARE(g->cellBackColor(), 0u);
        g->setCellBackColor(vbRed);
        g->setCellForeColor(vbHighlightText);
        QCOMPARE(g->cellBackColor(), vbRed);
        QCOMPARE(g->cellForeColor(), vbHighlightText); // the stored number, not a resolved colour
        g->setRow(1);
        QCOMPARE(g->cellBackColor(), 0u);

        // FillStyle 1 colours the selection.
        g->setFillStyle(FlexGrid::FillRepeat);
        g->setRow(3);
        g->setCol(1);
        g->setRowSel(4);
        g->setColSel(2);
        // With FillRepeat the setter reaches all of rows 3 to 4 and columns 1 to 2, not just the
        // current cell (3,1). Reading (4,2) afterwards checks the opposite corner.
        g->setCellBackColor(vbGreen);
        g->setFillStyle(FlexGrid::FillSingle);
        g->setRow(4);
        g->setCol(2);
        QCOMPARE(g->cellBackColor(), vbGreen);
        g->setCellBackColor(0); // back to the grid's colour

        g->setRow(1); // keep the coloured cells out of the current cell and selection
        g->setCol(1);
        const QImage image = g->viewport()->grab().toImage();
        // Samples near the bottom edge, clear of the text in the middle and the grid line on the
        // edge. For a cell 16 pixels high the centre is at 7, and 7 + 8 - 2 = 13 is two above the
        // last pixel row, 15.
        const QPoint red = g->cellRect(2, 2).center() + QPoint(0, g->cellRect(2, 2).height() / 2 - 2);
        QCOMPARE(image.pixelColor(red), QColor(Qt::red));
        const QPoint plain = g->cellRect(4, 2).topLeft() + QPoint(2, 2);
        QCOMPARE(image.pixelColor(plain), QColor(Qt::white));
        const QPoint green = g->cellRect(3, 1).topLeft() + QPoint(2, 2);
        QCOMPARE(image.pixelColor(green), QColor(Qt::green));
    }

    void cellFontsAndAlignment()
    {
        auto g = makeGrid();
        g->setRow(2);
        g->setCol(2);
        QVERIFY(!g->cellFontBold());
        g->setCellFontBold(true);
        g->setCellFontName(QStringLiteral("DejaVu Sans"));
        QVERIFY(g->cellFontBold());
        QCOMPARE(g->cellAlignment(), 9);
        // The column's alignment serves both ordinary and fixed cells until they get their own, so
        // both getters go to 7.
        g->setColAlignment(2, FlexGrid::AlignRightCenter);
        QCOMPARE(g->cellAlignment(), 7);
        QCOMPARE(g->fixedAlignment(2), 7);
        // Aligning the fixed cells must not write back to the column, which stays at 7.
        g->setFixedAlignment(2, FlexGrid::AlignCenterCenter);
        QCOMPARE(g->fixedAlignment(2), 4);
        QCOMPARE(g->colAlignment(2), 7);
        // A cell's own alignment wins over its column's.
        g->setCellAlignment(1);
        QCOMPARE(g->cellAlignment(), 1);
        g->setRow(1);
        QVERIFY(!g->cellFontBold());
    }

    void sort_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sorted");
        // As numbers "1,200.50" comes last, so its comma has to be read as digit grouping; as
        // plain text it would sort before "10". The two 9s enter as entries 1 and 4 and must come
        // out in that order.
        const QStringList numbers { "10", "9", "1,200.50", "-3", "9" };
        QTest::newRow("numeric ascending") << 3 << numbers << QStringList { "-3", "9", "9", "10", "1,200.50" };
        // Capitals sort ahead of small letters when case counts.
        QTest::newRow("string ascending, case-sensitive")
            << 7 << QStringList { "b", "B", "a", "A", "b" } << QStringList { "A", "B", "a", "b", "b" };
        // Letters differing in case alone are ties, so b, B, b keep the order in which they came
        // in.
        QTest::newRow("string no case") << 5 << QStringList { "b", "B", "a", "A", "b" }
                                        << QStringList { "a", "A", "b", "B", "b" };
    }
    void sort()
    {
        QFETCH(int, order);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sorted);
        FlexGrid g;
        g.setCols(3);
        g.setRows(keys.size() + 1);
        for (int i = 0; i < keys.size(); ++i) {
            g.setTextMatrix(i + 1, 1, keys[i]);
            g.setTextMatrix(i + 1, 2, QString::number(i)); // original order, to see stability
        }
        g.setRow(1);
        g.setCol(1);
        // The selection is collapsed on row 1, and the sort still covers all the data rows, using
        // column 1 as the key.
        g.setSort(order);
        QStringList got;
        for (int i = 0; i < keys.size(); ++i)
            got << g.textMatrix(i + 1, 1);
        QCOMPARE(got, sorted);
        // Stable: equal keys keep their order.
        for (int i = 1; i < keys.size(); ++i)
            if (g.textMatrix(i, 1) == g.textMatrix(i + 1, 1))
                QVERIFY(g.textMatrix(i, 2).toInt() < g.textMatrix(i + 1, 2).toInt());
    }

    void sortRangeAndColumns()
    {
        FlexGrid g;
        g.setCols(3);
        g.setRows(5);
        const QStringList a { "x", "b", "b", "a" }, b { "1", "2", "1", "9" };
        for (int i = 0; i < 4; ++i) {
            g.setTextMatrix(i + 1, 1, a[i]);
            g.setTextMatrix(i + 1, 2, b[i]);
        }
        g.setRow(2);
        g.setCol(1);
        g.setRowSel(4);
        g.setColSel(2);
        // The selection limits the sort to rows 2 to 4 and supplies two keys, column 1 and then
        // column 2. b2, b1, a9 become a9, b1, b2; with the first key alone a stable sort would
        // leave b2 ahead of b1.
        g.setSort(FlexGrid::SortStringAscending);
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral("x")); // outside the rows sorted
        QCOMPARE(g.textMatrix(2, 1) + g.textMatrix(2, 2), QStringLiteral("a9"));
        QCOMPARE(g.textMatrix(3, 1) + g.textMatrix(3, 2), QStringLiteral("b1"));
        QCOMPARE(g.textMatrix(4, 1) + g.textMatrix(4, 2), QStringLiteral("b2"));
    }

    void colAndRowPosition()
    {
        auto g = makeGrid(4, 4);
        g->setColWidth(1, 2000);
        g->setColAlignment(1, 7);
        // Columns 2 and 3 slide one place left to fill the gap, and the width and alignment travel
        // with the moved column.
        g->setColPosition(1, 3);
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("2,1"));
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("2,2"));
        QCOMPARE(g->colWidth(3), 2000);
        QCOMPARE(g->colAlignment(3), 7);
        // Row 3 goes in ahead of row 1, which becomes row 2. Column 0 is read because the column
        // move above did not touch it.
        g->setRowPosition(3, 1);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("3,0"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("1,0"));
    }

    void topRowScrollsAndClamps()
    {
        auto g = makeGrid(200, 3);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QSignalSpy scrolled(g.get(), &FlexGrid::scroll);
        g->setTopRow(50);
        QCOMPARE(g->topRow(), 50);
        QCOMPARE(scrolled.count(), 1);
        QVERIFY(g->rowIsVisible(50));
        QVERIFY(!g->rowIsVisible(49));
        QVERIFY(g->rowIsVisible(0)); // fixed rows stay
        // Row 199 cannot become the top row without blank space below it, so the request is cut
        // back to a row that still shows the end of the grid.
        g->setTopRow(199);
        QVERIFY(g->topRow() < 199); // the last row stays at the bottom
        QVERIFY(g->rowIsVisible(199));
        // Even after that cut the top row starts exactly under the fixed row, not part way
        // through.
        QCOMPARE(g->rowPos(g->topRow()), g->rowPos(0) + g->rowHeight(0));
    }

    // Without fixed columns (or rows) the first column (row) is the first one shown, and
    // moving about a grid whose columns all fit never scrolls it sideways.
    void noFixedColumnShowsTheFirst_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::newRow("no fixed column") << 1 << 0;
        QTest::newRow("no fixed row") << 0 << 1;
        QTest::newRow("neither") << 0 << 0;
    }
    void noFixedColumnShowsTheFirst()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        auto g = makeGrid(5, 3);
        g->setFixedRows(fixedRows);
        g->setFixedCols(fixedCols);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // The first scrolling column has the same index as the number of fixed columns, which is 0
        // when there are none.
        QCOMPARE(g->leftCol(), fixedCols);
        QCOMPARE(g->topRow(), fixedRows);
        QCOMPARE(g->cellRect(1, 0).left(), 0);
        QCOMPARE(g->cellRect(0, 1).top(), 0);
        QVERIFY(g->colIsVisible(0) && g->rowIsVisible(0));
        QSignalSpy scrolled(g.get(), &FlexGrid::scroll);
        g->setFocus();
        // This gives row 1 in all three table rows, so the keys are tried on the same line each
        // time.
        g->setRow(std::max(fixedRows, 1));
        g->setCol(2);
        // The keys walk from the last column towards the left and then jump to both ends, so a
        // needless sideways scroll would be caught by the spy.
        for (Qt::Key key : { Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End })
            QTest::keyClick(g.get(), key);
        QCOMPARE(scrolled.count(), 0);
        QCOMPARE(g->leftCol(), fixedCols);
    }

    // A reload starts from plain cells: clear() drops what was set on cells, keeps the shape
    // and what belongs to columns.
    void clearDropsCellFormats()
    {
        auto g = makeGrid();
        g->setColWidth(2, 2000);
        g->setColAlignment(2, FlexGrid::AlignRightCenter);
        g->setRow(2);
        g->setCol(2);
        g->setCellBackColor(vbRed);
        g->setCellForeColor(vbBlue);
        g->setCellFontBold(true);
        g->setCellAlignment(FlexGrid::AlignCenterCenter);
        g->clear();
        QCOMPARE(g->textMatrix(2, 2), QString());
        QCOMPARE(g->cellBackColor(), 0u);
        QCOMPARE(g->cellForeColor(), 0u);
        QVERIFY(!g->cellFontBold());
        // The cell's own alignment 4 is gone, so the getter falls back to the column's 7.
        QCOMPARE(g->cellAlignment(), g->colAlignment(2));
        QCOMPARE(g->rows(), 5);
        QCOMPARE(g->cols(), 4);
        QCOMPARE(g->colWidth(2), 2000);
        QCOMPARE(g->colAlignment(2), int(FlexGrid::AlignRightCenter));
    }

    // A drop reports the cell under the pointer as MouseRow and MouseCol, the drag having given
    // the grid no mouse event since the press.
    void dropNotesTheCellUnderThePointer()
    {
        auto g = makeGrid(6, 5);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // The click leaves mouseCol at 1, so the 3 expected later can come from the drop alone.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->cellRect(0, 1).center());
        QCOMPARE(g->mouseCol(), 1);
        QList<QPointF> drops;
        connect(g.get(), &FlexGrid::dragDrop, g.get(), [&drops](QObject*, float x, float y) {
            drops.append({ x, y });
        });
        const QPoint to = g->cellRect(0, 3).center();
        // The events keep a pointer to this object, so it has to outlive all three of them.
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-flexgrid-drag"), QByteArray());
        // The events go to the viewport in the order of a real drag: enter, move, drop. No mouse
        // move is sent, so the position has to be taken from the drag events themselves.
        QDragEnterEvent enter(to, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(g->viewport(), &enter);
        QDragMoveEvent over(to, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(g->viewport(), &over);
        QDropEvent drop(QPointF(to), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(g->viewport(), &drop);
        QCOMPARE(drops.size(), 1);
        QCOMPARE(g->mouseRow(), 0);
        QCOMPARE(g->mouseCol(), 3);
    }

    void mouseSelectsCells()
    {
        auto g = makeGrid(6, 5);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        EventLog log(*g);
        QList<QVariantList> downs;
        connect(g.get(), &FlexGrid::mouseDown, g.get(), [&downs](int b, int s, float x, float y) {
            downs.append({ b, s, x, y });
        });
        QSignalSpy clicks(g.get(), &FlexGrid::click);
        const QPoint p = g->cellRect(3, 2).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(g->row(), 3);
        QCOMPARE(g->col(), 2);
        QCOMPARE(g->mouseRow(), 3);
        QCOMPARE(g->mouseCol(), 2);
        // The first three entries are compared and anything after them is left open.
        QCOMPARE(log.events.mid(0, 3), (QStringList { "leave", "enter", "rowcol" }));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(downs.size(), 1);
        QCOMPARE(downs[0][0].toInt(), vbLeftButton);
        // Pointer positions are reported in grid units, 15 to a pixel: x at pixel 40 arrives as
        // 600.
        QCOMPARE(downs[0][2].toFloat(), float(p.x() * 15));
        // Shift+click extends the selection.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, g->cellRect(4, 3).center());
        // The current cell stays as the fixed end of the selection while the far end goes to
        // (4,3).
        QCOMPARE(g->row(), 3);
        QCOMPARE(g->rowSel(), 4);
        QCOMPARE(g->colSel(), 3);
        // A click on the header selects the column.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->cellRect(0, 1).center());
        QCOMPARE(g->col(), 1);
        // The current cell lands on the first data row, not on the header, and the selection runs
        // down to the last row, 5.
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->rowSel(), 5);
    }

    // The current cell stays whole in view after a click on a partly shown cell and after a key
    // that a handler took to move the current cell itself.
    void currentCellKeptInView_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click on the partly shown row") << false;
        QTest::newRow("key moved by a handler") << true;
    }
    void currentCellKeptInView()
    {
        QFETCH(bool, byKey);
        auto g = makeGrid(40, 4);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        const int rowPx = g->rowHeight(1) / 15;
        // The view ends half way down a row.
        int target = 1;
        // cellRect is cut off at the edge of the view, so the loop stops at the first row that is
        // not shown at its full height.
        while (g->cellRect(target, 1).height() == rowPx)
            ++target;
        // Adds the height outside the viewport to the top of the last whole row, that row, and
        // half of the next. With rows of 16 pixels and a top of 160, the viewport becomes 160 + 16
        // + 8 = 184 high.
        g->resize(400, g->height() - g->viewport()->height() + g->cellRect(target - 1, 1).top() + rowPx + rowPx / 2);
        QApplication::processEvents();
        // Confirms that the row really is cut in half; otherwise the final check could pass
        // without any scrolling.
        QVERIFY(!g->cellRect(target, 1).isEmpty());
        QVERIFY(g->cellRect(target, 1).height() < rowPx);
        if (byKey) {
            target = 30;
            // The handler moves the row itself and cancels the key, so the grid has to bring the
            // cell into view without having done the move. target is copied after it was set to
            // 30.
            connect(g.get(), &FlexGrid::keyDown, g.get(), [&g, target](int& keyCode, int) {
                if (keyCode == vbKeyDown) {
                    g->setRow(target);
                    keyCode = 0;
                }
            });
            g->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(g.get(), Qt::Key_Down);
        } else {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->cellRect(target, 1).center());
        }
        QCOMPARE(g->row(), target);
        // Full height means that no part of the cell is cut off any more.
        QCOMPARE(g->cellRect(target, 1).height(), rowPx);
    }

    // Every pointer number shows its own cursor over the cells; 0 goes back to the plain one and
    // 99 (custom) leaves the cursor as it was.
    void mousePointerShowsItsCursor_data()
    {
        QTest::addColumn<int>("pointer");
        QTest::addColumn<bool>("ownCursor");
        QTest::addColumn<int>("shape");
        QTest::newRow("default") << 0 << false << int(Qt::ArrowCursor);
        QTest::newRow("size NE-SW") << 6 << true << int(Qt::SizeBDiagCursor);
        QTest::newRow("size NW-SE") << 8 << true << int(Qt::SizeFDiagCursor);
        QTest::newRow("arrow and hourglass") << 13 << true << int(Qt::BusyCursor);
        QTest::newRow("hourglass") << 11 << true << int(Qt::WaitCursor);
        QTest::newRow("custom keeps the last") << 99 << true << int(Qt::CrossCursor);
    }

    void mousePointerShowsItsCursor()
    {
        QFETCH(int, pointer);
        QFETCH(bool, ownCursor);
        QFETCH(int, shape);
        auto g = makeGrid();
        // Pointer 2 shows a cross. It is set first so that 99 has a cursor to keep and 0 has one
        // to remove.
        g->setMousePointer(2);
        g->setMousePointer(pointer);
        QCOMPARE(g->mousePointer(), pointer);
        // Qt sets this attribute while a widget has a cursor of its own, which separates a removed
        // cursor from an arrow set explicitly.
        QCOMPARE(g->viewport()->testAttribute(Qt::WA_SetCursor), ownCursor);
        QCOMPARE(int(g->viewport()->cursor().shape()), shape);
    }

    void redrawOffKeepsContent()
    {
        auto g = makeGrid();
        g->setRedraw(false);
        // The shape and text changes must take effect at once while redraw is off, since index 999
        // exists only after the row count has grown.
        g->setRows(1000);
        g->setTextMatrix(999, 1, QStringLiteral("last"));
        QVERIFY(!g->redraw());
        g->setRedraw(true);
        QCOMPARE(g->textMatrix(999, 1), QStringLiteral("last"));
    }

    void mergedCellsAndScreenshot()
    {
        FlexGrid g;
        g.resize(520, 260);
        g.setFormatString(QStringLiteral("^No|<Party|<Item|>Qty|>Amount"));
        g.setRows(8);
        const QStringList parties { "Sharma Traders", "Sharma Traders", "Gupta & Sons", "Gupta & Sons", "Gupta & Sons",
            "Verma", "Verma" };
        for (int i = 0; i < parties.size(); ++i) {
            g.setTextMatrix(i + 1, 0, QString::number(i + 1));
            g.setTextMatrix(i + 1, 1, parties[i]);
            g.setTextMatrix(i + 1, 2, i % 2 ? QStringLiteral("Bricks") : QStringLiteral("Tiles"));
            g.setTextMatrix(i + 1, 3, QString::number((i + 1) * 1000));
            g.setTextMatrix(i + 1, 4, QString::number((i + 1) * 4321.5, 'f', 2));
        }
        // The widths come after the format string, which sizes the columns itself and would
        // replace them.
        g.setColWidth(1, 1800);
        g.setColWidth(2, 0); // hidden
        g.setColWidth(3, 900);
        g.setColWidth(4, 1400);
        g.setMergeCells(FlexGrid::MergeFree);
        // Just column 1 is marked for merging, so equal neighbours there join: rows 1 and 2, rows
        // 3 to 5, and rows 6 and 7.
        g.setMergeCol(1, true);
        g.setRow(3);
        g.setCol(3);
        g.setCellBackColor(ui::rgb(255, 255, 0));
        g.setCellFontBold(true);
        g.setRow(5);
        g.setCol(4);
        g.setCellForeColor(vbRed);
        g.setCellFontBold(true);
        // Leaves the current cell and selection on the last row, away from the cells coloured
        // above.
        g.setRow(7);
        g.setCol(3);
        g.setColSel(4);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QImage image = g.grab().toImage();
        const QString path = testsupport::outputDir() + QStringLiteral("/flexgrid.png");
        // The picture goes to the test output directory, and failing to write it fails the test.
        QVERIFY(image.save(path));
        // The merged party cell shows one text over two rows: no grid line between them.
        const QRect a = g.cellRect(1, 1), b = g.cellRect(2, 1);
        const QImage view = g.viewport()->grab().toImage();
        QVERIFY(view.pixelColor(a.left() + 2, a.bottom()) != ui::vbColor(g.gridColor()));
        const QRect c = g.cellRect(2, 3);
        // Column 3 is not merged, so the line under row 2 must be there. It also shows that
        // sampling at bottom() does hit grid lines, which gives the check above its meaning.
        QCOMPARE(view.pixelColor(c.left() + 2, c.bottom()), ui::vbColor(g.gridColor()));
        Q_UNUSED(b);
    }
};

TEJORA_TEST(tst_FlexGrid)
#include "tst_FlexGrid.moc"
