/*
 * Keeps, paints and operates a grid of text cells measured in twips outside and in pixels on
 * screen. The texts live in a FlexGridModel; Private holds the sizes, flags, cell formats, current
 * cell, selection and scroll position, which have to follow each structural change of the model.
 * Properties, keys and mouse move the current cell through moveCurrent, which raises the cell
 * events in order. Size changes and the model's change signals schedule one deferred fit that
 * widens columns to their headings and figures. Painting works out the rows and columns in view
 * anew each time.
 */
#include "platform/grid/FlexGrid.h"

#include "platform/grid/FlexGridModel.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// The ratio is fixed, whatever the screen's density: the default column of 960 twips is 64 pixels
// wide.
constexpr int twipsPerPixel = 15;
constexpr int defaultColWidthTwips = 960;
// The painter leaves this on both sides of a text and the fit adds the same to each width it
// measures; if the two differ, fitted texts are cut.
constexpr int textPaddingPx = 3;
// Added to a column sized from its header text.
constexpr int formatPaddingPx = 8;
// Marks a drag begun by drag(). The format carries no bytes: its presence alone tells
// dragMoveEvent and dropEvent that the drag comes from a grid and not from other data.
const char* const dragMime = "application/x-flexgrid-drag";

// Zero and negative sizes vanish, but a positive one keeps at least a pixel: 5 twips round to 0
// and are raised to 1, so a size of 0 is what hides a row or column.
int toPx(int twips) { return twips <= 0 ? 0 : std::max(1, int(std::lround(twips / double(twipsPerPixel)))); }

float toTwips(double px) { return float(px * twipsPerPixel); }

// The row takes the high 32 bits and the column the low ones: (2, 3) becomes 2 * 2^32 + 3. The
// casts through quint32 keep the sign bits of a negative column out of the row's half.
quint64 key(int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); }
int keyRow(quint64 k) { return int(k >> 32); }
int keyCol(quint64 k) { return int(k & 0xFFFFFFFFu); }

// What a single cell sets for itself. Each field starts at a value that means not set (0 for
// colours and sizes, -1 for flags, alignment and style, an empty font name), and the reader then
// falls back to the column, the fixed area or the whole grid.
struct CellFormat {
    quint32 back = 0;
    quint32 fore = 0;
    // Three states: -1 follows the grid's font, 0 switches the trait off even where that font has
    // it, 1 switches it on.
    qint8 bold = -1;
    qint8 italic = -1;
    qint8 underline = -1;
    qint8 strike = -1;
    QString fontName;
    float fontSize = 0;
    float fontWidth = 0;
    int alignment = -1;
    int textStyle = -1;
};

// Numbers and day-first dates count as numeric for the general alignment.
bool looksNumeric(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // Commas are dropped wherever they stand, so "1,234.50" and "12,34,567" both count as numbers.
    QString plain = t;
    plain.remove(QLatin1Char(','));
    plain.toDouble(&ok);
    if (ok)
        return true;
    static const QRegularExpression date(QStringLiteral("^\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{2,4}$"));
    return date.match(t).hasMatch();
}

Qt::Alignment qtAlignment(int a, const QString& text)
{
    // A value outside the known range is treated as general, so an odd alignment stored for a cell
    // or column still paints.
    if (a < 0 || a > 9)
        a = FlexGrid::AlignGeneral;
    if (a == FlexGrid::AlignGeneral)
        return Qt::AlignVCenter | (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft);
    // Values 0 to 8 run in threes: the third they fall in gives the horizontal side, the remainder
    // by 3 the vertical one. 4 lies in 3 to 5 and leaves 1, so it is centred both ways; 6 is right
    // and top.
    Qt::Alignment h = a < 3 ? Qt::AlignLeft : a < 6 ? Qt::AlignHCenter : Qt::AlignRight;
    Qt::Alignment v = (a % 3 == 0) ? Qt::AlignTop : (a % 3 == 1) ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

// The current cell and selection, compared to tell whether the selection changed.
struct Sel {
    int r, c, rs, cs;
    bool operator==(const Sel&) const = default;
};

// Moves entry from to place to in a per-row or per-column vector, the ones between shifting over.
template <typename V> void moveEntry(V& v, int from, int to)
{
    // With A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C. movedIndex has
    // to describe the same shift, since sizes move by this function and cell formats by that one.
    auto b = v.begin();
    if (from < to)
        std::rotate(b + from, b + from + 1, b + to + 1);
    else
        std::rotate(b + to, b + from, b + from + 1);
}

// Where row (column) x stands once from has moved to to.
int movedIndex(int x, int from, int to)
{
    // For a move from 0 to 2: 0 becomes 2, 1 becomes 0, 2 becomes 1, and 3 stays.
    if (x == from)
        return to;
    if (from < to && x > from && x <= to)
        return x - 1;
    if (to < from && x >= to && x < from)
        return x + 1;
    return x;
}

} // namespace

// The widget's state and the work on it. The per-column vectors hold one entry for each column and
// the per-row vectors one for each row, and most reads index them without a test. So a vector
// added here must also be filled in the constructor, resized with the rows or columns, and moved
// or permuted along with them.
struct FlexGrid::Private {
    FlexGrid* q = nullptr;
    FlexGridModel* model = nullptr;
    int fixedRows = 1;
    int fixedCols = 1;
    // The width in force, which the fit may have raised above what was asked for; colSet keeps the
    // asked one.
    QVector<int> colWidth; // twips, -1 = default
    QVector<bool> colKept; // a width given as kept: the fit leaves it as it is
    QVector<bool> colGiven; // a report's own width: the fit widens it for a figure alone
    QVector<int> colSet; // twips as last set from outside the fit, -1 = default
    // In twips: -1 follows the default height and so the font, 0 hides the row.
    QVector<int> rowHeight;
    QVector<qint8> colAlign; // -1 = general
    QVector<qint8> fixedAlign; // -1 = follow colAlign
    QVector<bool> mergeRowFlag;
    QVector<bool> mergeColFlag;
    // Sparse: a cell has an entry once a format setter has touched it, so a large plain grid costs
    // nothing here.
    QHash<quint64, CellFormat> formats;

    // (row, col) is the current cell and (rowSel, colSel) the opposite corner of the selection,
    // which may lie above or to the left of it; selectionRect puts the two in order. The starting
    // values suit the 2 by 2 grid with one fixed row and column made by the constructor.
    int row = 1, col = 1, rowSel = 1, colSel = 1;
    // Never below the number of fixed rows or columns. When all rows are fixed topRow equals the
    // row count, so it must not be used as an index untested.
    int topRow = 1, leftCol = 1;
    int mouseRow = 0, mouseCol = 0;
    int fillStyle = 0;
    int rowHeightMin = 0;
    QString formatString;

    bool wordWrap = false;
    bool fitsContent = true;
    bool fitsEveryText = false;
    bool staysWithinWidth = true;
    bool fitPending = false;
    // True while the fit runs. The fit ends in sizesChanged, which asks for a fit; without this
    // flag each fit that changed a width would queue the next.
    bool fitting = false;
    void scheduleFit()
    {
        if (!fitsContent || fitPending || fitting)
            return;
        // However many texts and sizes change before the event loop runs again, they share one
        // fit.
        fitPending = true;
        // The grid is the timer's context object, so a grid destroyed before the timer fires drops
        // the call instead of being used after its end.
        QTimer::singleShot(0, q, [q = q] {
            // A fit asked for at once meanwhile has done this one's work.
            if (q->d->fitPending)
                q->fitHeadingsAndFigures();
        });
    }
    int gridLines = GridFlat, gridLinesFixed = GridInset, gridLineWidth = 1;
    quint32 gridColor = 0xC0C0C0, gridColorFixed = 0;
    int scrollBars = ScrollBarBoth;
    int allowUserResizing = ResizeNone;
    bool allowBigSelection = true;
    int selectionMode = SelectionFree;
    int highLight = HighlightAlways;
    int focusRect = 1;
    bool marksCurrentCell = false;
    int textStyle = 0, textStyleFixed = 0;
    quint32 backColor = vbWindowBackground, foreColor = vbWindowText;
    quint32 backColorFixed = vbButtonFace, foreColorFixed = vbButtonText;
    quint32 backColorSel = vbHighlight, foreColorSel = vbHighlightText;
    quint32 backColorBkg = vbApplicationWorkspace;
    float fontWidth = 0;
    int mergeCells = MergeNever;
    // While false, changes are stored but neither painted nor passed on to the scroll bars;
    // setRedraw catches up when it is switched on.
    bool redraw = true;
    QVariant tag;
    QPixmap dragIcon;
    int mousePointer = 0;
    int oleDragMode = 0, oleDropMode = 0;

    // Mouse state.
    bool selecting = false;
    // The column whose edge is being dragged, -1 for none.
    int resizingCol = -1;
    // The pointer and the width at the press, in pixels. Each move works from these two and not
    // from the last move, so rounding does not add up.
    int resizeStartX = 0, resizeStartWidth = 0;

    int rows() const { return model->rows(); }
    int cols() const { return model->cols(); }

