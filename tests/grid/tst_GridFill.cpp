/*
 * Checks how PopulateGrid and PopulateGrid_1 turn a recordset into grid rows: which column the
 * fields start in, how values read as text, and what remains of the grid when the recordset is
 * empty, closed or too large. One database serves the whole run: initTestCase creates it with its
 * tables before the first test, and the tests read it through recordsets from open(), each test
 * filling grids of its own. A slot ending in _data supplies the rows for the slot of the same
 * name, which runs once per row. Only the Mixed table is added later, by the one test that reads
 * it, so the tests do not depend on each other's order.
 */
#include "core/GridFill.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

// Fills grids from recordsets over a temporary SQLite file.
class tst_GridFill : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first: members go in reverse order, and the
    // directory holding the database file is removed only after the connection is gone.
    db::Connection m_connection;

    // Needs the connection that initTestCase opened. A fill reads a recordset to its end, so a
    // test that wants the records again calls this a second time.
    db::Recordset open(const QString &sql)
    {
        db::Recordset rst;
        rst.open(sql, &m_connection, 0, 3, 1);
        return rst;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_connection.create(m_dir.filePath(QStringLiteral("Data.mdb")));
        // The Nulls sit in different columns of the second and third Items records, which the Null
        // test relies on. Numbers gets 116666 records, one more than the cell limit allows for
        // three columns, with b and c derived from a so that any cell's expected value can be
        // computed.
        m_connection.executeScript(QStringLiteral(
            "CREATE TABLE Items (strName TEXT COLLATE NOCASE, lngQty INTEGER, dblRate REAL, datOn DATE);"
            "INSERT INTO Items VALUES ('Bricks', 1000, 4.5, '2024-04-01');"
            "INSERT INTO Items VALUES ('Tiles', NULL, 12.25, '2024-05-02');"
            "INSERT INTO Items VALUES ('Coal', 30, NULL, NULL);"
            "CREATE TABLE Numbers (a INTEGER, b INTEGER, c INTEGER);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 116666)"
            "  INSERT INTO Numbers SELECT i, i * 2, i * 3 FROM n;"));
    }

    // Items has four fields. Skipping the grid's single fixed column gives 1 + 4 = 5 columns, with
    // data from column 1; otherwise there are 4, from column 0.
    void skipFixedCols_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<int>("cols");
        QTest::newRow("skip fixed columns") << true << 1 << 5;
        QTest::newRow("from column 0") << false << 0 << 4;
    }
    void skipFixedCols()
    {
        QFETCH(bool, skip);
        QFETCH(int, firstCol);
        QFETCH(int, cols);
        FlexGrid g;
        g.setTextMatrix(1, 1, QStringLiteral("old"));
        // Insertion order fixes which record lands in which grid row: Bricks in 1, Tiles in 2,
        // Coal in 3, below the fixed row 0.
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Items ORDER BY rowid"));
        QVERIFY(PopulateGrid(rst, g, false, skip));
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.cols(), cols);
        QCOMPARE(g.textMatrix(1, firstCol), QStringLiteral("Bricks"));
        QCOMPARE(g.textMatrix(1, firstCol + 1), QStringLiteral("1000"));
        QCOMPARE(g.textMatrix(1, firstCol + 2), QStringLiteral("4.5"));
        QCOMPARE(g.textMatrix(1, firstCol + 3), QStringLiteral("01/04/2024"));
        QCOMPARE(g.textMatrix(3, firstCol), QStringLiteral("Coal"));
        QCOMPARE(g.textMatrix(0, 0), QString()); // cleared
        if (skip)
            QCOMPARE(g.textMatrix(1, 0), QString());
        // The fill leaves the recordset past its last record and the grid's drawing switched on.
        QVERIFY(rst.eof());
        QVERIFY(g.redraw());
    }

    void nullCellsStayEmpty()
    {
        FlexGrid g;
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Items ORDER BY rowid"));
        PopulateGrid(rst, g, false, false);
        QCOMPARE(g.textMatrix(2, 1), QString());
        QCOMPARE(g.textMatrix(2, 2), QStringLiteral("12.25")); // the next field still goes to the next column
        QCOMPARE(g.textMatrix(3, 2), QString());
        QCOMPARE(g.textMatrix(3, 3), QString());
    }

    // Repeated and changing numbers and dates, zeros of both signs, texts and Nulls: every
    // cell reads as its field's own text.
    void cellsMatchTheFieldTexts()
    {
        // Seven full records, then sixteen that set only dblRate, with very large, very small and
        // long fractional values where number formatting is most likely to differ. Neighbouring
        // records repeat some values and change others, so a text carried over wrongly from the
        // row above would show.
        m_connection.executeScript(QStringLiteral(
            "CREATE TABLE Mixed (strName TEXT, dblRate REAL, datOn DATE, lngNo INTEGER, blob BLOB);"
            "INSERT INTO Mixed VALUES ('a', 4.25, '2024-04-01', 1, x'41');"
            "INSERT INTO Mixed VALUES ('a', 4.25, '2024-04-01', 1, x'42');"
            "INSERT INTO Mixed VALUES ('b', -0.0, '2024-04-02', -7, NULL);"
            "INSERT INTO Mixed VALUES ('c', 0.0, '2024-04-02', 2, x'43');"
            "INSERT INTO Mixed VALUES (NULL, 1e15, NULL, NULL, NULL);"
            "INSERT INTO Mixed VALUES ('d', 0.1, '1899-12-30', 3, NULL);"
            "INSERT INTO Mixed VALUES ('e', 4.25, '2024-04-01', 3, NULL);"
            "INSERT INTO Mixed (dblRate) VALUES (1e20), (1.5e-7), (123456789.123), (-0.000123), (0.0001),"
            " (99999999999999.9), (1234567890123456789.0), (1e-300), (-2.5e-5), (1e15), (999999999999999),"
            " (0.30000000000000004), (1.0/3), (-7.125), (12345678901234.56), (5e-5);"));
        FlexGrid g;
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Mixed ORDER BY rowid"));
        QVERIFY(PopulateGrid(rst, g, false, false));
        db::Recordset again = open(QStringLiteral("SELECT * FROM Mixed ORDER BY rowid"));
        int r = 1;
        for (; !again.eof(); again.moveNext(), ++r)
            for (int c = 0; c < again.fieldCount(); ++c)
                QCOMPARE(g.textMatrix(r, c), again.field(c).text());
        // Proves the loop compared all 23 records: r starts at 1 and ends one past the last. With
        // no records the loop would pass without checking anything.
        QCOMPARE(r, 24);
        QCOMPARE(g.textMatrix(3, 2), g.textMatrix(4, 2));
        QCOMPARE(g.textMatrix(7, 1), QStringLiteral("4.25"));
    }

    // The names are joined with " | " and the grid splits at the bar alone, so the spaces around
    // it stay in the headings.
    void headerFromFieldNames()
    {
        FlexGrid g;
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Items"));
        PopulateGrid(rst, g, true, false);
        QCOMPARE(g.formatString(), QStringLiteral("strName | lngQty | dblRate | datOn"));
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("strName "));
        QCOMPARE(g.textMatrix(0, 1), QStringLiteral(" lngQty "));
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("Bricks"));

        // With no fixed row there is nowhere for headings: the header flag has no effect, and the
        // three records start in row 0.
        FlexGrid noHeader;
        noHeader.setFixedRows(0);
        db::Recordset again = open(QStringLiteral("SELECT * FROM Items"));
        PopulateGrid(again, noHeader, true, false);
        QCOMPARE(noHeader.formatString(), QString());
        QCOMPARE(noHeader.rows(), 3);
        QCOMPARE(noHeader.textMatrix(0, 0), QStringLiteral("Bricks"));
    }

    // No records still counts as success. Only the fixed row remains, no headings are written
    // despite the header flag, and the columns equal the four fields, not 2 + 4 = 6.
    void emptyRecordset()
    {
        FlexGrid g;
        g.setRows(10);
        g.setCols(3);
        g.setFixedCols(2);
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Items WHERE 0"));
        QVERIFY(PopulateGrid(rst, g, true, true));
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.cols(), 4); // the fixed columns are not added
        QCOMPARE(g.formatString(), QString());
    }

    // A closed recordset clears the texts but keeps the grid's size, even with headings asked for.
    void closedRecordset()
    {
        FlexGrid g;
        g.setRows(6);
        g.setCols(7);
        g.setTextMatrix(3, 3, QStringLiteral("x"));
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Items"));
        rst.close();
        PopulateGrid(rst, g, true, false);
        QCOMPARE(g.rows(), 6);
        QCOMPARE(g.cols(), 7);
        QCOMPARE(g.textMatrix(3, 3), QString());
        PopulateGrid_1(rst, g, QStringLiteral("0"));
        QCOMPARE(g.rows(), 6);
    }

    void cellLimit_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("filled");
        // 3 columns × (1 fixed row + records) + 2
        QTest::newRow("exactly 350000") << 116665 << true;
        // 3 × (1 + 116666) + 2 = 350003, over the limit, while the row above gives exactly 350000
        // and still fills.
        QTest::newRow("one record more") << 116666 << false;
    }
    void cellLimit()
    {
        QFETCH(int, records);
        QFETCH(bool, filled);
        // Stands before the fill so that the message shown on refusal can be read back from it.
        ui::TestScript script;
        FlexGrid g;
        g.setRows(5);
        g.setCols(2);
        db::Recordset rst = open(QStringLiteral("SELECT a, b, c FROM Numbers WHERE a <= %1 ORDER BY a").arg(records));
        QCOMPARE(rst.recordCount(), records);
        QCOMPARE(PopulateGrid(rst, g, true, false), filled);
        // The column count follows the fields even when the fill is refused; the row count does
        // not.
        QCOMPARE(g.cols(), 3);
        QVERIFY(g.redraw());
        if (filled) {
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(g.rows(), records + 1);
            // Field c is three times a, so the last row reads 116665 × 3 = 349995, showing the
            // fill reached the final record.
            QCOMPARE(g.textMatrix(records, 2), QString::number(records * 3));
        } else {
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown()[0].text, QStringLiteral("Sufficient memory not available to display data."));
            QCOMPARE(script.shown()[0].title, QStringLiteral("Information!"));
            QCOMPARE(script.shown()[0].icon, vbInformation);
            QCOMPARE(g.rows(), 5); // its former rows, no text written
            // textArray addresses the cells by one running index, here 5 × 3 = 15 of them, heading
            // row included.
            for (int i = 0; i < g.rows() * g.cols(); ++i)
                QCOMPARE(g.textArray(i), QString());
        }
    }

    // Field numbers count from 0, may come in any order and may repeat. The grid gets one column
    // more than the fields asked for, left empty: "2,0" gives the rate, the name and a third,
    // blank column.
    void populateGrid1FieldOrder_data()
    {
        QTest::addColumn<QString>("useFields");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("2,0") << QStringLiteral("2,0") << QStringList {"4.5", "Bricks", ""};
        QTest::newRow("all") << QString() << QStringList {"Bricks", "1000", "4.5", "01/04/2024", ""};
        QTest::newRow("repeat") << QStringLiteral("1,1") << QStringList {"1000", "1000", ""};
    }
    void populateGrid1FieldOrder()
    {
        QFETCH(QString, useFields);
        QFETCH(QStringList, firstRow);
        FlexGrid g; // one fixed column: the data still starts in column 0
        db::Recordset rst = open(QStringLiteral("SELECT * FROM Items ORDER BY rowid"));
        PopulateGrid_1(rst, g, useFields);
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.cols(), firstRow.size());
        for (int c = 0; c < firstRow.size(); ++c)
            QCOMPARE(g.textMatrix(1, c), firstRow[c]);
    }

    // A field number that is not a number raises vb::Error, and so does one past the last field:
    // with two fields, 0 and 1 are valid and 2 is not.
    void populateGrid1Errors()
    {
        FlexGrid g;
        db::Recordset rst = open(QStringLiteral("SELECT strName, lngQty FROM Items"));
        QVERIFY_THROWS_EXCEPTION(vb::Error, PopulateGrid_1(rst, g, QStringLiteral("0,x")));
        db::Recordset again = open(QStringLiteral("SELECT strName, lngQty FROM Items"));
        QVERIFY_THROWS_EXCEPTION(vb::Error, PopulateGrid_1(again, g, QStringLiteral("0,2")));
        // The same grid still takes a fill after both errors. Without records it keeps the fixed
        // row alone, yet the columns are set as usual: three fields asked for plus one.
        db::Recordset empty = open(QStringLiteral("SELECT strName, lngQty FROM Items WHERE 0"));
        PopulateGrid_1(empty, g, QStringLiteral("1,0,1"));
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.cols(), 4);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without its generated meta-object code the program would not link.
TEJORA_TEST(tst_GridFill)
#include "tst_GridFill.moc"
