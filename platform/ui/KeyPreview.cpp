#include "platform/ui/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace ui {

void setEnterMovesOnFromButtons(QWidget* window, bool movesOn)
{
    window->setProperty(kEnterMovesOnFromButtons, movesOn);
}

bool enterMovesOnFromButtons(const QWidget* button)
{
    for (const QWidget* w = button; w; w = w->parentWidget()) {
        const QVariant set = w->property(kEnterMovesOnFromButtons);
        if (set.isValid())
            return set.toBool();
        if (w->isWindow())
            break;
    }
    return false;
}

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    // Seen by the application first: before the control's own filters and handlers.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && !m_kept.isEmpty() && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if ((target == m_window || m_window->isAncestorOf(target)) && m_kept.contains(pressed)) {
            // Accepted, the key comes to the control as a key press instead of a shortcut.
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        m_seen = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    // A pop-up (a combo box's open list) is a window of its own and keeps its keys.
    if (target != m_window && !m_window->isAncestorOf(target))
        return false;
    if (event == m_seen && m_seenTarget && target != m_seenTarget && target->isAncestorOf(m_seenTarget))
        return false;
    m_seen = event;
    m_seenTarget = target;
    const QPointer<QWidget> alive(target);
    const QPointer<KeyPreview> self(this);
    const bool shown = m_window->isVisible();
    const bool kept = m_handler(static_cast<QKeyEvent*>(event), target);
    // A window the key closed has no control left to take it.
    return kept || !self || !alive || (shown && !m_window->isVisible());
}

}
