#include "core/clsGridInputs.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ControlText.h"
#include "core/DetailGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <type_traits>

namespace {

// The property a control carries naming the grid inputs that placed it on a cell.
constexpr const char* kPlacedBy = "gridInputsPlacedBy";

void setControlText(QWidget* w, const QString& text, bool caretAtEnd)
{
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (text.isEmpty())
            c->setCurrentIndex(-1);
        else if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text, Qt::MatchFixedString));
        return;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const auto found = l->findItems(text, Qt::MatchFixedString);
        l->setCurrentItem(text.isEmpty() || found.isEmpty() ? nullptr : found.first());
        return;
    }
    if (w->metaObject()->indexOfProperty("Text") >= 0) {
        w->setProperty("Text", text);
        if (caretAtEnd)
            w->setProperty("SelStart", text.length());
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        if (caretAtEnd)
            e->setCursorPosition(text.length());
    }
}

// The form a widget lies on: its window, or the form hosted in a window of the work area.
const QWidget* formOf(const QWidget* w)
{
    while (w && !w->isWindow() && w->parentWidget() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

bool holdsFocus(const QWidget* w)
{
    // A list box's own drop-down, a window of its own, holds the focus for it.
    for (const QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (f == w)
            return true;
    return false;
}

// Plain platform controls report Enter, Escape and the loss of focus through this filter;
// Nedo and Pikro through their own events.
class PlainControlFilter : public QObject {
public:
    PlainControlFilter(QObject* parent, std::function<void(QWidget*, int)> onKey, std::function<void(QWidget*)> onLost)
        : QObject(parent)
        , m_onKey(std::move(onKey))
        , m_onLost(std::move(onLost))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_onKey(w, 13);
                return true;
            }
            if (key == Qt::Key_Escape) {
                m_onKey(w, 27);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            m_onLost(w);
        }
        return false;
    }

private:
    std::function<void(QWidget*, int)> m_onKey;
    std::function<void(QWidget*)> m_onLost;
};

// Tab and Shift+Tab in an open control, before the control or the window move the focus.
class TabKeyFilter : public QObject {
public:
    TabKeyFilter(QObject* parent, std::function<bool(QWidget*, bool)> onTab)
        : QObject(parent)
        , m_onTab(std::move(onTab))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const auto mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::NoModifier)
            return false;
        const bool back
            = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        return w && m_onTab(w, back);
    }

private:
    std::function<bool(QWidget*, bool)> m_onTab;
};

// A watched widget's change of size, reported.
class ResizeFilter : public QObject {
public:
    ResizeFilter(QObject* parent, std::function<void()> onResize)
        : QObject(parent)
        , m_onResize(std::move(onResize))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_onResize();
        return false;
    }

private:
    std::function<void()> m_onResize;
};

} // namespace

namespace {

// Every live grid editor, so that a window's buttons can put in what its open cells hold.
QList<clsGridInputs*>& liveInputs()
{
    static QList<clsGridInputs*> inputs;
    return inputs;
}

}

clsGridInputs::clsGridInputs(QObject* parent)
    : QObject(parent)
{
    liveInputs().append(this);
}

clsGridInputs::~clsGridInputs() { liveInputs().removeOne(this); }

bool clsGridInputs::CommitOpenControls(const QWidget* window)
{
    if (!window)
        return true;
    // A refusal may close windows and their editors: walk a copy, guarded.
    QList<QPointer<clsGridInputs>> inputs;
    for (clsGridInputs* gi : std::as_const(liveInputs()))
        inputs.append(gi);
    for (const QPointer<clsGridInputs>& gi : std::as_const(inputs)) {
        if (!gi || !gi->m_grid || gi->m_locked || !gi->IC_R_Visible)
            continue;
        if (gi->m_grid != window && !window->isAncestorOf(gi->m_grid))
            continue;
        if (!gi->CommitOpenControl())
            return false;
    }
    return true;
}

clsGridInputs* clsGridInputs::of(const QWidget* grid)
{
    for (clsGridInputs* gi : std::as_const(liveInputs()))
        if (grid && gi->m_grid == grid)
            return gi;
    return nullptr;
}

int clsGridInputs::Row() const { return m_grid->row(); }
void clsGridInputs::setRow(int r) { m_grid->setRow(r); }
QString clsGridInputs::Text() const { return m_grid->text(); }
void clsGridInputs::setText(const QString& text) { m_grid->setText(text); }
int clsGridInputs::TopRow() const { return m_grid->topRow(); }
void clsGridInputs::setTopRow(int r) { m_grid->setTopRow(r); }
int clsGridInputs::Col() const { return m_grid->col(); }
void clsGridInputs::setCol(int c) { m_grid->setCol(c); }

