#include "platform/ui/ComboPopups.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

namespace ui {

void ComboPopups::install()
{
    static QPointer<ComboPopups> watcher;
    // A program without windows (a second process doing one task) has no drop-downs to watch.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (watcher || !app)
        return;
    watcher = new ComboPopups(app);
    app->installEventFilter(watcher);
}

bool ComboPopups::eventFilter(QObject* watched, QEvent* event)
{
    // The drop-down is a window of its own whose parent is its combo box; it shows before its
    // list takes the focus.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* popup = static_cast<QWidget*>(watched);
    if (!popup->isWindow())
        return false;
    auto* combo = qobject_cast<QComboBox*>(popup->parentWidget());
    if (combo && combo->currentIndex() < 0 && combo->view() && combo->view()->window() == popup)
        combo->view()->setCurrentIndex(QModelIndex());
    return false;
}

}

namespace {

void installComboPopups() { ui::ComboPopups::install(); }

}

Q_COREAPP_STARTUP_FUNCTION(installComboPopups)
