#include "controls/pikro/Pikro.h"

#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridModel.h"
#include "platform/runtime/TextLength.h"
#include "platform/runtime/vb.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/DisabledFocus.h"
#include "platform/ui/LengthGuard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kButtonWidth = 210;
constexpr int kNoUpperBound = -999999999;

int px(int twips) { return ui::twips::toPixels(twips); }

QRect toPixels(const QRect& r) { return QRect(px(r.left()), px(r.top()), px(r.width()), px(r.height())); }

int mouseButtons(const QMouseEvent* e) { return ui::vbButton(e); }

float twipsX(const QMouseEvent* e) { return float(ui::twips::fromPixels(e->position().x())); }
float twipsY(const QMouseEvent* e) { return float(ui::twips::fromPixels(e->position().y())); }

// VB rounds halves to even when a Double becomes a whole number.
int roundEven(double x) { return int(std::nearbyint(x)); }

// The keys that complete an entry under the limit to the list: Enter, Tab, Ctrl, Alt and the
// codes 2 and 4.
bool completesEntry(int keyCode)
{
    return keyCode == vbKeyReturn || keyCode == vbKeyTab || keyCode == vbKeyControl || keyCode == vbKeyMenu
        || keyCode == 2 || keyCode == 4;
}

// An event filter that hands each event to a function.
class FilterBy : public QObject {
public:
    FilterBy(QObject* parent, std::function<bool(QObject*, QEvent*)> filter)
        : QObject(parent)
        , m_filter(std::move(filter))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override { return m_filter(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_filter;
};

// Character codes of KeyPress: Windows-1252 up to 255, else the character's own code.
QString charOf(int code) { return code >= 0 && code <= 255 ? vb::chr(code) : QString(QChar(code)); }

int upperCaseCode(int code)
{
    const QString upper = charOf(code).toUpper();
    if (upper.size() != 1)
        return code;
    return code <= 255 ? vb::asc(upper) : upper.at(0).unicode();
}

}

Pikro::Pikro(QWidget* parent)
    : QWidget(parent)
{
    buildUi();
    m_width = 2415;
    m_height = m_closedHeight;
    QWidget::resize(px(m_width), px(m_height));
    userControlResize();
    connect(qApp, &QApplication::focusChanged, this, &Pikro::onFocusChanged);
}

// The base's destruction still moves the focus and sends keys on: this control no longer follows
// them.
Pikro::~Pikro()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete m_commitWatch;
}

QStringList Pikro::propertyPages()
{
    return { QStringLiteral("PikroPropertyPage"), QStringLiteral("StandardColor"), QStringLiteral("StandardFont"),
        QStringLiteral("StandardPicture") };
}

void Pikro::buildUi()
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_frame = new QLabel(this);
    m_frame->setObjectName(QStringLiteral("lblLables(0)"));
    m_frame->setFrameShape(QFrame::Box);

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("txtSearch"));
    m_box->setFrame(false);
    m_box->installEventFilter(this);
    m_box->setMaxLength(32767);
    m_box->setValidator(
        new ui::LengthGuard(m_box, [this](QString& input, int& pos) { return fitToLength(input, pos); }));
    connect(m_box, &QLineEdit::textChanged, this, [this] { m_textBeforeEdit = m_box->text(); });
    connect(m_box, &QLineEdit::textChanged, this, &Pikro::txtSearch_Change);
    setFocusProxy(m_box);
    ui::moveFocusOnWhenDisabled(this);

    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("cmdShowList"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->installEventFilter(this);
    connect(m_button, &QToolButton::clicked, this, &Pikro::cmdShowList_Click);

    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("lblLables(1)"));
    m_tip->setAutoFillBackground(true);
    QPalette tipPalette = m_tip->palette();
    tipPalette.setColor(QPalette::Window, ui::vbColor(vbInfoBackground));
    tipPalette.setColor(QPalette::WindowText, ui::vbColor(vbInfoText));
    m_tip->setPalette(tipPalette);
    m_tip->setToolTip(QStringLiteral("Click Here to Complete Entry"));
    m_tip->installEventFilter(this);
    m_tip->hide();

    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("fGrid"));
    m_grid->setRows(1);
    m_grid->setCols(1);
    m_grid->setFixedRows(0);
    m_grid->setFixedCols(0);
    m_grid->setScrollBars(FlexGrid::ScrollBarBoth);
    m_grid->setGridLinesFixed(2);
    // The list's columns keep the widths the list is given: the drop-down is sized from them.
    m_grid->setFitsHeadingsAndFigures(false);
    // The box keeps the focus, so the list's current row shows as marked: it is what Enter takes
    // and where Up and Down move from.
    m_grid->setMarksCurrentCell(true);
    // Tab passes the open list by: a click on it still gives the box the focus.
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setBackColorSel(m_backColorSel);
    m_grid->hide();
    connect(m_grid, &FlexGrid::click, this, &Pikro::click);
    connect(m_grid, &FlexGrid::dblClick, this, &Pikro::dblClick);
    connect(m_grid, &FlexGrid::enterCell, this, &Pikro::enterCell);
    connect(m_grid, &FlexGrid::leaveCell, this, &Pikro::leaveCell);
    connect(m_grid, &FlexGrid::rowColChange, this, &Pikro::rowColChange);
    connect(m_grid, &FlexGrid::selChange, this, &Pikro::selChange);
    connect(m_grid, &FlexGrid::scroll, this, [this] { emit scroll(); });
    connect(m_grid, &FlexGrid::mouseDown, this, &Pikro::fGrid_MouseDown);
    connect(m_grid, &FlexGrid::mouseUp, this, &Pikro::fGrid_MouseUp);
    connect(m_grid, &FlexGrid::mouseMove, this, &Pikro::mouseMove);
    connect(m_grid, &FlexGrid::oleDragDrop, this, &Pikro::oleDragDrop, Qt::DirectConnection);
    connect(m_grid, &FlexGrid::oleCompleteDrag, this, &Pikro::oleCompleteDrag, Qt::DirectConnection);
    connect(m_grid, &FlexGrid::oleStartDrag, this, &Pikro::oleStartDrag, Qt::DirectConnection);
    connect(m_grid, &FlexGrid::oleSetData, this, &Pikro::oleSetData, Qt::DirectConnection);
    connect(m_grid, &FlexGrid::oleGiveFeedback, this, &Pikro::oleGiveFeedback, Qt::DirectConnection);

    m_menu = new QMenu(QStringLiteral("MenuOnRightClick"), this);
    m_menu->setObjectName(QStringLiteral("mnuMenuOnRightClick"));
    m_mnuAutoFit = m_menu->addAction(QStringLiteral("Auto&Fit to Contents"));
    m_mnuAutoFit->setObjectName(QStringLiteral("mnuAutoFitToContents"));
    m_mnuActivate = m_menu->addAction(QStringLiteral("&Activate This Column"));
    m_mnuActivate->setObjectName(QStringLiteral("mnuActivateThisColumn"));
    m_mnuKeepListOpen = m_menu->addAction(QStringLiteral("&Keep List Open"));
    m_mnuKeepListOpen->setObjectName(QStringLiteral("mnuKeepListOpen"));
    m_mnuKeepListOpen->setCheckable(true);
    m_mnuKeepListOpen->setChecked(false);
    connect(m_mnuAutoFit, &QAction::triggered, this, &Pikro::autoFitToContents);
    connect(m_mnuActivate, &QAction::triggered, this, &Pikro::mnuActivateThisColumn_Click);
    // The item's own toggle inverts the check mark; the handler sets it back when it refuses.
    connect(m_mnuKeepListOpen, &QAction::triggered, this, &Pikro::mnuKeepListOpen_Click);

    m_frameRect = QRect(0, 0, 2415, m_closedHeight);
    m_gridRect = QRect(0, m_closedHeight + 10, 2415, m_listHeight);
    m_colours.paint(m_box);
}

// ---------------------------------------------------------------------------------------
// Geometry

void Pikro::setSizeTwips(int width, int height)
{
    m_hintWidth = width;
    resizeTo(width, height);
}

// A layout sizes the closed box: as wide as it was made (never what a layout or an open list
// made it since) and as tall as a line of its font needs.
QSize Pikro::sizeHint() const { return QSize(px(m_hintWidth), closedBoxHeight()); }

QSize Pikro::minimumSizeHint() const
{
    return QSize(px(kButtonWidth + 120) + m_box->fontMetrics().averageCharWidth() * 6, closedBoxHeight());
}

int Pikro::closedBoxHeight() const
{
    // The search box keeps 30 twips inside the frame all round; a line of its font, and a pixel
    // over and under it, within.
    return qMax(px(315), m_box->fontMetrics().height() + 2 + 2 * px(30) + 2);
}

QRect Pikro::partGeometry(const QString& part) const
{
    if (part == QLatin1String("txtSearch"))
        return m_boxRect;
    if (part == QLatin1String("fGrid"))
        return m_gridRect;
    if (part == QLatin1String("cmdShowList"))
        return m_buttonRect;
    if (part == QLatin1String("lblLables(0)"))
        return m_frameRect;
    if (part == QLatin1String("lblLables(1)"))
        return m_tipRect;
    return {};
}

void Pikro::applyGeometry()
{
    m_frame->setGeometry(toPixels(m_frameRect));
    m_box->setGeometry(toPixels(m_boxRect));
    m_button->setGeometry(toPixels(m_buttonRect));
    m_button->setVisible(m_buttonVisible);
    placeGrid();
    m_tip->setGeometry(toPixels(m_tipRect));
    m_tip->setVisible(m_tipVisible);
    m_tip->raise();
}

// A dropped list the window's sides would cut stands over them as a window of its own, within
// the screen; one that fits, and a list kept open, stay a part of the control.
void Pikro::placeGrid()
{
    const QRect local = toPixels(m_gridRect);
    const bool standsOver = m_gridVisible && !m_keepListOpen && isVisible() && gridCutByWindow(local);
    if (standsOver != m_grid->isWindow() && (m_gridVisible || m_grid->isWindow())) {
        m_grid->hide();
        m_grid->setParent(
            this, standsOver ? Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus : Qt::Widget);
        m_grid->setAttribute(Qt::WA_ShowWithoutActivating, standsOver);
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = standsOver ? window() : nullptr;
        if (m_watchedWindow)
            m_watchedWindow->installEventFilter(this);
    }
    if (m_grid->isWindow()) {
        QRect shown(mapToGlobal(local.topLeft()), local.size());
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            if (shown.right() > area.right())
                shown.moveRight(area.right());
            if (shown.left() < area.left())
                shown.moveLeft(area.left());
        }
        m_grid->setGeometry(shown);
    } else {
        m_grid->setGeometry(local);
    }
    m_grid->setVisible(m_gridVisible && (!m_grid->isWindow() || isVisible()));
    if (m_grid->isWindow() && m_gridVisible)
        m_grid->raise();
}

