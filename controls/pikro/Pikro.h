#pragma once
// Pikro: a searchable drop-down list. A one-line search box with a list button, and under it
// a FlexGrid list. Typing finds the first row whose search column begins with the text
// (binary search over a sorted list, or a forward scan), shows that row's value in a tip
// under the box, takes back keystrokes that match no row (LimitToList) and completes the
// entry from the chosen row on Enter, Tab, a click or when the focus leaves. A text whose keys
// were taken back is never completed to another entry: committed (Enter, Tab, Ctrl, Alt, the box
// left), the clerk is told once, for all he typed, "<typed> is not in the list…", the box is
// emptied and keeps the focus.
//
// Geometry is kept in twips (15 per pixel): the control's size, and the rectangle of each
// inner part. The control grows itself when the list opens and raises itself above its
// siblings; place it where it may grow downwards.
//
// Events are signals emitted synchronously. Key events pass their arguments by reference
// and are read back after the handlers, so connect them directly. They are raised before
// the control handles the key: KeyAscii set to 0 cancels the character (AutoTab included),
// KeyCode set to 0 cancels the key map.

#include "platform/grid/GridLike.h"
#include "platform/ui/BoxColours.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QValidator>
#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QMimeData;
class QToolButton;

namespace ui {
class PropertyBag;
}

