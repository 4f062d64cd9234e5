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

TEJORA_BENCH(grid_fill, "grid-fill", "34,998 x 10 recordset into FlexGrid (PopulateGrid) vs QTableWidget")
{
    db::Connection connection;
    connection.create(bench::scratchDir() + QStringLiteral("/grid-fill.db"));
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
    bool filled = true;

    // One warm-up run each, then the better of three.
    double ours = 1e12, reference = 1e12;
    for (int run = 0; run < 4; ++run) {
        rst.moveFirst();
        const double t = bench::timeMs([&] { filled = PopulateGrid(rst, grid, true, false) && filled; });
        if (run > 0)
            ours = std::min(ours, t);

        rst.moveFirst();
        const double u = bench::timeMs([&] {
            table.clear();
            table.setUpdatesEnabled(false);
            table.setColumnCount(rst.fieldCount());
            table.setRowCount(rst.recordCount());
            int r = 0;
            for (rst.moveFirst(); !rst.eof(); rst.moveNext(), ++r)
                for (int c = 0; c < rst.fieldCount(); ++c) {
                    const QString text = rst.field(c).text();
                    if (!text.isEmpty())
                        table.setItem(r, c, new QTableWidgetItem(text));
                }
            table.setUpdatesEnabled(true);
        });
        if (run > 0)
            reference = std::min(reference, u);
    }
    // The part of both that is reading the recordset's texts.
    const double readOnly = bench::timeMs([&] {
        for (rst.moveFirst(); !rst.eof(); rst.moveNext())
            for (int c = 0; c < rst.fieldCount(); ++c)
                rst.field(c).text();
    });
    std::printf("grid-fill: reading the texts alone %.1f ms\n", readOnly);
    if (!filled || grid.rows() != 34999 || grid.cols() != 10) {
        std::fprintf(stderr, "grid-fill: unexpected grid shape %d x %d\n", grid.rows(), grid.cols());
        return 1;
    }
    // Every cell must hold its field's text, and the plain table the same.
    int r = 1;
    for (rst.moveFirst(); !rst.eof(); rst.moveNext(), ++r) {
        for (int c = 0; c < rst.fieldCount(); ++c) {
            const QString expected = rst.field(c).text();
            const QTableWidgetItem* item = table.item(r - 1, c);
            if (grid.textMatrix(r, c) != expected || (item ? item->text() : QString()) != expected) {
                std::fprintf(stderr, "grid-fill: cell %d,%d holds \"%s\", expected \"%s\"\n", r, c,
                    qPrintable(grid.textMatrix(r, c)), qPrintable(expected));
                return 1;
            }
        }
    }
    if (r != grid.rows()) {
        std::fprintf(stderr, "grid-fill: %d rows read back, the grid has %d\n", r, grid.rows());
        return 1;
    }
    return bench::report(QStringLiteral("grid-fill"), ours, reference);
}

// grid-fill-strings: the same size of string data, already read, so the two grids alone are
// compared (35,000 rows × 10 columns below one header row).
TEJORA_BENCH(grid_fill_strings, "grid-fill-strings", "350,000 ready texts into FlexGrid vs QTableWidget")
{
    constexpr int records = 35000, fields = 10;
    QStringList texts;
    texts.reserve(records * fields);
    for (int r = 0; r < records; ++r)
        for (int c = 0; c < fields; ++c)
            texts << QStringLiteral("R%1 C%2").arg(r).arg(c);

    FlexGrid grid;
    grid.resize(800, 600);
    grid.show();
    QTableWidget table;
    table.resize(800, 600);
    table.show();

    double ours = 1e12, reference = 1e12;
    for (int run = 0; run < 4; ++run) {
        const double t = bench::timeMs([&] {
            grid.setRedraw(false);
            grid.clear();
            grid.setCols(fields);
            grid.setRows(records + 1);
            grid.setTextArrayRange(fields, texts);
            grid.setRedraw(true);
        });
        const double u = bench::timeMs([&] {
            table.clear();
            table.setUpdatesEnabled(false);
            table.setColumnCount(fields);
            table.setRowCount(records);
            for (int r = 0; r < records; ++r)
                for (int c = 0; c < fields; ++c)
                    table.setItem(r, c, new QTableWidgetItem(texts[r * fields + c]));
            table.setUpdatesEnabled(true);
        });
        if (run > 0) {
            ours = std::min(ours, t);
            reference = std::min(reference, u);
        }
    }
    return bench::report(QStringLiteral("grid-fill-strings"), ours, reference);
}