bool Pikro::gridCutByWindow(const QRect& local) const
{
    const QRect whole(mapToGlobal(local.topLeft()), local.size());
    QRect shown = whole;
    // The control itself too: a list made wider while it is down reaches past the control.
    for (const QWidget* a = this; a; a = a->isWindow() ? nullptr : a->parentWidget())
        shown &= QRect(a->mapToGlobal(QPoint(0, 0)), a->size());
    return shown != whole;
}

void Pikro::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A list standing as a window of its own goes with the control.
    if (m_grid->isWindow())
        m_grid->hide();
}

void Pikro::resizeTo(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    QWidget::resize(px(width), px(height));
    if (m_gridVisible || m_tipVisible)
        raise(); // the list and the tip lie over the controls below
    userControlResize();
}

void Pikro::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize own(px(m_width), px(m_height));
    if (size() == own)
        return;
    // A layout laying out its cells again while the list or the tip shows would fold them into
    // the box's cell: the control keeps the size that shows them until they go.
    const bool showsBelow = (m_listIsOpen && m_gridVisible) || m_tipVisible;
    if (showsBelow && !m_keepListOpen && width() <= own.width() && height() <= own.height()) {
        QWidget::resize(own);
        return;
    }
    // Sized from outside (a layout or the host): take the pixels as twips.
    m_width = int(ui::twips::fromPixels(width()));
    m_height = int(ui::twips::fromPixels(height()));
    userControlResize();
}

void Pikro::userControlResize()
{
    emit resized(m_height, m_width);
    if (!m_layoutEnabled) {
        applyGeometry();
        return;
    }
    m_layoutEnabled = false;
    if (m_height < 255)
        resizeTo(m_width, 255);
    if (m_width < 465)
        resizeTo(465, m_height);
    if (m_keepListOpen) {
        applyKeepListOpen(m_height - m_frameRect.height() - 10);
    } else {
        if (m_height > 500)
            resizeTo(m_width, m_closedHeight);
        m_frameRect = QRect(0, 0, m_width, m_height);
        const int frameHeight = m_frameRect.height();
        m_gridRect.moveTo(0, frameHeight + 10);
        if (m_gridRect.width() < m_width)
            setListWidth(m_width);
        m_buttonRect = QRect(m_width - kButtonWidth - 30, 30, kButtonWidth, frameHeight - 60);
        m_boxRect = QRect(30, 30, m_buttonRect.left() - 40, frameHeight - 60);
        m_tipRect.moveTo(0, frameHeight + 10);
        m_closedHeight = m_height;
        m_closedWidth = m_width;
    }
    m_layoutEnabled = true;
    applyGeometry();
}

void Pikro::applyKeepListOpen(int height)
{
    if (m_keepListOpen) {
        m_buttonVisible = false;
        m_frameRect.setSize(QSize(m_width, 300));
        m_boxRect.setSize(QSize(m_width - 60, 240));
        m_layoutEnabled = false;
        if (m_height < 615)
            resizeTo(m_width, 615);
        m_gridRect.moveTo(0, m_frameRect.height() + 10);
        setListWidth(m_closedWidth - 10);
        if (height > 0)
            setListHeight(height);
        if (m_grid->rows() > m_grid->fixedRows() && !m_grid->rowIsVisible(m_grid->row()))
            m_grid->setTopRow(std::max(m_grid->row(), m_grid->fixedRows()));
        m_gridVisible = true;
        m_layoutEnabled = true;
        m_listIsOpen = true;
    } else {
        m_gridVisible = false;
        m_buttonVisible = true;
        m_layoutEnabled = false;
        resizeTo(m_closedWidth, m_height);
        m_layoutEnabled = true;
        userControlResize();
        m_listIsOpen = false;
    }
    applyGeometry();
}

void Pikro::fitListHeightToRows()
{
    const int rowHeight = m_grid->rows() > m_grid->fixedRows() ? m_grid->rowHeight(m_grid->fixedRows()) : 240;
    if (rowHeight == 0)
        return;
    int h = m_gridRect.height();
    if (h < rowHeight)
        h = rowHeight;
    h -= h % rowHeight;
    m_gridRect.setHeight(h);
}

void Pikro::openList()
{
    if (!m_showList)
        return;
    m_tipVisible = false;
    m_layoutEnabled = false;
    resizeTo(m_width, m_gridRect.height() + m_frameRect.height() + 20);
    emit listOpen(m_height);
    if (!m_keepListOpen)
        m_gridRect.setWidth(m_listWidth);
    resizeTo(m_closedWidth, m_height);
    if (m_gridRect.width() > m_width)
        resizeTo(m_gridRect.width() + 10, m_height);
    m_gridVisible = true;
    m_listIsOpen = true;
    m_layoutEnabled = true;
    applyGeometry();
    raise();
}

void Pikro::closeList()
{
    m_tipVisible = false;
    m_layoutEnabled = false;
    if (!m_keepListOpen) {
        resizeTo(m_closedWidth, m_closedHeight);
        m_gridVisible = false;
        m_listIsOpen = false;
    }
    m_layoutEnabled = true;
    applyGeometry();
    emit listClose(m_height);
}

void Pikro::setPartsEnabled(bool on)
{
    m_grid->setEnabled(on);
    m_box->setEnabled(on);
    m_button->setEnabled(on);
    QWidget::setEnabled(on);
}

void Pikro::markChanged(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

// ---------------------------------------------------------------------------------------
// Own properties

void Pikro::setSearchType(int type)
{
    m_searchType = type;
    markChanged("SearchType");
}

void Pikro::setLimitToList(bool on)
{
    m_limitToList = on;
    if (on) {
        m_entryFound = true;
        m_box->setToolTip(m_toolTip);
    } else {
        const QString hint = m_toolTip.isEmpty() ? QStringLiteral("Press Ctrl+Space to Complete Word")
                                                 : m_toolTip + QStringLiteral(" (Press Ctrl+Space to Complete Word)");
        m_box->setToolTip(hint);
        m_grid->setToolTipText(hint);
    }
    markChanged("LimitToList");
}

void Pikro::setAutoTab(bool on)
{
    m_autoTab = on;
    markChanged("AutoTab");
}

void Pikro::setListHeight(int twips)
{
    if (twips <= 0)
        throw vb::Error(
            vb::objectError(3), QStringLiteral("ListHeight"), QStringLiteral("List must be greater than 0"));
    m_gridRect.setHeight(twips);
    fitListHeightToRows();
    m_listHeight = m_gridRect.height();
    markChanged("ListHeight");
    if (m_keepListOpen) {
        m_layoutEnabled = false;
        resizeTo(m_width, m_gridRect.height() + m_frameRect.height() + 20);
        m_layoutEnabled = true;
    }
    applyGeometry();
}

void Pikro::setListWidth(int twips)
{
    if (m_keepListOpen)
        m_gridRect.setWidth(m_width);
    else
        m_gridRect.setWidth(std::max(twips, m_width));
    m_listWidth = m_gridRect.width();
    markChanged("ListWidth");
    applyGeometry();
}

void Pikro::setKeepListOpen(bool on)
{
    m_keepListOpen = on;
    m_mnuKeepListOpen->setChecked(on);
    applyKeepListOpen(m_listHeight);
    markChanged("KeepListOpen");
}

void Pikro::setSpaceSensitive(bool on)
{
    m_spaceSensitive = on;
    markChanged("SpaceSensitive");
}

void Pikro::setMakeSearchTip(const QString& tip)
{
    const QString source = QStringLiteral("MakeSearchTip");
    if (tip.size() > 255)
        throw vb::Error(vb::objectError(4), source, QStringLiteral("Search Tip can not be greater thant 255 chars"));
    for (int i = 0; i < tip.size(); ++i) {
        if (tip[i] == QLatin1Char('[')) {
            int j = i + 1;
            while (j < tip.size() && tip[j].isDigit())
                ++j;
            if (j < tip.size() && tip[j] == QLatin1Char(']')) {
                if (j == i + 1)
                    throw vb::Error(vb::objectError(5), source, QStringLiteral("Column number is not specified in []"));
                i = j;
                continue;
            }
            throw vb::Error(vb::objectError(6), source, QStringLiteral("[ not closed"));
        }
        if (tip[i] == QLatin1Char(']'))
            throw vb::Error(vb::objectError(7), source, QStringLiteral("] has no starting point"));
    }
    m_makeSearchTip = tip;
    markChanged("MakeSearchTip");
}

int Pikro::row() const { return m_grid->row(); }
void Pikro::setRow(int r) { m_grid->setRow(r); }
int Pikro::col() const { return m_grid->col(); }
void Pikro::setCol(int c) { m_grid->setCol(c); }

void Pikro::setDataType(int type)
{
    m_dataType = type;
    markChanged("DataType");
}

void Pikro::setDataCol(int c)
{
    if (c < 0 || c > m_grid->cols() - 1)
        throw vb::Error(vb::objectError(2), QStringLiteral("DataCol"),
            QStringLiteral("Value of DataCol must lie between 0 and value of Cols property."));
    m_dataCol = c;
}

void Pikro::setSearchCol(int c)
{
    // The source keeps its historical spelling: hosts trapping the error match it.
    if (c < 0 || c > m_grid->cols() - 1)
        throw vb::Error(vb::objectError(11), QStringLiteral("SearhCol"),
            QStringLiteral("Value of SearchCol must lie between 0 and value of Cols property."));
    m_searchCol = c;
}

void Pikro::setSecondSearchCol(int c) { m_secondSearchCol = c; }

// ---------------------------------------------------------------------------------------
// The box's change handling and the search

void Pikro::txtSearch_Change()
{
    if (m_cuttingBack)
        return; // the loop below searches the shorter text itself
    // A key, or the box's own edit menu, a drop and the like: the clerk's text, held to the same
    // rule however it came. Only the host's writes and the control's own are not.
    const bool byClerk = m_searchEnabled && (m_typingKey || !m_hostWriting);
    m_typingKey = false;
    const QString before = m_lastText;
    const QString typed = m_box->text();
    m_lastText = typed;
    if (byClerk) {
        // What the clerk means to enter: the list may take keys back, the clerk still typed them.
        m_keepEmpty = false;
        if (!typed.startsWith(before) || typed.size() <= before.size()) {
            m_refused = false;
            m_intended = typed;
        } else if (m_refused) {
            m_intended += typed.mid(before.size());
        } else {
            m_intended = typed;
        }
    }
    if (!m_searchEnabled) {
        emit change();
        return;
    }
    seekEntry();
    showSearchTip();
    // Under the limit to the list a text no row begins with is taken back a character at a
    // time until one does, each shorter text searched in turn. A loop, not the box's change
    // handling run again for each character: a long text set or pasted would run out of stack.
    bool cut = false;
    while (m_limitToList && !m_entryFound && !m_box->text().isEmpty()) {
        if (byClerk)
            m_refused = true;
        const QString shorter = cut ? m_box->text().chopped(1) : searchableText(m_box->text().chopped(1));
        {
            const QScopedValueRollback<bool> cutting(m_cuttingBack, true);
            m_box->setText(shorter);
        }
        m_box->setCursorPosition(int(shorter.size()));
        cut = true;
        seekEntry();
        showSearchTip();
    }
    m_lastText = m_box->text();
    if (m_refused)
        watchCommitKeys();
    if (m_limitToList && m_entryFound)
        m_raiseChange = true;
    if (!m_entryFound)
        openList();
    if (m_raiseChange)
        emit change();
    if (cut) {
        // Change comes once, for the text that stays.
        m_raiseChange = false;
        openList();
    }
    // A text taken back is told when the clerk commits it (Enter, Tab, the box left), once, for
    // all he typed: told as the keys come, the message would take the rest of the word.
}

QString Pikro::searchableText(const QString& text) const
{
    // No row begins with a text longer than its longest search cell: such a text is cut to
    // that length at once instead of searched for each character it has.
    const int rows = m_grid->rows();
    const int cols = m_grid->cols();
    qsizetype longest = 0;
    for (int r = m_grid->fixedRows(); r < rows; ++r)
        longest = std::max(longest, cellAt(r * cols + m_searchCol).size());
    auto searchedLength
        = [this](const QString& t) { return m_searchType == stString ? comparisonKey(t).size() : t.size(); };
    if (searchedLength(text) <= longest)
        return text;
    QString cut = text.left(longest);
    // Blanks the search leaves out (SpaceSensitive off) do not count: keep characters while the
    // searched part still fits.
    while (cut.size() < text.size() && searchedLength(cut + text.at(cut.size())) <= longest)
        cut += text.at(cut.size());
    return cut;
}

void Pikro::seekEntry()
{
    if (!m_searchEnabled)
        return;
    if (m_limitToList && m_pasteArmed) {
        if (m_box->text().size() > 10) {
            {
                const QScopedValueRollback<bool> own(m_hostWriting, true);
                m_box->clear();
            }
            ui::MsgBox::show(QStringLiteral("Data on Clipboard can not be pasted here. Try typing few intial chars."),
                vbCritical | vbOKOnly, QStringLiteral("Paste Denied"));
            // The clerk was told: the emptied box stays empty when left, not the list's first entry.
            m_refused = false;
            m_keepEmpty = true;
        }
        m_pasteArmed = false;
    }
    if (m_searchType == stNumber) {
        if (m_lastHitRow == m_grid->rows() - 1 || m_box->text().size() < 2)
            m_lastHitRow = m_grid->fixedRows();
        seekLinear();
    } else {
        seekBinary(kNoUpperBound);
        if (!m_entryFound)
            seekOutOfOrder();
    }
    if (!m_entryFound)
        seekSecondCol();
}

// A list whose rows stand otherwise than the binary search compares them (a host's query sorted
// another way, a column activated from the menu, whose sort heeds letter case) hides rows from
// it: what it missed is looked for row by row, so the entry is found whatever the list's order.
void Pikro::seekOutOfOrder()
{
    seekPrefixInColumn(m_searchCol);
}

// The first row whose cell of column col begins with the box's text becomes the current one.
void Pikro::seekPrefixInColumn(int col)
{
    if (m_box->text().isEmpty())
        return;
    const QString key = comparisonKey(m_box->text());
    const int cols = m_grid->cols();
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r) {
        if (comparisonKey(cellAt(r * cols + col)).startsWith(key)) {
            m_grid->setRow(r);
            m_entryFound = true;
            showFoundRow();
            return;
        }
    }
}