void clsGridInputs::setGrid(FlexGrid* grid)
{
    if (m_grid)
        disconnect(m_grid, nullptr, this, nullptr);
    m_grid = grid;
    m_controls.clear();
    if (!grid)
        return;
    if (grid->rowHeightMin() == 0)
        grid->setRowHeightMin(330);
    grid->setFocusRect(FlexGrid::FocusNone);
    grid->setHighLight(2);
    grid->setBackColorSel(16576);
    grid->setForeColorSel(0xFFFFFF);
    for (int i = 0; i <= grid->cols(); ++i)
        m_controls.append(nullptr);

    // The grid takes no text of its own: Enter (or a double click) opens the cell's editor.
    connect(grid, &FlexGrid::keyPress, this, [this](int& keyAscii) {
        if (!AutoControl || keyAscii != 13)
            return;
        loadCellIntoInputControl();
        Set_IC_OnCurCell();
    });
    connect(grid, &FlexGrid::dblClick, this, [this] {
        if (!AutoControl)
            return;
        loadCellIntoInputControl();
        Set_IC_OnCurCell();
    });
    connect(grid, &FlexGrid::keyDown, this, [this](int& keyCode, int) {
        if (keyCode == 45 || keyCode == 46)
            handleGridHotKey(keyCode);
    });
    // A press of a mouse button on the grid, or a scroll, puts the open control away: what was
    // typed in it is dropped, the cell keeps its text.
    connect(grid, &FlexGrid::scroll, this, [this] {
        if (AutoControl && !m_busy && IC_R_Visible && !m_committing)
            HideControls();
    });
    connect(grid, &FlexGrid::mouseDown, this, [this](int, int, float, float) {
        if (AutoControl && !m_busy && IC_R_Visible && !m_committing)
            HideControls();
    });
    // Releasing the button reduces a dragged selection to the current cell; it opens nothing.
    connect(grid, &FlexGrid::mouseUp, this, [this](int, int, float, float) {
        m_grid->setRow(m_grid->row());
        m_grid->setCol(m_grid->col());
    });
    connect(grid, &FlexGrid::enterCell, this, [this] { loadCellIntoInputControl(); });
    // The window laid out anew (a wider figure, a frame shown) moves and sizes the cells: the
    // open control follows its cell, once the grid has spread its columns over the new width.
    grid->installEventFilter(new ResizeFilter(this, [this] { QTimer::singleShot(0, this, [this] { followCell(); }); }));
    connect(grid, &FlexGrid::lostFocus, this, [this] {
        if (!m_busy) // the focus moving between the grid and its controls
            raiseLostFocusIfLeft();
    });
}

QWidget* clsGridInputs::controlOf(int col) const
{
    if (col < 0 || col >= m_controls.size())
        return nullptr;
    return m_controls.at(col);
}

void clsGridInputs::SetUnset_IC(int SetUnset, int Col_Index, QWidget* IC_ObjName, bool HideIC)
{
    if (Col_Index < 0 || Col_Index >= m_controls.size())
        throw vb::Error(9); // subscript out of range: a column the grid gained later
    if (SetUnset != 0) {
        m_controls[Col_Index] = nullptr;
        return;
    }
    if (!IC_ObjName)
        throw vb::Error(vb::objectError(1), {}, QStringLiteral("Argument IC_ObjName is missing"));
    m_controls[Col_Index] = IC_ObjName;
    // The cell is refused under its column's heading when committed, not by the box. A list
    // left empty stays empty: the window's AddText sees the empty text the clerk left, not the
    // list's first entry. A text the list lacks the list itself refuses in words, as every look-up.
    if (auto* n = qobject_cast<Nedo*>(IC_ObjName)) {
        n->setRefusesUnstorableNumbers(false);
    } else if (auto* p = qobject_cast<Pikro*>(IC_ObjName)) {
        p->setCompletesEmptyBox(false);
    }
    if (AutoControl)
        listenTo(IC_ObjName);
    for (int c = m_grid->fixedCols(); c < m_grid->cols() && c < m_controls.size(); ++c)
        if (QWidget* w = controlOf(c))
            w->raise();
    if (HideIC)
        HideControls();
}

