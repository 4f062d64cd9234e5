#include "platform/ui/DisabledFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

const QString kWatcher = QStringLiteral("disabledFocusWatcher");

class Watcher : public QObject {
public:
    explicit Watcher(QWidget* control)
        : QObject(control)
        , m_control(control)
    {
        setObjectName(kWatcher);
        control->installEventFilter(this);
        if (QWidget* part = control->focusProxy())
            part->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && watched != m_control) {
            // Losing the focus because the part itself went disabled with its control.
            auto* part = static_cast<QWidget*>(watched);
            m_lost = !part->isEnabled() && static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason;
        } else if (event->type() == QEvent::FocusIn) {
            m_lost = false;
        } else if (event->type() == QEvent::EnabledChange && watched == m_control && m_lost) {
            // The control's own notice comes after its parts were disabled.
            m_lost = false;
            if (!m_control->isEnabled() && !m_control->window()->focusWidget())
                focusNext();
        }
        return false;
    }

private:
    // The next control of the tab chain within the control's window (a work-area window's frame
    // included) that can take the focus now; its parents that are being disabled with this
    // control count as disabled already.
    void focusNext()
    {
        QWidget* top = m_control;
        while (top->parentWidget() && !top->isWindow() && top->windowType() != Qt::SubWindow)
            top = top->parentWidget();
        for (QWidget* w = m_control->nextInFocusChain(); w && w != m_control; w = w->nextInFocusChain()) {
            if (!top->isAncestorOf(w) || m_control->isAncestorOf(w))
                continue;
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->isEnabledTo(top)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    QWidget* m_control;
    bool m_lost = false;
};

}

namespace ui {

void moveFocusOnWhenDisabled(QWidget* control)
{
    if (control && !control->findChild<QObject*>(kWatcher, Qt::FindDirectChildrenOnly))
        new Watcher(control);
}

}