// A name typed in a list of nick names: the first row whose name begins with the text.
void Pikro::seekSecondCol()
{
    if (m_secondSearchCol < 0 || m_secondSearchCol >= m_grid->cols() || m_secondSearchCol == m_searchCol)
        return;
    seekPrefixInColumn(m_secondSearchCol);
}

int Pikro::seekLinear()
{
    const int rows = m_grid->rows();
    if (rows == 0)
        return m_lastHitRow;
    // A list refilled with fewer rows since the last hit starts again at its first data row.
    if (m_lastHitRow < 0 || m_lastHitRow >= rows)
        m_lastHitRow = std::min(m_grid->fixedRows(), rows - 1);
    const QString typed = m_box->text();
    const int cols = m_grid->cols();
    int r = m_lastHitRow;
    for (;;) {
        const QString cell = cellAt(r * cols + m_searchCol);
        if (QStringView(cell).left(typed.size()).compare(typed, Qt::CaseInsensitive) == 0) {
            m_grid->setRow(r);
            m_entryFound = true;
            break;
        }
        if (r < rows - 1) {
            ++r;
            m_lastHitRow = r;
            continue;
        }
        m_grid->setRow(r);
        m_entryFound = false;
        break;
    }
    showFoundRow();
    return r;
}

QString Pikro::comparisonKey(const QString& cell) const
{
    QString key = cell.toUpper();
    if (!m_spaceSensitive)
        key.remove(QLatin1Char(' '));
    return key;
}

// The binary search compares texts upper-cased, by character code, with blanks removed when
// SpaceSensitive is False. A host's look-up query filling an stString list orders its rows the
// same way, so that a keystroke costs a few comparisons: ORDER BY <search column> COLLATE
// UPPERCODE (the collation platform/db registers on every connection), over REPLACE(<search
// column>, ' ', '') when SpaceSensitive is False. Rows in another order (plain NOCASE or binary
// order misplaces texts that mix cases or hold "_", "[", "^" and the like) are still found, by
// the row-by-row look of seekOutOfOrder.
int Pikro::seekBinary(int upper)
{
    const int rows = m_grid->rows();
    if (rows == 0)
        return 0;
    int lower = m_grid->fixedRows();
    if (upper == kNoUpperBound)
        upper = rows - 1;
    if (m_box->text().isEmpty()) {
        showFoundRow();
        return m_grid->row();
    }
    const QString key = comparisonKey(m_box->text());
    const int cols = m_grid->cols();
    auto prefixOf = [&](int r) { return comparisonKey(cellAt(r * cols + m_searchCol)).left(key.size()); };
    int result = 0;
    for (;;) {
        int middle = (upper + lower) / 2;
        if (upper < lower) {
            m_entryFound = false;
            result = middle;
            break;
        }
        const QString prefix = prefixOf(middle);
        if (prefix == key && middle > m_grid->fixedRows() && prefixOf(middle - 1) == key) {
            // Back to the first row of the block; in a list out of order the search above may
            // miss even the row just above, and this row still stands.
            const int first = seekBinary(middle - 1);
            if (first >= m_grid->fixedRows() && prefixOf(first) == key)
                middle = first;
        }
        const int cmp = key.compare(prefix);
        if (cmp > 0) {
            lower = middle + 1;
        } else if (cmp < 0) {
            upper = middle - 1;
        } else {
            m_grid->setRow(middle);
            m_entryFound = true;
            result = middle;
            break;
        }
    }
    showFoundRow();
    return result;
}

void Pikro::showFoundRow()
{
    const int r = m_grid->row();
    const int rows = m_grid->rows();
    const int fixed = m_grid->fixedRows();
    if (r >= 0 && r < rows) {
        if (r < rows - fixed - 1) {
            if (!m_grid->rowIsVisible(r) || m_gridRect.height() < m_grid->rowPos(r + 1) + m_grid->rowHeight(r))
                m_grid->setTopRow(std::max(r, fixed));
        } else if (!m_grid->rowIsVisible(r)) {
            m_grid->setTopRow(std::max(r, fixed));
        }
    }
    setGridSelColor(m_entryFound ? m_backColorSel : m_noMatchBackColorSel);
    if (m_box->text().isEmpty() && rows > fixed) {
        m_grid->setRow(fixed);
        m_grid->setTopRow(fixed);
    }
}

void Pikro::showSearchTip()
{
    if (!m_box->hasFocus())
        return;
    if (m_box->text().isEmpty() || m_keepListOpen || !m_showTip) {
        m_tipVisible = false;
        applyGeometry();
        return;
    }
    if (m_grid->rows() <= m_grid->fixedRows()) {
        m_tipVisible = false;
        applyGeometry();
        return;
    }
    if (m_gridVisible)
        return;
    m_layoutEnabled = false;
    const QString caption = m_makeSearchTip.isEmpty()
        ? QLatin1Char(' ') + cellAt(m_grid->row() * m_grid->cols() + m_dataCol) + QLatin1Char(' ')
        : expandSearchTip();
    setTipCaption(caption);
    resizeTo(m_width, m_closedHeight + m_tipRect.height() + 10);
    m_tipVisible = true;
    if (m_tipRect.width() > m_width)
        resizeTo(m_tipRect.width() + 10, m_height);
    raise(); // the tip lies over the controls below, those made after the control too
    m_layoutEnabled = true;
    applyGeometry();
}

QString Pikro::expandSearchTip() const
{
    const int base = m_grid->row() * m_grid->cols();
    auto cell = [&](int index) {
        // A column number past the last column reaches into the next row, as the linear
        // index does; past the last cell the tip shows nothing.
        return cellAt(index);
    };
    if (!m_makeSearchTip.contains(QLatin1Char('[')) || !m_makeSearchTip.contains(QLatin1Char(']')))
        return m_makeSearchTip + QLatin1Char(' ') + cell(base + m_dataCol);
    QString rest = m_makeSearchTip;
    QString out;
    for (;;) {
        const int open = int(rest.indexOf(QLatin1Char('[')));
        if (open < 0)
            break;
        out += rest.left(open);
        const int close = int(rest.indexOf(QLatin1Char(']'), open));
        if (close < 0) {
            rest = rest.mid(open);
            break;
        }
        bool ok = false;
        const int n = rest.mid(open + 1, close - open - 1).toInt(&ok);
        if (ok)
            out += cell(base + n);
        rest = rest.mid(close + 1);
    }
    out += rest;
    return QLatin1Char(' ') + out + QLatin1Char(' ');
}

void Pikro::setTipCaption(const QString& caption)
{
    m_tip->setText(caption);
    const QSize hint = m_tip->sizeHint();
    m_tipRect.setSize(QSize(int(ui::twips::fromPixels(hint.width())), int(ui::twips::fromPixels(hint.height()))));
}

QString Pikro::cellAt(int index) const
{
    // The cell by its linear index; an index outside the grid reads empty, so a key or a
    // click never fails inside the control's own handlers.
    const FlexGridModel* cells = m_grid->model();
    return index >= 0 && index < cells->cellCount() ? cells->text(index) : QString();
}

void Pikro::setGridSelColor(quint32 colour)
{
    if (m_grid->backColorSel() != colour)
        m_grid->setBackColorSel(colour);
}

// ---------------------------------------------------------------------------------------
// Keyboard

