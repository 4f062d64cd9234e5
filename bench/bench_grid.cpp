// grid-fill: about 350,000 cells (34,998 records × 10 fields, the most the fill accepts)
// from a recordset into a FlexGrid through PopulateGrid, against the same cells put into a
// QTableWidget.

#include "bench/Bench.h"
#include "core/GridFill.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"

#include <QTableWidget>
#include <cstdio>

// Fills a FlexGrid and a QTableWidget with the same texts in two benchmarks: the first reads them
// from a recordset, the second has them ready in a list, which leaves the cost of the widgets
// themselves. In both, ours and reference refill widgets that live across the runs, and check
// reads the cells of both back, so it needs both to have been filled. In the first, the two fills,
// the check and a closing read-only pass share one recordset cursor, so they rewind it before
// reading.
TEJORA_BENCH(grid_fill, "grid-fill", "34,998 x 10 recordset into FlexGrid (PopulateGrid) vs QTableWidget")
{
    db::Connection connection;
    connection.create(bench::scratchDir() + QStringLiteral("/grid-fill.db"));
    // The recursive query counts i from 1 to 34,998 and makes one record per number. Where i
    // divides by 7, strNote is NULL, which gives 4,999 cells without text.
    connection.executeScript(QStringLiteral(
        "CREATE TABLE Rows (strParty TEXT, strItem TEXT, lngQty INTEGER, dblRate REAL, dblAmount REAL,"
        " datOn DATE, strVoucher TEXT, lngNo INTEGER, strNote TEXT, dblTax REAL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 34998)"
        " INSERT INTO Rows SELECT 'Party ' || (i % 700), 'Bricks', i % 5000, 4.25, (i % 5000) * 4.25,"
        " date('2024-04-01', '+' || (i % 365) || ' days'), 'V' || i, i, CASE WHEN i % 7 = 0 THEN NULL ELSE 'ok' END,"
        " i * 0.05 FROM n;"));
    db::Recordset rst;
    rst.open(QStringLiteral("SELECT * FROM Rows"), &connection, 0, 3, 1);

    FlexGrid grid;
    grid.resize(800, 600);
    grid.show();
    QTableWidget table;
    table.resize(800, 600);
    table.show();

    // A refused fill would otherwise wait on its message box.
    ui::TestScript noBoxes;

    const auto ours = [&](bench::Run& run) {
        // Rewound outside the timing, since an earlier pass over the recordset may have left it at
        // the end.
        rst.moveFirst();
        bool filled = false;
        run.time([&] { filled = PopulateGrid(rst, grid, true, false); });
        // 34,999 is the 34,998 records plus the header row.
        if (!filled || grid.rows() != 34999 || grid.cols() != 10)
            run.fail(QStringLiteral("unexpected grid shape %1 x %2").arg(grid.rows()).arg(grid.cols()));
    };
    const auto reference = [&](bench::Run& run) {
        rst.moveFirst();
        run.time([&] {
            // Deletes the items of the previous run, within the timing, but keeps the table's
            // size. Without it, a cell skipped below for its empty text could keep an old item.
            table.clear();
            // Holds back repainting during the fill; it has to be switched on again afterwards or
            // the table would stay unpainted.
            table.setUpdatesEnabled(false);
            table.setColumnCount(rst.fieldCount());
            table.setRowCount(rst.recordCount());
            int r = 0;
            for (rst.moveFirst(); !rst.eof(); rst.moveNext(), ++r)
                for (int c = 0; c < rst.fieldCount(); ++c) {
                    const QString text = rst.field(c).text();
                    // No item is made for an empty text; the check counts a missing item as an
                    // empty string.
                    if (!text.isEmpty())
                        table.setItem(r, c, new QTableWidgetItem(text));
                }
            table.setUpdatesEnabled(true);
        });
    };
    // Every cell must hold its field's text, and the plain table the same.
    const auto check = [&](int) {
        // Counts grid rows, starting below the header. The table's rows hold records alone, hence
        // r - 1 there.
        int r = 1;
        for (rst.moveFirst(); !rst.eof(); rst.moveNext(), ++r) {
            for (int c = 0; c < rst.fieldCount(); ++c) {
                const QString expected = rst.field(c).text();
                const QTableWidgetItem* item = table.item(r - 1, c);
                if (grid.textMatrix(r, c) != expected || (item ? item->text() : QString()) != expected)
                    return QStringList { QStringLiteral("cell %1,%2 holds \"%3\", expected \"%4\"")
                                             .arg(r)
                                             .arg(c)
                                             .arg(grid.textMatrix(r, c), expected) };
            }
        }
        // The loop leaves r at the record count plus one, 34,999, so a grid with spare rows at its
        // end fails here although its cells matched.
        if (r != grid.rows())
            return QStringList { QStringLiteral("%1 rows read back, the grid has %2").arg(r).arg(grid.rows()) };
        return QStringList();
    };
    const int rc = bench::compare(QStringLiteral("grid-fill"), ours, reference, check);
    // The part of both that is reading the recordset's texts.
    const double readOnly = bench::timeMs([&] {
        // The same walk as in reference with the texts thrown away, so its time can be set against
        // both fills.
        for (rst.moveFirst(); !rst.eof(); rst.moveNext())
            for (int c = 0; c < rst.fieldCount(); ++c)
                rst.field(c).text();
    });
    std::printf("grid-fill: reading the texts alone %.1f ms\n", readOnly);
    return rc;
}