    // Default row height in pixels, kept up to date on font and minimum changes.
    int defaultRowPx = 0;
    // A font 16 pixels high gives rows of 20; a minimum of 450 twips, 30 pixels, would win over
    // that. The result is kept because rowPx is asked for it in long loops over the rows.
    void updateDefaultRowHeight() { defaultRowPx = std::max(QFontMetrics(q->font()).height() + 4, toPx(rowHeightMin)); }
    int colTwips(int c) const { return colWidth[c] < 0 ? defaultColWidthTwips : colWidth[c]; }
    int rowTwips(int r) const { return rowHeight[r] < 0 ? defaultRowPx * twipsPerPixel : rowHeight[r]; }
    int colPx(int c) const { return toPx(colTwips(c)); }
    int rowPx(int r) const { return rowHeight[r] < 0 ? defaultRowPx : toPx(rowHeight[r]); }
    // Rows and columns work alike, each along its own axis; the helpers below serve both.
    enum Axis { Rows, Cols };
    int count(Axis a) const { return a == Rows ? rows() : cols(); }
    // Returned by reference, so that setFixed and scrollTo can write through it for either axis.
    int& fixedOf(Axis a) { return a == Rows ? fixedRows : fixedCols; }
    int fixedOf(Axis a) const { return a == Rows ? fixedRows : fixedCols; }
    // The first scrolling row or column in view.
    int& firstOf(Axis a) { return a == Rows ? topRow : leftCol; }
    int firstOf(Axis a) const { return a == Rows ? topRow : leftCol; }
    int px(Axis a, int i) const { return a == Rows ? rowPx(i) : colPx(i); }
    int viewPx(Axis a) const { return a == Rows ? q->viewport()->height() : q->viewport()->width(); }
    int fixedPx(Axis a) const
    {
        int sum = 0;
        // Bounded by the count too, so a grid with fewer rows than fixed ones is not read past its
        // end.
        for (int i = 0; i < std::min(fixedOf(a), count(a)); ++i)
            sum += px(a, i);
        return sum;
    }
    int fixedHeightPx() const { return fixedPx(Rows); }
    int fixedWidthPx() const { return fixedPx(Cols); }
    // Top edge of row i (left edge of column i) in viewport pixels, scrolling counted.
    int startPx(Axis a, int i) const
    {
        int at = 0;
        // Fixed rows and columns do not scroll: their place depends on the ones before them alone.
        if (i < fixedOf(a)) {
            for (int k = 0; k < i; ++k)
                at += px(a, k);
            return at;
        }
        // With rows of 20 pixels, one fixed row and topRow 5, row 7 starts at 20 + 40 = 60 and row
        // 3 at 20 - 40 = -20. A row scrolled off may thus get a place behind the fixed ones, so
        // callers that need it seen test for that themselves, as isVisible and cellRect do.
        at = fixedPx(a);
        const int first = firstOf(a);
        if (i >= first)
            for (int k = first; k < i; ++k)
                at += px(a, k);
        else
            for (int k = i; k < first; ++k)
                at -= px(a, k);
        return at;
    }
    int colX(int c) const { return startPx(Cols, c); }
    int rowY(int r) const { return startPx(Rows, r); }
    // The highest first row (column) that still fills the view: the last one at the far edge.
    int maxFirst(Axis a) const
    {
        const int avail = viewPx(a) - fixedPx(a);
        const int fixed = fixedOf(a), n = count(a);
        // Walks back from the last row until one no longer fits. With 80 pixels free and ten rows
        // of 20 (0 to 9), rows 9 to 6 fill the room, row 5 runs over, and the answer is 6. Hidden
        // rows cost nothing.
        int i = n - 1, used = 0;
        while (i >= fixed) {
            used += px(a, i);
            if (used > avail)
                break;
            --i;
        }
        // A last row taller than the room gives n - 1, so it can still be brought to the top; when
        // everything fits, the answer is the first scrolling row and there is nothing to scroll.
        return std::max(fixed, std::min(i + 1, n - 1));
    }
    int maxTopRow() const { return maxFirst(Rows); }
    int maxLeftCol() const { return maxFirst(Cols); }
    // The row (column) under viewport pixel pos, or -1.
    int indexAt(Axis a, int pos) const
    {
        // A hidden row adds nothing to the edge and so is not hit by a point inside the view. A
        // negative position, as in a drag past the border, falls on the first row tried.
        int edge = 0;
        for (int i = 0; i < std::min(fixedOf(a), count(a)); ++i) {
            edge += px(a, i);
            if (pos < edge)
                return i;
        }
        edge = fixedPx(a);
        // Starts at the first row in view, since those scrolled off have no place on the screen,
        // and stops once past the far edge, so the cost follows the view and not the grid.
        for (int i = firstOf(a); i < count(a) && edge <= viewPx(a); ++i) {
            edge += px(a, i);
            if (pos < edge)
                return i;
        }
        return -1;
    }

    [[noreturn]] static void invalid(Axis a)
    {
        if (a == Rows)
            throw vb::Error(30009, QStringLiteral("FlexGrid"), QStringLiteral("Invalid Row value"));
        throw vb::Error(30010, QStringLiteral("FlexGrid"), QStringLiteral("Invalid Col value"));
    }
    void check(Axis a, int i) const
    {
        if (i < 0 || i >= count(a))
            invalid(a);
    }
    void checkRow(int r) const { check(Rows, r); }
    void checkCol(int c) const { check(Cols, c); }

    // Sets entry i of a per-row or per-column vector, or every entry for i = -1.
    template <typename T, typename V> void setEach(Axis a, QVector<T>& v, int i, V value)
    {
        // Index -1 skips the range check and is valid for an empty grid as well; other indexes
        // throw before anything is written.
        if (i == -1) {
            v.fill(T(value));
        } else {
            check(a, i);
            v[i] = T(value);
        }
    }

    void selectionRect(int& r1, int& c1, int& r2, int& c2) const
    {
        // The corners come out in order and both ends are included.
        r1 = std::min(row, rowSel);
        r2 = std::max(row, rowSel);
        c1 = std::min(col, colSel);
        c2 = std::max(col, colSel);
        // Whole rows or columns are selected from the first scrolling one to the last. With none
        // scrolling the start lies one past the end, and loops over the rectangle do nothing.
        if (selectionMode == SelectionByRow) {
            c1 = fixedCols;
            c2 = cols() - 1;
        } else if (selectionMode == SelectionByColumn) {
            r1 = fixedRows;
            r2 = rows() - 1;
        }
    }

    // Cells a format setter works on: the current cell, or the selection with FillStyle 1.
    template <typename F> void forTarget(F&& apply)
    {
        // An empty grid still has a row and column number of 0; without this test a format would
        // be stored for a cell that does not exist.
        if (rows() == 0 || cols() == 0)
            return;
        if (fillStyle == FillSingle) {
            // The lookup creates an entry with every field unset, so a setter that writes one
            // field leaves the others to the grid.
            apply(formats[key(row, col)]);
        } else {
            int r1, c1, r2, c2;
            selectionRect(r1, c1, r2, c2);
            for (int r = r1; r <= r2; ++r)
                for (int c = c1; c <= c2; ++c)
                    apply(formats[key(r, c)]);
        }
        q->viewport()->update();
    }
    const CellFormat* format(int r, int c) const
    {
        // constFind keeps reading from creating entries. The pointer returned lies inside the
        // hash: it must not be held across a format setter or a change of shape.
        auto it = formats.constFind(key(r, c));
        return it == formats.cend() ? nullptr : &*it;
    }

    QFont cellFont(int r, int c) const
    {
        // Starts from the grid's font and lays over it the traits the cell has set.
        QFont f = q->font();
        if (const CellFormat* cf = format(r, c)) {
            if (!cf->fontName.isEmpty())
                f.setFamily(cf->fontName);
            if (cf->fontSize > 0)
                f.setPointSizeF(cf->fontSize);
            if (cf->bold >= 0)
                f.setBold(cf->bold);
            if (cf->italic >= 0)
                f.setItalic(cf->italic);
            if (cf->underline >= 0)
                f.setUnderline(cf->underline);
            if (cf->strike >= 0)
                f.setStrikeOut(cf->strike);
        }
        return f;
    }
    int cellAlignment(int r, int c) const
    {
        // Nearest wins: the cell's own alignment, then for a fixed cell the column's fixed
        // alignment, then the column's alignment, then general.
        if (const CellFormat* cf = format(r, c); cf && cf->alignment >= 0)
            return cf->alignment;
        if (r < fixedRows || c < fixedCols)
            return fixedAlign[c] >= 0 ? fixedAlign[c] : colAlignOf(c);
        return colAlignOf(c);
    }
    int colAlignOf(int c) const { return colAlign[c] < 0 ? int(AlignGeneral) : colAlign[c]; }