class Pikro : public QWidget, public GridLike {
    Q_OBJECT
    // Public variables.
    Q_PROPERTY(bool ChangeColorOnGotFocus READ changeColorOnGotFocus WRITE setChangeColorOnGotFocus)
    Q_PROPERTY(bool ContextMenu READ contextMenu WRITE setContextMenu)
    Q_PROPERTY(bool Show_KLO_Menu READ show_KLO_Menu WRITE setShow_KLO_Menu)
    Q_PROPERTY(bool ShowTip READ showTip WRITE setShowTip)
    Q_PROPERTY(bool ShowList READ showList WRITE setShowList)
    Q_PROPERTY(bool AllowZeroLengthString READ allowZeroLengthString WRITE setAllowZeroLengthString)
    // Own properties.
    Q_PROPERTY(bool ListIsOpen READ listIsOpen)
    Q_PROPERTY(bool EntryFound READ entryFound)
    Q_PROPERTY(int SearchType READ searchType WRITE setSearchType)
    Q_PROPERTY(bool LimitToList READ limitToList WRITE setLimitToList)
    Q_PROPERTY(bool AutoTab READ autoTab WRITE setAutoTab)
    Q_PROPERTY(int ListHeight READ listHeight WRITE setListHeight)
    Q_PROPERTY(int ListWidth READ listWidth WRITE setListWidth)
    Q_PROPERTY(bool KeepListOpen READ keepListOpen WRITE setKeepListOpen)
    Q_PROPERTY(bool SpaceSensitive READ spaceSensitive WRITE setSpaceSensitive)
    Q_PROPERTY(QString MakeSearchTip READ makeSearchTip WRITE setMakeSearchTip)
    Q_PROPERTY(int Row READ row WRITE setRow)
    Q_PROPERTY(int Col READ col WRITE setCol)
    Q_PROPERTY(int DataType READ dataType WRITE setDataType)
    Q_PROPERTY(int DataCol READ dataCol WRITE setDataCol)
    Q_PROPERTY(int SearchCol READ searchCol WRITE setSearchCol)
    // Pass-through members (indexed ones are plain functions).
    Q_PROPERTY(bool AllowBigSelection READ allowBigSelection WRITE setAllowBigSelection)
    Q_PROPERTY(int AllowUserResizing READ allowUserResizing WRITE setAllowUserResizing)
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 BackColorFixed READ backColorFixed WRITE setBackColorFixed)
    Q_PROPERTY(quint32 BackColorSel READ backColorSel WRITE setBackColorSel)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(int CellHeight READ cellHeight)
    Q_PROPERTY(int CellWidth READ cellWidth)
    Q_PROPERTY(int CellTop READ cellTop)
    Q_PROPERTY(int CellLeft READ cellLeft)
    Q_PROPERTY(int Cols READ cols WRITE setCols)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int FillStyle READ fillStyle WRITE setFillStyle)
    Q_PROPERTY(int FixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int FixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int FocusRect READ focusRect WRITE setFocusRect)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(quint32 ForeColorFixed READ foreColorFixed WRITE setForeColorFixed)
    Q_PROPERTY(quint32 ForeColorSel READ foreColorSel WRITE setForeColorSel)
    Q_PROPERTY(QString FormatString READ formatString WRITE setFormatString)
    Q_PROPERTY(quint32 GridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(quint32 GridColorFixed READ gridColorFixed WRITE setGridColorFixed)
    Q_PROPERTY(int GridLines READ gridLines WRITE setGridLines)
    Q_PROPERTY(int GridLinesFixed READ gridLinesFixed WRITE setGridLinesFixed)
    Q_PROPERTY(int GridLineWidth READ gridLineWidth WRITE setGridLineWidth)
    Q_PROPERTY(int HighLight READ highLight WRITE setHighLight)
    Q_PROPERTY(bool Locked READ locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(int MouseCol READ mouseCol)
    Q_PROPERTY(int MergeCells READ mergeCells WRITE setMergeCells)
    Q_PROPERTY(int MouseRow READ mouseRow)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(int OLEDropMode READ oleDropMode WRITE setOleDropMode)
    Q_PROPERTY(int OLEDragMode READ oleDragMode WRITE setOleDragMode)
    Q_PROPERTY(QString PasswordChar READ passwordChar WRITE setPasswordChar)
    Q_PROPERTY(bool RightToLeft READ rightToLeft WRITE setRightToLeft)
    Q_PROPERTY(int RowHeightMin READ rowHeightMin WRITE setRowHeightMin)
    Q_PROPERTY(int Rows READ rows WRITE setRows)
    Q_PROPERTY(int ScrollBars READ scrollBars WRITE setScrollBars)
    Q_PROPERTY(QString SelText READ selText WRITE setSelText)
    Q_PROPERTY(int SelStart READ selStart WRITE setSelStart)
    Q_PROPERTY(int SelLength READ selLength WRITE setSelLength)
    Q_PROPERTY(int SelectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int TextStyle READ textStyle WRITE setTextStyle)
    Q_PROPERTY(int TextStyleFixed READ textStyleFixed WRITE setTextStyleFixed)
    Q_PROPERTY(QString ToolTip READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(quint32 GotFocusBackColor READ gotFocusBackColor WRITE setGotFocusBackColor)
    Q_PROPERTY(quint32 GotFocusForeColor READ gotFocusForeColor WRITE setGotFocusForeColor)
    Q_PROPERTY(int CellAlignment READ cellAlignment WRITE setCellAlignment)
    Q_PROPERTY(quint32 CellBackColor READ cellBackColor WRITE setCellBackColor)
    Q_PROPERTY(bool CellFontBold READ cellFontBold WRITE setCellFontBold)
    Q_PROPERTY(bool CellFontItalic READ cellFontItalic WRITE setCellFontItalic)
    Q_PROPERTY(QString CellFontName READ cellFontName WRITE setCellFontName)
    Q_PROPERTY(float CellFontSize READ cellFontSize WRITE setCellFontSize)
    Q_PROPERTY(bool CellFontStrikeThrough READ cellFontStrikeThrough WRITE setCellFontStrikeThrough)
    Q_PROPERTY(bool CellFontUnderline READ cellFontUnderline WRITE setCellFontUnderline)
    Q_PROPERTY(float CellFontWidth READ cellFontWidth WRITE setCellFontWidth)
    Q_PROPERTY(quint32 CellForeColor READ cellForeColor WRITE setCellForeColor)
    Q_PROPERTY(int CellTextStyle READ cellTextStyle WRITE setCellTextStyle)
    Q_PROPERTY(QString Clip READ clip WRITE setClip)
    Q_PROPERTY(int ColSel READ colSel WRITE setColSel)
    Q_PROPERTY(float FontWidth READ fontWidth WRITE setFontWidth)
    Q_PROPERTY(int LeftCol READ leftCol WRITE setLeftCol)
    Q_PROPERTY(bool Redraw READ redraw WRITE setRedraw)
    Q_PROPERTY(int RowSel READ rowSel WRITE setRowSel)
    Q_PROPERTY(int TopRow READ topRow WRITE setTopRow)
    Q_PROPERTY(int PictureType READ pictureType WRITE setPictureType)

public:
    enum SearchTypeEnum { stNumber = 0, stString = 1 };
    Q_ENUM(SearchTypeEnum)
    enum DataTypeEnum { dtUpperCase = 0, dtNone = 1, dtNumberDecimal = 2, dtProperCase = 3 };
    Q_ENUM(DataTypeEnum)
    enum BorderStyleEnum { NoBorder = 0, FixedSingle = 1 };
    Q_ENUM(BorderStyleEnum)

    explicit Pikro(QWidget* parent = nullptr);
    ~Pikro() override;

    // --- Size in twips. setSizeTwips runs the resize handling at once; a resize from outside
    // (a layout, resize()) is taken in pixels × 15.
    int widthTwips() const { return m_width; }
    int heightTwips() const { return m_height; }
    void setSizeTwips(int width, int height);
    // A layout gets the closed size; the open list grows the control over what lies below.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Rectangle of an inner part in twips: "txtSearch", "fGrid", "cmdShowList", "lblLables(0)", "lblLables(1)".
    QRect partGeometry(const QString& part) const;

    // --- Persistence: exactly one of initProperties (a new instance) or readProperties (from a layout).
    void initProperties();
    void readProperties(const ui::PropertyBag& bag);
    void writeProperties(ui::PropertyBag& bag) const;

    // --- Public variables.
    bool changeColorOnGotFocus() const { return m_colours.changeOnGotFocus; }
    void setChangeColorOnGotFocus(bool on) { m_colours.changeOnGotFocus = on; }
    bool contextMenu() const { return m_contextMenu; }
    void setContextMenu(bool on) { m_contextMenu = on; }
    bool show_KLO_Menu() const { return m_showKloMenu; }
    void setShow_KLO_Menu(bool on) { m_showKloMenu = on; }
    bool showTip() const { return m_showTip; }
    void setShowTip(bool on) { m_showTip = on; }
    bool showList() const { return m_showList; }
    void setShowList(bool on) { m_showList = on; }
    bool allowZeroLengthString() const { return m_allowZeroLengthString; }
    void setAllowZeroLengthString(bool on) { m_allowZeroLengthString = on; }

    // --- Own members.
    void autoFitToContents();
    bool listIsOpen() const { return m_listIsOpen; }
    // Enter taken by the form while the list is open: the entry it shows is chosen before the
    // focus moves on, as the box's own Enter chooses it (leaving closes the list first).
    void takeOpenListEntry();
    // Completing an entry (Enter, Tab, leaving the box) puts the current row's value into an
    // empty box while the list is closed, as the limit to the list asks; off for a list that
    // edits grid cells, where the window's handler of the cell sees the cell left empty.
    bool completesEmptyBox() const { return m_completesEmptyBox; }
    void setCompletesEmptyBox(bool on) { m_completesEmptyBox = on; }
    // The pages the control lists for its properties: its own, then the platform's standard ones.
    static QStringList propertyPages();
    bool entryFound() const { return m_entryFound; }
    int searchType() const { return m_searchType; }
    void setSearchType(int type);
    bool limitToList() const { return m_limitToList; }
    void setLimitToList(bool on);
    bool autoTab() const { return m_autoTab; }
    void setAutoTab(bool on);
    int listHeight() const { return m_listHeight; }
    void setListHeight(int twips); // ≤ 0 throws
    int listWidth() const { return m_listWidth; }
    void setListWidth(int twips);
    bool keepListOpen() const { return m_keepListOpen; }
    void setKeepListOpen(bool on);
    bool spaceSensitive() const { return m_spaceSensitive; }
    void setSpaceSensitive(bool on);
    QString makeSearchTip() const { return m_makeSearchTip; }
    void setMakeSearchTip(const QString& tip); // checked; faults throw
    int row() const;
    void setRow(int r);
    int col() const;
    void setCol(int c);
    int dataType() const { return m_dataType; }
    void setDataType(int type);
    int dataCol() const { return m_dataCol; }
    void setDataCol(int c); // checked against cols()
    int searchCol() const { return m_searchCol; }
    void setSearchCol(int c); // checked against cols()
    // A column searched too when no row's search column begins with the text: the name behind a
    // list of nick names. -1 (the default): none.
    int secondSearchCol() const { return m_secondSearchCol; }
    void setSecondSearchCol(int c);

    // --- Pass-through members.
    void addItem(const QString& item, int index = 0); // 0 appends
    bool allowBigSelection() const;
    void setAllowBigSelection(bool on);
    int allowUserResizing() const;
    void setAllowUserResizing(int how);
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    quint32 backColor() const;
    void setBackColor(quint32 colour);
    quint32 backColorFixed() const;
    void setBackColorFixed(quint32 colour);
    quint32 backColorSel() const;
    void setBackColorSel(quint32 colour);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int cellHeight() const;
    int cellWidth() const;
    int cellTop() const;
    int cellLeft() const;
    void clear() override;
    int colAlignment(int c) const;
    void setColAlignment(int c, int alignment);
    bool colIsVisible(int c) const;
    int colPos(int c) const;
    void setColPosition(int moveCol, int newColPosition);
    int cols() const override;
    void setCols(int n) override; // ≤ 0 or ≤ DataCol/SearchCol throws
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    // The grid's enabled state: a locked control reads disabled. Hides QWidget::setEnabled.
    bool enabled() const;
    void setEnabled(bool on);
    int fillStyle() const;
    void setFillStyle(int style);
    int fixedAlignment(int c) const;
    void setFixedAlignment(int c, int alignment);
    int fixedCols() const override;
    void setFixedCols(int n) override;
    int fixedRows() const override;
    void setFixedRows(int n) override;
    int focusRect() const;
    void setFocusRect(int style);
    // The grid's font; setting gives the same font to grid, box and tip. Hides QWidget::setFont.
    QFont font() const;
    void setFont(const QFont& font);
    // The size of the font the list and its box share, changed in place (as a host sets the
    // font's size): unlike setting a font, the list keeps the rows it has.
    void setFontSize(qreal points);
    quint32 foreColor() const;
    void setForeColor(quint32 colour);
    quint32 foreColorFixed() const;
    void setForeColorFixed(quint32 colour);
    quint32 foreColorSel() const;
    void setForeColorSel(quint32 colour);
    QString formatString() const override;
    void setFormatString(const QString& format) override;
    quint32 gridColor() const;
    void setGridColor(quint32 colour);
    quint32 gridColorFixed() const;
    void setGridColorFixed(quint32 colour);
    int gridLines() const;
    void setGridLines(int style);
    int gridLinesFixed() const;
    void setGridLinesFixed(int style);
    int gridLineWidth() const;
    void setGridLineWidth(int pixels);
    int highLight() const;
    void setHighLight(int mode);
    bool locked() const { return m_locked; }
    void setLocked(bool on);
    // 0 means no limit. Counts characters as the stored field does and never cuts one in two; a
    // key typed into a full box is refused without a word, a paste or a drop cut at the length is
    // told in the box's caption (what it left out the clerk cannot see).
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int n);
    int mouseCol() const;
    bool mergeRow(int r) const;
    void setMergeRow(int r, bool on);
    bool mergeCol(int c) const;
    void setMergeCol(int c, bool on);
    int mergeCells() const;
    void setMergeCells(int mode);
    int mouseRow() const;
    int mousePointer() const;
    void setMousePointer(int pointer);
    int oleDropMode() const { return m_oleDropMode; }
    void setOleDropMode(int mode);
    int oleDragMode() const { return m_oleDragMode; }
    void setOleDragMode(int mode);
    void oleDrag();
    QString passwordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& c);
    void removeItem(int r);
    bool rightToLeft() const;
    void setRightToLeft(bool on);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);
    int rowHeightMin() const;
    void setRowHeightMin(int twips);
    bool rowIsVisible(int r) const;
    int rowPos(int r) const;
    void setRowPosition(int moveRow, int newRowPosition);
    int rows() const override;
    void setRows(int n) override; // below FixedRows: a message, no error
    int scrollBars() const;
    void setScrollBars(int which);
    QString selText() const;
    void setSelText(const QString& text);
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    int selectionMode() const;
    void setSelectionMode(int mode);
    void setSort(int order);
    QString text() const;
    void setText(const QString& text); // runs the search like a keystroke
    // Shows a value read from a record as it stands: the row follows it where listed, but the
    // limit to the list neither cuts it nor drops it down, and leaving the box or refilling
    // the list keeps it until the clerk types or chooses another.
    void showStoredText(const QString& text);
    bool showsStoredText() const;
    void keepEmptiedByHost(bool changed);
    QString textArray(int index) const override;
    void setTextArray(int index, const QString& text) override;
    void setTextArrayRange(int first, const QStringList& texts) override;
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);
    int textStyle() const;
    void setTextStyle(int style);
    int textStyleFixed() const;
    void setTextStyleFixed(int style);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    bool wordWrap() const;
    void setWordWrap(bool on);
    quint32 gotFocusBackColor() const { return m_colours.gotFocusBack; }
    void setGotFocusBackColor(quint32 colour);
    quint32 gotFocusForeColor() const { return m_colours.gotFocusFore; }
    void setGotFocusForeColor(quint32 colour);
    int cellAlignment() const;
    void setCellAlignment(int alignment);
    quint32 cellBackColor() const;
    void setCellBackColor(quint32 colour);
    bool cellFontBold() const;
    void setCellFontBold(bool on);
    bool cellFontItalic() const;
    void setCellFontItalic(bool on);
    QString cellFontName() const;
    void setCellFontName(const QString& name);
    float cellFontSize() const;
    void setCellFontSize(float points);
    bool cellFontStrikeThrough() const;
    void setCellFontStrikeThrough(bool on);
    bool cellFontUnderline() const;
    void setCellFontUnderline(bool on);
    float cellFontWidth() const;
    void setCellFontWidth(float width);
    quint32 cellForeColor() const;
    void setCellForeColor(quint32 colour);
    int cellTextStyle() const; // the whole grid's TextStyle
    void setCellTextStyle(int style);
    QString clip() const;
    void setClip(const QString& clip);
    int colSel() const;
    void setColSel(int c);
    float fontWidth() const;
    void setFontWidth(float width);
    int leftCol() const;
    void setLeftCol(int c);
    bool redraw() const override;
    void setRedraw(bool on) override;
    void refresh();
    int rowSel() const;
    void setRowSel(int r);
    int topRow() const;
    void setTopRow(int r);
    QPixmap picture() const;
    int pictureType() const { return m_pictureType; }
    void setPictureType(int type);

    // The inner grid (read-only use by hosts that need more than the members above).
    FlexGrid* grid() const { return m_grid; }

