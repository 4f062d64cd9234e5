/*
 * Searches, sizes and colours a grid that the caller passes in, and checks a find request before a
 * search. Cells are often reached through the grid's own current row and column, so the sizing and
 * marking routines save that position, move it about and put it back, while a successful search
 * leaves it on the match. Auto fit measures each column's longest text and lets the grid's format
 * string turn those texts into widths. Percentage widths are the one lasting arrangement: a helper
 * object owned by the grid applies them again at each resize.
 */
#include "core/clsGridFunctions.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVector>
#include <QWidget>
#include <cmath>

namespace {

QString cellText(const FlexGrid &grid, int r, int c)
{
    // The flat index counts cells row by row: with 5 columns, row 2 column 3 is 2 * 5 + 3 = 13.
    return grid.textArray(r * grid.cols() + c);
}

// The sought text must already be in upper case, as FindInGrid passes it; only the cell is
// converted here.
bool cellMatches(const QString &cell, const QString &sought, bool wholeWord)
{
    const QString text = cell.toUpper();
    // An empty search finds empty cells only. Without this case the pattern would become "**" and
    // match every cell.
    if (sought.isEmpty())
        return text.isEmpty();
    if (wholeWord)
        return text == sought;
    // The sought text keeps its pattern meaning ("?", "*", "#", "[list]").
    return vb::like(text, QLatin1Char('*') + sought + QLatin1Char('*'));
}

quint32 colourFromText(const QString &text)
{
    // The step through a signed 64-bit integer lets negative colour numbers wrap: "-1" becomes
    // 0xFFFFFFFF. Converting a negative double straight to an unsigned type is undefined.
    return quint32(qint64(vb::val(text)));
}

}

void clsGridFunctions::FindInGrid(FlexGrid &GrdName, long Find, int ColIndex, const QString &strString,
    bool blnFindWholeWord, bool HighlightText)
{
    // When the current row is the last one, a continued search starts past the end, the loop does
    // not run and the "not found" message appears.
    const int start = Find == 0 ? GrdName.fixedRows() : GrdName.row() + 1;
    const QString sought = strString.toUpper();
    for (int r = start; r < GrdName.rows(); ++r) {
        if (!cellMatches(cellText(GrdName, r, ColIndex), sought, blnFindWholeWord))
            continue;
        GrdName.setRow(r);
        if (GrdName.colWidth(ColIndex) == 0) {
            GrdName.setCol(0);
            // Set after the current column, because setting that column reduces the selection to
            // one cell.
            GrdName.setColSel(GrdName.cols() - 1);
        } else {
            GrdName.setCol(ColIndex);
            GrdName.setTopRow(r);
            if (HighlightText) {
                GrdName.setCellBackColor(0xFF0000);
                GrdName.setCellForeColor(0xFFFFFF);
            }
        }
        return;
    }
    ui::MsgBox::show(strString + QStringLiteral(" not found"), vbOKOnly);
}

void clsGridFunctions::MoveObjOutOfCurCol(FlexGrid &BaseGridName, QWidget &MovableObjName)
{
    const int c = BaseGridName.col();
    const int colLeft = BaseGridName.colPos(c);
    const int colRight = colLeft + BaseGridName.colWidth(c);
    // Column positions are in twips and widget positions in pixels, so the object's figures are
    // converted before they are compared.
    const double objLeft = ui::twips::fromPixels(MovableObjName.x());
    if (colRight <= objLeft)
        return;
    const double objWidth = ui::twips::fromPixels(MovableObjName.width());
    // Half the column count, halves rounded to even.
    const double half = std::nearbyint(BaseGridName.cols() / 2.0);
    // Columns in the left half send the object to their right, the others to their left. With 5
    // columns, 2.5 rounds to 2, so columns 0 and 1 send it right. For a column from 3000 to 4500
    // and an object 1200 wide, the result is 4600 or 1700.
    const double newLeft = c < half ? colRight + 100 : colLeft - objWidth - 100;
    MovableObjName.move(ui::twips::toPixels(newLeft), MovableObjName.y());
}

QString clsGridFunctions::FindLargestStringFromGridCol(FlexGrid &GrdName, int ColNo, const QString &LineChar)
{
    QString best;
    // Starts at row 0, so headings count towards the longest text.
    for (int r = 0; r < GrdName.rows(); ++r) {
        const QString cell = cellText(GrdName, r, ColNo);
        // On equal lengths the earlier row's text stays.
        if (cell.size() <= best.size())
            continue;
        if (LineChar.isEmpty()) {
            best = cell;
        } else if (cell.contains(LineChar)) {
            continue;
        } else if (const int lineBreak = cell.indexOf(QStringLiteral("\r\n")); lineBreak >= 0) {
            best = cell.left(lineBreak + 1);
        } else {
            best = cell;
        }
    }
    return best;
}