// grid-fill-strings: the same size of string data, already read, so the two grids alone are
// compared (35,000 rows × 10 columns below one header row).
TEJORA_BENCH(grid_fill_strings, "grid-fill-strings", "350,000 ready texts into FlexGrid vs QTableWidget")
{
    constexpr int records = 35000, fields = 10;
    QStringList texts;
    texts.reserve(records * fields);
    // Laid out row by row: the text of row r, column c is at r * fields + c, so "R2 C3" is at 23.
    for (int r = 0; r < records; ++r)
        for (int c = 0; c < fields; ++c)
            texts << QStringLiteral("R%1 C%2").arg(r).arg(c);

    FlexGrid grid;
    grid.resize(800, 600);
    grid.show();
    QTableWidget table;
    table.resize(800, 600);
    table.show();

    const auto ours = [&](bench::Run& run) {
        run.time([&] {
            grid.setRedraw(false);
            grid.clear();
            grid.setCols(fields);
            grid.setRows(records + 1);
            // Cells are numbered row by row from the header's first cell, so starting at fields
            // (10) puts the first text in row 1, column 0.
            grid.setTextArrayRange(fields, texts);
            grid.setRedraw(true);
        });
    };
    const auto reference = [&](bench::Run& run) {
        run.time([&] {
            table.clear();
            table.setUpdatesEnabled(false);
            table.setColumnCount(fields);
            table.setRowCount(records);
            // The table takes ownership of the new items, and clear() deletes them in the next
            // run.
            for (int r = 0; r < records; ++r)
                for (int c = 0; c < fields; ++c)
                    table.setItem(r, c, new QTableWidgetItem(texts[r * fields + c]));
            table.setUpdatesEnabled(true);
        });
    };
    // Both hold every text where it belongs; the grid's first row is its header.
    const auto check = [&](int) {
        // Shapes are compared first, so that the loop below stays within the rows of both widgets.
        if (grid.rows() != records + 1 || grid.cols() != fields || table.rowCount() != records)
            return QStringList {
                QStringLiteral("shapes %1 x %2 and %3 rows").arg(grid.rows()).arg(grid.cols()).arg(table.rowCount())
            };
        for (int r = 0; r < records; ++r)
            for (int c = 0; c < fields; ++c) {
                const QString& expected = texts[r * fields + c];
                const QTableWidgetItem* item = table.item(r, c);
                // None of these texts is empty, so here a missing item is a fault.
                if (grid.textMatrix(r + 1, c) != expected || !item || item->text() != expected)
                    return QStringList { QStringLiteral("cell %1,%2 differs").arg(r).arg(c) };
            }
        return QStringList();
    };
    return bench::compare(QStringLiteral("grid-fill-strings"), ours, reference, check);
}
