/*
 * Checks the grid helpers of clsGridFunctions against small FlexGrid objects built in memory. Each
 * test builds its own grid, makes its calls on a local clsGridFunctions and then reads rows,
 * columns, widths, texts and colours back from the grid, so no state passes between tests. The
 * search tests show the grid and wait until it is exposed before they look at the row on top or
 * the selection. Where a message box can appear, a TestScript has to exist before the call,
 * because it collects what was shown. The table-driven tests take their cases from the slot of the
 * same name ending in _data.
 */
#include "core/clsGridFunctions.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "tests/support/TestMain.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

namespace {

// A report-like grid: a header row, no fixed column, the given texts in column 1.
std::unique_ptr<FlexGrid> reportGrid(const QStringList &column1)
{
    // Row 0 holds the captions from the format string, so column1[i] lands in grid row i + 1. In
    // the format "<" aligns a column left and ">" right. Column 0 gets the numbers 1, 2, 3 and
    // column 2 gets 10, 20, 30.
    auto g = std::make_unique<FlexGrid>();
    g->resize(400, 200);
    g->setFixedCols(0);
    g->setFormatString(QStringLiteral("<No|<Name|>Amount"));
    g->setRows(column1.size() + 1);
    for (int i = 0; i < column1.size(); ++i) {
        g->setTextMatrix(i + 1, 0, QString::number(i + 1));
        g->setTextMatrix(i + 1, 1, column1[i]);
        g->setTextMatrix(i + 1, 2, QString::number((i + 1) * 10));
    }
    return g;
}

}