bool Pikro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && watched != this) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            placeGrid();
            break;
        case QEvent::WindowDeactivate:
            // Not over another program's windows: shown again when its own window comes back.
            if (m_grid->isWindow())
                m_grid->hide();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_box) {
        if (event->type() == ui::MsgBox::answeredEvent()) {
            boxMessageAnswered();
            return true;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            m_caretPlaced = false;
            return boxKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            m_typingKey = false;
            auto* ke = static_cast<QKeyEvent*>(event);
            int keyCode = ui::toVbKey(ke);
            int shift = ui::vbShift(ke->modifiers());
            if (keyCode != 0)
                emit keyUp(keyCode, shift);
            return false;
        }
        case QEvent::FocusIn:
            m_caretPlaced = false;
            // The whole text is selected, caret at its start; after the box's own focus
            // handling, which selects with the caret at the end.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
                QMetaObject::invokeMethod(
                    m_box,
                    [box = QPointer<QLineEdit>(m_box)] {
                        if (box && box->hasFocus())
                            box->setSelection(int(box->text().size()), -int(box->text().size()));
                    },
                    Qt::QueuedConnection);
            }
            return false;
        case QEvent::FocusOut:
            m_tipVisible = false;
            applyGeometry();
            return false;
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            const int button = mouseButtons(me);
            m_pasteArmed = (button & vbRightButton) != 0;
            emit mouseDown(button, ui::vbShift(me->modifiers()), twipsX(me), twipsY(me));
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            emit mouseUp(mouseButtons(me), ui::vbShift(me->modifiers()), twipsX(me), twipsY(me));
            if (me->button() == Qt::LeftButton && m_box->rect().contains(me->position().toPoint()))
                emit click();
            return false;
        }
        case QEvent::MouseButtonDblClick:
            emit dblClick();
            return false;
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            emit mouseMove(ui::vbButton(me->buttons()), ui::vbShift(me->modifiers()), twipsX(me), twipsY(me));
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            if (!m_listIsOpen)
                cmdShowList_Click();
            auto* de = static_cast<QDragMoveEvent*>(event);
            int effect = int(de->dropAction());
            emit oleDragOver(de->mimeData(), effect, ui::vbButton(de->buttons()), ui::vbShift(de->modifiers()),
                float(ui::twips::fromPixels(de->position().x())), float(ui::twips::fromPixels(de->position().y())),
                event->type() == QEvent::DragEnter ? 0 : 2);
            return false;
        }
        default:
            return false;
        }
    }
    if (watched == m_button) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (mouseButtons(me) == vbRightButton && m_contextMenu) {
                m_mnuKeepListOpen->setVisible(m_showKloMenu);
                m_mnuActivate->setVisible(false);
                popupContextMenu();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const bool handled = QObject::eventFilter(watched, event);
            QMetaObject::invokeMethod(this, &Pikro::focusBox, Qt::QueuedConnection);
            return handled;
        }
        return false;
    }
    if (watched == m_tip && event->type() == QEvent::MouseButtonRelease) {
        completeEntry();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Pikro::boxKeyPress(QKeyEvent* event)
{
    int keyCode = ui::toVbKey(event);
    int shift = ui::vbShift(event->modifiers());
    bool completedByCtrlSpace = false;
    if (keyCode != 0) {
        const bool ctrlSpace = keyCode == vbKeySpace && shift == vbCtrlMask && !m_limitToList && !m_locked;
        txtSearch_KeyDown(keyCode, shift);
        // Ctrl+Space completes the word; it types no blank after the completed text.
        completedByCtrlSpace = ctrlSpace;
    }
    if (completedByCtrlSpace)
        return true;
    if (m_swallowKey) {
        m_swallowKey = false;
        return true; // the entry was refused: the key does nothing more
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false; // moves the focus; the focus exit completes the entry
    int keyAscii = ui::toVbAscii(event);
    if (keyAscii == 0) {
        if (keyCode != 0)
            m_typingKey = true; // Delete and the like edit the text
        return keyCode == 0; // a key the map consumed (arrows) goes no further
    }
    const int typed = keyAscii;
    txtSearch_KeyPress(keyAscii);
    if (keyAscii == 0)
        return true;
    m_typingKey = true;
    if (keyAscii == typed)
        return false;
    if (keyAscii >= 32 && !m_box->isReadOnly())
        m_box->insert(charOf(keyAscii));
    m_typingKey = false;
    return true;
}

void Pikro::txtSearch_KeyDown(int& keyCode, int& shift)
{
    const bool completing = completesEntry(keyCode);
    // A text the list took back, committed: the key is spent on the refusal before the host sees
    // it, so that no host takes the box, emptied by the take-back, for one left empty.
    if (completing && m_limitToList && !m_locked && refuseUnlisted()) {
        keyCode = 0;
        m_swallowKey = true;
        return;
    }
    emit keyDown(keyCode, shift);
    if (m_locked)
        return;
    if (m_limitToList) {
        if (completing) {
            if (refuseUnlisted()) {
                keyCode = 0;
                m_swallowKey = true;
                return;
            }
            completeEntry();
        }
    } else if (keyCode == vbKeySpace && shift == vbCtrlMask) {
        completeEntry();
    }
    switch (keyCode) {
    case vbKeyF4:
        cmdShowList_Click();
        break;
    case vbKeyEscape:
        // Esc only closes the list: what was typed or moved to stays, and leaving completes it.
        // A refusal not yet told is given up.
        m_refused = false;
        closeList();
        break;
    case vbKeyDown:
        if (m_listIsOpen)
            moveSelection(QStringLiteral("Down"), false);
        else
            cmdShowList_Click();
        keyCode = 0;
        break;
    case vbKeyUp:
        if (m_listIsOpen)
            moveSelection(QStringLiteral("Up"), false);
        else
            cmdShowList_Click();
        keyCode = 0;
        break;
    case vbKeyPageUp:
        moveSelection(QStringLiteral("Up"), true);
        break;
    case vbKeyPageDown:
        moveSelection(QStringLiteral("Down"), true);
        break;
    default:
        break;
    }
}

void Pikro::txtSearch_KeyPress(int& keyAscii)
{
    emit keyPress(keyAscii);
    switch (m_dataType) {
    case dtUpperCase:
        if (keyAscii > 0)
            keyAscii = upperCaseCode(keyAscii);
        break;
    case dtNumberDecimal:
        acceptDecimalKey(keyAscii);
        break;
    case dtProperCase:
        properCaseKey(keyAscii);
        break;
    default:
        break;
    }
    if (keyAscii == 22) {
        m_pasteArmed = true;
    } else if (keyAscii == 13 && m_autoTab) {
        ui::sendTab(m_box);
        keyAscii = 0;
    }
}

void Pikro::acceptDecimalKey(int& keyAscii) const
{
    if (keyAscii == '.') {
        if (m_box->text().contains(QLatin1Char('.')))
            keyAscii = 0;
        return;
    }
    if (keyAscii >= '0' && keyAscii <= '9')
        return;
    if (keyAscii == 8 || keyAscii == 13 || keyAscii == 3 || keyAscii == 22 || keyAscii == 24)
        return;
    keyAscii = 0;
}

void Pikro::properCaseKey(int& keyAscii) const
{
    if (keyAscii < 32)
        return;
    const int start = selStart();
    if (start == 0 || m_box->text().at(start - 1) == QLatin1Char(' '))
        keyAscii = upperCaseCode(keyAscii);
}

// ---------------------------------------------------------------------------------------
// Mouse, focus and completion

void Pikro::focusBox()
{
    if (m_box->isVisible())
        m_box->setFocus(Qt::OtherFocusReason);
}

void Pikro::cmdShowList_Click()
{
    if (m_gridVisible) {
        closeList();
    } else {
        const bool previous = m_showList;
        m_showList = true;
        openList();
        const int r = m_grid->row();
        if (r != -1 && r < m_grid->rows() && !m_grid->rowIsVisible(r))
            m_grid->setTopRow(std::max(r, m_grid->fixedRows()));
        m_showList = previous;
    }
    focusBox();
}

void Pikro::popupContextMenu() { ui::popupMenu(m_menu); }

void Pikro::fGrid_MouseDown(int button, int shift, float x, float y)
{
    setGridSelColor(m_backColorSel);
    if (m_contextMenu && (button & vbRightButton)) {
        m_mnuKeepListOpen->setVisible(m_showKloMenu);
        m_grid->setCol(m_grid->mouseCol());
        const int c = m_grid->col();
        m_mnuActivate->setVisible(m_grid->colWidth(c) >= 1 && m_grid->cols() >= 2);
        popupContextMenu();
    }
    emit mouseDown(button, shift, x, y);
}

void Pikro::fGrid_MouseUp(int button, int shift, float x, float y)
{
    emit mouseUp(button, shift, x, y);
    completeEntry();
    focusBox();
}

bool Pikro::refuseUnlisted()
{
    if (!m_refused || !m_limitToList || m_locked || m_telling)
        return false;
    m_refused = false;
    m_telling = true;
    closeList();
    ui::MsgBox::show(QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(m_intended),
        vbOKOnly | vbExclamation, QStringLiteral("Not in the List"));
    // Nothing of the refused text stands for an entry: the box is emptied, and stays empty when
    // left until the clerk types or chooses.
    m_searchEnabled = false;
    m_box->clear();
    m_lastText.clear();
    m_searchEnabled = true;
    showFoundRow();
    m_keepEmpty = true;
    m_telling = false;
    return true;
}

void Pikro::watchCommitKeys()
{
    if (!m_commitWatch)
        m_commitWatch
            = new FilterBy(this, [this](QObject* watched, QEvent* event) { return commitKeyRefused(watched, event); });
    // Installed again, the filter goes before those installed since (a window opened meanwhile).
    qApp->installEventFilter(m_commitWatch);
}

bool Pikro::commitKeyRefused(QObject* watched, QEvent* event)
{
    if (!m_refused) {
        qApp->removeEventFilter(m_commitWatch);
        return false;
    }
    if (watched != m_box || event->type() != QEvent::KeyPress || !m_limitToList || m_locked)
        return false;
    if (!completesEntry(ui::toVbKey(static_cast<QKeyEvent*>(event))))
        return false;
    return refuseUnlisted();
}

void Pikro::takeOpenListEntry()
{
    if (m_listIsOpen && m_limitToList && !m_locked && !m_refused)
        completeEntry();
}

void Pikro::completeEntry()
{
    m_refused = false;
    m_searchEnabled = false;
    // A stored value the list does not hold stays as shown unless a row was chosen from the list;
    // an empty box a refused text or the window left stays empty.
    const bool keepStored = showsStoredText() && !m_listIsOpen;
    const bool keepEmpty = m_keepEmpty && m_box->text().isEmpty() && !m_listIsOpen;
    if (m_grid->rows() > m_grid->fixedRows() && !keepStored && !keepEmpty) {
        m_entryFound = true;
        if (!(m_box->text().isEmpty() && (m_allowZeroLengthString || !m_completesEmptyBox) && !m_listIsOpen))
            m_box->setText(cellAt(m_grid->row() * m_grid->cols() + m_dataCol));
        m_box->setCursorPosition(int(m_box->text().size()));
    }
    setGridSelColor(m_backColorSel);
    closeList();
    m_searchEnabled = true;
    m_lastText = m_box->text();
    m_grid->setToolTipText(QString());
    m_box->setToolTip(m_toolTip);
}

int Pikro::rowsPerPage() const
{
    const int rh = m_grid->rowHeight(m_grid->fixedRows());
    if (rh <= 0)
        return 1;
    return roundEven(double(m_gridRect.height()) / rh);
}

void Pikro::moveSelection(const QString& direction, bool page)
{
    const int fixed = m_grid->fixedRows();
    const int rows = m_grid->rows();
    if (rows <= fixed)
        return;
    const int perPage = rowsPerPage();
    const int gridHeight = m_gridRect.height();
    m_showTip = false;
    m_tipVisible = false;
    applyGeometry();
    m_searchEnabled = false;
    const int r = m_grid->row();
    if (direction.toUpper() == QLatin1String("UP")) {
        if (r > fixed) {
            int next = r - 1;
            if (page)
                next = r - (perPage - 1) > fixed ? r - (perPage - 1) : fixed;
            m_grid->setRow(next);
            if (m_grid->rowPos(next) + m_grid->rowHeight(next) > gridHeight)
                m_grid->setTopRow(next);
            if (!m_grid->rowIsVisible(next))
                m_grid->setTopRow(next);
        }
    } else if (r < rows - 1) {
        int next = r + 1;
        if (page)
            next = r + (perPage - 1) < rows - 1 ? r + (perPage - 1) : rows - 1;
        m_grid->setRow(next);
        if (next >= rows - 2) {
            if (!m_grid->rowIsVisible(next))
                m_grid->setTopRow(next);
        } else if (m_grid->rowPos(next + 1) + m_grid->rowHeight(next + 1) > gridHeight) {
            m_grid->setTopRow(std::max(fixed, next + 1 - (perPage - (fixed + 1))));
        }
    }
    m_entryFound = true;
    m_refused = false;
    m_keepEmpty = false;
    m_box->setText(cellAt(m_grid->row() * m_grid->cols() + m_dataCol));
    m_lastText = m_box->text();
    setGridSelColor(m_backColorSel);
    m_box->setCursorPosition(int(m_box->text().size()));
    m_searchEnabled = true;
    m_showTip = true;
    m_grid->setToolTipText(QString());
    m_box->setToolTip(m_toolTip);
}

bool Pikro::isInside(QWidget* w) const
{
    return w && (w == this || isAncestorOf(w) || w == m_grid || m_grid->isAncestorOf(w) || w == m_menu);
}

void Pikro::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    focusBox();
}

void Pikro::onFocusChanged(QWidget* old, QWidget* now)
{
    const bool nowInside = isInside(now);
    if (now == m_grid)
        QMetaObject::invokeMethod(this, &Pikro::focusBox, Qt::QueuedConnection);
    if (!m_hasFocus && nowInside) {
        m_hasFocus = true;
        userControlEnterFocus();
        emit gotFocus();
    } else if (m_hasFocus && !nowInside) {
        // Switching to another window is no exit from the control, nor is the box that tells.
        if (m_telling || (!now && window() != QApplication::activeWindow()))
            return;
        // A text the list took back is not completed to another entry when the box is left: the
        // clerk is told and stays in the box.
        if (m_refused && m_limitToList && !m_locked && isVisible() && refuseUnlisted()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_box->isVisible() && m_box->isEnabled()) {
                        m_box->setFocus(Qt::OtherFocusReason);
                        return;
                    }
                    // Hidden meanwhile (an editor put away): the box was left after all.
                    if (m_hasFocus && !isInside(QApplication::focusWidget())) {
                        m_hasFocus = false;
                        m_colours.leave(m_box);
                        emit lostFocus();
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        m_hasFocus = false;
        userControlExitFocus(old == m_grid);
        emit lostFocus();
    }
}

void Pikro::userControlEnterFocus()
{
    m_keepEmpty = false;
    m_refused = false;
    m_colours.enter(m_box);
    if (!m_box->hasFocus())
        focusBox();
}

void Pikro::userControlExitFocus(bool gridActive)
{
    closeList();
    if (m_limitToList && !gridActive)
        completeEntry();
    m_colours.leave(m_box);
}

// ---------------------------------------------------------------------------------------
// Context menu and fitting

void Pikro::mnuKeepListOpen_Click()
{
    if (!m_showList) {
        m_mnuKeepListOpen->setChecked(m_keepListOpen);
        return;
    }
    setKeepListOpen(m_mnuKeepListOpen->isChecked());
}

void Pikro::mnuActivateThisColumn_Click()
{
    const int fixed = m_grid->fixedRows();
    const int rows = m_grid->rows();
    if (rows <= fixed || m_grid->col() == m_searchCol)
        return;
    ui::MousePointer::Busy busy;
    m_searchCol = m_grid->col();
    const QString s = cellAt(m_grid->row() * m_grid->cols() + m_searchCol);
    m_grid->setFillStyle(FlexGrid::FillRepeat);
    m_grid->setCol(0);
    m_grid->setRow(fixed);
    m_grid->setColSel(m_grid->cols() - 1);
    m_grid->setRowSel(rows - 1);
    m_grid->setCellFontBold(false);
    m_grid->setCol(m_searchCol);
    m_grid->setRow(fixed);
    m_grid->setRowSel(rows - 1);
    m_grid->setCellFontBold(true);
    m_grid->refresh();
    if (m_searchType == stString) {
        // Ordered as the binary search compares (upper-cased, by character code, blanks
        // dropped unless SpaceSensitive), not case-sensitively: a list mixing "apple" and
        // "Banana" must stay searchable.
        const int cols = m_grid->cols();
        QVector<int> order(rows - fixed);
        QStringList keys;
        keys.reserve(rows - fixed);
        for (int r = fixed; r < rows; ++r) {
            order[r - fixed] = r;
            keys.append(comparisonKey(cellAt(r * cols + m_searchCol)));
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a - fixed] < keys[b - fixed]; });
        m_grid->model()->permuteRows(fixed, order);
        m_grid->refresh();
    } else {
        m_grid->setSort(FlexGrid::SortNumericAscending);
    }
    const QScopedValueRollback<bool> own(m_hostWriting, true);
    m_box->setText(QString());
    m_box->setText(s);
    m_box->setCursorPosition(int(m_box->text().size()));
}