    // Cell formats follow their rows (columns) to new numbers after a structural change; -1 drops them.
    void remapFormats(Axis a, const std::function<int(int)>& newIndex)
    {
        if (formats.isEmpty())
            return;
        // Built aside, because moving in place would overwrite entries still to be moved: with a
        // row inserted at 2, the format of row 2 would land on that of row 3. newIndex must not
        // send two kept rows to the same number, or one format is lost.
        QHash<quint64, CellFormat> moved;
        moved.reserve(formats.size());
        for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
            const int r = keyRow(it.key()), c = keyCol(it.key());
            const int n = newIndex(a == Rows ? r : c);
            if (n >= 0)
                moved.insert(a == Rows ? key(n, c) : key(r, n), it.value());
        }
        formats = std::move(moved);
    }
    void remapFormatRows(const std::function<int(int)>& newRow) { remapFormats(Rows, newRow); }
    void remapFormatCols(const std::function<int(int)>& newCol) { remapFormats(Cols, newCol); }

    void clampPositions()
    {
        // Pulls positions back into the scrolling cells: with 5 rows and 1 fixed, row 9 becomes 4
        // and row 0 becomes 1. Where all rows are fixed the inner minimum allows the last of them,
        // and it also keeps the lower bound from passing the upper one, which std::clamp requires.
        const int nr = rows(), nc = cols();
        auto clampRow = [&](int r) { return nr == 0 ? 0 : std::clamp(r, std::min(fixedRows, nr - 1), nr - 1); };
        auto clampCol = [&](int c) { return nc == 0 ? 0 : std::clamp(c, std::min(fixedCols, nc - 1), nc - 1); };
        row = clampRow(row);
        rowSel = clampRow(rowSel);
        col = clampCol(col);
        colSel = clampCol(colSel);
        topRow = std::max(fixedRows, std::min(topRow, std::max(fixedRows, nr - 1)));
        leftCol = std::max(fixedCols, std::min(leftCol, std::max(fixedCols, nc - 1)));
    }

    // Rows or columns came or went: the current cell and the scroll position are kept inside.
    void shapeChanged()
    {
        // Goes first: the scroll bars are set from topRow and leftCol, which must already fit the
        // new shape.
        clampPositions();
        sizesChanged();
    }

    // A width or height changed, none of the rows or columns: the current cell stands where it
    // is, a fixed one the code made current too, so that a layout's resize or a fit running later
    // never moves the cell an editor is opened on.
    void sizesChanged()
    {
        // Asked for even while redraw is off, so a grid filled in that state is fitted all the
        // same.
        scheduleFit();
        if (redraw) {
            q->updateGeometry();
            syncScrollBars();
            q->viewport()->update();
        }
    }

    void syncScrollBars()
    {
        QScrollBar* v = q->verticalScrollBar();
        QScrollBar* h = q->horizontalScrollBar();
        // Setting a range or value would signal a scroll, and scrollContentsBy would then write a
        // half-updated position back to topRow and leftCol and raise scroll(). The blockers hold
        // until the function returns.
        const QSignalBlocker bv(v), bh(h);
        const int maxTop = maxTopRow();
        const int maxLeft = maxLeftCol();
        // The bar counts whole rows from the first scrolling one: with 2 fixed rows and topRow 5
        // it stands at 3. scrollContentsBy adds the fixed rows back.
        v->setRange(0, std::max(0, maxTop - fixedRows));
        h->setRange(0, std::max(0, maxLeft - fixedCols));
        // Counted in rows of default height, so with mixed heights a page is an estimate; the
        // inner maximum guards the division.
        v->setPageStep(std::max(1, (q->viewport()->height() - fixedHeightPx()) / std::max(1, rowPxDefault())));
        h->setPageStep(std::max(1, 3));
        v->setValue(topRow - fixedRows);
        h->setValue(leftCol - fixedCols);
    }
    int rowPxDefault() const { return defaultRowPx; }

    bool canMergeH(int r, int c1, int c2) const
    {
        const QString& a = model->text(r, c1);
        // Empty cells do not merge, or blank areas would melt into one cell.
        if (a.isEmpty() || a != model->text(r, c2))
            return false;
        // In the restricted modes the two columns must also agree in each row above: "Cash" beside
        // "Cash" in row 3 stays apart when rows 0 to 2 differ anywhere between the two columns.
        if (mergeCells == MergeRestrictColumns || mergeCells == MergeRestrictAll)
            for (int rr = 0; rr < r; ++rr)
                if (model->text(rr, c1) != model->text(rr, c2))
                    return false;
        return true;
    }
    bool canMergeV(int r1, int r2, int c) const
    {
        const QString& a = model->text(r1, c);
        if (a.isEmpty() || a != model->text(r2, c))
            return false;
        // The same restriction turned round: the two rows must agree in each column to the left,
        // so equal entries under different groups stay apart.
        if (mergeCells == MergeRestrictRows || mergeCells == MergeRestrictAll)
            for (int cc = 0; cc < c; ++cc)
                if (model->text(r1, cc) != model->text(r2, cc))
                    return false;
        return true;
    }

    QColor colour(quint32 value) const { return ui::vbColor(value, q->palette()); }

    void hitTest(const QPoint& p, int& r, int& c) const
    {
        // Each is found on its own and may be -1: a point below the last row can still have a
        // column.
        r = indexAt(Rows, p.y());
        c = indexAt(Cols, p.x());
    }
    // MouseRow and MouseCol: the cell under a point of the viewport, where there is one.
    void noteMouseCell(const QPoint& p)
    {
        int r, c;
        hitTest(p, r, c);
        if (r >= 0)
            mouseRow = r;
        if (c >= 0)
            mouseCol = c;
    }

    // Makes (r, c) the current cell and (rs, cs) the selection's other corner, raising the cell
    // events when the cell moves and selChange when the selection is not what it was.
    bool moveCurrent(int r, int c, int rs, int cs)
    {
        // Both answers are taken before anything is written, against the state the caller found.
        const bool moved = r != row || c != col;
        const bool changed = !(Sel { r, c, rs, cs } == Sel { row, col, rowSel, colSel });
        // Raised while row and col still name the old cell, so that a handler can read or store
        // it.
        if (moved)
            emit q->leaveCell();
        row = r;
        col = c;
        rowSel = rs;
        colSel = cs;
        if (moved) {
            // By now the new cell and selection are in place. A handler may move the cell again;
            // the changed result still tells of this move.
            emit q->enterCell();
            emit q->rowColChange();
        }
        if (changed)
            emit q->selChange();
        return changed;
    }
    // Moves the current cell along one axis, the selection shrinking to it.
    void setCurrent(Axis a, int i)
    {
        // Throws before any event is raised. Setting the row alone also drops a selection, since
        // the other corner follows the current cell.
        check(a, i);
        if (a == Rows)
            moveCurrent(i, col, i, col);
        else
            moveCurrent(row, i, row, i);
        q->viewport()->update();
    }
    void setSelEnd(Axis a, int i)
    {
        check(a, i);
        // The current cell stands, so no cell event is raised, just selChange, and setting the
        // same end again does nothing.
        if (moveCurrent(row, col, a == Rows ? i : rowSel, a == Cols ? i : colSel))
            q->viewport()->update();
    }
    void setFixed(Axis a, int n)
    {
        // n may equal the count: then all rows (columns) are fixed and none scrolls.
        if (n < 0 || n > count(a))
            invalid(a);
        // A new number of fixed rows (columns) brings the first scrolling one into view (number 0
        // when there is none); setting the same number again keeps the scroll position.
        firstOf(a) = n != fixedOf(a) ? n : std::max(firstOf(a), n);
        // Written after the first scrolling row is worked out, which needs the old number to
        // compare with.
        fixedOf(a) = n;
        // Also takes the current cell out of the area that has just become fixed.
        shapeChanged();
    }
    void scrollTo(Axis a, int i)
    {
        check(a, i);
        // A row too far down stops where the last one reaches the far edge, and a fixed row means
        // the first scrolling one, so asking for any valid index is allowed.
        const int first = std::clamp(i, fixedOf(a), std::max(fixedOf(a), maxFirst(a)));
        if (first == firstOf(a))
            return;
        firstOf(a) = first;
        // The bars are moved with their signals blocked, so scroll() is raised by hand below, once
        // for each real change.
        syncScrollBars();
        q->viewport()->update();
        emit q->scroll();
    }
    void scrollIntoView(Axis a, int i)
    {
        // Fixed cells are in view already, and an index out of range is passed over in silence,
        // unlike in scrollTo.
        if (i < fixedOf(a) || i >= count(a))
            return;
        // Scrolled off at the near side: the row becomes the first in view.
        if (i < firstOf(a)) {
            scrollTo(a, i);
            return;
        }
        // Moves on row by row until the far edge of row i fits. A row taller than the room ends
        // the loop when it has become the first. Each step raises scroll().
        while (firstOf(a) < i && startPx(a, i) + px(a, i) > viewPx(a)) {
            const int before = firstOf(a);
            scrollTo(a, before + 1);
            // scrollTo may have been held at its limit; without this the loop would not end.
            if (firstOf(a) == before)
                break;
        }
    }
    bool isVisible(Axis a, int i) const
    {
        check(a, i);
        // Hidden counts as not visible, while a row cut by the far edge counts as visible.
        if (px(a, i) == 0)
            return false;
        if (i >= fixedOf(a) && i < firstOf(a))
            return false;
        return startPx(a, i) < viewPx(a);
    }
};

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , d(std::make_unique<Private>())
{
    // Comes first: the default row height is measured from the font of the widget q points to.
    d->q = this;
    d->updateDefaultRowHeight();
    d->model = new FlexGridModel(this);
    // The model and the vectors below start at the same 2 by 2 size, which the unchecked reads
    // rely on.
    d->model->resize(2, 2);
    d->colWidth.fill(-1, 2);
    d->colSet.fill(-1, 2);
    d->rowHeight.fill(-1, 2);
    d->colAlign.fill(-1, 2);
    d->fixedAlign.fill(-1, 2);
    d->mergeRowFlag.fill(false, 2);
    d->mergeColFlag.fill(false, 2);
    d->colKept.fill(false, 2);
    d->colGiven.fill(false, 2);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills the whole viewport itself, so Qt need not erase it first, which would
    // flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive with a button held alone, and mouseRow and mouseCol
    // would lag behind the pointer.
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Connected after the first resize, so building the grid queues no fit.
    connect(d->model, &QAbstractItemModel::dataChanged, this, [this] { d->scheduleFit(); });
    connect(d->model, &QAbstractItemModel::modelReset, this, [this] { d->scheduleFit(); });
}

// Defined here because deleting the Private needs its full definition.
FlexGrid::~FlexGrid() = default;

bool FlexGrid::fitsHeadingsAndFigures() const { return d->fitsContent; }

void FlexGrid::setFitsHeadingsAndFigures(bool on)
{
    // Switching the fit off leaves the widths it has already set; a fit still queued finds the
    // flag off and does nothing.
    d->fitsContent = on;
    d->scheduleFit();
}

bool FlexGrid::staysWithinWidth() const { return d->staysWithinWidth; }

void FlexGrid::setStaysWithinWidth(bool on)
{
    if (d->staysWithinWidth == on)
        return;
    d->staysWithinWidth = on;
    d->scheduleFit();
}

bool FlexGrid::fitsEveryText() const { return d->fitsEveryText; }

void FlexGrid::setFitsEveryText(bool on)
{
    d->fitsEveryText = on;
    d->scheduleFit();
}

namespace {

// A separator rule: one sign repeated ("=====", "-----").
bool isRule(const QString& text) { return !text.front().isLetterOrNumber() && text.count(text.front()) == text.size(); }

// A text read as one figure: digits with their signs, separators and Dr/Cr, or a date.
bool isFigure(const QString& text)
{
    if (text.isEmpty())
        return false;
    QStringView t(text);
    // "1,250.00 Dr" is read as "1,250.00 "; the blank left over is among the signs allowed below.
    if (t.endsWith(QLatin1String("Dr")) || t.endsWith(QLatin1String("Cr")))
        t.chop(2);
    bool digit = false;
    for (QChar ch : t) {
        if (ch.isDigit())
            digit = true;
        else if (!QStringView(u",.-/:()+% ").contains(ch))
            return false;
    }
    // At least one digit is needed: "-" or "( )" alone is no figure, while "12-03-2024" and "7.5%"
    // are.
    return digit;
}

// The width of a figure in a font: the sum of its characters' advances, kept per character
// (figures do not kern; kerning only narrows a text), so a season's grid is measured in one quick
// pass. The advances are fractional: rounded one by one they fall short of the painted text.
class FigureWidths {
public:
    explicit FigureWidths(const QFont& font)
        : m_metrics(font)
    {
        // An advance is not negative, so -1 can mark a character not measured yet.
        m_ascii.fill(-1);
    }
    int width(const QString& text)
    {
        qreal sum = 0;
        for (QChar ch : text) {
            const ushort u = ch.unicode();
            // Characters past the table are measured each time they occur; figures are nearly all
            // ASCII.
            if (u < m_ascii.size()) {
                if (m_ascii[u] < 0)
                    m_ascii[u] = m_metrics.horizontalAdvance(ch);
                sum += m_ascii[u];
            } else {
                sum += m_metrics.horizontalAdvance(ch);
            }
        }
        // Rounded up once, at the end: a sum of 41.2 needs 42 pixels, or the last digit is cut.
        return int(std::ceil(sum));
    }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 128> m_ascii {};
};

}