signals:
    // A designer property changed (the host's stored layout follows these).
    void propertyChanged(const QString& name);

    void change();
    void click();
    void dblClick();
    void enterCell();
    void leaveCell();
    void keyUp(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void keyDown(int& keyCode, int& shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void oleDragOver(const QMimeData* data, int& effect, int button, int shift, float x, float y, int state);
    void oleDragDrop(const QMimeData* data, int& effect, int button, int shift, float x, float y);
    void oleCompleteDrag(int& effect);
    void oleStartDrag(QMimeData* data, int& allowedEffects);
    void oleSetData(QMimeData* data, int& dataFormat);
    void oleGiveFeedback(int& effect, bool& defaultCursors);
    void rowColChange();
    void scroll();
    void selChange();
    void listOpen(int controlHeight);
    void listClose(int controlHeight);
    void resized(int controlHeight, int controlWidth);

    // The container's focus events, after the control's own enter and exit handling.
    void gotFocus();
    void lostFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildUi();
    void applyGeometry();
    void placeGrid();
    bool gridCutByWindow(const QRect& local) const;
    void resizeTo(int width, int height); // the control's own size changes
    void userControlResize();
    void applyKeepListOpen(int height);
    void fitListHeightToRows();
    void openList();
    void closeList();
    void setPartsEnabled(bool on);
    void markChanged(const char* name);

    // Box and search.
    void txtSearch_Change();
    QString searchableText(const QString& text) const;
    void seekEntry();
    int seekLinear();
    int seekBinary(int upper);
    QString comparisonKey(const QString& cell) const;
    void showFoundRow();
    void showSearchTip();
    QString expandSearchTip() const;
    QString cellAt(int index) const;
    void setGridSelColor(quint32 colour);
    void setTipCaption(const QString& caption);
    int tipWidthTwips() const;

    // Keyboard, mouse, completion.
    bool boxKeyPress(QKeyEvent* event);
    void txtSearch_KeyDown(int& keyCode, int& shift);
    void txtSearch_KeyPress(int& keyAscii);
    void acceptDecimalKey(int& keyAscii) const;
    void properCaseKey(int& keyAscii) const;
    void cmdShowList_Click();
    void completeEntry();
    // Completing now would put another entry in place of what was typed: the clerk is told, the
    // entry is not completed. True when told.
    bool refuseUnlisted();
    // While a refusal waits, the keys of the application are seen before any window's own key
    // handling: the key that commits the text (a form's Enter that moves on, or that stays in an
    // empty box) is the refusal's first.
    void watchCommitKeys();
    bool commitKeyRefused(QObject* watched, QEvent* event);
    void applyMaxLength(int n);
    QValidator::State fitToLength(QString& input, int& pos);
    void tellCutAtLength();
    void boxMessageAnswered();
    void seekSecondCol();
    void seekOutOfOrder();
    void seekPrefixInColumn(int col);
    void moveSelection(const QString& direction, bool page);
    void userControlEnterFocus();
    void userControlExitFocus(bool gridActive);
    void onFocusChanged(QWidget* old, QWidget* now);
    void fGrid_MouseDown(int button, int shift, float x, float y);
    void fGrid_MouseUp(int button, int shift, float x, float y);
    void mnuActivateThisColumn_Click();
    void mnuKeepListOpen_Click();
    void popupContextMenu();
    int measureColumnWidth(int c);
    int rowsPerPage() const;
    void focusBox();
    void pointBox(int pointer); // the box's mouse pointer, as the grid's

    bool isInside(QWidget* w) const;

    // Inner parts.
    QLineEdit* m_box = nullptr;
    FlexGrid* m_grid = nullptr;
    QPointer<QWidget> m_watchedWindow; // the window a list standing over its sides follows
    QToolButton* m_button = nullptr;
    QLabel* m_frame = nullptr;
    QLabel* m_tip = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_mnuAutoFit = nullptr;
    QAction* m_mnuActivate = nullptr;
    QAction* m_mnuKeepListOpen = nullptr;

    // Geometry in twips.
    int m_width = 0;
    int m_height = 0;
    QRect m_frameRect, m_boxRect, m_buttonRect, m_tipRect, m_gridRect;
    bool m_gridVisible = false;
    bool m_tipVisible = false;
    bool m_buttonVisible = true;
    bool m_applyingGeometry = false;

    // Public variables.
    bool m_contextMenu = false;
    bool m_showKloMenu = false;
    bool m_showTip = true;
    bool m_showList = true;
    bool m_allowZeroLengthString = false;

    // Property fields.
    bool m_listIsOpen = false;
    bool m_entryFound = false;
    int m_searchType = stString;
    bool m_limitToList = true;
    bool m_autoTab = false;
    int m_listHeight = 1490;
    int m_listWidth = 0;
    bool m_keepListOpen = false;
    bool m_spaceSensitive = true;
    QString m_makeSearchTip;
    int m_dataType = dtNone;
    int m_dataCol = 0;
    int m_searchCol = 0;
    int m_secondSearchCol = -1;

    // Internal fields.
    int m_closedHeight = 420;
    int m_closedWidth = 0;
    int m_hintWidth = 2415; // the width code gave the box, in twips (a layout's does not count)
    int closedBoxHeight() const;
    bool m_layoutEnabled = true;
    bool m_searchEnabled = true;
    bool m_pasteArmed = false;
    bool m_raiseChange = true;
    bool m_cuttingBack = false;
    int m_lastHitRow = 0;
    QString m_toolTip;
    QString m_storedText;
    ui::BoxColours m_colours;
    quint32 m_backColorSel = 0x8000000D;
    quint32 m_noMatchBackColorSel = 0xFF;
    bool m_locked = false;
    int m_oleDropMode = 0;
    int m_oleDragMode = 1;
    int m_appearance = 0;
    int m_borderStyle = 1;
    int m_pictureType = 0;
    QString m_passwordChar;
    bool m_hasFocus = false;

    // What the clerk typed that the list took back, until the entry is completed or corrected:
    // completing it then would land on another entry, so the clerk is told first.
    bool m_typingKey = false; // the box is about to take a key the clerk typed
    bool m_hostWriting = false; // the host (or the control) writes the box: not the clerk's text
    bool m_swallowKey = false; // the key being handled was a refused completion
    bool m_refused = false;
    bool m_completesEmptyBox = true;
    QString m_intended; // the text as the clerk typed it
    QString m_lastText; // the box's text after the last change
    bool m_telling = false;
    QObject* m_commitWatch = nullptr; // the application's key filter while a refusal waits
    // An empty box a refused text or the window left stays empty when the box is left.
    bool m_keepEmpty = false;

    int m_maxLength = 0;
    QString m_textBeforeEdit; // the box's text before the edit under way
    bool m_cutToTell = false;
    bool m_caretPlaced = false; // the host placed the caret since the clerk's last key
};
