#include "controls/nedo/NedoTextBox.h"

#include "controls/nedo/Nedo.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <memory>

namespace {

bool leavesForMenuOrWindow(const QFocusEvent* event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

}

NedoTextBox::NedoTextBox(Nedo* owner)
    : QLineEdit(owner)
    , m_owner(owner)
{
}

bool NedoTextBox::event(QEvent* event)
{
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
    if (m_owner->boxKeyPress(event) && self)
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
    if (m_owner)
        m_owner->boxFocusOut();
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
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    ui::popupMenu(menu.get(), event->globalPos());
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
    // A dropped text bypasses the key filter like a paste does.
    m_owner->m_Pasted = true;
    QLineEdit::dropEvent(event);
}