void FlexGrid::fitHeadingsAndFigures()
{
    if (!d->fitsContent || d->fitting)
        return;
    // Cleared at the start, so a timer still queued finds its work done when the fit was called
    // directly.
    d->fitPending = false;
    d->fitting = true;
    const int nr = d->rows(), nc = d->cols();
    // Room the painter leaves round a cell's text, and the grid line.
    const int around = 2 * textPaddingPx + 1;
    // The width in pixels each column's texts ask for; 0 where no text makes a claim.
    QVector<int> need(nc, 0);
    // The merged headings: first and last column, and the width the heading needs.
    struct Span {
        int first, last, need;
    };
    QVector<Span> spans;
    const QFontMetrics headingMetrics(font());
    FigureWidths figures(font());
    for (int r = 0; r < nr; ++r) {
        const bool heading = r < d->fixedRows;
        // A hidden row's figures claim no width; a hidden heading row is still measured.
        if (!heading && d->rowHeight[r] == 0)
            continue;
        const bool merged = heading && d->mergeCells != MergeNever && d->mergeRowFlag[r];
        for (int c = 0; c < nc; ++c) {
            // The same bound serves throughout the fit: a column of 30 twips, 2 pixels, counts as
            // hidden and is not widened back into sight by its texts.
            if (d->colTwips(c) < 31) // hidden
                continue;
            const QString& raw = d->model->text(r, c);
            if (raw.isEmpty())
                continue;
            // The trimmed text decides what kind it is; the raw one is measured where its blanks
            // are painted too.
            const QString text = raw.trimmed();
            // A kept width is the one shown, whatever its texts need; a given one is widened for
            // a figure alone (cut at its edge a figure reads as another).
            if (d->colKept[c] || (d->colGiven[c] && (heading || !isFigure(text))))
                continue;
            if (heading) {
                if (text.isEmpty())
                    continue;
                // A merged heading is measured once, against the columns it spans.
                if (merged && c > 0 && d->model->text(r, c - 1).trimmed() == text)
                    continue;
                // Takes in the columns to the right that repeat the heading, hidden ones included;
                // a row that does not merge stays at c.
                int last = c;
                while (merged && last + 1 < nc && d->model->text(r, last + 1).trimmed() == text)
                    ++last;
                // A cell with a format of its own may have another font or weight, so the shared
                // metrics would measure it wrongly.
                const QFontMetrics fm = d->format(r, c) ? QFontMetrics(d->cellFont(r, c)) : headingMetrics;
                int width = 0;
                // A heading that wraps needs room for its longest word alone: "Net Sales Amount"
                // asks for the widest of the three words.
                if (d->wordWrap) {
                    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        width = std::max(width, fm.horizontalAdvance(word));
                } else {
                    // The spaces a heading is padded with are painted too.
                    width = fm.horizontalAdvance(raw);
                }
                if (last == c) {
                    need[c] = std::max(need[c], width + around);
                    continue;
                }
                // The room the heading has now; hidden columns give none.
                int span = 0;
                for (int k = c; k <= last; ++k)
                    span += d->colTwips(k) >= 31 ? d->colPx(k) : 0;
                // Noted even when it fits at present, since the narrowing further down may take
                // that room away.
                spans.append({ c, last, width + around });
                // The last column takes the whole shortfall: over two columns of 64 pixels a
                // heading that needs 150 lacks 22, so the last asks for 86.
                if (width + around > span && !d->colGiven[last])
                    need[last] = std::max(need[last], d->colPx(last) + width + around - span);
            } else if (isFigure(text) || (d->fitsEveryText && !text.isEmpty() && !isRule(text))) {
                // The table of advances holds for the grid's own font, so a formatted cell is
                // measured separately.
                const int width
                    = d->format(r, c) ? QFontMetrics(d->cellFont(r, c)).horizontalAdvance(raw) : figures.width(raw);
                need[c] = std::max(need[c], width + around);
            }
        }
    }
    QVector<int> width(nc);
    int after = 0;
    for (int c = 0; c < nc; ++c) {
        const bool shown = d->colTwips(c) >= 31;
        // This step widens and does not narrow. The present width may come from an earlier fit, so
        // a column does not shrink back here when its texts grow shorter.
        width[c] = shown && !d->colKept[c] ? std::max(need[c], d->colPx(c)) : d->colPx(c);
        after += shown ? width[c] : 0;
    }
    // A report keeps within the grid's width as far as its texts let it, also where the widths it
    // was given run past it: the room is taken from the columns wider than their own texts.
    const int room = viewport()->width();
    // Before the grid is shown its viewport has not been laid out, and narrowing to that width
    // would be for nothing.
    if (d->fitsEveryText && d->staysWithinWidth && isVisible() && after > room) {
        // The floor for a column with little or no text: 2 * 7 = 14 pixels.
        const int least = 2 * around;
        // What each column could give up without cutting its texts. Hidden, kept and given columns
        // stay at 0.
        QVector<int> spare(nc, 0);
        int spareTotal = 0;
        for (int c = 0; c < nc; ++c)
            if (d->colTwips(c) >= 31 && !d->colKept[c] && !d->colGiven[c] && width[c] > std::max(need[c], least)) {
                spare[c] = width[c] - std::max(need[c], least);
                spareTotal += spare[c];
            }
        // Not more than the columns can spare: if that is too little the grid stays wider than its
        // view and scrolls. With nothing to spare this is 0, the loop below does not start, and
        // its division by spareTotal is not reached.
        const int over = std::min(after - room, spareTotal);
        int taken = 0;
        for (int c = 0; c < nc && taken < over; ++c) {
            // Each column's share of the excess, rounded up so that none is left over.
            const qint64 share = (qint64(over) * spare[c] + spareTotal - 1) / spareTotal;
            // To take 10 from three columns with 5 to spare each, the rounded share is 4: the
            // first two give 4 and the last is held to the 2 still missing.
            const int cut = int(std::min<qint64>({ share, spare[c], qint64(over - taken) }));
            width[c] -= cut;
            taken += cut;
        }
        // A merged heading keeps the room it needs: its last shown column takes back what is
        // missing.
        for (const Span& span : std::as_const(spans)) {
            // Counted again after the cuts, since each column gave up room by its own texts and
            // not by the heading above it.
            int spanWidth = 0;
            for (int k = span.first; k <= span.last; ++k)
                spanWidth += d->colTwips(k) >= 31 ? width[k] : 0;
            // The span may end in hidden columns; room given to those would bring them into view.
            int last = span.last;
            while (last > span.first && d->colTwips(last) < 31)
                --last;
            // The heading goes before the view here: what is added may make the columns run past
            // the room again.
            if (spanWidth < span.need && d->colTwips(last) >= 31 && !d->colKept[last] && !d->colGiven[last])
                width[last] += span.need - spanWidth;
        }
    }
    // Compared in pixels: a width of 1000 twips shows as 67 pixels and keeps its exact 1000 as
    // long as 67 is what is wanted. colSet is left alone, so the width asked for can still be
    // told.
    bool changed = false;
    for (int c = 0; c < nc; ++c)
        if (d->colTwips(c) >= 31 && width[c] != d->colPx(c)) {
            d->colWidth[c] = width[c] * twipsPerPixel;
            changed = true;
        }
    // Called while fitting is still set, so that it repaints and sets the bars without queueing
    // another fit.
    if (changed)
        d->sizesChanged();
    d->fitting = false;
}

QFont FlexGrid::fontAt(int r, int c) const { return d->cellFont(r, c); }

FlexGridModel* FlexGrid::model() const { return d->model; }

// ---------------------------------------------------------------- shape

int FlexGrid::rows() const { return d->rows(); }

void FlexGrid::setRows(int n)
{
    // The fixed rows must go on existing: to shrink below them, lower their number first.
    if (n < 0 || n < d->fixedRows)
        d->invalid(Private::Rows);
    const int old = d->rows();
    if (n == old)
        return;
    d->model->resize(n, d->cols());
    d->rowHeight.resize(n);
    d->mergeRowFlag.resize(n);
    // resize fills new entries with 0, which would hide the rows; -1 gives them the default
    // height.
    for (int r = old; r < n; ++r)
        d->rowHeight[r] = -1;
    // Formats of the rows cut off are dropped, or they would come back on fresh rows when the grid
    // grows again.
    if (n < old)
        d->remapFormatRows([n](int r) { return r < n ? r : -1; });
    d->shapeChanged();
}

int FlexGrid::cols() const { return d->cols(); }

void FlexGrid::setCols(int n)
{
    if (n < 0 || n < d->fixedCols)
        d->invalid(Private::Cols);
    const int old = d->cols();
    if (n == old)
        return;
    d->model->resize(d->rows(), n);
    d->colWidth.resize(n);
    d->colSet.resize(n);
    d->colAlign.resize(n);
    d->fixedAlign.resize(n);
    d->mergeColFlag.resize(n);
    d->colKept.resize(n);
    d->colGiven.resize(n);
    // The zeros left by resize would mean a hidden column and a left-top alignment. The flags may
    // stay as resized, since false is their default.
    for (int c = old; c < n; ++c) {
        d->colWidth[c] = -1;
        d->colSet[c] = -1;
        d->colAlign[c] = -1;
        d->fixedAlign[c] = -1;
    }
    if (n < old)
        d->remapFormatCols([n](int c) { return c < n ? c : -1; });
    d->shapeChanged();
}

int FlexGrid::fixedRows() const { return d->fixedRows; }

void FlexGrid::setFixedRows(int n) { d->setFixed(Private::Rows, n); }

int FlexGrid::fixedCols() const { return d->fixedCols; }

void FlexGrid::setFixedCols(int n) { d->setFixed(Private::Cols, n); }

void FlexGrid::clear()
{
    // A reload starts from plain cells: colours, fonts and alignments set on cells go too;
    // column widths and alignments stay.
    d->formats.clear();
    d->model->clearTexts();
    if (d->redraw)
        viewport()->update();
}

void FlexGrid::addItem(const QString& item, int index)
{
    const int n = d->rows();
    // A negative index appends, as does an index equal to the row count.
    if (index < 0)
        index = n;
    if (index > n)
        d->invalid(Private::Rows);
    // Tabs part the cells: "A\tB" fills the first two columns.
    d->model->insertRowAt(index, item.split(QLatin1Char('\t')));
    d->rowHeight.insert(index, -1);
    d->mergeRowFlag.insert(index, false);
    // Formats from the insertion point down move one row on; the new row has none.
    d->remapFormatRows([index](int r) { return r >= index ? r + 1 : r; });
    d->shapeChanged();
}

void FlexGrid::removeItem(int r)
{
    d->checkRow(r);
    // One scrolling row has to remain, so code that empties a grid clears that row or sets the
    // number of rows.
    if (r >= d->fixedRows && d->rows() - d->fixedRows <= 1)
        throw vb::Error(30015, QStringLiteral("FlexGrid"), QStringLiteral("Cannot remove last non-fixed row"));
    if (r < d->fixedRows)
        d->invalid(Private::Rows);
    d->model->removeRowAt(r);
    d->rowHeight.remove(r);
    d->mergeRowFlag.remove(r);
    // The removed row's formats go, and those below it move up with their texts.
    d->remapFormatRows([r](int x) { return x == r ? -1 : x > r ? x - 1 : x; });
    d->shapeChanged();
}

// ---------------------------------------------------------------- text

QString FlexGrid::textMatrix(int r, int c) const
{
    d->checkRow(r);
    d->checkCol(c);
    return d->model->text(r, c);
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text)
{
    // Both parts are checked because the flat index would hide a wrong column: with 5 columns, (1,
    // 7) would silently be cell 12, which is (2, 2).
    d->checkRow(r);
    d->checkCol(c);
    d->model->setText(r * d->cols() + c, text);
    if (d->redraw)
        viewport()->update();
}

QString FlexGrid::textArray(int index) const
{
    // Cells are numbered row by row: with 5 columns, index 13 is row 2, column 3.
    if (index < 0 || index >= d->model->cellCount())
        throw vb::Error(381, QStringLiteral("FlexGrid"), QStringLiteral("Subscript out of range"));
    return d->model->text(index);
}

void FlexGrid::setTextArray(int index, const QString& text)
{
    if (index < 0 || index >= d->model->cellCount())
        throw vb::Error(381, QStringLiteral("FlexGrid"), QStringLiteral("Subscript out of range"));
    d->model->setText(index, text);
    if (d->redraw)
        viewport()->update();
}

void FlexGrid::setTextArrayRange(int first, const QStringList& texts)
{
    // The whole range is tested before the first write, so a list that is too long changes
    // nothing.
    if (first < 0 || first + texts.size() > d->model->cellCount())
        throw vb::Error(381, QStringLiteral("FlexGrid"), QStringLiteral("Subscript out of range"));
    d->model->setTextRange(first, texts);
    if (d->redraw)
        viewport()->update();
}

void FlexGrid::setTextArrayRange(int first, QStringList&& texts)
{
    if (first < 0 || first + texts.size() > d->model->cellCount())
        throw vb::Error(381, QStringLiteral("FlexGrid"), QStringLiteral("Subscript out of range"));
    // The list is handed over and must not be read afterwards; its size was needed before this.
    d->model->setTextRange(first, std::move(texts));
    if (d->redraw)
        viewport()->update();
}

QString FlexGrid::text() const
{
    if (d->rows() == 0 || d->cols() == 0)
        return {};
    return d->model->text(d->row, d->col);
}

void FlexGrid::setText(const QString& text)
{
    if (d->rows() == 0 || d->cols() == 0)
        return;
    // With any other fill style the text goes into each cell of the selection.
    if (d->fillStyle == FillSingle) {
        d->model->setText(d->row * d->cols() + d->col, text);
    } else {
        int r1, c1, r2, c2;
        d->selectionRect(r1, c1, r2, c2);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                d->model->setText(r * d->cols() + c, text);
    }
    if (d->redraw)
        viewport()->update();
}