void Pikro::autoFitToContents()
{
    const int rows = m_grid->rows();
    if (rows <= m_grid->fixedRows())
        return;
    ui::MousePointer::Busy busy;
    const bool tipWasVisible = m_tipVisible;
    m_tipVisible = false;
    applyGeometry();
    QFont tipFont = m_tip->font();
    tipFont.setBold(m_grid->cellFontBold());
    m_tip->setFont(tipFont);
    int total = 0;
    for (int c = 0; c < m_grid->cols(); ++c) {
        if (m_grid->colWidth(c) < 1)
            continue;
        const int w = measureColumnWidth(c);
        m_grid->setColWidth(c, w);
        total += w;
    }
    const int perView = rowsPerPage();
    const int gridWidth = m_gridRect.width();
    const int searchWidth = m_grid->colWidth(m_searchCol);
    if (gridWidth > total + 300 && gridWidth - total + searchWidth > 600)
        m_grid->setColWidth(m_searchCol, gridWidth - total + searchWidth - (perView < rows ? 300 : 40));
    tipFont.setBold(false);
    m_tip->setFont(tipFont);
    m_tipVisible = tipWasVisible;
    applyGeometry();
}

int Pikro::measureColumnWidth(int c)
{
    // Measured as the self-sizing tip label would show each cell.
    const QFontMetrics fm(m_tip->font());
    const int margins = m_tip->contentsMargins().left() + m_tip->contentsMargins().right() + 2 * m_tip->margin();
    const int cols = m_grid->cols();
    const FlexGridModel* cells = m_grid->model();
    int widest = 0;
    for (int r = 0; r < m_grid->rows(); ++r) {
        const int w
            = int(std::lround(ui::twips::fromPixels(fm.horizontalAdvance(cells->text(cols * r + c)) + margins)));
        widest = std::max(widest, w);
    }
    return widest + 60;
}

// ---------------------------------------------------------------------------------------
// Pass-through members

void Pikro::addItem(const QString& item, int index)
{
    if (index == 0)
        index = m_grid->rows();
    m_grid->addItem(item, index);
}

bool Pikro::allowBigSelection() const { return m_grid->allowBigSelection(); }
void Pikro::setAllowBigSelection(bool on)
{
    m_grid->setAllowBigSelection(on);
    markChanged("AllowBigSelection");
}
int Pikro::allowUserResizing() const { return m_grid->allowUserResizing(); }
void Pikro::setAllowUserResizing(int how)
{
    m_grid->setAllowUserResizing(how);
    markChanged("AllowUserResizing");
}
void Pikro::setAppearance(int appearance)
{
    m_appearance = appearance;
    markChanged("Appearance");
}