void clsGridFunctions::SizeColumnsToLargestString(FlexGrid &GrdName, const QString &LineChar)
{
    GrdName.setRedraw(false);
    const int savedRow = GrdName.row();
    bool addedFixedRow = false;
    if (GrdName.fixedRows() == 0) {
        // A lone row cannot be made fixed, so nothing is sized; drawing must still be switched on
        // again before leaving.
        if (GrdName.rows() <= 1) {
            GrdName.setRedraw(true);
            return;
        }
        GrdName.setFixedRows(1);
        addedFixedRow = true;
    }

    const int cols = GrdName.cols();
    QString format;
    for (int c = 0; c < cols; ++c)
        format += FindLargestStringFromGridCol(GrdName, c, LineChar) + QStringLiteral(" |");
    // In a format string a semicolon begins the row headings, so one inside a cell's text would be
    // misread.
    format.remove(QLatin1Char(';'));
    format.remove(QLatin1Char('\n'));

    // The format string also sets alignments and gives hidden columns a width, so both are noted
    // first.
    QVector<int> alignments(cols), widths(cols);
    for (int c = 0; c < cols; ++c) {
        alignments[c] = GrdName.colAlignment(c);
        widths[c] = GrdName.colWidth(c);
    }

    if (GrdName.fixedRows() > 0) {
        // Applying the format string writes the longest texts into row 0. Its own texts are kept
        // here and written back, which matters most when row 0 is a data row fixed only for the
        // measuring.
        QStringList header;
        for (int c = 0; c < cols; ++c) {
            header << GrdName.textMatrix(0, c);
            GrdName.setColWidth(c, 100);
        }
        // Drops the final "|", which would otherwise announce one more column.
        format.chop(1);
        GrdName.setFormatString(format);
        for (int c = 0; c < cols; ++c)
            GrdName.setTextMatrix(0, c, header[c]);
        for (int c = 0; c < cols; ++c) {
            GrdName.setColAlignment(c, alignments[c]);
            if (widths[c] == 0)
                GrdName.setColWidth(c, 0);
        }
    }

    if (addedFixedRow)
        GrdName.setFixedRows(0);
    GrdName.setRow(savedRow);
    // The widths are the texts' own: a report wider than its grid is not squeezed to it.
    GrdName.setStaysWithinWidth(false);
    GrdName.setRedraw(true);
}

void clsGridFunctions::HighlightMergedRowsInGrid(FlexGrid &flexGridName, int &intSearchCol,
    int intRestrictSearchColTo, const QString &strSelBackColor, const QString &strSelForeColor)
{
    FlexGrid &g = flexGridName;
    if (g.fixedRows() == g.rows())
        return;
    const int savedRow = g.row(), savedCol = g.col();
    const quint32 back = g.backColor(), fore = g.foreColor();
    g.setVisible(false);
    g.setRow(g.row());
    g.setCol(g.col());

    // The smaller of the two columns: with a limit of 2, current column 4 searches column 2 and
    // current column 1 searches itself. The caller gets the choice back through intSearchCol.
    const int searchCol = g.col() < intRestrictSearchColTo ? g.col() : intRestrictSearchColTo;
    intSearchCol = searchCol;
    const QString value = g.textMatrix(g.row(), searchCol);
    int first = g.row();
    // Finds the run's top, then walks down from there. With A, B, B, B, C in rows 1 to 5 and row 3
    // current, the run is rows 2 to 4. The comparison is exact, case included.
    while (first > g.fixedRows() && g.textMatrix(first - 1, searchCol) == value)
        --first;
    int last = first;
    while (last < g.rows() - 1 && g.textMatrix(last + 1, searchCol) == value)
        ++last;

    // Repeat fill makes a cell colour apply to the whole selection. All data rows are repainted
    // first, so the marking of an earlier run disappears.
    g.setFillStyle(FlexGrid::FillRepeat);
    g.setRow(g.fixedRows());
    g.setCol(0);
    g.setRowSel(g.rows() - 1);
    g.setColSel(g.cols() - 1);
    g.setCellForeColor(fore);
    g.setCellBackColor(0);
    g.setCellBackColor(back);

    g.setFillStyle(FlexGrid::FillRepeat);
    g.setRow(first);
    g.setCol(searchCol);
    g.setRowSel(last);
    g.setColSel(g.cols() - 1);
    g.setCellBackColor(colourFromText(strSelBackColor));
    g.setCellForeColor(colourFromText(strSelForeColor));

    g.setCol(savedCol);
    g.setRow(savedRow);
    g.setVisible(true);
    // A hidden widget loses the focus, so the grid takes it once it is shown again.
    g.setFocus();
}

