#pragma once
// Steps report views share when their rows are more than a query's rows: a balance carried row
// to row, and a cross-tab of row key × column key. Both work on rows already read (the query's
// values in its column order), so a view reads once and shapes in memory. Grouped printed layouts
// need no step here: the common report prints a group header, the group's lines and a footer
// with its sums from Recordset::groupBy (platform/report/Report.h).

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class FlexGrid;

namespace reportsteps {

// ---------------------------------------------------------------- running balance

struct BalanceSetup {
    int keyColumn = -1; // the balance restarts for each key (rows come grouped by key); -1: one balance
    int dateColumn = -1; // rows dated before `from` carry into the opening and are not shown
    QDate from;
    int inColumn = -1; // adds to the balance; -1: none
    int outColumn = -1; // takes from the balance; -1: none
    int decimals = 2; // the balances shown are rounded to this many decimals; the carry is exact
    bool roundMovements = false; // each movement counts rounded to decimals (money: the books count paise)
    bool openingRows = false; // a row per key before its movements, holding the carried opening
};

struct BalanceRow {
    QVariantList cells; // the movement's row as read; empty for an opening row
    QString key;
    bool opening = false;
    double before = 0; // balance before the row, as shown (BalanceSetup::decimals)
    double after = 0; // balance after it, as shown
};

// openings: a key's balance before its first row (a key not listed opens at 0).
QList<BalanceRow> runningBalance(
    const QList<QVariantList>& rows, const BalanceSetup& setup, const QHash<QString, double>& openings = {});

// ---------------------------------------------------------------- cross-tab

struct CrossTab {
    QStringList rowKeys; // in the order they first come
    QStringList columnKeys; // the stated order, then any others in the order they first come
    QList<QList<std::optional<double>>> cells; // [row][column]; nullopt: no row gave the cell
    QList<double> rowTotals;
    QList<double> columnTotals;
    double total = 0;
};

// Rows of (row key, column key, value) by column positions; values of one cell are added.
// With onlyListed, rows whose column key is not in columnOrder are left out.
CrossTab crossTab(const QList<QVariantList>& rows, int rowKeyColumn, int columnKeyColumn, int valueColumn,
    const QStringList& columnOrder = {}, bool onlyListed = false);

// The cross-tab as grid text: a heading row (rowHeading, the column keys, totalCaption), a row
// per row key ending in its total, and a total row; missing cells are blank.
QList<QStringList> crossTabTable(const CrossTab& tab, const QString& rowHeading, const QString& format,
    const QString& totalCaption = QStringLiteral("Total"));

// Puts text rows into a grid, row 0 the headings.
void fillGrid(FlexGrid& grid, const QList<QStringList>& table);
// The same from the cells row after row, `cols` a row, row 0 the headings (at least one row).
void fillGrid(FlexGrid& grid, int cols, QStringList&& cells);
// Rows built in code under the grid's headings (row 0 kept as it is), `cols` columns; the rows of
// the last fill go first, with their looks.
void fillRowsUnderHeadings(FlexGrid& grid, int cols, const QList<QStringList>& rows);

}