QString FlexGrid::clip() const
{
    int r1, c1, r2, c2;
    d->selectionRect(r1, c1, r2, c2);
    QStringList lines;
    // An empty grid still has a selection at (0, 0); the tests against the counts make that give
    // an empty text.
    for (int r = r1; r <= r2 && r < d->rows(); ++r) {
        QStringList cells;
        for (int c = c1; c <= c2 && c < d->cols(); ++c)
            cells << d->model->text(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::setClip(const QString& clip)
{
    int r1, c1, r2, c2;
    d->selectionRect(r1, c1, r2, c2);
    QString plain = clip;
    // Dropping line feeds makes rows ended by CR LF read the same as those ended by CR, the form
    // clip() gives.
    plain.remove(QLatin1Char('\n'));
    const QStringList lines = plain.split(QLatin1Char('\r'));
    // Rows and cells past the selection are ignored, and selected cells the text does not reach
    // keep what they hold.
    for (int i = 0; i < lines.size() && r1 + i <= r2; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && c1 + j <= c2; ++j)
            d->model->setText((r1 + i) * d->cols() + c1 + j, cells[j]);
    }
    if (d->redraw)
        viewport()->update();
}

QString FlexGrid::formatString() const { return d->formatString; }

void FlexGrid::setFormatString(const QString& format)
{
    d->formatString = format;
    // Only the part before the first semicolon is used: "<Name|>Amount" describes two columns.
    const QString columnsPart = format.section(QLatin1Char(';'), 0, 0);
    const QStringList segments = columnsPart.split(QLatin1Char('|'));
    // The grid grows to take the segments but does not shrink when there are fewer.
    if (segments.size() > d->cols())
        setCols(std::max<int>(segments.size(), d->fixedCols));
    const QFontMetrics fm(font());
    for (int c = 0; c < segments.size(); ++c) {
        QString s = segments[c];
        if (!s.isEmpty()) {
            const QChar a = s.at(0);
            // A leading sign sets the whole column's alignment and is not part of the heading;
            // without one the column keeps the alignment it had.
            if (a == QLatin1Char('<') || a == QLatin1Char('^') || a == QLatin1Char('>')) {
                d->colAlign[c] = a == QLatin1Char('<') ? AlignLeftCenter
                    : a == QLatin1Char('^')            ? AlignCenterCenter
                                                       : AlignRightCenter;
                s.remove(0, 1);
            }
        }
        // Index c in the flat numbering is column c of row 0.
        if (d->rows() > 0)
            d->model->setText(c, s);
        // A heading 52 pixels wide gives 60 pixels, 900 twips. An empty segment leaves a column of
        // 8 pixels.
        d->colWidth[c] = (fm.horizontalAdvance(s) + formatPaddingPx) * twipsPerPixel;
        d->colSet[c] = d->colWidth[c];
    }
    // A new format gives widths of its own: none is kept or given any longer.
    d->colKept.fill(false);
    d->colGiven.fill(false);
    d->shapeChanged();
}

// ---------------------------------------------------------------- geometry

int FlexGrid::colWidth(int c) const
{
    d->checkCol(c);
    return d->colTwips(c);
}

void FlexGrid::setColWidth(int c, int twips)
{
    // A negative width returns to the default and 0 hides the column; index -1 applies it to all
    // columns. colSet is written alike, so this counts as the width asked for.
    d->setEach(Private::Cols, d->colWidth, c, twips < 0 ? -1 : twips);
    d->setEach(Private::Cols, d->colSet, c, twips < 0 ? -1 : twips);
    d->sizesChanged();
}

bool FlexGrid::colWidthKept(int c) const
{
    d->checkCol(c);
    return d->colKept[c];
}

void FlexGrid::setColWidthKept(int c, bool kept)
{
    d->setEach(Private::Cols, d->colKept, c, kept);
    // Asks for a fit so that a column no longer kept is widened to its texts; marking one as kept
    // does not undo an earlier widening.
    d->scheduleFit();
}

bool FlexGrid::colWidthGiven(int c) const
{
    d->checkCol(c);
    return d->colGiven[c];
}

int FlexGrid::colWidthAsGiven(int c) const
{
    d->checkCol(c);
    // Other columns answer with the width in force. A given column set to 900 twips and widened to
    // 1200 for a figure still answers 900.
    if (!d->colGiven[c] || d->colKept[c] || d->colTwips(c) < 31)
        return d->colTwips(c);
    return d->colSet[c] < 0 ? defaultColWidthTwips : d->colSet[c];
}

void FlexGrid::setColWidthGiven(int c, bool given)
{
    d->setEach(Private::Cols, d->colGiven, c, given);
    d->scheduleFit();
}

int FlexGrid::rowHeight(int r) const
{
    d->checkRow(r);
    return d->rowTwips(r);
}

void FlexGrid::setRowHeight(int r, int twips)
{
    // With a minimum of 300, a height of 200 becomes 300 while 0 stays 0, so a row can still be
    // hidden.
    d->setEach(Private::Rows, d->rowHeight, r, twips < 0 ? -1 : (twips > 0 ? std::max(twips, d->rowHeightMin) : 0));
    d->sizesChanged();
}

int FlexGrid::rowHeightMin() const { return d->rowHeightMin; }

void FlexGrid::setRowHeightMin(int twips)
{
    // Affects the default height from now on; rows given a height of their own earlier are not
    // raised.
    d->rowHeightMin = std::max(0, twips);
    d->updateDefaultRowHeight();
    d->sizesChanged();
}

int FlexGrid::colPos(int c) const
{
    d->checkCol(c);
    // Measured from the grid's own corner and not the viewport's, so a control placed over the
    // cell as a sibling inside the grid lines up with it.
    return int(toTwips(d->colX(c) + viewport()->x()));
}

int FlexGrid::rowPos(int r) const
{
    d->checkRow(r);
    return int(toTwips(d->rowY(r) + viewport()->y()));
}

int FlexGrid::cellLeft() const { return colPos(d->col); }

int FlexGrid::cellTop() const { return rowPos(d->row); }

// Goes through whole pixels, so the answer is the painted size: a column of 1000 twips shows as 67
// pixels and gives 1005.
int FlexGrid::cellWidth() const { return d->colPx(d->col) * twipsPerPixel; }

int FlexGrid::cellHeight() const { return d->rowPx(d->row) * twipsPerPixel; }

int FlexGrid::topRow() const { return d->topRow; }

void FlexGrid::setTopRow(int r) { d->scrollTo(Private::Rows, r); }

int FlexGrid::leftCol() const { return d->leftCol; }

void FlexGrid::setLeftCol(int c) { d->scrollTo(Private::Cols, c); }

bool FlexGrid::rowIsVisible(int r) const { return d->isVisible(Private::Rows, r); }

bool FlexGrid::colIsVisible(int c) const { return d->isVisible(Private::Cols, c); }

int FlexGrid::mouseRow() const { return d->mouseRow; }

int FlexGrid::mouseCol() const { return d->mouseCol; }

void FlexGrid::scrollCellIntoView(int r, int c)
{
    d->scrollIntoView(Private::Rows, r);
    d->scrollIntoView(Private::Cols, c);
}

QRect FlexGrid::cellRect(int r, int c) const
{
    if (r < 0 || r >= d->rows() || c < 0 || c >= d->cols())
        return {};
    // Cells scrolled off get an empty rectangle, since startPx would place them behind the fixed
    // ones; a cell partly in view is cut to the part seen.
    if ((r >= d->fixedRows && r < d->topRow) || (c >= d->fixedCols && c < d->leftCol))
        return {};
    const QRect rect(d->colX(c), d->rowY(r), d->colPx(c), d->rowPx(r));
    return rect.intersected(viewport()->rect());
}

// Defines a getter and a setter that stores the value and repaints. The setters check nothing and
// ask for no fit, so a property that changes row or column sizes needs a setter of its own.
#define FLEX_SIMPLE_PROPERTY(Type, getter, setter, member)                                                             \
    Type FlexGrid::getter() const { return d->member; }                                                                \
    void FlexGrid::setter(Type value)                                                                                  \
    {                                                                                                                  \
        d->member = value;                                                                                             \
        viewport()->update();                                                                                          \
    }

FLEX_SIMPLE_PROPERTY(bool, wordWrap, setWordWrap, wordWrap)
FLEX_SIMPLE_PROPERTY(int, gridLines, setGridLines, gridLines)
FLEX_SIMPLE_PROPERTY(int, gridLinesFixed, setGridLinesFixed, gridLinesFixed)
FLEX_SIMPLE_PROPERTY(int, gridLineWidth, setGridLineWidth, gridLineWidth)
FLEX_SIMPLE_PROPERTY(quint32, gridColor, setGridColor, gridColor)
FLEX_SIMPLE_PROPERTY(quint32, gridColorFixed, setGridColorFixed, gridColorFixed)
FLEX_SIMPLE_PROPERTY(int, allowUserResizing, setAllowUserResizing, allowUserResizing)
FLEX_SIMPLE_PROPERTY(bool, allowBigSelection, setAllowBigSelection, allowBigSelection)
FLEX_SIMPLE_PROPERTY(int, selectionMode, setSelectionMode, selectionMode)
FLEX_SIMPLE_PROPERTY(int, highLight, setHighLight, highLight)
FLEX_SIMPLE_PROPERTY(int, focusRect, setFocusRect, focusRect)
FLEX_SIMPLE_PROPERTY(bool, marksCurrentCell, setMarksCurrentCell, marksCurrentCell)
FLEX_SIMPLE_PROPERTY(int, textStyle, setTextStyle, textStyle)
FLEX_SIMPLE_PROPERTY(int, textStyleFixed, setTextStyleFixed, textStyleFixed)
FLEX_SIMPLE_PROPERTY(quint32, backColor, setBackColor, backColor)
FLEX_SIMPLE_PROPERTY(quint32, foreColor, setForeColor, foreColor)
FLEX_SIMPLE_PROPERTY(quint32, backColorFixed, setBackColorFixed, backColorFixed)
FLEX_SIMPLE_PROPERTY(quint32, foreColorFixed, setForeColorFixed, foreColorFixed)
FLEX_SIMPLE_PROPERTY(quint32, backColorSel, setBackColorSel, backColorSel)
FLEX_SIMPLE_PROPERTY(quint32, foreColorSel, setForeColorSel, foreColorSel)
FLEX_SIMPLE_PROPERTY(quint32, backColorBkg, setBackColorBkg, backColorBkg)
FLEX_SIMPLE_PROPERTY(float, fontWidth, setFontWidth, fontWidth)
FLEX_SIMPLE_PROPERTY(int, mergeCells, setMergeCells, mergeCells)
FLEX_SIMPLE_PROPERTY(int, oleDragMode, setOleDragMode, oleDragMode)

#undef FLEX_SIMPLE_PROPERTY

int FlexGrid::scrollBars() const { return d->scrollBars; }

void FlexGrid::setScrollBars(int which)
{
    d->scrollBars = which;
    // Each bar has its own bit in the value. A bar switched off is just not shown: the keys and
    // topRow still scroll.
    setHorizontalScrollBarPolicy(which & ScrollBarHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(which & ScrollBarVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int FlexGrid::oleDropMode() const { return d->oleDropMode; }

void FlexGrid::setOleDropMode(int mode) { d->oleDropMode = mode; }

// ---------------------------------------------------------------- current cell and selection

int FlexGrid::row() const { return d->row; }

int FlexGrid::col() const { return d->col; }

int FlexGrid::rowSel() const { return d->rowSel; }

int FlexGrid::colSel() const { return d->colSel; }

void FlexGrid::setRow(int r) { d->setCurrent(Private::Rows, r); }

void FlexGrid::setCol(int c) { d->setCurrent(Private::Cols, c); }

void FlexGrid::setRowSel(int r) { d->setSelEnd(Private::Rows, r); }

void FlexGrid::setColSel(int c) { d->setSelEnd(Private::Cols, c); }

int FlexGrid::fillStyle() const { return d->fillStyle; }

void FlexGrid::setFillStyle(int style) { d->fillStyle = style == FillRepeat ? FillRepeat : FillSingle; }

// ---------------------------------------------------------------- cell formats

quint32 FlexGrid::cellBackColor() const
{
    const CellFormat* f = d->format(d->row, d->col);
    return f ? f->back : 0;
}

void FlexGrid::setCellBackColor(quint32 colour)
{
    // All cell format setters go through forTarget: one cell, or the whole selection with the
    // repeating fill style. The getters read the current cell alone.
    d->forTarget([colour](CellFormat& f) { f.back = colour; });
}

quint32 FlexGrid::cellForeColor() const
{
    const CellFormat* f = d->format(d->row, d->col);
    return f ? f->fore : 0;
}

void FlexGrid::setCellForeColor(quint32 colour)
{
    d->forTarget([colour](CellFormat& f) { f.fore = colour; });
}

// Read from the combined font, so a cell without a setting of its own answers for the grid's font.
bool FlexGrid::cellFontBold() const { return d->cellFont(d->row, d->col).bold(); }

void FlexGrid::setCellFontBold(bool on)
{
    d->forTarget([on](CellFormat& f) { f.bold = on; });
}

void FlexGrid::setCellColours(quint32 back, quint32 fore, bool bold)
{
    // One walk over the target sets all three, where separate setters would each look up every
    // selected cell again.
    d->forTarget([=](CellFormat& f) {
        f.back = back;
        f.fore = fore;
        f.bold = bold;
    });
}

bool FlexGrid::cellFontItalic() const { return d->cellFont(d->row, d->col).italic(); }

void FlexGrid::setCellFontItalic(bool on)
{
    d->forTarget([on](CellFormat& f) { f.italic = on; });
}

bool FlexGrid::cellFontUnderline() const { return d->cellFont(d->row, d->col).underline(); }

void FlexGrid::setCellFontUnderline(bool on)
{
    d->forTarget([on](CellFormat& f) { f.underline = on; });
}

bool FlexGrid::cellFontStrikeThrough() const { return d->cellFont(d->row, d->col).strikeOut(); }

void FlexGrid::setCellFontStrikeThrough(bool on)
{
    d->forTarget([on](CellFormat& f) { f.strike = on; });
}

QString FlexGrid::cellFontName() const { return d->cellFont(d->row, d->col).family(); }

void FlexGrid::setCellFontName(const QString& name)
{
    d->forTarget([&name](CellFormat& f) { f.fontName = name; });
}

float FlexGrid::cellFontSize() const { return float(d->cellFont(d->row, d->col).pointSizeF()); }

void FlexGrid::setCellFontSize(float points)
{
    d->forTarget([points](CellFormat& f) { f.fontSize = points; });
}

float FlexGrid::cellFontWidth() const
{
    const CellFormat* f = d->format(d->row, d->col);
    return f && f->fontWidth > 0 ? f->fontWidth : d->fontWidth;
}

void FlexGrid::setCellFontWidth(float width)
{
    d->forTarget([width](CellFormat& f) { f.fontWidth = width; });
}

int FlexGrid::cellTextStyle() const
{
    const CellFormat* f = d->format(d->row, d->col);
    if (f && f->textStyle >= 0)
        return f->textStyle;
    // A cell without a style of its own takes that of the fixed area or of the scrolling cells, by
    // where it lies.
    return (d->row < d->fixedRows || d->col < d->fixedCols) ? d->textStyleFixed : d->textStyle;
}

void FlexGrid::setCellTextStyle(int style)
{
    d->forTarget([style](CellFormat& f) { f.textStyle = style; });
}

int FlexGrid::cellAlignment() const
{
    if (d->rows() == 0 || d->cols() == 0)
        return AlignGeneral;
    return d->cellAlignment(d->row, d->col);
}

void FlexGrid::setCellAlignment(int alignment)
{
    d->forTarget([alignment](CellFormat& f) { f.alignment = alignment; });
}

int FlexGrid::colAlignment(int c) const
{
    d->checkCol(c);
    return d->colAlignOf(c);
}

void FlexGrid::setColAlignment(int c, int alignment)
{
    d->setEach(Private::Cols, d->colAlign, c, alignment);
    viewport()->update();
}

int FlexGrid::fixedAlignment(int c) const
{
    d->checkCol(c);
    return d->fixedAlign[c] >= 0 ? d->fixedAlign[c] : d->colAlignOf(c);
}

void FlexGrid::setFixedAlignment(int c, int alignment)
{
    d->setEach(Private::Cols, d->fixedAlign, c, alignment);
    viewport()->update();
}

bool FlexGrid::mergeRow(int r) const
{
    d->checkRow(r);
    return d->mergeRowFlag[r];
}

void FlexGrid::setMergeRow(int r, bool on)
{
    d->setEach(Private::Rows, d->mergeRowFlag, r, on);
    viewport()->update();
}

bool FlexGrid::mergeCol(int c) const
{
    d->checkCol(c);
    return d->mergeColFlag[c];
}

void FlexGrid::setMergeCol(int c, bool on)
{
    d->setEach(Private::Cols, d->mergeColFlag, c, on);
    viewport()->update();
}

// ---------------------------------------------------------------- actions

bool FlexGrid::redraw() const { return d->redraw; }

void FlexGrid::setRedraw(bool on)
{
    if (on == d->redraw)
        return;
    // A plain switch and not a counter: after two calls with false, one with true turns painting
    // on again.
    d->redraw = on;
    viewport()->setUpdatesEnabled(on);
    // Makes up for what sizesChanged and the text setters left out in the meantime.
    if (on) {
        updateGeometry();
        d->syncScrollBars();
        viewport()->update();
    }
}

void FlexGrid::setSort(int order)
{
    if (order == SortNone || d->rows() == 0 || d->cols() == 0)
        return;
    // A selection over several rows sorts just those; a single row means all the scrolling rows.
    int r1 = std::min(d->row, d->rowSel), r2 = std::max(d->row, d->rowSel);
    if (r1 == r2) {
        r1 = d->fixedRows;
        r2 = d->rows() - 1;
    }
    if (r2 <= r1)
        return;
    // The selected columns are the sort keys, the leftmost counting first.
    const int c1 = std::min(d->col, d->colSel), c2 = std::max(d->col, d->colSel);
    auto number = [](const QString& s, bool* ok) {
        QString t = s.trimmed();
        t.remove(QLatin1Char(','));
        return t.toDouble(ok);
    };
    auto compareCell = [&](const QString& a, const QString& b) -> int {
        switch (order) {
        case SortNumericAscending:
        case SortNumericDescending: {
            bool oka, okb;
            const double x = number(a, &oka), y = number(b, &okb);
            // A text that is no number counts as 0 and so sorts between the negative and the
            // positive numbers.
            const double xa = oka ? x : 0, yb = okb ? y : 0;
            return xa < yb ? -1 : xa > yb ? 1 : 0;
        }
        case SortGenericAscending:
        case SortGenericDescending: {
            bool oka, okb;
            const double x = number(a, &oka), y = number(b, &okb);
            // Compared by value when both are numbers, so 9 comes before 10; if either is not,
            // both are compared as texts.
            if (oka && okb)
                return x < y ? -1 : x > y ? 1 : 0;
            return QString::compare(a, b, Qt::CaseInsensitive);
        }
        case SortStringNoCaseAscending:
        case SortStringNoCaseDescending:
            return QString::compare(a, b, Qt::CaseInsensitive);
        default:
            return QString::compare(a, b, Qt::CaseSensitive);
        }
    };
    const bool descending = order == SortGenericDescending || order == SortNumericDescending
        || order == SortStringNoCaseDescending || order == SortStringDescending;
    // Holds old row numbers in their new order; the rows themselves stay put while they are being
    // compared.
    QVector<int> ids(r2 - r1 + 1);
    std::iota(ids.begin(), ids.end(), r1);
    // Rows with equal keys keep their order, in a descending sort too, since it is the comparison
    // that is turned round and not the finished list.
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        for (int c = c1; c <= c2; ++c) {
            const int cmp = compareCell(d->model->text(a, c), d->model->text(b, c));
            if (cmp != 0)
                return descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    // The inverse of ids, as the formats need to know where an old row went. With r1 = 2 and ids
    // 4, 2, 3, row 4 goes to 2, row 2 to 3 and row 3 to 4; rows outside the range map to
    // themselves.
    QVector<int> newOf(d->rows());
    std::iota(newOf.begin(), newOf.end(), 0);
    for (int i = 0; i < ids.size(); ++i)
        newOf[ids[i]] = r1 + i;
    d->model->permuteRows(r1, ids);
    // Read from copies, since writing in place would overwrite heights still to be moved.
    QVector<int> heights = d->rowHeight;
    QVector<bool> merges = d->mergeRowFlag;
    for (int i = 0; i < ids.size(); ++i) {
        d->rowHeight[r1 + i] = heights[ids[i]];
        d->mergeRowFlag[r1 + i] = merges[ids[i]];
    }
    d->remapFormatRows([&newOf](int r) { return newOf[r]; });
    viewport()->update();
}

void FlexGrid::setColPosition(int c, int to)
{
    d->checkCol(c);
    d->checkCol(to);
    if (c == to)
        return;
    // The texts, each per-column vector and the formats must all make the same move, or widths and
    // alignments end up on the wrong column. The current cell keeps its number and so may show
    // another text afterwards.
    d->model->moveColumn(c, to);
    moveEntry(d->colWidth, c, to);
    moveEntry(d->colSet, c, to);
    moveEntry(d->colKept, c, to);
    moveEntry(d->colGiven, c, to);
    moveEntry(d->colAlign, c, to);
    moveEntry(d->fixedAlign, c, to);
    moveEntry(d->mergeColFlag, c, to);
    d->remapFormatCols([c, to](int x) { return movedIndex(x, c, to); });
    d->shapeChanged();
}

void FlexGrid::setRowPosition(int r, int to)
{
    d->checkRow(r);
    d->checkRow(to);
    if (r == to)
        return;
    d->model->moveRow(r, to);
    moveEntry(d->rowHeight, r, to);
    moveEntry(d->mergeRowFlag, r, to);
    d->remapFormatRows([r, to](int x) { return movedIndex(x, r, to); });
    d->shapeChanged();
}

void FlexGrid::drag(int action)
{
    // 0 cancel, 1 begin, 2 end: only a begin starts a drag of its own.
    if (action != 1)
        return;
    // Qt deletes the QDrag once the drag is over, and the drag owns its mime data, so neither is
    // deleted here.
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(dragMime), QByteArray());
    drag->setMimeData(mime);
    if (!d->dragIcon.isNull())
        drag->setPixmap(d->dragIcon);
    // Returns when the drag has ended. Events are handled meanwhile, so dragOver and dragDrop
    // handlers may run before this call is done.
    drag->exec(Qt::MoveAction | Qt::CopyAction);
}

void FlexGrid::setDragIcon(const QPixmap& icon) { d->dragIcon = icon; }

QPixmap FlexGrid::dragIcon() const { return d->dragIcon; }

QVariant FlexGrid::tag() const { return d->tag; }

void FlexGrid::setTag(const QVariant& tag) { d->tag = tag; }

void FlexGrid::refresh()
{
    if (d->redraw) {
        d->syncScrollBars();
        // Paints at once rather than at the next turn of the event loop, so progress shows during
        // a long loop.
        viewport()->repaint();
    }
}

QString FlexGrid::toolTipText() const { return toolTip(); }

void FlexGrid::setToolTipText(const QString& text) { setToolTip(text); }

int FlexGrid::mousePointer() const { return d->mousePointer; }

void FlexGrid::setMousePointer(int pointer)
{
    d->mousePointer = pointer;
    // vbCustom leaves the cursor as it stands; other values outside the range give back the
    // default one.
    if (pointer >= 1 && pointer <= vbSizeAll)
        viewport()->setCursor(ui::MousePointer::shapeFor(pointer));
    else if (pointer != vbCustom)
        viewport()->unsetCursor();
}

bool FlexGrid::rightToLeft() const { return layoutDirection() == Qt::RightToLeft; }

void FlexGrid::setRightToLeft(bool on) { setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight); }

QPixmap FlexGrid::picture() { return grab(); }

// ---------------------------------------------------------------- painting

void FlexGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QRect view = viewport()->rect();
    // Covers the area beyond the last row and column, which no cell paints.
    p.fillRect(view, d->colour(d->backColorBkg));
    const int nr = d->rows(), nc = d->cols();
    if (nr == 0 || nc == 0)
        return;

    // A row or column in view with its place and size in pixels, gathered once so the loops below
    // need not add up sizes for each cell.
    struct Span {
        int index, pos, size;
    };
    QVector<Span> fixedRowSpans, rowSpans, fixedColSpans, colSpans;
    int y = 0;
    for (int r = 0; r < std::min(d->fixedRows, nr); ++r) {
        fixedRowSpans.append({ r, y, d->rowPx(r) });
        y += d->rowPx(r);
    }
    const int fixedH = y;
    // Stops at the lower edge of the view, so the cost of painting does not grow with the grid.
    for (int r = std::max(d->topRow, d->fixedRows); r < nr && y < view.height(); ++r) {
        const int h = d->rowPx(r);
        // Hidden rows get no span, so the merging below sees the rows on either side of them as
        // neighbours.
        if (h > 0)
            rowSpans.append({ r, y, h });
        y += h;
    }
    const int usedH = y;
    int x = 0;
    for (int c = 0; c < std::min(d->fixedCols, nc); ++c) {
        fixedColSpans.append({ c, x, d->colPx(c) });
        x += d->colPx(c);
    }
    const int fixedW = x;
    for (int c = std::max(d->leftCol, d->fixedCols); c < nc && x < view.width(); ++c) {
        const int w = d->colPx(c);
        if (w > 0)
            colSpans.append({ c, x, w });
        x += w;
    }
    const int usedW = x;

    int sr1, sc1, sr2, sc2;
    d->selectionRect(sr1, sc1, sr2, sc2);
    const bool showSelection = d->highLight == HighlightAlways || (d->highLight == HighlightWithFocus && hasFocus());
    const QColor gridColour = d->colour(d->gridColor);
    const QColor gridFixedColour = d->colour(d->gridColorFixed);

    auto drawCell = [&](const QRect& rect, int r, int c) {
        const bool fixed = r < d->fixedRows || c < d->fixedCols;
        const CellFormat* cf = d->format(r, c);
        const bool current = r == d->row && c == d->col;
        // The current cell is left in its own colours inside a selection so that it can be told
        // apart, unless marksCurrentCell asks for it to be shown selected too.
        const bool selected = !fixed && showSelection && (!current || d->marksCurrentCell) && r >= sr1 && r <= sr2
            && c >= sc1 && c <= sc2;
        QColor back, fore;
        if (selected) {
            back = d->colour(d->backColorSel);
            fore = d->colour(d->foreColorSel);
        } else {
            // A colour of 0 in the format means none set, so the colour of the fixed area or of
            // the scrolling cells is used.
            back = d->colour(cf && cf->back ? cf->back : fixed ? d->backColorFixed : d->backColor);
            fore = d->colour(cf && cf->fore ? cf->fore : fixed ? d->foreColorFixed : d->foreColor);
        }
        p.fillRect(rect, back);
        const QString& text = d->model->text(r, c);
        if (!text.isEmpty()) {
            p.setFont(cf ? d->cellFont(r, c) : font());
            p.setPen(fore);
            int flags = int(qtAlignment(d->cellAlignment(r, c), text));
            if (d->wordWrap)
                flags |= Qt::TextWordWrap;
            p.drawText(rect.adjusted(textPaddingPx, 0, -textPaddingPx, 0), flags, text);
        }
        const int lines = fixed ? d->gridLinesFixed : d->gridLines;
        if (lines != GridNone) {
            p.setPen(QPen(fixed ? gridFixedColour : gridColour, std::max(1, d->gridLineWidth)));
            // Each cell draws its right and lower line inside its own rectangle, so neighbours do
            // not draw a line twice. The fit counts this line as the extra pixel beside the
            // padding.
            p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
            p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
            // Light lines at the top and left against the darker ones opposite give the raised
            // look of a heading.
            if (fixed && lines == GridInset) {
                p.setPen(palette().color(QPalette::Light));
                p.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
                p.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
            }
        }
        if (current && hasFocus() && d->focusRect == FocusLight && !fixed) {
            p.setPen(QPen(fore, 1, Qt::DotLine));
            p.drawRect(rect.adjusted(1, 1, -2, -2));
        } else if (current && hasFocus() && d->focusRect == FocusHeavy && !fixed) {
            // A solid frame in the selection colour, plain to see on any cell colour.
            p.setPen(QPen(d->colour(d->backColorSel), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(QRectF(rect).adjusted(1, 1, -2, -2));
        }
    };

    // Draws one region (fixed or scrolling rows × fixed or scrolling columns), merging
    // equal neighbours where asked.
    auto drawRegion = [&](const QVector<Span>& rs, const QVector<Span>& cs, const QRect& clip) {
        if (rs.isEmpty() || cs.isEmpty() || clip.isEmpty())
            return;
        p.save();
        // Each region paints inside its own clip, so a cell wider than what is left of the view
        // does not run into another region.
        p.setClipRect(clip);
        const bool merging = d->mergeCells != MergeNever;
        for (int i = 0; i < rs.size(); ++i) {
            const int r = rs[i].index;
            for (int j = 0; j < cs.size(); ++j) {
                const int c = cs[j].index;
                QRect rect(cs[j].pos, rs[i].pos, cs[j].size, rs[i].size);
                if (merging) {
                    bool horizontal = false;
                    if (d->mergeRowFlag[r]) {
                        if (j > 0 && d->canMergeH(r, cs[j - 1].index, c))
                            continue;
                        // The merge is sought among the spans of this region alone. A merged cell
                        // that is partly scrolled off is therefore drawn over the part in view,
                        // with its text there, and a merge does not cross from fixed to scrolling
                        // cells.
                        int k = j;
                        while (k + 1 < cs.size() && d->canMergeH(r, cs[k].index, cs[k + 1].index))
                            ++k;
                        if (k > j) {
                            // The right side of a QRect is its last pixel: a column at 64 that is
                            // 64 wide ends at 127.
                            rect.setRight(cs[k].pos + cs[k].size - 1);
                            horizontal = true;
                        }
                    }
                    // A cell takes part in one direction of merging, and the row's goes first;
                    // otherwise a block merged downwards would cut through a merged row.
                    const bool partOfRowMerge = d->mergeRowFlag[r]
                        && ((j > 0 && d->canMergeH(r, cs[j - 1].index, c))
                            || (j + 1 < cs.size() && d->canMergeH(r, c, cs[j + 1].index)));
                    if (!horizontal && !partOfRowMerge && d->mergeColFlag[c]) {
                        // The same test for the rows above and below: a downward merge stops at a
                        // row where this column belongs to a merge across.
                        auto rowMerged = [&](int rr) {
                            return d->mergeRowFlag[rr]
                                && ((j > 0 && d->canMergeH(rr, cs[j - 1].index, c))
                                    || (j + 1 < cs.size() && d->canMergeH(rr, c, cs[j + 1].index)));
                        };
                        // The block was drawn from its first row in view; drawing this cell would
                        // put a line and a second text inside it.
                        if (i > 0 && !rowMerged(rs[i - 1].index) && d->canMergeV(rs[i - 1].index, r, c))
                            continue;
                        int k = i;
                        while (k + 1 < rs.size() && !rowMerged(rs[k + 1].index)
                            && d->canMergeV(rs[k].index, rs[k + 1].index, c))
                            ++k;
                        if (k > i)
                            rect.setBottom(rs[k].pos + rs[k].size - 1);
                    }
                }
                drawCell(rect, r, c);
            }
        }
        p.restore();
    };

    // When the fixed cells alone fill the view, the width or height left is not positive, the clip
    // is empty and drawRegion returns at once.
    const int bodyBottom = std::min(usedH, view.height());
    const int bodyRight = std::min(usedW, view.width());
    drawRegion(rowSpans, colSpans, QRect(fixedW, fixedH, bodyRight - fixedW, bodyBottom - fixedH));
    drawRegion(fixedRowSpans, colSpans, QRect(fixedW, 0, bodyRight - fixedW, fixedH));
    drawRegion(rowSpans, fixedColSpans, QRect(0, fixedH, fixedW, bodyBottom - fixedH));
    drawRegion(fixedRowSpans, fixedColSpans, QRect(0, 0, fixedW, fixedH));
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The room decides how far the grid can scroll and how long a page is, so the ranges are
    // worked out again; topRow and leftCol stay as they are.
    d->syncScrollBars();
}

void FlexGrid::scrollContentsBy(int, int)
{
    // The bars count rows and columns, so the pixel distances Qt passes are of no use and the
    // position is read from the bars themselves.
    const int top = d->fixedRows + verticalScrollBar()->value();
    const int left = d->fixedCols + horizontalScrollBar()->value();
    // Nothing moved, so scroll() is not raised.
    if (top == d->topRow && left == d->leftCol)
        return;
    d->topRow = std::min(top, std::max(d->fixedRows, d->rows() - 1));
    d->leftCol = std::min(left, std::max(d->fixedCols, d->cols() - 1));
    viewport()->update();
    emit scroll();
}

// ---------------------------------------------------------------- keyboard

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int keyCode = ui::toVbKey(event);
    const int shift = ui::vbShift(event->modifiers());
    if (keyCode != 0) {
        const int rowBefore = d->row, colBefore = d->col;
        // keyCode is handed over so that a handler can change it: set to 0 the key is used up, set
        // to another key the grid acts on that one.
        emit keyDown(keyCode, shift);
        if (keyCode == 0) {
            // A handler that took the key and moved the current cell keeps it in view as the grid would.
            if ((d->row != rowBefore || d->col != colBefore) && d->row < d->rows() && d->col < d->cols())
                scrollCellIntoView(d->row, d->col);
            event->accept();
            return;
        }
    }

    // Read after the event, since its handler may have added or removed rows.
    const int nr = d->rows(), nc = d->cols();
    auto visibleRow = [&](int r) { return d->rowHeight[r] != 0; };
    auto visibleCol = [&](int c) { return d->colWidth[c] != 0; };
    // The next visible index in the direction of delta, or the starting one if there is none: with
    // row 3 hidden, down from 2 gives 4, and down from the last row stays there.
    auto step = [&](int from, int delta, int lo, int hi, auto visible) {
        int r = from;
        for (int i = from + delta; i >= lo && i <= hi; i += delta) {
            if (visible(i)) {
                r = i;
                break;
            }
        }
        return r;
    };
    auto firstVisible = [&](int lo, int hi, auto visible) {
        for (int i = lo; i <= hi; ++i)
            if (visible(i))
                return i;
        return lo;
    };
    auto lastVisible = [&](int lo, int hi, auto visible) {
        for (int i = hi; i >= lo; --i)
            if (visible(i))
                return i;
        return hi;
    };

    // With Shift the far corner of the selection moves and the current cell stays as its anchor.
    const bool extend = (shift & vbShiftMask) && d->allowBigSelection;
    int r = extend ? d->rowSel : d->row;
    int c = extend ? d->colSel : d->col;
    // Without a scrolling cell there is nowhere to go, and the arrow keys are passed on as
    // ordinary keys.
    bool navigation = nr > d->fixedRows && nc > d->fixedCols;
    int pageScroll = 0;
    // One row less than fits, so that a row of the old page stays in sight: 200 pixels free with
    // rows of 20 give 9. At least 1, or the page keys would do nothing in a low grid.
    const int pageRows = std::max(1, (viewport()->height() - d->fixedHeightPx()) / std::max(1, d->rowPxDefault()) - 1);
    switch (keyCode) {
    case vbKeyUp:
        r = step(r, -1, d->fixedRows, nr - 1, visibleRow);
        break;
    case vbKeyDown:
        r = step(r, 1, d->fixedRows, nr - 1, visibleRow);
        break;
    case vbKeyLeft:
        c = step(c, -1, d->fixedCols, nc - 1, visibleCol);
        break;
    case vbKeyRight:
        c = step(c, 1, d->fixedCols, nc - 1, visibleCol);
        break;
    case vbKeyPageUp:
        r = std::max(d->fixedRows, r - pageRows);
        pageScroll = -pageRows;
        break;
    case vbKeyPageDown:
        r = std::min(nr - 1, r + pageRows);
        pageScroll = pageRows;
        break;
    case vbKeyHome:
        // Moves along the row; with Ctrl it also goes to the first row, as End does to the last.
        c = firstVisible(d->fixedCols, nc - 1, visibleCol);
        if (shift & vbCtrlMask)
            r = firstVisible(d->fixedRows, nr - 1, visibleRow);
        break;
    case vbKeyEnd:
        c = lastVisible(d->fixedCols, nc - 1, visibleCol);
        if (shift & vbCtrlMask)
            r = lastVisible(d->fixedRows, nr - 1, visibleRow);
        break;
    default:
        navigation = false;
        break;
    }
    if (navigation) {
        if (extend)
            d->moveCurrent(d->row, d->col, r, c);
        else
            d->moveCurrent(r, c, r, c);
        // A page key scrolls a page; then the moving end is kept in view.
        if (pageScroll != 0)
            setTopRow(std::clamp(d->topRow + pageScroll, d->fixedRows, nr - 1));
        // r and c are the moving end, which under Shift is not the current cell.
        scrollCellIntoView(r, c);
        viewport()->update();
        event->accept();
        return;
    }

    // Reached by keys that did not navigate; those that did raise keyDown without a keyPress.
    int ascii = ui::toVbAscii(event);
    if (ascii != 0)
        emit keyPress(ascii);
    // Unused keys are accepted too, so they do not go on to the parent widget.
    event->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    int keyCode = ui::toVbKey(event);
    // A held key sends repeated releases; leaving those out gives one keyUp for each real release.
    if (keyCode != 0 && !event->isAutoRepeat())
        emit keyUp(keyCode, ui::vbShift(event->modifiers()));
    event->accept();
}

// ---------------------------------------------------------------- mouse

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int r, c;
    d->hitTest(pos, r, c);
    // Outside the cells the last row known is kept, so mouseRow stays a number that was hit and
    // does not become -1.
    if (r >= 0)
        d->mouseRow = r;
    if (c >= 0)
        d->mouseCol = c;
    const int shift = ui::vbShift(event->modifiers());

    if (event->button() == Qt::LeftButton && r >= 0 && c >= 0) {
        // Column resizing from the fixed rows.
        if ((d->allowUserResizing & ResizeColumns) && r < d->fixedRows) {
            // Three pixels on either side of an edge take hold of it. With an edge at 100, a press
            // at 98 lies in the left column and one at 102 in the right; both resize the left one.
            const int right = d->colX(c) + d->colPx(c);
            const int left = d->colX(c);
            int target = -1;
            if (std::abs(pos.x() - right) <= 3)
                target = c;
            else if (std::abs(pos.x() - left) <= 3 && c > 0)
                target = c - 1;
            if (target >= 0) {
                d->resizingCol = target;
                d->resizeStartX = pos.x();
                d->resizeStartWidth = d->colPx(target);
            }
        }
        // A press that has taken hold of an edge leaves the current cell and the selection alone.
        if (d->resizingCol < 0) {
            const int nr = d->rows(), nc = d->cols();
            if (r >= d->fixedRows && c >= d->fixedCols) {
                if ((shift & vbShiftMask) && d->allowBigSelection) {
                    setRowSel(r);
                    setColSel(c);
                } else {
                    d->moveCurrent(r, c, r, c);
                }
                d->selecting = true;
            } else if (d->allowBigSelection && nr > d->fixedRows && nc > d->fixedCols) {
                // A fixed cell selects its whole column or row.
                const int cr = r < d->fixedRows ? d->fixedRows : r;
                // A click on the heading of column 3 makes the first scrolling cell of that column
                // current and selects down to the last row. A click in the corner, fixed both
                // ways, selects all scrolling cells.
                const int cc = c < d->fixedCols ? d->fixedCols : c;
                // A header click reports the selection even when it stands as it was.
                if (!d->moveCurrent(cr, cc, r < d->fixedRows ? nr - 1 : cr, c < d->fixedCols ? nc - 1 : cc))
                    emit selChange();
            }
            viewport()->update();
        }
    }
    // Raised after the move, so a handler already finds the clicked cell as the current one.
    emit mouseDown(ui::vbButton(event), shift, toTwips(pos.x()), toTwips(pos.y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int r, c;
    d->hitTest(pos, r, c);
    if (r >= 0)
        d->mouseRow = r;
    if (c >= 0)
        d->mouseCol = c;
    if (d->resizingCol >= 0) {
        // Dragged past its left edge the column ends at 0 and is hidden, not negative.
        const int px = std::max(0, d->resizeStartWidth + pos.x() - d->resizeStartX);
        d->colWidth[d->resizingCol] = px * twipsPerPixel;
        // A dragged width counts as asked for. No fit is requested here, so the column does not
        // jump under the pointer.
        d->colSet[d->resizingCol] = px * twipsPerPixel;
        d->syncScrollBars();
        viewport()->update();
    } else if (d->selecting && (event->buttons() & Qt::LeftButton) && r >= d->fixedRows && c >= d->fixedCols
        && d->allowBigSelection) {
        // The current cell is the anchor and the cell under the pointer the other corner. Over
        // fixed cells or outside, the selection stays as it last was.
        if (d->moveCurrent(d->row, d->col, r, c))
            viewport()->update();
    }
    emit mouseMove(ui::vbButton(event->buttons()), ui::vbShift(event->modifiers()), toTwips(pos.x()), toTwips(pos.y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int r, c;
    d->hitTest(pos, r, c);
    if (r >= 0)
        d->mouseRow = r;
    if (c >= 0)
        d->mouseCol = c;
    // A clicked cell only partly shown comes whole into view once the selection ends.
    if (d->selecting && event->button() == Qt::LeftButton)
        scrollCellIntoView(d->row, d->col);
    // Both gestures are over before the events below, so a handler that opens a dialog leaves no
    // selecting or resizing behind.
    d->selecting = false;
    d->resizingCol = -1;
    emit mouseUp(ui::vbButton(event), ui::vbShift(event->modifiers()), toTwips(pos.x()), toTwips(pos.y()));
    // Follows mouseUp, and is left out when the button is released outside the viewport.
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(pos))
        emit click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    int r, c;
    d->hitTest(pos, r, c);
    if (r >= 0)
        d->mouseRow = r;
    if (c >= 0)
        d->mouseCol = c;
    // The second press of a double click comes here and raises no mouseDown; its release still
    // raises mouseUp and click.
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

// ---------------------------------------------------------------- focus, drag and drop

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus frame, and the selection when it shows with the focus alone, depend on who has the
    // focus.
    viewport()->update();
    emit gotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The button may be released over another window, so a selection by mouse ends with the focus.
    d->selecting = false;
    viewport()->update();
    emit lostFocus();
}

// Any drag is let in; what it carries is looked at while it moves and when it drops.
void FlexGrid::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void FlexGrid::dragMoveEvent(QDragMoveEvent* event)
{
    const QPointF pos = event->position();
    // No mouse event reaches the grid during a drag: the cell under the pointer follows the drag.
    d->noteMouseCell(pos.toPoint());
    // A grid's own drag is tested first, so it raises dragOver and is not reported as an OLE drag
    // as well.
    if (event->mimeData()->hasFormat(QLatin1String(dragMime))) {
        emit dragOver(event->source(), toTwips(pos.x()), toTwips(pos.y()), 2);
    } else if (d->oleDropMode != 0) {
        int effect = 1;
        emit oleDragOver(event->mimeData(), effect, ui::vbButton(event->buttons()), ui::vbShift(event->modifiers()),
            toTwips(pos.x()), toTwips(pos.y()), 2);
    }
    event->acceptProposedAction();
}

void FlexGrid::dropEvent(QDropEvent* event)
{
    const QPointF pos = event->position();
    // Set before the events, so a handler can ask mouseRow and mouseCol where the drop fell.
    d->noteMouseCell(pos.toPoint());
    if (event->mimeData()->hasFormat(QLatin1String(dragMime))) {
        emit dragDrop(event->source(), toTwips(pos.x()), toTwips(pos.y()));
    } else if (d->oleDropMode != 0) {
        int effect = 1;
        emit oleDragDrop(event->mimeData(), effect, ui::vbButton(event->buttons()), ui::vbShift(event->modifiers()),
            toTwips(pos.x()), toTwips(pos.y()));
    }
    event->acceptProposedAction();
}

bool FlexGrid::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        d->scheduleFit();
        // Must come before the scroll bars, whose range and page are worked out from the row
        // height.
        d->updateDefaultRowHeight();
        d->syncScrollBars();
        viewport()->update();
    }
    return QAbstractScrollArea::event(event);
}