quint32 Pikro::backColor() const { return m_grid->backColor(); }
void Pikro::setBackColor(quint32 colour)
{
    m_grid->setBackColor(colour);
    m_colours.setBack(colour);
    m_colours.paint(m_box);
    m_grid->setBackColorBkg(m_grid->backColor());
    markChanged("BackColor");
}
quint32 Pikro::backColorFixed() const { return m_grid->backColorFixed(); }
void Pikro::setBackColorFixed(quint32 colour)
{
    m_grid->setBackColorFixed(colour);
    markChanged("BackColorFixed");
}
quint32 Pikro::backColorSel() const { return m_grid->backColorSel(); }
void Pikro::setBackColorSel(quint32 colour)
{
    m_grid->setBackColorSel(colour);
    m_backColorSel = m_grid->backColorSel();
    m_noMatchBackColorSel = m_backColorSel == 0xFF ? 0xFF0000 : 0xFF;
    markChanged("BackColorSel");
}
void Pikro::setBorderStyle(int style)
{
    m_borderStyle = qint16(style);
    m_frame->setFrameShape(m_borderStyle == FixedSingle ? QFrame::Box : QFrame::NoFrame);
    markChanged("BorderStyle");
}
int Pikro::cellHeight() const { return m_grid->cellHeight(); }
int Pikro::cellWidth() const { return m_grid->cellWidth(); }
int Pikro::cellTop() const { return m_grid->cellTop(); }
int Pikro::cellLeft() const { return m_grid->cellLeft(); }
void Pikro::clear() { m_grid->clear(); }
int Pikro::colAlignment(int c) const { return m_grid->colAlignment(c); }
void Pikro::setColAlignment(int c, int alignment)
{
    m_grid->setColAlignment(c, qint16(alignment));
    markChanged("ColAlignment");
}
bool Pikro::colIsVisible(int c) const { return m_grid->colIsVisible(c); }
int Pikro::colPos(int c) const { return m_grid->colPos(c); }
void Pikro::setColPosition(int moveCol, int newColPosition) { m_grid->setColPosition(moveCol, newColPosition); }
int Pikro::cols() const { return m_grid->cols(); }
void Pikro::setCols(int n)
{
    if (n <= 0)
        throw vb::Error(vb::objectError(1), QStringLiteral("Zarel"),
            QStringLiteral("Zarel K Orvik don't allow 0 columns in Pikro."));
    if (n > m_dataCol && n > m_searchCol) {
        m_grid->setCols(n);
        markChanged("Cols");
        return;
    }
    throw vb::Error(vb::objectError(10), QStringLiteral("Zarel"),
        QStringLiteral("Cols value can not be less than or equal to DataCol or SearchCol."));
}
int Pikro::colWidth(int c) const { return m_grid->colWidth(c); }
void Pikro::setColWidth(int c, int twips)
{
    m_grid->setColWidth(c, twips);
    markChanged("ColWidth");
}
bool Pikro::enabled() const { return m_grid->isEnabled(); }
void Pikro::setEnabled(bool on)
{
    setPartsEnabled(on);
    markChanged("Enabled");
}
int Pikro::fillStyle() const { return m_grid->fillStyle(); }
void Pikro::setFillStyle(int style)
{
    m_grid->setFillStyle(style);
    markChanged("FillStyle");
}
int Pikro::fixedAlignment(int c) const { return m_grid->fixedAlignment(c); }
void Pikro::setFixedAlignment(int c, int alignment)
{
    m_grid->setFixedAlignment(c, alignment);
    markChanged("FixedAlignment");
}
int Pikro::fixedCols() const { return m_grid->fixedCols(); }
void Pikro::setFixedCols(int n)
{
    m_grid->setFixedCols(n);
    markChanged("FixedCols");
}
int Pikro::fixedRows() const { return m_grid->fixedRows(); }
void Pikro::setFixedRows(int n)
{
    m_grid->setFixedRows(n);
    // The format string again, so the header follows the new number of fixed rows.
    m_grid->setFormatString(m_grid->formatString());
    markChanged("FixedRows");
}
int Pikro::focusRect() const { return m_grid->focusRect(); }
void Pikro::setFocusRect(int style)
{
    m_grid->setFocusRect(style);
    markChanged("FocusRect");
}
QFont Pikro::font() const { return m_grid->font(); }
void Pikro::setFont(const QFont& font)
{
    if (m_grid->rows() < 2)
        m_grid->setRows(2);
    m_grid->setFont(font);
    m_grid->setRowHeight(0, m_grid->rowHeight(1));
    m_box->setFont(font);
    m_tip->setFont(font);
    markChanged("Font");
}
void Pikro::setFontSize(qreal points)
{
    QFont font = m_grid->font();
    font.setPointSizeF(points);
    m_grid->setFont(font);
    // The first row is as high as the others; a list's only entry too.
    if (m_grid->rows() >= 2)
        m_grid->setRowHeight(0, m_grid->rowHeight(1));
    else if (m_grid->rows() == 1 && m_grid->fixedRows() == 0)
        m_grid->setRowHeight(0, -1);
    m_box->setFont(font);
    m_tip->setFont(font);
    markChanged("Font");
}

quint32 Pikro::foreColor() const { return m_grid->foreColor(); }
void Pikro::setForeColor(quint32 colour)
{
    m_grid->setForeColor(colour);
    m_colours.setFore(m_grid->foreColor());
    m_colours.paint(m_box);
    markChanged("ForeColor");
}
quint32 Pikro::foreColorFixed() const { return m_grid->foreColorFixed(); }
void Pikro::setForeColorFixed(quint32 colour)
{
    m_grid->setForeColorFixed(colour);
    markChanged("ForeColorFixed");
}
quint32 Pikro::foreColorSel() const { return m_grid->foreColorSel(); }
void Pikro::setForeColorSel(quint32 colour)
{
    m_grid->setForeColorSel(colour);
    markChanged("ForeColorSel");
}
QString Pikro::formatString() const { return m_grid->formatString(); }
void Pikro::setFormatString(const QString& format)
{
    m_grid->setFormatString(format);
    markChanged("FormatString");
}
quint32 Pikro::gridColor() const { return m_grid->gridColor(); }
void Pikro::setGridColor(quint32 colour)
{
    m_grid->setGridColor(colour);
    markChanged("GridColor");
}
quint32 Pikro::gridColorFixed() const { return m_grid->gridColorFixed(); }
void Pikro::setGridColorFixed(quint32 colour)
{
    m_grid->setGridColorFixed(colour);
    markChanged("GridColorFixed");
}
int Pikro::gridLines() const { return m_grid->gridLines(); }
void Pikro::setGridLines(int style)
{
    m_grid->setGridLines(style);
    markChanged("GridLines");
}
int Pikro::gridLinesFixed() const { return m_grid->gridLinesFixed(); }
void Pikro::setGridLinesFixed(int style)
{
    m_grid->setGridLinesFixed(style);
    markChanged("GridLinesFixed");
}
int Pikro::gridLineWidth() const { return m_grid->gridLineWidth(); }
void Pikro::setGridLineWidth(int pixels)
{
    m_grid->setGridLineWidth(pixels);
    markChanged("GridLineWidth");
}
int Pikro::highLight() const { return m_grid->highLight(); }
void Pikro::setHighLight(int mode)
{
    m_grid->setHighLight(mode);
    markChanged("HighLight");
}
void Pikro::setLocked(bool on)
{
    m_locked = on;
    m_box->setReadOnly(on);
    m_grid->setEnabled(!on);
    markChanged("Locked");
}
void Pikro::setMaxLength(int n)
{
    applyMaxLength(n);
    markChanged("MaxLength");
}

// The inner box gets room for the length in characters of any kind, which fitToLength keeps to.
// A text longer than a new length is cut to it.
void Pikro::applyMaxLength(int n)
{
    m_maxLength = std::max(0, n);
    m_box->setMaxLength(textlength::unitsFor(m_maxLength));
    if (m_maxLength > 0 && textlength::characterCount(m_box->text()) > m_maxLength) {
        const QScopedValueRollback<bool> host(m_hostWriting, true);
        m_box->setText(textlength::fitted(m_box->text(), m_maxLength));
    }
}

// The edit under way is cut to the room the box has left, where a whole character ends; a
// clerk's edit cut so is told once it is over. The host's and the control's own writes are cut
// without a word.
QValidator::State Pikro::fitToLength(QString& input, int& pos)
{
    if (m_maxLength <= 0 || textlength::characterCount(input) <= m_maxLength)
        return QValidator::Acceptable;
    const QString result = textlength::fittedEdit(m_textBeforeEdit, input, m_maxLength, pos);
    const bool clerk = m_searchEnabled && (m_typingKey || !m_hostWriting);
    if (clerk && result == m_textBeforeEdit)
        return QValidator::Invalid; // a key into a full box: it did not come, which the clerk sees
    if (clerk && !m_cutToTell) {
        m_cutToTell = true;
        QMetaObject::invokeMethod(this, &Pikro::tellCutAtLength, Qt::QueuedConnection);
    }
    input = result;
    return QValidator::Acceptable;
}

void Pikro::tellCutAtLength()
{
    m_cutToTell = false;
    const QString caption = ui::controlCaption(this);
    ui::MsgBox::show((caption.isEmpty() ? QStringLiteral("This box") : caption)
            + QStringLiteral(" holds at most %1 characters.").arg(m_maxLength),
        vbOKOnly | vbInformation, QStringLiteral("Information!"));
    // The clerk goes on after what went in.
    m_caretPlaced = true;
}

