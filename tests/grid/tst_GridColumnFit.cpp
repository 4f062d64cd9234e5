// A grid's shown columns hold their headings and their figures whole, whatever narrower width a
// window sets: "25000.00" never shows as "5000.00", "Stock Location" never as "tock Location".

#include "platform/grid/FlexGrid.h"
#include "tests/support/TestMain.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Pixels a cell gives its text: the painter keeps 3 px off each side, and the grid line takes one.
int textRoom(const FlexGrid& g, int c) { return g.colWidth(c) / 15 - 2 * 3 - 1; }

}

class tst_GridColumnFit : public QObject {
    Q_OBJECT

private slots:
    void columnsHoldTheirText_data()
    {
        QTest::addColumn<int>("row"); // 0: the heading row
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("widened");
        QTest::addColumn<bool>("everyText"); // a report's grid: every text of its rows
        QTest::newRow("a heading") << 0 << "Stock Location" << true << false;
        QTest::newRow("a heading padded with spaces") << 0 << "  Rate  " << true << false;
        QTest::newRow("an amount") << 1 << "25000.00" << true << false;
        QTest::newRow("a balance with its side") << 1 << "1,25,000.00 Dr" << true << false;
        QTest::newRow("a negative figure") << 1 << "-12345.50" << true << false;
        QTest::newRow("a date") << 1 << "25/04/2024" << true << false;
        // Each digit's advance rounded on its own falls short of the whole figure's.
        QTest::newRow("a long figure") << 1 << "1,11,11,11,111.11 Cr" << true << false;
        QTest::newRow("a name is the window's to size") << 1 << "Ram Lal Pather and Sons" << false << false;
        QTest::newRow("a report's total row") << 1 << "Overall Balance" << true << true;
        QTest::newRow("a name in a report") << 1 << "Ram Lal Pather and Sons" << true << true;
        QTest::newRow("a rule across a report's row") << 1 << "==============================" << false << true;
    }

