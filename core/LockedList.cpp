/*
 * Keeps the lock as a dynamic property on the combo box itself and enforces it through an event
 * filter that reads the property at each event. Locking installs the filter on first need;
 * unlocking only flips the property, leaving the filter in place but idle.
 */
#include "core/LockedList.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr const char* kLocked = "listLocked";
const QString kGuard = QStringLiteral("lockedListGuard");

// Listed keys are decided before modifiers count: Ctrl+F passes, but Ctrl+Home is still swallowed.
bool changesTheEntry(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_F4:
    case Qt::Key_Space:
        return true;
    default:
        // Ctrl chords are the window's (Ctrl+F); a letter or digit would pick the entry it begins.
        return !(key->modifiers() & Qt::ControlModifier);
    }
}

class Guard : public QObject {
public:
    // The list is the parent, so it deletes the guard with itself.
    explicit Guard(QComboBox* list)
        : QObject(list)
    {
        setObjectName(kGuard);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!LockedList::isLocked(static_cast<QComboBox*>(watched)))
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return changesTheEntry(static_cast<QKeyEvent*>(event));
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            // The press has given the list the focus already; it neither drops nor changes.
            return true;
        default:
            return false;
        }
    }
};

}

namespace LockedList {

void setLocked(QComboBox* list, bool locked)
{
    if (!list)
        return;
    // Found by its object name, an earlier guard is reused, so repeated locking never stacks
    // filters.
    if (locked && !list->findChild<QObject*>(kGuard, Qt::FindDirectChildrenOnly))
        new Guard(list);
    list->setProperty(kLocked, locked);
    if (QLineEdit* text = list->lineEdit())
        text->setReadOnly(locked);
    // A popup already open is a separate widget the filter doesn't watch, so an entry could still
    // be picked there.
    if (locked)
        list->hidePopup();
}

bool isLocked(const QComboBox* list) { return list && list->property(kLocked).toBool(); }

}