class tst_clsGridFunctions : public QObject
{
    Q_OBJECT

private slots:
    void findInGrid_data()
    {
        QTest::addColumn<QString>("sought");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("from"); // current row; -1 = find first
        QTest::addColumn<int>("foundRow"); // -1 = not found
        const QStringList texts {"Sharma", "15", "", "ab", "axyb", "SHARMA BRICKS"};
        // The expected rows count from 1 below the header: "Sharma" is row 1 and "SHARMA BRICKS"
        // row 6. "arm" inside "Sharma" is enough for a hit when whole-cell matching is off.
        QTest::newRow("contained, any case") << QStringLiteral("arm") << false << -1 << 1;
        // The search starts below the current row, so from row 1 the hit in row 1 is passed over
        // and row 6 is found.
        QTest::newRow("next after current") << QStringLiteral("sharma") << false << 1 << 6;
        // With whole-cell matching "SHARMA BRICKS" no longer counts, and row 1 is already behind
        // the start, so nothing is left to find.
        QTest::newRow("whole cell") << QStringLiteral("sharma") << true << 1 << -1;
        QTest::newRow("whole cell first") << QStringLiteral("SHARMA") << true << -1 << 1;
        QTest::newRow("digit wildcard") << QStringLiteral("1#") << false << -1 << 2;
        // From row 2 the empty row 3 is passed and "ab" in row 4 matches, which shows that "*"
        // also stands for no characters at all. The next case starts at row 4 and needs "*" to
        // cover "xy".
        QTest::newRow("run wildcard ab") << QStringLiteral("a*b") << false << 2 << 4;
        QTest::newRow("run wildcard axyb") << QStringLiteral("a*b") << false << 4 << 5;
        QTest::newRow("empty text finds empty cell") << QString() << false << -1 << 3;
        // Row 1 would match, but a search from the last row ends there instead of going round to
        // the top.
        QTest::newRow("no wrap on last row") << QStringLiteral("sharma") << false << 6 << -1;
        QTest::newRow("character list") << QStringLiteral("[x-z]") << false << -1 << 5;
    }
    void findInGrid()
    {
        QFETCH(QString, sought);
        QFETCH(bool, wholeWord);
        QFETCH(int, from);
        QFETCH(int, foundRow);
        auto g = reportGrid({"Sharma", "15", "", "ab", "axyb", "SHARMA BRICKS"});
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        if (from > 0)
            g->setRow(from);
        // Kept so that a failed search can be shown to leave the cursor where it was.
        const int rowBefore = g->row();
        ui::TestScript script;
        clsGridFunctions f;
        // The second argument chooses the start: 0 searches from the top, 1 goes on below the
        // current row. The last argument asks for the found cell to be coloured.
        f.FindInGrid(*g, from < 0 ? 0 : 1, 1, sought, wholeWord, true);
        if (foundRow < 0) {
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown()[0].text, sought + QStringLiteral(" not found"));
            QCOMPARE(script.shown()[0].buttons, vbOKOnly);
            QCOMPARE(g->row(), rowBefore);
            return;
        }
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(g->row(), foundRow);
        QCOMPARE(g->col(), 1);
        QCOMPARE(g->cellBackColor(), 0xFF0000u);
        QCOMPARE(g->cellForeColor(), 0xFFFFFFu);
    }

    void findScrollsFoundRowToTop()
    {
        QStringList texts;
        for (int i = 0; i < 100; ++i)
            texts << QStringLiteral("row %1").arg(i);
        auto g = reportGrid(texts);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        clsGridFunctions f;
        // The texts count from 0 and the rows below the header from 1, so "row 40" stands in grid
        // row 41.
        f.FindInGrid(*g, 0, 1, QStringLiteral("row 40"), true, false);
        QCOMPARE(g->row(), 41);
        QCOMPARE(g->topRow(), 41);
        QCOMPARE(g->cellBackColor(), 0u); // no highlight asked
    }

    void findInHiddenColumnSelectsRow()
    {
        auto g = reportGrid({"a", "b", "c"});
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        // A width of 0 hides the column, so the cursor cannot usefully go to the found cell. The
        // search then selects the row from column 0 to the last column, 2, and colours nothing.
        g->setColWidth(1, 0);
        clsGridFunctions f;
        f.FindInGrid(*g, 0, 1, QStringLiteral("b"), false, true);
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
        QCOMPARE(g->colSel(), 2);
        QCOMPARE(g->topRow(), 1);
        // The colour is read at the cursor, so the cursor has to be put on the hidden cell first.
        g->setCol(1);
        QCOMPARE(g->cellBackColor(), 0u);
    }

    void moveFindBoxOutOfColumn_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("toTheRight");
        // 5 columns: half the count rounds to 2 (halves to even)
        QTest::newRow("column 1 moves right") << 1 << true;
        // The middle is 2, so column 1 lies before it and sends the box to the right, while column
        // 2 already counts as the second half and sends it to the left.
        QTest::newRow("column 2 moves left") << 2 << false;
    }
    void moveFindBoxOutOfColumn()
    {
        QFETCH(int, col);
        QFETCH(bool, toTheRight);
        QWidget window;
        window.resize(900, 300);
        auto *g = new FlexGrid(&window);
        g->setGeometry(0, 0, 900, 300);
        g->setFixedCols(0);
        g->setCols(5);
        // Index -1 sets all columns at once. At 15 twips to the pixel each is 100 pixels wide, so
        // the five fit into the 900 pixel grid without scrolling.
        g->setColWidth(-1, 1500);
        auto *box = new QLineEdit(&window);
        box->setGeometry(0, 10, 60, 20); // reaches into every column's right edge
        g->setCol(col);
        clsGridFunctions f;
        f.MoveObjOutOfCurCol(*g, *box);
        // Grid positions are in twips and the box in pixels. With column 1 starting at 1500, its
        // right edge is 3000 and the box goes to (3000 + 100) / 15, rounded to 207. To the left,
        // the box's own 60 pixels are taken off as well.
        const int left = g->colPos(col), right = left + g->colWidth(col);
        if (toTheRight)
            QCOMPARE(box->x(), qRound((right + 100) / 15.0));
        else
            QCOMPARE(box->x(), qRound((left - 60 * 15 - 100) / 15.0));
        // A box already right of the column stays where it is.
        box->move(800, 10);
        f.MoveObjOutOfCurCol(*g, *box);
        QCOMPARE(box->x(), 800);
    }

    void largestString()
    {
        auto g = reportGrid({"short", "====================", "first line\r\nsecond line", "medium text", "x"});
        clsGridFunctions f;
        // The row of "=" is the longest single line but contains the rule text and is skipped. The
        // two-line cell is cut before its line feed and keeps the carriage return, which makes 11
        // characters. "medium text" also has 11, so on a tie the earlier cell stays.
        QCOMPARE(f.FindLargestStringFromGridCol(*g, 1, QStringLiteral("===")), QStringLiteral("first line\r"));
        // Without a rule text the longest cell wins, line breaks and all.
        QCOMPARE(f.FindLargestStringFromGridCol(*g, 1, QString()), QStringLiteral("first line\r\nsecond line"));
        // A cut multi-line cell can be overtaken by a shorter single-line one.
        auto h = reportGrid({"first line\r\nsecond line", "medium texts"});
        // "medium texts" has 12 characters against the 11 of the cut first cell, though that cell
        // is 23 long before the cut.
        QCOMPARE(f.FindLargestStringFromGridCol(*h, 1, QStringLiteral("==")), QStringLiteral("medium texts"));
    }

    void autoFit()
    {
        auto g = reportGrid({"a rather long name in here", "====================================", "b"});
        g->setColWidth(2, 0);
        g->setColAlignment(1, FlexGrid::AlignCenterCenter);
        clsGridFunctions f;
        f.SizeColumnsToLargestString(*g, QStringLiteral("==="));
        const QFontMetrics fm(g->font());
        // The expected width is the longest text plus one space, measured in the grid's font, with
        // 8 pixels added and turned into twips. The 36 "=" characters do not count, because they
        // contain the rule text.
        QCOMPARE(g->colWidth(1), (fm.horizontalAdvance(QStringLiteral("a rather long name in here ")) + 8) * 15);
        // The cells of column 0 hold single digits, so its caption is the longest text and decides
        // the width.
        QCOMPARE(g->colWidth(0), (fm.horizontalAdvance(QStringLiteral("No ")) + 8) * 15);
        QCOMPARE(g->colWidth(2), 0); // hidden stays hidden
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Name")); // header texts unchanged
        // The sizing must give back the alignment it found: 4 is the centred setting made above, 1
        // the left alignment from the format string.
        QCOMPARE(g->colAlignment(1), 4);
        QCOMPARE(g->colAlignment(0), 1);
        QVERIFY(g->redraw());
    }

    void autoFitWithoutFixedRow()
    {
        FlexGrid single;
        single.setFixedRows(0);
        single.setFixedCols(0);
        single.setRows(1);
        single.setTextMatrix(0, 0, QStringLiteral("a long text here"));
        const int before = single.colWidth(0);
        clsGridFunctions f;
        f.SizeColumnsToLargestString(single, QStringLiteral("=="));
        // With a single row and no header the width is left alone, however long the text is.
        QCOMPARE(single.colWidth(0), before);
        QVERIFY(single.redraw());

        FlexGrid two;
        two.setFixedRows(0);
        two.setFixedCols(0);
        two.setRows(2);
        two.setTextMatrix(0, 0, QStringLiteral("xx"));
        two.setTextMatrix(1, 0, QStringLiteral("a long text here"));
        two.setRow(1);
        f.SizeColumnsToLargestString(two, QStringLiteral("=="));
        // Without a header row both rows count for the width. The fixed row count, the cursor and
        // the text of row 0 must all be the same after the call as before it.
        QCOMPARE(two.fixedRows(), 0);
        QCOMPARE(two.row(), 1);
        QCOMPARE(two.textMatrix(0, 0), QStringLiteral("xx"));
        QCOMPARE(two.colWidth(0), (QFontMetrics(two.font()).horizontalAdvance(QStringLiteral("a long text here ")) + 8) * 15);
    }

    void highlightMergedRows()
    {
        auto g = reportGrid({"a", "b", "b", "b", "c"});
        g->setRow(3);
        g->setCol(1);
        int used = -1;
        clsGridFunctions f;
        // The cursor stands on the middle "b", so the run has to be followed upwards to row 2 and
        // downwards to row 4. The two colours are handed over as decimal text.
        f.HighlightMergedRowsInGrid(*g, used, 5, QStringLiteral("255"), QStringLiteral("16777215"));
        QCOMPARE(used, 1);
        // The cursor is compared before the loop below, which moves it to read the colours.
        QCOMPARE(g->row(), 3);
        QCOMPARE(g->col(), 1);
        for (int r = 1; r <= 5; ++r) {
            g->setRow(r);
            // The equal texts are in column 1, but the colour is read in column 2, because the
            // marking reaches beyond the compared column.
            g->setCol(2);
            QCOMPARE(g->cellBackColor(), (r >= 2 && r <= 4) ? 255u : g->backColor());
        }
    }

    void rowHeightsFromLines()
    {
        auto g = reportGrid({"one", "two\r\nlines", "three\r\nline\r\ntext", "trailing\r"});
        // The header has one line, so its height serves as the unit: two lines in a cell need
        // twice as much, three lines three times.
        const int unit = g->rowHeight(0);
        clsGridFunctions f;
        f.SizeRowHeightToFitText(*g, QStringLiteral("1"), true);
        QCOMPARE(g->rowHeight(1), unit);
        QCOMPARE(g->rowHeight(2), 2 * unit);
        QCOMPARE(g->rowHeight(3), 3 * unit);
        // A lone carriage return at the end is removed from the cell's text.
        QCOMPARE(g->textMatrix(4, 1), QStringLiteral("trailing"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included below it.
TEJORA_TEST(tst_clsGridFunctions)
#include "tst_clsGridFunctions.moc"