    // A column set too narrow for its heading or a figure of its cells widens to hold it once
    // the window's work returns to the event loop.
    void columnsHoldTheirText()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, widened);
        QFETCH(bool, everyText);
        FlexGrid g;
        g.setFitsEveryText(everyText);
        g.resize(400, 200);
        g.setCols(3);
        g.setRows(3);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setColWidth(1, 30 * 15);
        g.setTextMatrix(row, 1, text);
        QCoreApplication::processEvents();
        const int need = QFontMetrics(g.font()).horizontalAdvance(text);
        if (widened)
            QVERIFY2(textRoom(g, 1) >= need, qPrintable(QString::number(g.colWidth(1))));
        else
            QCOMPARE(g.colWidth(1), 30 * 15);
        // A window setting the width again gets it widened again.
        g.setColWidth(1, 20 * 15);
        QCoreApplication::processEvents();
        QCOMPARE(textRoom(g, 1) >= need, widened);
    }

    // A heading merged over two columns needs their width together; the last one takes what is
    // missing. A hidden column stays hidden, and a grid told not to fit keeps every width.
    void mergedHiddenAndKept()
    {
        FlexGrid g;
        g.setCols(4);
        g.setRows(2);
        g.setFixedRows(1);
        g.setFixedCols(0);
        for (int c = 0; c < 4; ++c)
            g.setColWidth(c, 40 * 15);
        g.setMergeCells(FlexGrid::MergeFree);
        g.setMergeRow(0, true);
        g.setTextMatrix(0, 0, QStringLiteral("Opening Balance of Stock"));
        g.setTextMatrix(0, 1, QStringLiteral("Opening Balance of Stock"));
        g.setColWidth(3, 0);
        g.setTextMatrix(1, 3, QStringLiteral("99999999.00"));
        QCoreApplication::processEvents();
        const int need = QFontMetrics(g.font()).horizontalAdvance(QStringLiteral("Opening Balance of Stock"));
        QCOMPARE(g.colWidth(0), 40 * 15);
        QVERIFY((g.colWidth(0) + g.colWidth(1)) / 15 - 2 * 3 - 1 >= need);
        QCOMPARE(g.colWidth(3), 0);

        FlexGrid kept;
        kept.setFitsHeadingsAndFigures(false);
        kept.setCols(2);
        kept.setColWidth(1, 20 * 15);
        kept.setTextMatrix(1, 1, QStringLiteral("25000.00"));
        QCoreApplication::processEvents();
        QCOMPARE(kept.colWidth(1), 20 * 15);
    }

    void keptWidthsStandAsKept_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("a heading") << 0 << "Stock Location";
        QTest::newRow("a name") << 1 << "Ram Lal Pather and Sons";
        QTest::newRow("a total row's words") << 1 << "Overall Balance";
        QTest::newRow("an amount") << 1 << "25000.00";
        QTest::newRow("a balance with its side") << 1 << "1,25,000.00 Dr";
        QTest::newRow("a date") << 1 << "25/04/2024";
    }

    // A width kept as the user chose it stands under any text wider than it, a heading, words or
    // a figure: it is the user's to widen. A new format string keeps no width any longer, and the
    // text then widens its column.
    void keptWidthsStandAsKept()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        FlexGrid g;
        g.setFitsEveryText(true);
        g.resize(400, 200);
        g.setCols(3);
        g.setRows(3);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setColWidth(1, 30 * 15);
        g.setColWidthKept(1, true);
        g.setTextMatrix(row, 1, text);
        QCoreApplication::processEvents();
        const int need = QFontMetrics(g.font()).horizontalAdvance(text);
        QVERIFY(g.colWidthKept(1));
        QCOMPARE(g.colWidth(1), 30 * 15);
        g.setFormatString(QStringLiteral("<A|<B|<C"));
        QVERIFY(!g.colWidthKept(1));
        g.setTextMatrix(row, 1, text);
        g.setColWidth(1, 30 * 15);
        QCoreApplication::processEvents();
        QVERIFY2(textRoom(g, 1) >= need, qPrintable(QString::number(g.colWidth(1))));
    }

    // A width a report gives (its share of the grid) stands under a heading or words wider than
    // it; a figure it would cut widens it as far as the figure needs (cut at its edge a figure
    // reads as another). A new format string gives no width any longer.
    void givenWidthsWidenForAFigureAlone_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("widened");
        QTest::newRow("a heading") << 0 << "Stock Location" << false;
        QTest::newRow("a name") << 1 << "Ram Lal Pather and Sons" << false;
        QTest::newRow("a total row's words") << 1 << "Overall Balance" << false;
        QTest::newRow("an amount") << 1 << "25000.00" << true;
        QTest::newRow("a balance with its side") << 1 << "1,25,000.00 Dr" << true;
        QTest::newRow("a date") << 1 << "25/04/2024" << true;
    }
    void givenWidthsWidenForAFigureAlone()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, widened);
        FlexGrid g;
        g.setFitsEveryText(true);
        g.resize(400, 200);
        g.setCols(3);
        g.setRows(3);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setColWidth(0, 100 * 15);
        g.setColWidth(1, 30 * 15);
        g.setColWidthGiven(1, true);
        g.setTextMatrix(row, 1, text);
        QCoreApplication::processEvents();
        const int need = QFontMetrics(g.font()).horizontalAdvance(text);
        QVERIFY(g.colWidthGiven(1));
        if (widened)
            QVERIFY2(textRoom(g, 1) >= need && textRoom(g, 1) <= need + 2, qPrintable(QString::number(g.colWidth(1))));
        else
            QCOMPARE(g.colWidth(1), 30 * 15);
        QCOMPARE(g.colWidth(0), 100 * 15); // no room taken from a neighbour
        // The width as given stays known beside the one shown; a column given none shows its own.
        QCOMPARE(g.colWidthAsGiven(1), 30 * 15);
        QCOMPARE(g.colWidthAsGiven(0), 100 * 15);
        // A kept width is the one shown.
        g.setColWidthKept(1, true);
        QCOMPARE(g.colWidthAsGiven(1), g.colWidth(1));
        g.setColWidthKept(1, false);
        g.setFormatString(QStringLiteral("<A|<B|<C"));
        QVERIFY(!g.colWidthGiven(1));
        QCOMPARE(g.colWidthAsGiven(1), g.colWidth(1));
    }

    // A report stays within its grid when a text widens a column, also where the widths it was
    // given ran past it: the room comes from the columns wider than their texts, never from a kept
    // one, and no text is cut. A grid that keeps no texts whole but its headings and figures stays
    // as it is.
    void reportStaysWithinItsWidth()
    {
        const QString name = QStringLiteral("Shree Ganesh Bricks");
        // Columns of 40, 100, 100 px and the rest of the grid's width less `spare`.
        auto make = [&](FlexGrid& g, int spare, bool everyText) {
            g.setFitsEveryText(everyText);
            g.setCols(4);
            g.setRows(2);
            g.setFixedRows(1);
            g.setFixedCols(0);
            g.resize(400, 200);
            g.show();
            QVERIFY(QTest::qWaitForWindowExposed(&g));
            for (int c = 0; c < 4; ++c)
                g.setTextMatrix(0, c, QStringLiteral("Heading %1").arg(c));
            g.setTextMatrix(1, 0, name);
            g.setTextMatrix(1, 2, QStringLiteral("250.00"));
            g.setColWidth(0, 40 * 15);
            g.setColWidth(1, 100 * 15);
            g.setColWidth(2, 100 * 15);
            g.setColWidth(3, (g.viewport()->width() - 240 - spare) * 15);
            QCoreApplication::processEvents();
        };
        // Every heading and text whole.
        auto whole = [](const FlexGrid& g) {
            QStringList cut;
            for (int r = 0; r < g.rows(); ++r)
                for (int c = 0; c < g.cols(); ++c)
                    if (QFontMetrics(g.font()).horizontalAdvance(g.textMatrix(r, c)) > textRoom(g, c))
                        cut << g.textMatrix(r, c);
            return cut.join(QLatin1String(", "));
        };
        auto total = [](const FlexGrid& g) {
            int sum = 0;
            for (int c = 0; c < g.cols(); ++c)
                sum += g.colWidth(c) / 15;
            return sum;
        };
        {
            FlexGrid g;
            make(g, 0, true);
            QCOMPARE(whole(g), QString());
            QVERIFY2(total(g) <= g.viewport()->width(), qPrintable(QString::number(total(g))));
            QVERIFY(g.colWidth(1) < 100 * 15);
        }
        {
            // A kept column gives no room: the others give it.
            FlexGrid g;
            g.setCols(4);
            g.setColWidthKept(1, true);
            make(g, 0, true);
            QCOMPARE(g.colWidth(1), 100 * 15);
            QCOMPARE(whole(g), QString());
            QVERIFY2(total(g) <= g.viewport()->width(), qPrintable(QString::number(total(g))));
        }
        {
            // A heading merged over two columns keeps the room it needs.
            FlexGrid g;
            // Some 190 px: it fits the two columns' 200 before the name widens the first.
            const QString band = QStringLiteral("Bricks and tiles loaded in a kiln");
            g.setCols(4);
            g.setMergeCells(FlexGrid::MergeFree);
            g.setMergeRow(0, true);
            make(g, 0, true);
            g.setTextMatrix(0, 1, band);
            g.setTextMatrix(0, 2, band);
            g.setColWidth(0, 40 * 15);
            g.setColWidth(1, 100 * 15);
            g.setColWidth(2, 100 * 15);
            QCoreApplication::processEvents();
            QVERIFY((g.colWidth(1) + g.colWidth(2)) / 15 - 2 * 3 - 1 >= QFontMetrics(g.font()).horizontalAdvance(band));
            QVERIFY(textRoom(g, 0) >= QFontMetrics(g.font()).horizontalAdvance(name));
        }
        {
            // Past its width already as given: the room comes from the wider columns all the same,
            // so the report ends within its grid, every text whole.
            FlexGrid g;
            make(g, -10, true);
            QCOMPARE(whole(g), QString());
            QVERIFY2(total(g) <= g.viewport()->width(), qPrintable(QString::number(total(g))));
        }
        {
            // An entry grid sizes its own columns: its heading widens the first, the name is its
            // to cut, and no other column gives room.
            FlexGrid g;
            make(g, 0, false);
            QVERIFY(textRoom(g, 0) < QFontMetrics(g.font()).horizontalAdvance(name));
            QCOMPARE(g.colWidth(1), 100 * 15);
            QCOMPARE(g.colWidth(2), 100 * 15);
        }
    }
};

TEJORA_TEST(tst_GridColumnFit)
#include "tst_GridColumnFit.moc"
