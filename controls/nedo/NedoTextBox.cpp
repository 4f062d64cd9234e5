#include "controls/nedo/NedoTextBox.h"

#include "controls/nedo/Nedo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace {

bool leavesForMenuOrWindow(const QFocusEvent* event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

// The form the box lies on, a window of its own or one of the work area's, is closing (hidden).
bool formClosing(const QWidget* box)
{
    const QWidget* w = box;
    while (w && !w->isWindow() && w->parentWidget() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w && !w->isVisible();
}

}

NedoTextBox::NedoTextBox(Nedo* owner)
    : QLineEdit(owner)
    , m_owner(owner)
{
}

bool NedoTextBox::event(QEvent* event)
{
    if (event->type() == ui::MsgBox::answeredEvent()) {
        if (m_owner)
            m_owner->boxMessageAnswered();
        return true;
    }
    // Tab moves the focus before keyPressEvent() would see it; the host still gets its key-down.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            QPointer<NedoTextBox> self(this);
            if (!m_owner->boxKeyDown(key) || !self)
                return true;
        }
    }
    return QLineEdit::event(event);
}

void NedoTextBox::keyPressEvent(QKeyEvent* event)
{
    QPointer<NedoTextBox> self(this);
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        if (!m_owner->boxKeyDown(event) || !self)
            return;
    }
    if (!m_owner->boxKeyPress(event) || !self)
        return;
    // Ctrl+V and Shift+Insert: a number box checks what it is given first.
    if (event->matches(QKeySequence::Paste) && m_owner->holdsFigures()) {
        m_owner->pasteNumber(QGuiApplication::clipboard()->text());
        return;
    }
    baseKeyPress(event);
}

void NedoTextBox::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    m_owner->boxKeyUp(event);
}

void NedoTextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_parked) {
        m_parked = false;
        return;
    }
    if (m_owner)
        m_owner->boxFocusIn();
}

void NedoTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (leavesForMenuOrWindow(event)) {
        m_parked = true;
        return;
    }
    // Closing the window is no leaving of the box: its checks on leaving ran when the clerk left it.
    if (formClosing(this))
        return;
    if (m_owner)
        m_owner->boxFocusOut();
}

void NedoTextBox::leaveParked()
{
    if (!m_parked)
        return;
    m_parked = false;
    if (m_owner && !formClosing(this))
        m_owner->boxFocusOut();
}

void NedoTextBox::enterBeforeItsWindow()
{
    m_parked = true;
    if (m_owner)
        m_owner->boxFocusIn();
}

void NedoTextBox::mousePressEvent(QMouseEvent* event)
{
    QPointer<NedoTextBox> self(this);
    m_owner->boxMouse(event);
    if (self)
        QLineEdit::mousePressEvent(event);
}

void NedoTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the platform has one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        if (m_owner->holdsFigures()) {
            QPointer<NedoTextBox> self(this);
            deselect();
            m_owner->pasteNumber(clipboard->text(QClipboard::Selection));
            if (self)
                m_owner->boxMouse(event);
            return;
        }
        m_owner->m_Pasted = true;
    }
    QLineEdit::mouseReleaseEvent(event);
    m_owner->boxMouse(event);
}

void NedoTextBox::mouseMoveEvent(QMouseEvent* event)
{
    QPointer<NedoTextBox> self(this);
    m_owner->boxMouse(event);
    if (self)
        QLineEdit::mouseMoveEvent(event);
}

void NedoTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    m_owner->boxMouse(event);
}

void NedoTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The box's own edit menu, as the platform's text box shows it; its Paste goes through the
    // number check of a number box.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_owner && m_owner->holdsFigures()) {
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste")
                || a->text().remove(u'&').section(u'\t', 0, 0) == QLatin1String("Paste"))
                paste = a;
        if (paste) {
            disconnect(paste, nullptr, this, nullptr);
            connect(paste, &QAction::triggered, this, [this] {
                if (m_owner)
                    m_owner->pasteNumber(QGuiApplication::clipboard()->text());
            });
        }
    }
    menu->popup(event->globalPos());
}

void NedoTextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_owner->oleDropMode() == 1) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void NedoTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_owner->oleDropMode() == 1) {
        int effect = event->dropAction() == Qt::MoveAction ? 2 : 1;
        const QPointF p = event->position();
        emit m_owner->oleDragOver(event->mimeData(), effect, ui::vbButton(event->buttons()),
            ui::vbShift(event->modifiers()), float(ui::twips::fromPixels(p.x())), float(ui::twips::fromPixels(p.y())),
            2);
        if (effect == 0)
            event->ignore();
        else
            event->acceptProposedAction();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void NedoTextBox::dropEvent(QDropEvent* event)
{
    if (m_owner->oleDropMode() == 1) {
        int effect = event->dropAction() == Qt::MoveAction ? 2 : 1;
        const QPointF p = event->position();
        emit m_owner->oleDragDrop(event->mimeData(), effect, ui::vbButton(event->buttons()),
            ui::vbShift(event->modifiers()), float(ui::twips::fromPixels(p.x())), float(ui::twips::fromPixels(p.y())));
        event->acceptProposedAction();
        return;
    }
    // A text dropped from elsewhere is a paste at the drop's place.
    if (m_owner->holdsFigures() && event->source() != this && event->mimeData()->hasText() && !isReadOnly()) {
        // Copied, never moved: a refused number stays where it came from.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        setFocus(Qt::MouseFocusReason);
        m_owner->pasteNumber(event->mimeData()->text());
        return;
    }
    // A dropped text bypasses the key filter like a paste does.
    m_owner->m_Pasted = true;
    QLineEdit::dropEvent(event);
}
