#pragma once
// Find, column sizing and row marking on the grid of a report view or list window. The
// class keeps no state; every operation works on the grid passed to it.

#include <QList>
#include <QString>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QWidget;

// The find box's request before a search: a column chosen, a text, a date where the column is
// a date. A refusal is shown (titled "Error!") with the focus on its box.
bool FindRequestAccepted(QComboBox* column, QLineEdit* text);

class clsGridFunctions
{
public:
    // Find 0 searches from the first data row, any other value from the row below the
    // current one (no wrap-around). A match selects the row (the whole row when the column
    // is hidden); otherwise "<text> not found" is shown.
    void FindInGrid(FlexGrid &GrdName, long Find, int ColIndex, const QString &strString, bool blnFindWholeWord,
        bool HighlightText);
    // Moves a floating control (the find box) sideways off the current column.
    void MoveObjOutOfCurCol(FlexGrid &BaseGridName, QWidget &MovableObjName);
    // The longest text of a column, rule rows holding LineChar skipped, multi-line texts cut
    // after their first line.
    QString FindLargestStringFromGridCol(FlexGrid &GrdName, int ColNo, const QString &LineChar);
    // Auto fit: every visible column as wide as its longest text; hidden columns stay hidden.
    void SizeColumnsToLargestString(FlexGrid &GrdName, const QString &LineChar);
    // Colours the run of rows around the current row sharing one value in the search column.
    void HighlightMergedRowsInGrid(FlexGrid& flexGridName, int& intSearchCol, int intRestrictSearchColTo,
        const QString& strSelBackColor, const QString& strSelForeColor);
    // Shares of the grid's width, percent (0 hides the column), in whole twips, shown as given (a
    // figure they would cut alone widens a column) and put again whenever the grid is resized.
    void SpreadColumnWidths(FlexGrid& GrdName, const QList<double>& Shares);
    // Row heights from the number of lines (CR LF separated) of a column's texts, or of
    // every column with "All Columns".
    void SizeRowHeightToFitText(FlexGrid &flexGrid, const QString &strColumn, bool RemoveLastNewLineChar);

    // Export to Excel: ExportFormToExcel lives in core/GridExcelExport.h and is reached
    // through this class once wired in.
};
