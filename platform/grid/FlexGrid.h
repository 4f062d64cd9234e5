#pragma once
// A flex grid: every cell, fixed rows and columns included, lives in one flat text array
// indexed r * cols() + c (FlexGridModel); cell colours, fonts and alignments are kept
// sparsely. Fixed rows and columns stay frozen while the rest scrolls; only visible cells
// are painted. Geometry is in twips (15 per pixel), colours are 0x00BBGGRR numbers with
// system colours from 0x80000000 up, resolved from the palette when painted.
//
// Events are signals emitted synchronously, also for changes made by code. Arguments passed
// by reference (key codes) are read back after the handlers: connect them directly only.

#include "platform/grid/GridLike.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class FlexGridModel;
class QMimeData;

class FlexGrid : public QAbstractScrollArea, public GridLike {
    Q_OBJECT
    Q_PROPERTY(int rows READ rows WRITE setRows)
    Q_PROPERTY(int cols READ cols WRITE setCols)
    Q_PROPERTY(int fixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int fixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int col READ col WRITE setCol)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString formatString READ formatString WRITE setFormatString)

public:
    // Alignment values (ColAlignment, CellAlignment, FixedAlignment).
    enum Alignment {
        AlignLeftTop = 0,
        AlignLeftCenter = 1,
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignCenterCenter = 4,
        AlignCenterBottom = 5,
        AlignRightTop = 6,
        AlignRightCenter = 7,
        AlignRightBottom = 8,
        AlignGeneral = 9 // texts left, numbers and dates right
    };
    enum FillStyle { FillSingle = 0, FillRepeat = 1 };
    enum SortOrder {
        SortNone = 0,
        SortGenericAscending = 1,
        SortGenericDescending = 2,
        SortNumericAscending = 3,
        SortNumericDescending = 4,
        SortStringNoCaseAscending = 5,
        SortStringNoCaseDescending = 6,
        SortStringAscending = 7,
        SortStringDescending = 8
    };
    enum MergeCells {
        MergeNever = 0,
        MergeFree = 1,
        MergeRestrictRows = 2,
        MergeRestrictColumns = 3,
        MergeRestrictAll = 4
    };
    enum ScrollBars { ScrollBarNone = 0, ScrollBarHorizontal = 1, ScrollBarVertical = 2, ScrollBarBoth = 3 };
    enum SelectionMode { SelectionFree = 0, SelectionByRow = 1, SelectionByColumn = 2 };
    enum HighLight { HighlightNever = 0, HighlightAlways = 1, HighlightWithFocus = 2 };
    enum FocusRect { FocusNone = 0, FocusLight = 1, FocusHeavy = 2 };
    enum AllowUserResizing { ResizeNone = 0, ResizeColumns = 1, ResizeRows = 2, ResizeBoth = 3 };
    enum GridLines { GridNone = 0, GridFlat = 1, GridInset = 2, GridRaised = 3 };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // The cell store (a QAbstractTableModel over the flat array).
    FlexGridModel* model() const;

    // --- Shape ---
    int rows() const override;
    void setRows(int n) override;
    int cols() const override;
    void setCols(int n) override;
    int fixedRows() const override;
    void setFixedRows(int n) override;
    int fixedCols() const override;
    void setFixedCols(int n) override;
    // Empties every text, fixed cells included, and drops the formats set on single cells;
    // keeps the shape, column widths and column alignments.
    void clear() override;
    // A row of tab-separated cells inserted at `index`, or appended when index < 0.
    void addItem(const QString& item, int index = -1);
    // Throws vb::Error when `r` is the last non-fixed row or out of range.
    void removeItem(int r);

    // --- Text ---
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);
    QString textArray(int index) const override;
    void setTextArray(int index, const QString& text) override;
    void setTextArrayRange(int first, const QStringList& texts) override;
    void setTextArrayRange(int first, QStringList&& texts) override;
    QString text() const; // current cell
    void setText(const QString& text); // current cell, or the selection with fillStyle() 1
    // Selection as text: cells separated by tabs, rows by carriage returns.
    QString clip() const;
    void setClip(const QString& clip);
    QString formatString() const override;
    void setFormatString(const QString& format) override;

    // --- Geometry (twips) ---
    int colWidth(int c) const;
    void setColWidth(int c, int twips); // 0 hides; -1 restores the default; c = -1 for every column
    // (no counterpart) A kept width (a width the user chose and the program stored) is shown as
    // it is: the fit below never widens it, nor takes room from it; a new format string keeps
    // none.
    bool colWidthKept(int c) const;
    void setColWidthKept(int c, bool kept); // c = -1 for every column
    // (no counterpart) A given width (a report's share of its grid, a width its layout gives in
    // twips) is shown as given, narrower than its heading or words if so: the fit below widens
    // it for a figure of its cells alone (cut at its edge a figure reads as another) and takes no
    // room from it; a new format string gives none.
    bool colWidthGiven(int c) const;
    void setColWidthGiven(int c, bool given); // c = -1 for every column
    // A given width as it was set, before the fit widened it for a figure; any other column's
    // width as shown (a kept one, a hidden one included).
    int colWidthAsGiven(int c) const;
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips); // 0 hides; -1 restores the default; r = -1 for every row
    int rowHeightMin() const;
    void setRowHeightMin(int twips);
    int colPos(int c) const; // left edge relative to the grid, scrolling counted
    int rowPos(int r) const;
    int cellLeft() const;
    int cellTop() const;
    int cellWidth() const;
    int cellHeight() const;
    int topRow() const;
    void setTopRow(int r);
    int leftCol() const;
    void setLeftCol(int c);
    bool rowIsVisible(int r) const;
    bool colIsVisible(int c) const;
    int mouseRow() const;
    int mouseCol() const;

    // (no counterpart) A shown column is kept as wide as its headings (the fixed rows' texts, a
    // merged heading with its neighbours) and the widest figure of its cells (numbers, dates,
    // amounts with Dr/Cr): what is read whole is never cut by a narrower width set, but for a
    // kept width (below: the user's own) and the headings and words of a given one. On by
    // default; the widening follows each change of text, shape or font once control returns to
    // the event loop, or at once by fitHeadingsAndFigures().
    bool fitsHeadingsAndFigures() const;
    void setFitsHeadingsAndFigures(bool on);
    void fitHeadingsAndFigures();
    // (no counterpart) With it on, the widening takes in every text of the shown rows, the
    // words of a report's total rows among them (a rule of one repeated sign excepted: it is
    // cut where its cell ends); the grid keeps within its width as far as the texts let it,
    // the room taken from columns wider than their texts (staysWithinWidth). Off by default: an
    // entry grid's columns keep their widths.
    bool fitsEveryText() const;
    void setFitsEveryText(bool on);
    // (no counterpart) With it on (the default) a grid that fits every text keeps within its
    // width as far as its texts let it, also where the widths it was given ran past it; off: the
    // widths a text does not need to widen stay as given (the columns sized to their texts).
    bool staysWithinWidth() const;
    void setStaysWithinWidth(bool on);
    // (no counterpart) The font cell (r, c) is painted in: the grid's with the cell's format.
    QFont fontAt(int r, int c) const;

    bool wordWrap() const;
    void setWordWrap(bool on);
    int gridLines() const;
    void setGridLines(int style);
    int gridLinesFixed() const;
    void setGridLinesFixed(int style);
    int gridLineWidth() const;
    void setGridLineWidth(int pixels);
    quint32 gridColor() const;
    void setGridColor(quint32 colour);
    quint32 gridColorFixed() const;
    void setGridColorFixed(quint32 colour);
    int scrollBars() const;
    void setScrollBars(int which);
    int allowUserResizing() const;
    void setAllowUserResizing(int how);
    bool allowBigSelection() const;
    void setAllowBigSelection(bool on);
    int selectionMode() const;
    void setSelectionMode(int mode);
    int highLight() const;
    void setHighLight(int mode);
    int focusRect() const;
    void setFocusRect(int style);
    // (no counterpart) The current cell is drawn in the selection's colours as the rest of the
    // selection is: a list whose current row is its choice, shown where the grid never holds the
    // focus (a drop-down under a search box). Off by default.
    bool marksCurrentCell() const;
    void setMarksCurrentCell(bool on);

    // --- Current cell and selection ---
    int row() const;
    void setRow(int r); // collapses the selection; emits leaveCell, enterCell, rowColChange
    int col() const;
    void setCol(int c);
    int rowSel() const;
    void setRowSel(int r);
    int colSel() const;
    void setColSel(int c);
    int fillStyle() const;
    void setFillStyle(int style);

    // --- Cell formats (current cell; setters the whole selection with fillStyle() 1) ---
    quint32 cellBackColor() const; // 0 = the grid's colour
    void setCellBackColor(quint32 colour);
    quint32 cellForeColor() const;
    void setCellForeColor(quint32 colour);
    bool cellFontBold() const;
    void setCellFontBold(bool on);
    // The three at once, each target cell looked up once (a long sheet's tints).
    void setCellColours(quint32 back, quint32 fore, bool bold);
    bool cellFontItalic() const;
    void setCellFontItalic(bool on);
    bool cellFontUnderline() const;
    void setCellFontUnderline(bool on);
    bool cellFontStrikeThrough() const;
    void setCellFontStrikeThrough(bool on);
    QString cellFontName() const;
    void setCellFontName(const QString& name);
    float cellFontSize() const;
    void setCellFontSize(float points);
    float cellFontWidth() const;
    void setCellFontWidth(float width);
    int cellTextStyle() const; // 0 flat, 1 raised, 2 inset, 3 raised light, 4 inset light
    void setCellTextStyle(int style);
    int textStyle() const;
    void setTextStyle(int style);
    int textStyleFixed() const;
    void setTextStyleFixed(int style);
    int cellAlignment() const;
    void setCellAlignment(int alignment);
    int colAlignment(int c) const;
    void setColAlignment(int c, int alignment); // c = -1 for every column
    int fixedAlignment(int c) const; // follows colAlignment() until set
    void setFixedAlignment(int c, int alignment);

    quint32 backColor() const;
    void setBackColor(quint32 colour);
    quint32 foreColor() const;
    void setForeColor(quint32 colour);
    quint32 backColorFixed() const;
    void setBackColorFixed(quint32 colour);
    quint32 foreColorFixed() const;
    void setForeColorFixed(quint32 colour);
    quint32 backColorSel() const;
    void setBackColorSel(quint32 colour);
    quint32 foreColorSel() const;
    void setForeColorSel(quint32 colour);
    quint32 backColorBkg() const;
    void setBackColorBkg(quint32 colour);
    // The grid font is QWidget::font()/setFont().
    float fontWidth() const;
    void setFontWidth(float width);

    int mergeCells() const;
    void setMergeCells(int mode);
    bool mergeRow(int r) const;
    void setMergeRow(int r, bool on);
    bool mergeCol(int c) const;
    void setMergeCol(int c, bool on);

    // --- Actions ---
    bool redraw() const override;
    void setRedraw(bool on) override; // off suspends painting only
    // Sorts rows row()..rowSel() (every data row when they are equal) by columns col()..colSel(); stable.
    void setSort(int order);
    void setColPosition(int c, int to); // moves the column with its cells, width and alignment
    void setRowPosition(int r, int to);
    void drag(int action = 1);
    void setDragIcon(const QPixmap& icon);
    QPixmap dragIcon() const;
    QVariant tag() const;
    void setTag(const QVariant& tag);
    void refresh();
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    int mousePointer() const;
    void setMousePointer(int pointer);
    bool rightToLeft() const;
    void setRightToLeft(bool on);
    QPixmap picture(); // the grid as drawn
    int oleDragMode() const;
    void setOleDragMode(int mode);
    int oleDropMode() const;
    void setOleDropMode(int mode);

    // Pixel rectangle of a cell in the viewport as drawn now (empty when hidden or scrolled away).
    QRect cellRect(int r, int c) const;
    // Scrolls the least needed to show the cell whole (as far as the view allows); fixed
    // rows and columns never scroll.
    void scrollCellIntoView(int r, int c);

signals:
    void enterCell();
    void leaveCell();
    void rowColChange();
    void selChange();
    void click();
    void dblClick();
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void scroll();
    void gotFocus();
    void lostFocus();
    void dragDrop(QObject* source, float x, float y);
    void dragOver(QObject* source, float x, float y, int state);
    // OLE drag events, passed through by hosts; only oleDragDrop and oleDragOver are raised here.
    void oleStartDrag(QMimeData* data, int& allowedEffects);
    void oleCompleteDrag(int& effect);
    void oleDragDrop(const QMimeData* data, int& effect, int button, int shift, float x, float y);
    void oleDragOver(const QMimeData* data, int& effect, int button, int shift, float x, float y, int state);
    void oleGiveFeedback(int& effect, bool& defaultCursors);
    void oleSetData(QMimeData* data, int& dataFormat);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
