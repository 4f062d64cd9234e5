/*
 * Provides desktop services: event pumping, tabbing, pop-up menus, window sizing, opening
 * documents and starting programs. popupMenu, openDocument and runProgram first ask
 * TestScript::current, and while a script is alive they record the request there and show or start
 * nothing. OuterSizer can outlive the call that made it: setOuterSize hangs it on the window as an
 * event filter until the frame size is known.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/TestScript.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace ui {

namespace {

    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single shortcut
    // marks are removed: "Save && &Close" becomes "Save & Close".
    QString plainText(const QAction* action)
    {
        QString text = action->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        return text;
    }

}

void doEvents()
{
    // Handlers run inside this call, so the caller's own widgets and data may have changed when it
    // returns.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void letLayoutsRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

void sendTab(QWidget* from, bool backwards)
{
    if (!from)
        return;
    // The same key event Tab makes, so focus policies and the widgets' own Tab handling apply.
    QKeyEvent press(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
        backwards ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent release(QEvent::KeyRelease, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
        backwards ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral("\t"));
    // The keys must go to the widget that really has the focus: the proxy if from has one, or a
    // focused child inside it, such as the editor of a compound widget.
    QWidget* target = from->focusProxy() ? from->focusProxy() : from;
    if (QWidget* focused = QApplication::focusWidget(); focused && (focused == target || target->isAncestorOf(focused)))
        target = focused;
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

QAction* popupMenu(QMenu* menu) { return popupMenu(menu, cursorPos()); }

QAction* popupMenu(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return nullptr;
    if (TestScript* script = TestScript::current()) {
        TestScript::Menu record;
        // Only entries that could be picked are recorded. Submenus are not opened, so their
        // entries do not appear.
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                record.entries.append(plainText(action));
        const QString chosen = script->takeMenuChoice(record);
        if (chosen.isEmpty())
            return nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && plainText(action) == chosen) {
                // trigger fires the action's signals as a click would, and the action is also
                // returned as exec would do, so callers may rely on either. If two entries share a
                // text, the first is taken.
                action->trigger();
                return action;
            }
        }
        qWarning("TestScript: the menu has no entry \"%s\"", qPrintable(chosen));
        return nullptr;
    }
    return menu->exec(globalPos);
}

QPoint cursorPos() { return QCursor::pos(); }

void setTopmost(QWidget* window, bool topmost)
{
    if (!window)
        return;
    QWidget* top = window->window();
    // Must be read before the flag is set, as the window is hidden afterwards. A window that was
    // not showing stays hidden.
    const bool visible = top->isVisible();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing the flags hides a window; show it again as it was.
    if (visible)
        top->show();
}

// Without a screen the result is an invalid size, -1 by -1, and not zero.
QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

namespace {
    // Sizes its window once the frame round it is known, then goes.
    class OuterSizer : public QObject {
    public:
        // Being a child of the window, the sizer is destroyed along with it, and setOuterSize can
        // find it again among the children.
        OuterSizer(QWidget* window, const QSize& outer)
            : QObject(window)
            , m_window(window)
            , m_outer(outer)
        {
            window->installEventFilter(this);
        }

        // True when the frame was known and the window is sized.
        bool apply()
        {
            // Frame geometry less client size is the frame; zero both ways counts as not known
            // yet. With a frame of 16 by 39, an outer size of 400 by 300 gives a client size of
            // 384 by 261.
            const QSize frame = m_window->frameGeometry().size() - m_window->size();
            if (frame.isNull())
                return false;
            m_window->resize(m_outer - frame);
            return true;
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::WindowActivate:
            case QEvent::Paint:
                if (watched == m_window && apply()) {
                    // The filter goes first so that later events do not size the window again.
                    // Deletion is deferred because the sizer is still running its own eventFilter.
                    m_window->removeEventFilter(this);
                    deleteLater();
                }
                break;
            default:
                break;
            }
            return false;
        }

    private:
        QWidget* m_window;
        QSize m_outer;
    };
}

void setOuterSize(QWidget* window, const QSize& outer)
{
    if (!window)
        return;
    // An earlier sizer still waiting for the frame would later force its old size on the window.
    // deleteLater also leaves the child list unchanged while the loop walks it.
    for (QObject* child : window->children())
        if (auto* earlier = dynamic_cast<OuterSizer*>(child)) {
            window->removeEventFilter(earlier);
            earlier->deleteLater();
        }
    // Until it is framed, the window alone takes the whole size.
    window->resize(outer);
    auto* sizer = new OuterSizer(window, outer);
    if (sizer->apply()) {
        window->removeEventFilter(sizer);
        sizer->deleteLater();
    }
}

// The first visible main window with an MDI area, or else a central widget, decides; one with
// neither is passed over. The fixed 800 by 600 is used only when there is no screen at all.
QRect mainClientArea()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        if (!main || !main->isVisible())
            continue;
        if (auto* area = main->findChild<QMdiArea*>())
            return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
        if (QWidget* central = main->centralWidget())
            return QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

QString shortDateFormat() { return QStringLiteral("dd/MM/yyyy"); }

bool openDocument(const QString& path)
{
    if (TestScript* script = TestScript::current()) {
        script->recordDocument(path);
        return true;
    }
    // Anything containing "://" is taken as a URL; the rest is a file path, resolved against the
    // current directory when relative.
    const QUrl url
        = path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

bool runProgram(const QString& program, const QStringList& arguments)
{
    if (TestScript* script = TestScript::current()) {
        script->recordProgram(program, arguments);
        return true;
    }
    if (program.trimmed().isEmpty())
        return false;
    // An argument list: nothing in program or arguments is ever read by a shell.
    return QProcess::startDetached(program, arguments);
}

}
