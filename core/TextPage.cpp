/*
 * Lays a grid out as lines of text for the report writer. SetUpTextPage must come first, because
 * TextColumnShares divides the width left between the margins it sets; the shares then go to
 * SetTextColumns, whose column count WriteTextRow uses to place the separators. The same list of
 * printable columns has to serve both the widths and the rows, or cells and columns no longer
 * match.
 */
#include "core/TextPage.h"

#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

void SetUpTextPage(clsZarelsReporting& rpt, TextPageMargins margins)
{
    rpt.setReportWidth(intPrnPaperWidth != 0 ? intPrnPaperWidth : 80);
    rpt.PageLength = intPrnPaperLength != 0 ? intPrnPaperLength : 70;
    if (margins != TextPageMargins::None) {
        rpt.setLeftMargin(intPrnLeftMargin != 0 ? intPrnLeftMargin : 2);
        rpt.setRightMargin(intPrnRightMargin != 0 ? intPrnRightMargin : 1);
        // Only SetOrUsual turns an unset top or bottom margin into 5; with SidesSetOrUsual a 0
        // stays 0.
        const bool usual = margins == TextPageMargins::SetOrUsual;
        rpt.setBottomMargin(usual && intPrnBottomMargin == 0 ? 5 : intPrnBottomMargin);
        rpt.setTopMargin(usual && intPrnTopMargin == 0 ? 5 : intPrnTopMargin);
    }
    rpt.OperatingSystem = strOperatingSystem;
    rpt.setReportNameAndPath(clsZarelsReporting::DefaultReportPath());
}

QList<int> PrintableColumns(const FlexGrid& grid, int minWidth)
{
    QList<int> printable;
    for (int c = grid.fixedCols(); c < grid.cols(); ++c)
        if (grid.colWidth(c) > minWidth)
            printable << c;
    return printable;
}

QList<int> TextColumnShares(
    const FlexGrid& grid, const QList<int>& printable, const clsZarelsReporting& rpt, double total)
{
    // A column the grid widened for a figure on screen takes no characters from the others: the
    // page shares the widths as given (a date is kept whole by its view).
    if (total <= 0)
        for (int c : printable)
            total += grid.colWidthAsGiven(c);
    const double text = rpt.ReportWidth() - rpt.RightMargin() - rpt.LeftMargin();
    QList<int> widths;
    // One character is taken off each share for the separator column. On an 80 wide page with
    // margins 2 and 1 the text has 77 characters, so a column of 1000 out of 4000 twips gets 19.25
    // - 1, rounded to 18. A share below one character would turn negative and is held at 0.
    for (int c : printable)
        widths << qMax(0, int(vb::roundHalfEven(grid.colWidthAsGiven(c) / total * text - 1)));
    return widths;
}

void SetTextColumns(clsZarelsReporting& rpt, const QList<int>& widths)
{
    // Three widths make five columns: text in 1, 3 and 5, separators in 2 and 4.
    rpt.setColumns(qint16(2 * widths.size() - 1));
    qint16 k = 1;
    for (int width : widths) {
        rpt.setColWidth(k++, width);
        // After the last width k is already past the column count, so no separator follows it.
        if (k <= rpt.Columns() - 1)
            rpt.setColWidth(k++, 1);
    }
}

void WriteTextRow(clsZarelsReporting& rpt, const QList<std::pair<QString, int>>& cells)
{
    qint16 k = 1;
    // Cells are matched to text columns by position alone, so there must be one for each width
    // given to SetTextColumns, in the same order.
    for (const auto& [text, alignment] : cells) {
        rpt.WriteColumns(k++, text, alignment, false);
        if (k <= rpt.Columns() - 1)
            rpt.WriteColumns(k++, QStringLiteral("|"), 2, false);
    }
    rpt.NewLine();
}

void WriteGridTextRow(clsZarelsReporting& rpt, const FlexGrid& grid, int row, const QList<int>& printable,
    const std::function<QString(int, int)>& cellText, const std::function<QString(const QString&)>& rightText)
{
    QList<std::pair<QString, int>> cells;
    for (int col : printable) {
        const QString cell = cellText(row, col);
        // Only this exact alignment counts as right-aligned; a column with any other setting is
        // written from the left and does not pass through rightText.
        if (grid.colAlignment(col) == FlexGrid::AlignRightCenter)
            cells.append({ rightText(cell), 1 });
        else
            cells.append({ cell, 0 });
    }
    WriteTextRow(rpt, cells);
}