// A message answered while the clerk was in the box: kept there (or put back) after a refusal, the
// box takes the focus as given back and selects its whole text as on entry, unless the step placed
// the caret itself.
void Pikro::boxMessageAnswered()
{
    const bool placed = m_caretPlaced;
    m_caretPlaced = false;
    if (placed || m_box->window()->focusWidget() != m_box || !m_box->isEnabled() || !m_box->isVisible())
        return;
    m_box->setSelection(int(m_box->text().size()), -int(m_box->text().size()));
}
int Pikro::mouseCol() const { return m_grid->mouseCol(); }
bool Pikro::mergeRow(int r) const { return m_grid->mergeRow(r); }
void Pikro::setMergeRow(int r, bool on)
{
    m_grid->setMergeRow(r, on);
    markChanged("MergeRow");
}
bool Pikro::mergeCol(int c) const { return m_grid->mergeCol(c); }
void Pikro::setMergeCol(int c, bool on)
{
    m_grid->setMergeCol(c, on);
    markChanged("MergeCol");
}
int Pikro::mergeCells() const { return m_grid->mergeCells(); }
void Pikro::setMergeCells(int mode)
{
    m_grid->setMergeCells(mode);
    markChanged("MergeCells");
}
int Pikro::mouseRow() const { return m_grid->mouseRow(); }
int Pikro::mousePointer() const { return m_grid->mousePointer(); }
void Pikro::setMousePointer(int pointer)
{
    m_grid->setMousePointer(pointer);
    pointBox(pointer);
    markChanged("MousePointer");
}
void Pikro::pointBox(int pointer)
{
    // The default over a text box is its I-beam.
    m_box->setCursor(pointer == vbDefault ? Qt::IBeamCursor : ui::MousePointer::shapeFor(pointer));
}
void Pikro::setOleDropMode(int mode)
{
    m_oleDropMode = mode;
    if (mode == 0 || mode == 1)
        m_grid->setOleDropMode(mode);
    m_box->setAcceptDrops(mode != 0);
    markChanged("OLEDropMode");
}
void Pikro::setOleDragMode(int mode)
{
    m_oleDragMode = qint16(mode);
    m_box->setDragEnabled(m_oleDragMode == 1);
    markChanged("OLEDragMode");
}
void Pikro::oleDrag()
{
    // Dragging out of the control is not used by the program; the grid's own drag serves
    // when it holds the focus.
    if (m_grid->hasFocus())
        m_grid->drag(1);
}
void Pikro::setPasswordChar(const QString& c)
{
    m_passwordChar = c;
    m_box->setEchoMode(c.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    markChanged("PasswordChar");
}
void Pikro::removeItem(int r) { m_grid->removeItem(r); }
bool Pikro::rightToLeft() const { return m_grid->rightToLeft(); }
void Pikro::setRightToLeft(bool on)
{
    m_grid->setRightToLeft(on);
    m_box->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
    markChanged("RightToLeft");
}
int Pikro::rowHeight(int r) const { return m_grid->rowHeight(r); }
void Pikro::setRowHeight(int r, int twips)
{
    m_grid->setRowHeight(r, twips);
    markChanged("RowHeight");
}
int Pikro::rowHeightMin() const { return m_grid->rowHeightMin(); }
void Pikro::setRowHeightMin(int twips)
{
    m_grid->setRowHeightMin(twips);
    markChanged("RowHeightMin");
}
bool Pikro::rowIsVisible(int r) const { return m_grid->rowIsVisible(r); }
int Pikro::rowPos(int r) const { return m_grid->rowPos(r); }
void Pikro::setRowPosition(int moveRow, int newRowPosition) { m_grid->setRowPosition(moveRow, newRowPosition); }
int Pikro::rows() const { return m_grid->rows(); }
void Pikro::setRows(int n)
{
    if (n < m_grid->fixedRows()) {
        ui::MsgBox::show(QStringLiteral("Rows can not be less than FixedRows value."), vbCritical | vbOKOnly,
            QStringLiteral("Zarel K Orvik"));
        return;
    }
    m_grid->setRows(n);
    markChanged("Rows");
}
int Pikro::scrollBars() const { return m_grid->scrollBars(); }
void Pikro::setScrollBars(int which)
{
    m_grid->setScrollBars(which);
    markChanged("ScrollBars");
}
QString Pikro::selText() const { return m_box->selectedText(); }
void Pikro::setSelText(const QString& text)
{
    const QScopedValueRollback<bool> host(m_hostWriting, true);
    m_box->insert(text);
    m_caretPlaced = true;
}
int Pikro::selStart() const { return m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition(); }
void Pikro::setSelStart(int start)
{
    m_box->deselect();
    m_box->setCursorPosition(std::clamp(start, 0, int(m_box->text().size())));
    m_caretPlaced = true;
}
int Pikro::selLength() const { return m_box->hasSelectedText() ? int(m_box->selectedText().size()) : 0; }
void Pikro::setSelLength(int length)
{
    const int start = selStart();
    m_box->setSelection(start, std::clamp(length, 0, int(m_box->text().size()) - start));
    m_caretPlaced = true;
}
int Pikro::selectionMode() const { return m_grid->selectionMode(); }
void Pikro::setSelectionMode(int mode)
{
    m_grid->setSelectionMode(mode);
    markChanged("SelectionMode");
}
void Pikro::setSort(int order) { m_grid->setSort(qint16(order)); }
QString Pikro::text() const { return m_box->text(); }
void Pikro::setText(const QString& text)
{
    // The host putting back the text the box shows (its lists refilled as the window comes back)
    // leaves what the clerk typed and the list took back standing.
    const bool changes = text != m_box->text();
    if (changes) {
        m_refused = false;
        m_keepEmpty = false;
    }
    m_typingKey = false;
    {
        const QScopedValueRollback<bool> host(m_hostWriting, true);
        m_box->setText(text);
    }
    keepEmptiedByHost(changes);
    markChanged("Text");
}

// A box its window emptied (a form cleared for a new entry, often while the box has the focus)
// stays empty when it is left, not the list's first entry: only entering it again, a key or a
// choice from the list gives completion back.
void Pikro::keepEmptiedByHost(bool changed)
{
    if (changed && m_box->text().isEmpty())
        m_keepEmpty = true;
}

void Pikro::showStoredText(const QString& text)
{
    const bool limited = m_limitToList;
    const bool tip = m_showTip;
    const bool list = m_showList;
    m_limitToList = false;
    m_showTip = false;
    m_showList = false;
    m_storedText = text;
    m_refused = false;
    m_keepEmpty = false;
    const bool changes = m_box->text() != text;
    if (!changes) {
        seekEntry();
        showFoundRow();
    } else {
        const QScopedValueRollback<bool> host(m_hostWriting, true);
        m_box->setText(text);
    }
    keepEmptiedByHost(changes);
    m_limitToList = limited;
    m_showTip = tip;
    m_showList = list;
    markChanged("Text");
}

bool Pikro::showsStoredText() const { return !m_storedText.isEmpty() && m_box->text() == m_storedText; }
QString Pikro::textArray(int index) const { return m_grid->textArray(index); }
void Pikro::setTextArray(int index, const QString& text) { m_grid->setTextArray(index, text); }
void Pikro::setTextArrayRange(int first, const QStringList& texts) { m_grid->setTextArrayRange(first, texts); }
QString Pikro::textMatrix(int r, int c) const { return m_grid->textMatrix(r, c); }
void Pikro::setTextMatrix(int r, int c, const QString& text) { m_grid->setTextMatrix(r, c, text); }
int Pikro::textStyle() const { return m_grid->textStyle(); }
void Pikro::setTextStyle(int style)
{
    m_grid->setTextStyle(style);
    markChanged("TextStyle");
}
int Pikro::textStyleFixed() const { return m_grid->textStyleFixed(); }
void Pikro::setTextStyleFixed(int style)
{
    m_grid->setTextStyleFixed(style);
    markChanged("TextStyleFixed");
}
QString Pikro::toolTipText() const { return m_box->toolTip(); }
void Pikro::setToolTipText(const QString& text)
{
    m_box->setToolTip(text);
    markChanged("ToolTip");
}
bool Pikro::wordWrap() const { return m_grid->wordWrap(); }
void Pikro::setWordWrap(bool on)
{
    m_grid->setWordWrap(on);
    markChanged("WordWrap");
}
void Pikro::setGotFocusBackColor(quint32 colour)
{
    m_colours.gotFocusBack = colour;
    markChanged("GotFocusBackColor");
}
void Pikro::setGotFocusForeColor(quint32 colour)
{
    m_colours.gotFocusFore = colour;
    markChanged("GotFocusForeColor");
}
int Pikro::cellAlignment() const { return m_grid->cellAlignment(); }
void Pikro::setCellAlignment(int alignment) { m_grid->setCellAlignment(alignment); }
quint32 Pikro::cellBackColor() const { return m_grid->cellBackColor(); }
void Pikro::setCellBackColor(quint32 colour) { m_grid->setCellBackColor(colour); }
bool Pikro::cellFontBold() const { return m_grid->cellFontBold(); }
void Pikro::setCellFontBold(bool on) { m_grid->setCellFontBold(on); }
bool Pikro::cellFontItalic() const { return m_grid->cellFontItalic(); }
void Pikro::setCellFontItalic(bool on) { m_grid->setCellFontItalic(on); }
QString Pikro::cellFontName() const { return m_grid->cellFontName(); }
void Pikro::setCellFontName(const QString& name) { m_grid->setCellFontName(name); }
float Pikro::cellFontSize() const { return m_grid->cellFontSize(); }
void Pikro::setCellFontSize(float points) { m_grid->setCellFontSize(points); }
bool Pikro::cellFontStrikeThrough() const { return m_grid->cellFontStrikeThrough(); }
void Pikro::setCellFontStrikeThrough(bool on) { m_grid->setCellFontStrikeThrough(on); }
bool Pikro::cellFontUnderline() const { return m_grid->cellFontUnderline(); }
void Pikro::setCellFontUnderline(bool on) { m_grid->setCellFontUnderline(on); }
float Pikro::cellFontWidth() const { return m_grid->cellFontWidth(); }
void Pikro::setCellFontWidth(float width) { m_grid->setCellFontWidth(width); }
quint32 Pikro::cellForeColor() const { return m_grid->cellForeColor(); }
void Pikro::setCellForeColor(quint32 colour) { m_grid->setCellForeColor(colour); }
int Pikro::cellTextStyle() const { return m_grid->textStyle(); }
void Pikro::setCellTextStyle(int style) { m_grid->setTextStyle(style); }
QString Pikro::clip() const { return m_grid->clip(); }
void Pikro::setClip(const QString& clip) { m_grid->setClip(clip); }
int Pikro::colSel() const { return m_grid->colSel(); }
void Pikro::setColSel(int c) { m_grid->setColSel(c); }
float Pikro::fontWidth() const { return m_grid->fontWidth(); }
void Pikro::setFontWidth(float width) { m_grid->setFontWidth(width); }
int Pikro::leftCol() const { return m_grid->leftCol(); }
void Pikro::setLeftCol(int c) { m_grid->setLeftCol(c); }
bool Pikro::redraw() const { return m_grid->redraw(); }
void Pikro::setRedraw(bool on) { m_grid->setRedraw(on); }
void Pikro::refresh() { m_grid->refresh(); }
int Pikro::rowSel() const { return m_grid->rowSel(); }
void Pikro::setRowSel(int r) { m_grid->setRowSel(r); }
int Pikro::topRow() const { return m_grid->topRow(); }
void Pikro::setTopRow(int r) { m_grid->setTopRow(r); }
QPixmap Pikro::picture() const { return m_grid->picture(); }
void Pikro::setPictureType(int type) { m_pictureType = type; }

// ---------------------------------------------------------------------------------------
// Persistence

void Pikro::initProperties()
{
    // Fields only: no setter runs, so the grid keeps its designed size.
    m_autoTab = false;
    m_dataCol = 0;
    m_dataType = dtNone;
    m_colours.gotFocusBack = 0x40C0;
    m_colours.gotFocusFore = 0xFFFFFF;
    m_keepListOpen = false;
    m_limitToList = true;
    m_listHeight = 1490;
    m_searchCol = 0;
    m_searchType = stString;
    m_spaceSensitive = true;
}

namespace {

QVariant i16(int v) { return QVariant::fromValue<qint16>(qint16(v)); }
QVariant i32(int v) { return QVariant::fromValue<int>(v); }
QVariant colour(quint32 v) { return QVariant::fromValue<int>(int(v)); }

}

void Pikro::readProperties(const ui::PropertyBag& bag)
{
    auto readBool = [&](const char* key, bool def) { return bag.read(QLatin1String(key), def).toBool(); };
    auto readInt = [&](const char* key, int def) { return bag.read(QLatin1String(key), i32(def)).toInt(); };
    auto readInt16 = [&](const char* key, int def) { return int(bag.read(QLatin1String(key), i16(def)).toInt()); };
    // Colours may be stored as signed or unsigned 32-bit numbers (system colours have the top bit set).
    auto readColour = [&](const char* key, quint32 def) {
        return quint32(bag.read(QLatin1String(key), QVariant::fromValue<qint64>(qint32(def))).toLongLong());
    };

    m_autoTab = readBool("AutoTab", false);
    m_dataType = readInt("DataType", dtProperCase);
    m_keepListOpen = readBool("KeepListOpen", false);
    m_mnuKeepListOpen->setVisible(!m_keepListOpen);
    m_limitToList = readBool("LimitToList", true);
    // 5: trimmed to whole rows of the grid as it is now; no check of the value here.
    m_gridRect.setHeight(readInt("ListHeight", 1490));
    fitListHeightToRows();
    m_listHeight = m_gridRect.height();
    // 6
    m_listWidth = int(std::lround(bag.read(QStringLiteral("ListWidth"), i32(m_width)).toDouble()));
    if (m_width > m_listWidth)
        setListWidth(m_width);
    if (m_keepListOpen)
        applyKeepListOpen(m_listHeight);
    m_gridRect.setWidth(m_listWidth);
    m_makeSearchTip = bag.read(QStringLiteral("MakeSearchTip"), QString()).toString();
    m_searchType = readInt("SearchType", stString);
    m_spaceSensitive = readBool("SpaceSensitive", false);
    m_grid->setAllowBigSelection(readBool("AllowBigSelection", false));
    m_grid->setAllowUserResizing(readInt("AllowUserResizing", 1));
    m_appearance = readInt("Appearance", 0);
    // 13
    m_grid->setBackColor(readColour("BackColor", vbWindowBackground));
    m_colours.setBack(m_grid->backColor());
    m_grid->setBackColorBkg(m_grid->backColor());
    m_grid->setBackColorFixed(readColour("BackColorFixed", vbButtonFace));
    // 15
    m_grid->setBackColorSel(readColour("BackColorSel", vbHighlight));
    m_backColorSel = m_grid->backColorSel();
    m_noMatchBackColorSel = m_backColorSel == 0xFF ? 0xFF0000 : 0xFF;
    m_borderStyle = readInt16("BorderStyle", 1);
    m_frame->setFrameShape(m_borderStyle == FixedSingle ? QFrame::Box : QFrame::NoFrame);
    m_grid->setCols(readInt("Cols", 1));
    m_grid->setColWidth(0, readInt("ColWidth0", 0));
    setPartsEnabled(readBool("Enabled", true));
    m_grid->setFillStyle(readInt("FillStyle", 0));
    m_grid->setFixedAlignment(0, readInt16("FixedAlignment0", 0));
    m_grid->setFixedCols(readInt("FixedCols", 0));
    m_grid->setFocusRect(readInt("FocusRect", 0));
    // 24: row 1 must exist before its height is copied to the header.
    if (m_grid->rows() <= 1)
        m_grid->setRows(2);
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QVariant storedFont = bag.read(QStringLiteral("Font"), ambient);
    const QFont font = storedFont.canConvert<QFont>() ? storedFont.value<QFont>() : ambient;
    m_grid->setFont(font);
    m_grid->setRowHeight(0, m_grid->rowHeight(1));
    m_box->setFont(font);
    m_tip->setFont(font);
    // 25
    m_grid->setForeColor(readColour("ForeColor", vbWindowText));
    m_colours.setFore(m_grid->foreColor());
    m_colours.paint(m_box);
    m_grid->setForeColorFixed(readColour("ForeColorFixed", vbButtonText));
    m_grid->setForeColorSel(readColour("ForeColorSel", vbHighlightText));
    m_grid->setGridColor(readColour("GridColor", 0xC0C0C0));
    m_grid->setGridColorFixed(readColour("GridColorFixed", 0));
    m_grid->setGridLines(readInt("GridLines", 0));
    m_grid->setGridLinesFixed(readInt("GridLinesFixed", 2));
    m_grid->setGridLineWidth(readInt16("GridLineWidth", 1));
    m_grid->setHighLight(readInt("HighLight", 1));
    // 34: after Enabled, so a locked control ends with its grid disabled.
    m_locked = readBool("Locked", false);
    m_box->setReadOnly(m_locked);
    m_grid->setEnabled(!m_locked);
    applyMaxLength(readInt("MaxLength", 0));
    m_grid->setMergeRow(0, readBool("MergeRow0", false));
    m_grid->setMergeCol(0, readBool("MergeCol0", false));
    m_grid->setMergeCells(readInt("MergeCells", 0));
    m_grid->setMousePointer(readInt("MousePointer", 0));
    pointBox(m_grid->mousePointer());
    m_oleDropMode = readInt("OLEDropMode", 0);
    if (m_oleDropMode == 0 || m_oleDropMode == 1)
        m_grid->setOleDropMode(m_oleDropMode);
    m_box->setAcceptDrops(m_oleDropMode != 0);
    m_oleDragMode = readInt16("OLEDragMode", 1);
    m_box->setDragEnabled(m_oleDragMode == 1);
    m_passwordChar = bag.read(QStringLiteral("PasswordChar"), QString()).toString();
    m_box->setEchoMode(m_passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    // 43
    m_grid->setRightToLeft(readBool("RightToLeft", false));
    m_searchEnabled = false;
    m_box->setLayoutDirection(m_grid->rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_searchEnabled = true;
    m_grid->setRowHeight(0, readInt("RowHeight0", 0));
    m_grid->setRowHeightMin(readInt("RowHeightMin", 0));
    m_grid->setRows(readInt("Rows", 1));
    // 47: only a value below Rows applies.
    const int fixedRows = readInt("FixedRows", 0);
    if (fixedRows < m_grid->rows())
        m_grid->setFixedRows(fixedRows);
    // An empty format string describes no column: the widths read above stay.
    const QString format = bag.read(QStringLiteral("FormatString"), QString()).toString();
    if (!format.isEmpty())
        m_grid->setFormatString(format);
    m_grid->setScrollBars(readInt("ScrollBars", 3));
    m_grid->setSelectionMode(readInt("SelectionMode", 0));
    // 51: the stored text is searched in the grid as configured so far.
    {
        const QScopedValueRollback<bool> host(m_hostWriting, true);
        m_box->setText(bag.read(QStringLiteral("Text"), QString()).toString());
    }
    m_grid->setTextStyle(readInt("TextStyle", 0));
    m_grid->setTextStyleFixed(readInt("TextStyleFixed", 0));
    m_box->setToolTip(bag.read(QStringLiteral("ToolTip"), m_box->toolTip()).toString());
    m_toolTip = m_box->toolTip();
    m_grid->setWordWrap(readBool("WordWrap", false));
    m_colours.gotFocusBack = readColour("GotFocusBackColor", 0x40C0);
    m_colours.gotFocusFore = readColour("GotFocusForeColor", 0xFFFFFF);
    applyGeometry();
}

void Pikro::writeProperties(ui::PropertyBag& bag) const
{
    auto writeBool = [&](const char* key, bool value, bool def) { bag.write(QLatin1String(key), value, def); };
    auto writeInt = [&](const char* key, int value, int def) { bag.write(QLatin1String(key), i32(value), i32(def)); };
    auto writeInt16 = [&](const char* key, int value, int def) { bag.write(QLatin1String(key), i16(value), i16(def)); };
    auto writeColour = [&](const char* key, quint32 value, quint32 def) {
        bag.write(QLatin1String(key), colour(value), colour(def));
    };
    const bool hasRows = m_grid->rows() > 0;

    writeBool("AutoTab", m_autoTab, false);
    writeInt("DataType", m_dataType, dtProperCase);
    writeBool("KeepListOpen", m_keepListOpen, false);
    writeBool("LimitToList", m_limitToList, true);
    writeInt("ListHeight", m_listHeight, 1490);
    writeInt("ListWidth", m_listWidth, m_width);
    bag.write(QStringLiteral("MakeSearchTip"), m_makeSearchTip, QString());
    writeInt("SearchType", m_searchType, stString);
    writeBool("SpaceSensitive", m_spaceSensitive, false);
    writeBool("AllowBigSelection", m_grid->allowBigSelection(), false);
    writeInt("AllowUserResizing", m_grid->allowUserResizing(), 1);
    writeInt("Appearance", m_appearance, 0);
    writeColour("BackColor", m_grid->backColor(), vbWindowBackground);
    writeColour("BackColorFixed", m_grid->backColorFixed(), vbButtonFace);
    writeColour("BackColorSel", m_grid->backColorSel(), vbHighlight);
    writeInt16("BorderStyle", m_borderStyle, 1);
    writeInt("Cols", m_grid->cols(), 1);
    writeInt("ColWidth0", m_grid->colWidth(0), 0);
    writeBool("Enabled", !testAttribute(Qt::WA_ForceDisabled), true);
    writeInt("FillStyle", m_grid->fillStyle(), 0);
    writeInt16("FixedAlignment0", m_grid->fixedAlignment(0), 0);
    writeInt("FixedCols", m_grid->fixedCols(), 0);
    writeInt("FixedRows", m_grid->fixedRows(), 0);
    writeInt("FocusRect", m_grid->focusRect(), 0);
    bag.set(QStringLiteral("Font"), m_grid->font());
    writeColour("ForeColor", m_grid->foreColor(), vbWindowText);
    bag.set(QStringLiteral("ForeColorFixed"), colour(m_grid->foreColorFixed()));
    bag.set(QStringLiteral("ForeColorSel"), colour(m_grid->foreColorSel()));
    bag.write(QStringLiteral("FormatString"), m_grid->formatString(), QString());
    writeColour("GridColor", m_grid->gridColor(), 0xC0C0C0);
    writeColour("GridColorFixed", m_grid->gridColorFixed(), 0);
    writeInt("GridLines", m_grid->gridLines(), 0);
    writeInt("GridLinesFixed", m_grid->gridLinesFixed(), 2);
    writeInt16("GridLineWidth", m_grid->gridLineWidth(), 1);
    writeInt("HighLight", m_grid->highLight(), 1);
    writeBool("Locked", m_locked, false);
    writeInt("MaxLength", maxLength(), 0);
    if (hasRows)
        writeBool("MergeRow0", m_grid->mergeRow(0), false);
    writeBool("MergeCol0", m_grid->mergeCol(0), false);
    writeInt("MergeCells", m_grid->mergeCells(), 0);
    writeInt("MousePointer", m_grid->mousePointer(), 0);
    writeInt("OLEDropMode", m_oleDropMode, 0);
    writeInt16("OLEDragMode", m_oleDragMode, 1);
    bag.write(QStringLiteral("PasswordChar"), m_passwordChar, QString());
    writeBool("RightToLeft", m_grid->rightToLeft(), false);
    if (hasRows)
        writeInt("RowHeight0", m_grid->rowHeight(0), 0);
    writeInt("RowHeightMin", m_grid->rowHeightMin(), 0);
    writeInt("Rows", m_grid->rows(), 1);
    writeInt("ScrollBars", m_grid->scrollBars(), 3);
    writeInt("SelectionMode", m_grid->selectionMode(), 0);
    bag.write(QStringLiteral("Text"), m_box->text(), QString());
    writeInt("TextStyle", m_grid->textStyle(), 0);
    writeInt("TextStyleFixed", m_grid->textStyleFixed(), 0);
    bag.write(QStringLiteral("ToolTip"), m_box->toolTip(), QString());
    writeBool("WordWrap", m_grid->wordWrap(), false);
    writeColour("GotFocusBackColor", m_colours.gotFocusBack, 0x40C0);
    writeColour("GotFocusForeColor", m_colours.gotFocusFore, 0xFFFFFF);
}
