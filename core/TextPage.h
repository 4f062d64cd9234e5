#pragma once
// What the grid windows' text pages share: the page from the print settings, the grid's
// printable columns laid out as text columns with a one-character column between each two, and
// a row written cell by cell with "|" between the cells.

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class FlexGrid;
class clsZarelsReporting;

// Which margins a text page takes from the print settings.
enum class TextPageMargins {
    None, // the page's own
    SetOrUsual, // as set, the usual ones (left 2, right 1, top and bottom 5) where none is set
    SidesSetOrUsual, // left and right as SetOrUsual, top and bottom as set even when 0
};

// The page's width and length as set (80 by 70 where none is set), the margins as asked, the
// operating system and the file the page is written to.
void SetUpTextPage(clsZarelsReporting& rpt, TextPageMargins margins);

// The grid's columns from its first movable one that are wider than `minWidth` twips.
QList<int> PrintableColumns(const FlexGrid& grid, int minWidth = 30);

// Each printable column's share of the page's text width as its width is of `total` twips (0:
// of the printable columns' sum), a given width as given (FlexGrid::colWidthAsGiven); a column
// too narrow for a character gets none.
QList<int> TextColumnShares(
    const FlexGrid& grid, const QList<int>& printable, const clsZarelsReporting& rpt, double total = 0);

// One text column per width, with a one-character column between each two.
void SetTextColumns(clsZarelsReporting& rpt, const QList<int>& widths);

// One line: each cell (its text and alignment, 0 left and 1 right) in its text column, "|" in
// the columns between, then a new line.
void WriteTextRow(clsZarelsReporting& rpt, const QList<std::pair<QString, int>>& cells);

// WriteTextRow for a grid row's printable cells: `cellText` gives a cell's text (row, column),
// `rightText` what a right-aligned column prints of it.
void WriteGridTextRow(clsZarelsReporting& rpt, const FlexGrid& grid, int row, const QList<int>& printable,
    const std::function<QString(int, int)>& cellText, const std::function<QString(const QString&)>& rightText);
