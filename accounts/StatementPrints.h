#pragma once
// What the statement prints feed their reports: the rows the views' grids show, turned into the
// reports' record sets, and the one way a report is shown or printed with its failures reported.
// Nothing here reads a work table: every print takes the rows its window shows.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class FlexGrid;
class QWidget;
class Report;
namespace db {
class Recordset;
}

// The grid's rows below its fixed rows, every cell as its text.
QList<QStringList> GridDataRows(const FlexGrid& grid);

// An in-memory set of text fields with one record per row (missing cells empty).
std::unique_ptr<db::Recordset> TextRecordset(const QStringList& fields, const QList<QStringList>& rows);

// The trial balance's rows (group, ledger, debit, credit as the grid shows them) as the printed
// trial balance reads them: one parent row per group in the rows' order, its ledgers under
// "rstGrouped" with Dr and Cr as numbers (an empty amount reads 0).
std::unique_ptr<db::Recordset> TrialBalancePrintSet(const QList<QStringList>& rows);

// The opening balances as the common report prints them: the grid's visible columns as Field0,
// Field1, …; a "Group" column empty where the row repeats the row above's first column; the
// right-aligned columns as "#0.00"; then a rule of "=" and the total line.
std::unique_ptr<db::Recordset> OpeningBalancePrintSet(const FlexGrid& grid, double drTotal, double crTotal);

// The balance sheet's lines (ten cells each) as the printed sheet's records. The summary leaves
// out the ledger lines of the sundry creditors (liabilities) and sundry debtors (assets) and
// lets each side close up beside the other; the detail print puts each assets line one record
// below its liabilities line.
QList<QStringList> BalanceSheetPrintRecords(
    const QList<QStringList>& rows, bool summary, const QString& creditors, const QString& debtors);
extern const QStringList kBalanceSheetPrintFields;

// Refreshes the report, then shows its preview (modeless, in front) or prints every page on the
// default printer. A failure shows the error's description titled with its number, unloads the
// report through `release`, restores the pointer and gives the focus back; false then.
bool ShowOrPrintReport(Report& rpt, bool preview, void (*release)(), QWidget* focusBack);