void clsGridFunctions::SizeRowHeightToFitText(FlexGrid &flexGrid, const QString &strColumn, bool RemoveLastNewLineChar)
{
    FlexGrid &g = flexGrid;
    g.setRedraw(false);
    const int savedCol = g.col(), savedRow = g.row();
    // Row 0's height stands for one line of text. It is read once, before the loop, since row 0
    // may itself be made taller.
    const int unit = g.rowHeight(0);
    int firstCol = 0, lastCol = g.cols() - 1;
    if (strColumn != QStringLiteral("All Columns")) {
        firstCol = lastCol = int(std::nearbyint(vb::val(strColumn)));
    }
    for (int c = firstCol; c <= lastCol; ++c) {
        for (int r = 0; r < g.rows(); ++r) {
            g.setRow(r);
            g.setCol(c);
            QString text = g.text();
            if (RemoveLastNewLineChar && text.endsWith(QLatin1Char('\r'))) {
                text.chop(1);
                g.setText(text);
            }
            // "a\r\nb" gives 2 lines and twice the unit height; an empty text gives 0 and leaves
            // the row's height alone.
            const int lines = text.isEmpty() ? 0 : int(text.split(QStringLiteral("\r\n")).size());
            if (lines * unit >= unit && lines >= 1)
                g.setRowHeight(r, lines * unit);
        }
    }
    g.setRow(savedRow);
    g.setCol(savedCol);
    g.setRedraw(true);
}

namespace {

// Puts a grid's columns at their shares of its width, again whenever the grid is resized: the
// shares are of the width the clerk sees, not of the one the grid had when it was formatted.
class ColumnShares : public QObject {
public:
    // Being a child of the grid, the object is deleted with it, so the reference to the grid does
    // not outlive the grid.
    ColumnShares(FlexGrid& grid, const QList<double>& shares)
        : QObject(&grid)
        , m_grid(grid)
        , m_shares(shares)
    {
        setObjectName(QStringLiteral("qt_columnShares"));
        grid.installEventFilter(this);
    }
    void setShares(const QList<double>& shares) { m_shares = shares; }
    void apply()
    {
        const double width = ui::twips::fromPixels(m_grid.width());
        // Surplus shares are ignored, and columns without a share keep their width.
        for (int c = 0; c < m_shares.size() && c < m_grid.cols(); ++c) {
            // A share of 12.5 on a grid 9000 twips wide gives 1125; zero or less hides the column.
            m_grid.setColWidth(c, m_shares[c] > 0 ? int(std::lround(width * m_shares[c] / 100)) : 0);
            m_grid.setColWidthGiven(c, true);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_grid && event->type() == QEvent::Resize)
            apply();
        // The event must travel on, or the grid would never handle its own resize.
        return false;
    }

private:
    FlexGrid& m_grid;
    QList<double> m_shares;
};

}

void clsGridFunctions::SpreadColumnWidths(FlexGrid& GrdName, const QList<double>& Shares)
{
    // The given shares stand as they are: the grid widens a column for a figure it would cut
    // alone, never to its heading or words.
    auto* shares = GrdName.findChild<ColumnShares*>(QStringLiteral("qt_columnShares"), Qt::FindDirectChildrenOnly);
    // Reusing the helper keeps one set of shares per grid; a second one would apply its old shares
    // at each resize too.
    if (shares)
        shares->setShares(Shares);
    else
        shares = new ColumnShares(GrdName, Shares);
    // Applied at once, as no resize need follow.
    shares->apply();
}

bool FindRequestAccepted(QComboBox* column, QLineEdit* text)
{
    auto refuse = [](const QString& message, QWidget* focus) {
        ui::MsgBox::show(message, vbOKOnly, QStringLiteral("Error!"));
        focus->setFocus();
        return false;
    };
    if (column->currentIndex() < 0)
        return refuse(QStringLiteral("Select the column from list you want to search in."), column);
    if (text->text().isEmpty())
        return refuse(QStringLiteral("Enter Find Text"), text);
    // The heading's wording decides, not the data: any heading containing "date" in any case
    // demands a valid date.
    if (column->currentText().contains(QLatin1String("Date"), Qt::CaseInsensitive) && !vb::isDate(text->text()))
        return refuse(QStringLiteral("Invalid Date"), text);
    return true;
}