void clsGridInputs::listenTo(QWidget* control)
{
    for (const auto& w : m_listened)
        if (w == control)
            return;
    m_listened.append(control);
    // Nedo and Pikro raise the same key and focus events.
    const auto listen = [this](auto* c) {
        using Control = std::remove_pointer_t<decltype(c)>;
        connect(c, &Control::keyDown, this, [this](int& keyCode, int&) {
            // Keys that change the text without typing a character: deleting, or moving through
            // a list.
            if (keyCode == vbKeyDelete || keyCode == vbKeyUp || keyCode == vbKeyDown || keyCode == vbKeyPageUp
                || keyCode == vbKeyPageDown)
                m_typed = true;
        });
        connect(c, &Control::mouseUp, this, [this](int, int, float, float) { m_typed = true; });
        connect(c, &Control::keyPress, this, [this, c](int& keyAscii) {
            // A control two grids share answers its keys for the grid that placed it last.
            if (!AutoControl || !placedHere(c))
                return;
            m_lastKey = keyAscii;
            if (keyAscii != 13 && keyAscii != 27)
                m_typed = true;
            if (keyAscii == 13) {
                keyAscii = 0;
                m_lastKey = 0;
                enterPressed(c);
            } else if (keyAscii == 27) {
                escapePressed();
            }
        });
        connect(c, &Control::keyUp, this, [this](int& keyCode, int&) { m_lastKey = keyCode == 27 ? 27 : 9; });
        // A control two grids share is open for the grid that placed it last; the other grid's
        // inputs leave it alone, or a text typed for one grid would land in the other.
        connect(c, &Control::gotFocus, this, [this, c] {
            if (placedHere(c))
                IC_R_Visible = true;
        });
        connect(c, &Control::lostFocus, this, [this, c] {
            if (placedHere(c))
                controlLostFocus(c);
        });
    };
    // Tab and Shift+Tab in an open cell put the control away and move the focus on from the grid,
    // forwards or backwards; with UseTab a Tab leaves the cell as Enter does.
    auto* tabs = new TabKeyFilter(this, [this, control](QWidget* box, bool back) {
        // A control two grids share: the grid that placed it takes its Tab.
        if (!AutoControl || !control->isVisible() || m_locked || !IC_R_Visible || !placedHere(control))
            return false;
        if (m_useTab && !back) {
            if (qobject_cast<Nedo*>(control) || qobject_cast<Pikro*>(control)) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QCoreApplication::sendEvent(box, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                if (box->isVisible())
                    QCoreApplication::sendEvent(box, &release);
            } else {
                enterPressed(control);
            }
            return true;
        }
        // Leaving the cell by Tab drops what was typed in it, as any other way out but Enter does.
        HideControls();
        if (m_grid) {
            QKeyEvent tab(
                QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::sendEvent(m_grid, &tab);
        }
        return true;
    });
    QWidget* box = control->focusProxy() ? control->focusProxy() : control;
    box->installEventFilter(tabs);
    if (auto* n = qobject_cast<Nedo*>(control)) {
        listen(n);
    } else if (auto* p = qobject_cast<Pikro*>(control)) {
        listen(p);
    } else {
        auto* filter = new PlainControlFilter(
            this,
            [this](QWidget* w, int key) {
                if (!AutoControl)
                    return;
                if (key == 13)
                    enterPressed(w);
                else
                    escapePressed();
            },
            [this](QWidget* w) { controlLostFocus(w); });
        control->installEventFilter(filter);
    }
}

bool clsGridInputs::CommitOpenControl() { return commitOpen(true); }

bool clsGridInputs::commitOpen(bool refocusNow)
{
    if (!IC_R_Visible || !m_grid)
        return true;
    QWidget* w = controlOf(m_grid->col());
    // Nothing typed since the control opened (a list's first entry or a proposed text showing):
    // nothing to put in, the line stays as it is.
    const bool typedControl = qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w);
    if (!w || !w->isVisible() || (typedControl ? !m_typed : controlText(w) == m_grid->text())) {
        HideControls();
        return true;
    }
    if (!commitInputControl()) {
        // Refused (and said why): the clerk stays in the cell with the text.
        if (refocusNow) {
            if (w->isVisible() && w->isEnabled())
                w->setFocus(Qt::OtherFocusReason);
        } else {
            QMetaObject::invokeMethod(
                this,
                [w = QPointer<QWidget>(w)] {
                    if (w && w->isVisible() && w->isEnabled())
                        w->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    HideControls();
    return true;
}

void clsGridInputs::HideControls()
{
    ++m_busy;
    // A hidden control hands its focus to whatever comes next in the window's chain (a header
    // box, and the next key typed lands there): the grid takes it back first.
    if (m_grid && m_grid->isVisible() && m_grid->isEnabled()) {
        const QWidget* focus = QApplication::focusWidget();
        for (const auto& w : std::as_const(m_controls))
            if (w && w->isVisible() && focus && (w == focus || w->isAncestorOf(focus))) {
                m_grid->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    for (const auto& w : std::as_const(m_controls))
        if (w)
            w->setVisible(false);
    IC_R_Visible = false;
    --m_busy;
}

void clsGridInputs::loadCellIntoInputControl()
{
    if (!AutoControl || !m_grid)
        return;
    QWidget* w = controlOf(m_grid->col());
    if (!w)
        return;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            return; // a drop-down combo is left as it was
        // A list combo takes only a text it lists; any other keeps its choice.
        const QString text = m_grid->text();
        const int found = text.isEmpty() ? -1 : c->findText(text, Qt::MatchFixedString);
        if (text.isEmpty() || found >= 0)
            c->setCurrentIndex(found);
        return;
    }
    // A list storing another column than it searches (a name found by its nick name) would cut
    // the name the cell holds to what its search column begins with, and Enter would put another
    // entry in: the cell's value comes in as it stands, on its own row of the list.
    if (auto* p = qobject_cast<Pikro*>(w); p && p->limitToList() && p->dataCol() != p->searchCol()) {
        const QString text = m_grid->text();
        if (!text.isEmpty()) {
            p->showStoredText(text);
            for (int r = p->fixedRows(); r < p->rows(); ++r)
                if (p->textMatrix(r, p->dataCol()).compare(text, Qt::CaseInsensitive) == 0) {
                    p->setRow(r);
                    break;
                }
            return;
        }
    }
    setControlText(w, m_grid->text(), false);
}

void clsGridInputs::Set_IC_OnCurCell()
{
    if (m_locked || !AutoControl || !m_grid)
        return;
    // A list control losing the focus takes its open list's entry into its box: in a grid with
    // one editable column the name just picked would come back over the next row's cell, which
    // was loaded into the same control a moment ago.
    QWidget* open = controlOf(m_grid->col());
    const QString loaded = open ? controlText(open) : QString();
    HideControls();
    if (open && controlText(open) != loaded)
        setControlText(open, loaded, false);
    bool cancel = false;
    emit OnShowInputControl(cancel);
    if (cancel)
        return;
    const int r = m_grid->row();
    const int c = m_grid->col();
    if (m_grid->rowHeight(r) == 0 || m_grid->colWidth(c) == 0)
        return;
    QWidget* w = controlOf(c);
    if (!w)
        return;
    // The cell first comes into view; its place is then mapped into the control's own parent
    // (the grid itself or a window around it), so the control lands on the cell either way.
    m_grid->scrollCellIntoView(r, c);
    ++m_busy;
    m_typed = false;
    m_lastKey = 0;
    w->setProperty(kPlacedBy, QVariant::fromValue(static_cast<QObject*>(this)));
    // A number pasted into the cell's editor is refused under the column's heading.
    if (auto* n = qobject_cast<Nedo*>(w))
        n->setRefusalCaption(m_grid->textMatrix(0, c).trimmed());
    w->setGeometry(cellPlace(w));
    w->setVisible(true);
    w->raise();
    fillListBesideScrollBar(w);
    w->setFocus(Qt::OtherFocusReason);
    // The cell's text comes selected, so typing replaces it (a text the control's own focus
    // handler put there included, such as a default remark).
    if (auto* n = qobject_cast<Nedo*>(w); n && n->selTextOnGotFocus()) {
        n->setSelStart(0);
        n->setSelLength(int(n->GetFormattedText().size()));
    }
    IC_R_Visible = true;
    --m_busy;
}

void clsGridInputs::followCell()
{
    if (!m_grid || !IC_R_Visible)
        return;
    QWidget* w = controlOf(m_grid->col());
    if (w && w->isVisible() && w->property(kPlacedBy).value<QObject*>() == this)
        w->setGeometry(cellPlace(w));
}

// A list editor placed on its cell: its searched column fills the list but for the scroll bar's
// room, the list as wide as the control has become there (a narrower list widens as the control
// takes the cell's width), and before the editor's own focus may lay the list out.
void clsGridInputs::fillListBesideScrollBar(QWidget* w)
{
    auto* p = qobject_cast<Pikro*>(w);
    if (p && p->colWidth(p->searchCol()) < p->listWidth() - 300)
        p->setColWidth(p->searchCol(), p->listWidth() - 300);
}

// The place of the current cell in the control's own parent (the grid itself or a window around
// it), the control's own height kept where it drops a list.
QRect clsGridInputs::cellPlace(QWidget* w) const
{
    const QPoint inGrid(ui::twips::toPixels(m_grid->cellLeft() + 2), ui::twips::toPixels(m_grid->cellTop()));
    QWidget* parent = w->parentWidget();
    QPoint at = inGrid;
    if (parent && parent != m_grid)
        at = parent->isAncestorOf(m_grid) ? m_grid->mapTo(parent, inGrid)
                                          : parent->mapFromGlobal(m_grid->mapToGlobal(inGrid));
    int width = w->width();
    int height = w->height();
    if (!qobject_cast<QListWidget*>(w))
        width = ui::twips::toPixels(m_grid->cellWidth());
    if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QListWidget*>(w)) {
        if (auto* p = qobject_cast<Pikro*>(w)) {
            if (!p->keepListOpen())
                height = ui::twips::toPixels(m_grid->cellHeight());
        } else {
            height = ui::twips::toPixels(m_grid->cellHeight());
        }
    }
    return QRect(at, QSize(width, height));
}

// What a control puts into its cell: a number box its figure as typed, beyond the decimals its
// pattern shows rounded to them as the box prints it (an amount typed to a tenth of a paisa is
// taken at the paisa); any other control its text.
QString clsGridInputs::cellFigure(QWidget* control, const QString& text)
{
    auto* n = qobject_cast<Nedo*>(control);
    if (!n || (n->dataType() != Nedo::dtNumberDecimal && n->dataType() != Nedo::dtWholeNumber))
        return text;
    const QString figure = n->figureAsTyped();
    const QString pattern = n->dataFormat().section(QLatin1Char(';'), 0, 0);
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    int shown = 0;
    for (qsizetype i = point + 1; point >= 0 && i < pattern.size(); ++i)
        if (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#'))
            ++shown;
    const qsizetype typedPoint = figure.indexOf(QLatin1Char('.'));
    if (typedPoint < 0 || figure.size() - typedPoint - 1 <= shown || vb::numberRefusal({}, figure).size() > 0)
        return figure;
    return vb::format(
        vb::val(figure), shown > 0 ? QStringLiteral("0.") + QString(shown, QLatin1Char('0')) : QStringLiteral("0"));
}

QString clsGridInputs::inputControlValue(QWidget* control) const
{
    auto* p = qobject_cast<Pikro*>(control);
    const QString text = p->text();
    if (text.isEmpty())
        return {};
    // The cell's own value, loaded and left as it stood.
    if (p->showsStoredText())
        return text;
    if (p->limitToList() || p->entryFound())
        return p->textMatrix(p->row(), p->dataCol());
    return text;
}

bool clsGridInputs::commitInputControl()
{
    QWidget* w = controlOf(m_grid->col());
    if (!w)
        return false;
    ++m_committing;
    const auto done = qScopeGuard([this] { --m_committing; });
    int row = m_grid->row();
    int col = m_grid->col();
    // A figure goes into the cell as typed, not as the box prints it on leaving; the column's
    // own format is the window's.
    QString text = cellFigure(w, controlText(w));
    // An amount or quantity is taken only when it can be stored and computed with as typed: the
    // host's AddText computes with it first.
    auto refused = [&](const QString& value) {
        auto* n = qobject_cast<Nedo*>(w);
        if (!n || (n->dataType() != Nedo::dtNumberDecimal && n->dataType() != Nedo::dtWholeNumber))
            return false;
        const QString refusal
            = numberRefusal(m_grid->textMatrix(0, col).trimmed(), QString(value).remove(QLatin1Char(',')));
        if (refusal.isEmpty())
            return false;
        ui::MsgBox::show(refusal, vbOKOnly | vbCritical, QStringLiteral("Error!"));
        return true;
    };
    if (refused(text))
        return false;
    bool cancel = false;
    emit AddText(row, col, text, cancel);
    setControlText(w, text, true);
    if (cancel)
        return false;
    if (!w->isVisible())
        return false;
    QString value;
    if (qobject_cast<Pikro*>(w))
        value = AllowEmptyCells && controlText(w).isEmpty() ? QString() : inputControlValue(w);
    else
        value = cellFigure(w, controlText(w));
    if (refused(value))
        return false;
    const bool duplicate = Duplicates(value, true);
    if (!duplicate)
        m_grid->setText(value);
    DoCalculations();
    emit Change();
    return !duplicate;
}

void clsGridInputs::enterPressed(QWidget* control)
{
    if (!m_grid || !control->isVisible())
        return;
    if (commitInputControl()) {
        GotoNextCell();
    } else if (QWidget* w = controlOf(m_grid->col())) {
        ++m_busy;
        w->setVisible(true);
        w->setFocus(Qt::OtherFocusReason);
        IC_R_Visible = true;
        --m_busy;
    }
}

void clsGridInputs::escapePressed()
{
    HideControls();
    if (m_grid && m_grid->isVisible())
        m_grid->setFocus(Qt::OtherFocusReason);
}

bool clsGridInputs::placedHere(const QWidget* control) const
{
    const QVariant by = control->property(kPlacedBy);
    return !by.isValid() || by.value<QObject*>() == this;
}

void clsGridInputs::controlLostFocus(QWidget* control)
{
    if (m_busy || !AutoControl || !control->isVisible() || holdsFocus(control))
        return;
    // A click on one of the window's buttons leaves the control open until the click is handled:
    // the window's Save or OK puts in what the open cell holds before it saves (a save reporting
    // success without the figure the clerk typed last would be a failure told as a success).
    // Whatever else the button does, the control is put away after it without its text.
    if (m_lastKey != 27 && QApplication::mouseButtons() != Qt::NoButton) {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button && m_grid && formOf(button) == formOf(m_grid)) {
            connect(
                button, &QAbstractButton::clicked, this,
                [this, c = QPointer<QWidget>(control)] {
                    if (IC_R_Visible && c && c->isVisible() && !holdsFocus(c)) {
                        HideControls();
                        raiseLostFocusIfLeft();
                    }
                },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            return;
        }
    }
    const bool typed = qobject_cast<Nedo*>(control) || qobject_cast<Pikro*>(control);
    if (typed && m_useTab && (m_lastKey == 13 || m_lastKey == 9)) {
        // As Enter: moved on when taken, else the clerk is put back in the cell.
        if (commitInputControl()) {
            GotoNextCell();
        } else {
            QMetaObject::invokeMethod(
                this,
                [this, c = QPointer<QWidget>(control)] {
                    if (c && m_grid && controlOf(m_grid->col()) == c && c->isEnabled()) {
                        ++m_busy;
                        c->setVisible(true);
                        c->setFocus(Qt::OtherFocusReason);
                        IC_R_Visible = true;
                        --m_busy;
                    }
                },
                Qt::QueuedConnection);
            return;
        }
    } else if (const QWidget* now = QApplication::focusWidget(); now && formOf(now) == formOf(control)) {
        // The focus gone to another control of the form: the control is put away, what was typed
        // in it is dropped and the cell keeps its text. A message box or another window taking
        // the focus leaves it open.
        ++m_busy;
        control->setVisible(false);
        IC_R_Visible = false;
        --m_busy;
    }
    raiseLostFocusIfLeft();
}

void clsGridInputs::raiseLostFocusIfLeft()
{
    const QWidget* f = QApplication::focusWidget();
    if (f && m_grid && f != m_grid && !m_grid->isAncestorOf(f) && !IC_R_Visible)
        emit LostFocus();
}

void clsGridInputs::GotoNextCell()
{
    if (!m_grid)
        return;
    if (!AllowEmptyCells) {
        if (QWidget* w = controlOf(m_grid->col()); w && controlText(w).isEmpty())
            return;
    }
    int lastInput = m_grid->fixedCols();
    for (int c = m_controls.size() - 1; c >= 0; --c)
        if (controlOf(c)) {
            lastInput = c;
            break;
        }
    int firstInput = m_grid->fixedCols();
    for (int c = 0; c < m_controls.size() - 1; ++c)
        if (controlOf(c)) {
            firstInput = c;
            break;
        }
    int candidate;
    ++m_busy;
    if (m_grid->col() < lastInput) {
        candidate = m_grid->col() + 1;
    } else {
        candidate = firstInput;
        if (m_grid->row() < m_grid->rows() - 1)
            m_grid->setRow(m_grid->row() + 1);
        else if (m_autoRowAdd)
            AddNewRow(1);
    }
    for (int c = candidate; c < m_grid->cols(); ++c)
        if (controlOf(c)) {
            m_grid->setCol(c);
            break;
        }
    --m_busy;
    Set_IC_OnCurCell();
}

void clsGridInputs::OpenCell(int row, int col)
{
    if (!m_grid || row < m_grid->fixedRows() || row >= m_grid->rows() || col < 0 || col >= m_grid->cols())
        return;
    HideControls();
    m_grid->setRow(row);
    m_grid->setCol(col);
    m_grid->scrollCellIntoView(row, col);
    if (m_grid->isVisible() && m_grid->isEnabled())
        m_grid->setFocus(Qt::OtherFocusReason);
    if (controlOf(col)) {
        loadCellIntoInputControl();
        Set_IC_OnCurCell();
    }
}

QString IncompleteRowsQuestion(const QList<int>& rowNumbers, const QString& emptyHeading)
{
    QStringList numbers;
    for (int n : rowNumbers)
        numbers << QString::number(n);
    if (rowNumbers.isEmpty())
        return {};
    const QString first = emptyHeading.isEmpty() ? QString() : QStringLiteral(" (%1 is empty)").arg(emptyHeading);
    if (rowNumbers.size() == 1)
        return QStringLiteral("Row %1 is incomplete%2 and will not be saved. Save the other rows?")
            .arg(numbers.first(), first);
    const QString which = emptyHeading.isEmpty()
        ? QString()
        : QStringLiteral(" (row %1: %2 is empty)").arg(numbers.first(), emptyHeading);
    return QStringLiteral("Rows %1 are incomplete%2 and will not be saved. Save the other rows?")
        .arg(numbers.join(QStringLiteral(", ")), which);
}

void clsGridInputs::AddNewRow(int Restriction)
{
    if (!(!AllowEmptyCells && Restriction == 1 && RowHasEmptyCells(m_grid->row(), {}))) {
        m_grid->addItem(QString(), m_grid->rows());
        m_grid->setRow(m_grid->rows() - 1);
        if (!m_grid->rowIsVisible(m_grid->row()))
            m_grid->setTopRow(m_grid->row());
        m_grid->setCol(m_grid->fixedCols());
    }
    writeSerialNumbers();
}

void clsGridInputs::handleGridHotKey(int keyCode)
{
    if (m_locked || !m_useHotKeys || !AutoControl)
        return;
    bool del = true;
    bool ins = true;
    int hotKey = keyCode;
    emit OnHotKey(del, ins, hotKey);
    if (!m_grid->isEnabled())
        return;
    HideControls();
    const int fixedRows = m_grid->fixedRows();
    if (hotKey == 46) {
        if (!del)
            return;
        const int r = m_grid->row();
        if (r >= fixedRows) {
            if (fixedRows + 1 < m_grid->rows()) {
                m_grid->removeItem(r);
            } else {
                for (int c = 0; c < m_grid->cols(); ++c)
                    m_grid->setTextMatrix(r, c, QString());
            }
            writeSerialNumbers();
        }
    } else if (hotKey == 45) {
        if (!ins)
            return;
        if (m_grid->rows() <= fixedRows) {
            m_grid->addItem(QString(), m_grid->rows());
            writeSerialNumbers();
        } else {
            const int r = m_grid->row();
            const bool refused = AllowEmptyCells ? RowIsEmpty(r) : RowHasEmptyCells(r, {});
            if (!refused) {
                m_grid->addItem(QString(), r);
                writeSerialNumbers();
            }
        }
    }
    emit Change();
}

// --- Row rules, sums and formulas.

double clsGridInputs::cellValue(int r, int c) const { return vb::val(m_grid->textMatrix(r, c)); }

bool clsGridInputs::RowHasEmptyCells(int RowIndex, const QString& ExceptCol)
{
    for (int c = m_grid->fixedCols(); c < m_grid->cols(); ++c) {
        if (ExceptCol.contains(QLatin1Char('<') + QString::number(c) + QLatin1Char('>')))
            continue;
        if (m_grid->textMatrix(RowIndex, c).isEmpty()) {
            m_grid->setRow(RowIndex);
            return true;
        }
    }
    return false;
}

bool clsGridInputs::GridHasEmptyCells()
{
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        if (RowHasEmptyCells(r, {}))
            return true;
    return false;
}

bool clsGridInputs::RowIsEmpty(int RowIndex) const
{
    for (int c = m_grid->fixedCols(); c < m_grid->cols(); ++c)
        if (!m_grid->textMatrix(RowIndex, c).isEmpty())
            return false;
    return true;
}

bool clsGridInputs::GridIsEmpty() const
{
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        if (!RowIsEmpty(r))
            return false;
    return true;
}

void clsGridInputs::DeleteRows(int DeleteWhat, const QString& ExceptCols, bool)
{
    m_grid->setRedraw(false);
    HideControls();
    for (int r = m_grid->rows() - 1; r >= m_grid->fixedRows(); --r) {
        const bool qualifies = DeleteWhat == 1 ? RowIsEmpty(r) : RowHasEmptyCells(r, ExceptCols);
        if (!qualifies)
            continue;
        if (m_grid->fixedRows() + 1 < m_grid->rows())
            m_grid->removeItem(r);
        else
            Clear_Cstm();
    }
    writeSerialNumbers();
    m_grid->setRedraw(true);
}

void clsGridInputs::Clear_Cstm()
{
    m_grid->setRows(m_grid->fixedRows() + 1);
    const int r = m_grid->fixedRows();
    for (int c = 0; c < m_grid->cols(); ++c)
        m_grid->setTextMatrix(r, c, QString());
    HideControls();
    writeSerialNumbers();
}

void clsGridInputs::setAutoNumCol(int col)
{
    m_autoNumCol = col;
    writeSerialNumbers();
}

void clsGridInputs::RenumberAutoNumCol() { writeSerialNumbers(); }

void clsGridInputs::writeSerialNumbers()
{
    if (m_locked || m_autoNumCol == -1 || !m_grid)
        return;
    int n = 1;
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        m_grid->setTextMatrix(r, m_autoNumCol, QString::number(n++));
}

void clsGridInputs::RestrictDuplicates(
    int Check, const QString& Col_Or_ColGroup, bool Alert, const QString& AlertMessage)
{
    m_check = Check;
    m_colOrColGroup = Col_Or_ColGroup;
    m_alert = Alert;
    m_alertMessage = AlertMessage;
}

QList<int> clsGridInputs::groupColumns() const
{
    QList<int> cols;
    for (const QString& part : m_colOrColGroup.split(QLatin1Char('+')))
        cols.append(static_cast<int>(vb::val(part)));
    return cols;
}

bool clsGridInputs::valueExistsInCol(const QString& value, int col) const
{
    const QString key = value.trimmed().toUpper();
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        if (r != m_grid->row() && m_grid->textMatrix(r, col).trimmed().toUpper() == key)
            return true;
    return false;
}

bool clsGridInputs::keyExistsInColGroup(const QString& checkValue) const
{
    const QList<int> cols = groupColumns();
    const int cur = m_grid->row();
    QString key;
    for (int c : cols) {
        QWidget* w = controlOf(c);
        key += (w && w->isVisible() && c == m_grid->col()) ? checkValue : m_grid->textMatrix(cur, c);
    }
    key = key.toUpper();
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r) {
        if (r == cur)
            continue;
        QString other;
        for (int c : cols)
            other += m_grid->textMatrix(r, c);
        if (other.toUpper() == key)
            return true;
    }
    return false;
}

bool clsGridInputs::Duplicates(const QString& strCheckValue, bool blnAlert)
{
    if (m_colOrColGroup.isEmpty())
        return false;
    const bool hasPlus = m_colOrColGroup.contains(QLatin1Char('+'));
    if (m_check == rdSingleCol && hasPlus)
        throw vb::Error(vb::objectError(1), {},
            QStringLiteral(
                "If RestrictDuplicates is rdSingleCol, Col_Or_ColGroup should not contain more than one columns."));
    if (m_check == rdColGroup && !hasPlus)
        throw vb::Error(vb::objectError(2), {},
            QStringLiteral("If RestrictDuplicates is rdColGroup, Col_Or_ColGroup must contain more than one columns "
                           "seprated by + sign."));
    if (strCheckValue.isEmpty())
        return false;
    bool result = false;
    int ruleCol = -1;
    if (m_check == rdColGroup) {
        if (m_colOrColGroup.contains(QString::number(m_grid->col())))
            result = keyExistsInColGroup(strCheckValue);
    } else {
        ruleCol = static_cast<int>(vb::val(m_colOrColGroup));
        if (ruleCol == m_grid->col())
            result = valueExistsInCol(strCheckValue, ruleCol);
    }
    if (result && blnAlert && m_alert) {
        QString message = m_alertMessage;
        if (message.isEmpty()) {
            if (m_check == rdSingleCol)
                message = m_grid->fixedRows() < 1 ? QStringLiteral("Duplicate Entry")
                                                  : QStringLiteral("Duplicate ") + m_grid->textMatrix(0, ruleCol);
            else
                message = QStringLiteral("Duplicate Entry");
        }
        ui::MsgBox::show(message, vbOKOnly, QStringLiteral("Error!"));
    }
    return result;
}

namespace {
double roundedBack(double total, int roundTo, bool negativeUnrounded)
{
    if (roundTo >= 1)
        return vb::val(vb::format(total, QStringLiteral("#0.") + QString(roundTo, QLatin1Char('0'))));
    if (roundTo < 0 && negativeUnrounded)
        return total;
    return vb::val(vb::format(total, QStringLiteral("0")));
}
}

double clsGridInputs::Sum(int Index, int WhatToSum, int RoundTo) const
{
    double total = 0;
    if (WhatToSum != 0) {
        for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
            total += cellValue(r, Index);
    } else {
        for (int c = m_grid->fixedCols(); c < m_grid->cols(); ++c)
            total += cellValue(Index, c);
    }
    return roundedBack(total, RoundTo, true);
}

double clsGridInputs::SumIf(int Index, const QString& SumIfValueIs, int ConditionalColumn, int RoundTo) const
{
    double total = 0;
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        if (m_grid->textMatrix(r, ConditionalColumn) == SumIfValueIs)
            total += cellValue(r, Index);
    return roundedBack(total, RoundTo, false);
}

int clsGridInputs::Find(const QString& FindValue, int FindInCol) const
{
    const QString key = FindValue.trimmed().toUpper();
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        if (m_grid->textMatrix(r, FindInCol).trimmed().toUpper() == key)
            return r;
    return -1;
}

void clsGridInputs::DoCalculations()
{
    if (!m_evaluator) {
        m_evaluator = std::make_unique<ScriptEvaluator>();
        m_evaluator->setLanguage(QStringLiteral("VBScript"));
    }
    if (m_locked || m_calculateCell.isEmpty() || !m_grid)
        return;
    const QStringList assignments = m_calculateCell.split(QLatin1Char(','));
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r) {
        for (const QString& assignment : assignments) {
            const int eq = assignment.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const int target = static_cast<int>(vb::val(assignment.left(eq)));
            QString expression = assignment.mid(eq + 1);
            try {
                // Each reference <n> becomes the row's number in column n; a reference that
                // names no column leaves the text unevaluable.
                while (expression.contains(QLatin1Char('<')) || expression.contains(QLatin1Char('>'))) {
                    const int open = expression.indexOf(QLatin1Char('<'));
                    const int close = expression.indexOf(QLatin1Char('>'));
                    if (open < 0 || close < open)
                        throw vb::Error(1002);
                    const QString ref = expression.mid(open, close - open + 1);
                    bool ok = false;
                    const int col = ref.mid(1, ref.size() - 2).trimmed().toInt(&ok);
                    if (!ok || col < 0 || col >= m_grid->cols())
                        throw vb::Error(9);
                    expression.replace(ref, vb::cstr(cellValue(r, col)));
                }
                const double result = m_evaluator->eval(expression);
                if (target < 0 || target >= m_grid->cols())
                    throw vb::Error(9);
                const QString text = RoundCalculatedCellsTo >= 1
                    ? vb::format(result, QStringLiteral("#0.") + QString(RoundCalculatedCellsTo, QLatin1Char('0')))
                    : m_evaluator->evalText(expression);
                m_grid->setTextMatrix(r, target, text);
            } catch (const vb::Error&) {
                // the cell keeps its text; the next assignment still runs
            }
        }
    }
}
