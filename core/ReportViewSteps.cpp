#include "core/ReportViewSteps.h"

#include "core/clsADO.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <algorithm>
#include <cmath>

namespace reportsteps {

QList<BalanceRow> runningBalance(
    const QList<QVariantList>& rows, const BalanceSetup& setup, const QHash<QString, double>& openings)
{
    // Carried exactly (in millionths, so a long ledger never drifts) and rounded only for what is
    // shown, so the last row agrees with a summary of the same movements. A half is rounded away
    // from zero; a figure stored just under a half (1.005) counts as the half.
    const int exactDecimals = std::max(setup.decimals, 6);
    const double scale = std::pow(10.0, exactDecimals);
    const qint64 step = qint64(std::llround(std::pow(10.0, exactDecimals - setup.decimals)));
    const double shownScale = std::pow(10.0, setup.decimals);
    auto units = [&setup, scale, step, shownScale](const QVariant& v) {
        if (!setup.roundMovements)
            return std::llround(v.toDouble() * scale);
        // Rounded once the residue of binary fractions is taken off (1.005 is stored just under it).
        return std::llround(std::round(v.toDouble() * shownScale * 1e4) / 1e4) * step;
    };
    auto value = [step, shownScale](qint64 u) {
        const qint64 half = step / 2;
        const qint64 shown = u >= 0 ? (u + half) / step : -((-u + half) / step);
        return double(shown) / shownScale;
    };

    QList<BalanceRow> out;
    QString key;
    qint64 balance = 0;
    bool started = false;
    bool openingShown = false;
    auto showOpening = [&](qint64 carried) {
        if (setup.openingRows && !openingShown) {
            BalanceRow r;
            r.key = key;
            r.opening = true;
            r.before = r.after = value(carried);
            out << r;
        }
        openingShown = true;
    };
    for (const QVariantList& row : rows) {
        const QString rowKey = setup.keyColumn >= 0 ? row.value(setup.keyColumn).toString() : QString();
        if (!started || rowKey != key) {
            if (started && !openingShown)
                showOpening(balance); // every row of the last key came before the period
            key = rowKey;
            balance = units(openings.value(key, 0.0));
            started = true;
            openingShown = false;
        }
        const qint64 before = balance;
        if (setup.inColumn >= 0)
            balance += units(row.value(setup.inColumn));
        if (setup.outColumn >= 0)
            balance -= units(row.value(setup.outColumn));
        if (setup.dateColumn >= 0 && setup.from.isValid()) {
            const QDate d = StoredDate(row.value(setup.dateColumn));
            if (d.isValid() && d < setup.from)
                continue; // carried, not shown
        }
        showOpening(before);
        out << BalanceRow { row, key, false, value(before), value(balance) };
    }
    if (started && !openingShown)
        showOpening(balance);
    return out;
}

CrossTab crossTab(const QList<QVariantList>& rows, int rowKeyColumn, int columnKeyColumn, int valueColumn,
    const QStringList& columnOrder, bool onlyListed)
{
    CrossTab tab;
    tab.columnKeys = columnOrder;
    QHash<QString, int> rowIndex;
    QHash<QString, int> colIndex;
    for (int c = 0; c < columnOrder.size(); ++c)
        colIndex.insert(columnOrder.at(c), c);
    for (const QVariantList& row : rows) {
        const QString colKey = row.value(columnKeyColumn).toString();
        if (!colIndex.contains(colKey)) {
            if (onlyListed)
                continue;
            colIndex.insert(colKey, int(tab.columnKeys.size()));
            tab.columnKeys << colKey;
        }
        const QString rowKey = row.value(rowKeyColumn).toString();
        if (!rowIndex.contains(rowKey)) {
            rowIndex.insert(rowKey, int(tab.rowKeys.size()));
            tab.rowKeys << rowKey;
            tab.cells << QList<std::optional<double>>();
        }
        QList<std::optional<double>>& cells = tab.cells[rowIndex.value(rowKey)];
        const int c = colIndex.value(colKey);
        if (cells.size() <= c)
            cells.resize(c + 1);
        cells[c] = cells.at(c).value_or(0.0) + row.value(valueColumn).toDouble();
    }
    const int cols = int(tab.columnKeys.size());
    tab.columnTotals = QList<double>(cols, 0.0);
    for (QList<std::optional<double>>& cells : tab.cells) {
        cells.resize(cols);
        double sum = 0;
        for (int c = 0; c < cols; ++c) {
            sum += cells.at(c).value_or(0.0);
            tab.columnTotals[c] += cells.at(c).value_or(0.0);
        }
        tab.rowTotals << sum;
        tab.total += sum;
    }
    return tab;
}

QList<QStringList> crossTabTable(
    const CrossTab& tab, const QString& rowHeading, const QString& format, const QString& totalCaption)
{
    QList<QStringList> table;
    table << (QStringList { rowHeading } + tab.columnKeys + QStringList { totalCaption });
    for (int r = 0; r < tab.rowKeys.size(); ++r) {
        QStringList line { tab.rowKeys.at(r) };
        for (const std::optional<double>& cell : tab.cells.at(r))
            line << (cell ? vb::format(*cell, format) : QString());
        line << vb::format(tab.rowTotals.at(r), format);
        table << line;
    }
    QStringList totals { totalCaption };
    for (double t : tab.columnTotals)
        totals << vb::format(t, format);
    totals << vb::format(tab.total, format);
    table << totals;
    return table;
}

void fillGrid(FlexGrid& grid, const QList<QStringList>& table)
{
    int cols = 1;
    for (const QStringList& line : table)
        cols = std::max(cols, int(line.size()));
    QStringList cells;
    cells.reserve(qsizetype(table.size()) * cols);
    for (const QStringList& line : table)
        for (int c = 0; c < cols; ++c)
            cells << line.value(c);
    fillGrid(grid, cols, std::move(cells));
}

void fillRowsUnderHeadings(FlexGrid& grid, int cols, const QList<QStringList>& rows)
{
    grid.setRedraw(false);
    grid.setFixedCols(0);
    grid.setCols(cols);
    // Back to the headings alone first: no look of the last load (a right click's mark) outlives it.
    grid.setRows(1);
    grid.setRows(1 + int(rows.size()));
    grid.setFixedRows(1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid.setTextMatrix(1 + r, c, rows.at(r).at(c));
    grid.setRedraw(true);
}

void fillGrid(FlexGrid& grid, int cols, QStringList&& cells)
{
    cols = std::max(cols, 1);
    const qsizetype rows = cells.size() / cols;
    grid.setRedraw(false);
    grid.setFixedCols(0);
    grid.setCols(cols);
    grid.setRows(int(std::max<qsizetype>(2, rows)));
    grid.setFixedRows(1);
    // One range for the whole table: a season's rows cell by cell would cost more than reading them.
    grid.setTextArrayRange(0, std::move(cells));
    grid.setRedraw(true);
}

}
