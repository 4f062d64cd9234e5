#include "platform/ui/Screen.h"

#include "platform/ui/TestScript.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace ui {

namespace {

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
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void sendTab(QWidget* from, bool backwards)
{
    if (!from)
        return;
    // The same key event Tab makes, so focus policies and the widgets' own Tab handling apply.
    QKeyEvent press(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
        backwards ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent release(QEvent::KeyRelease, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
        backwards ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral("\t"));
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
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                record.entries.append(plainText(action));
        const QString chosen = script->takeMenuChoice(record);
        if (chosen.isEmpty())
            return nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && plainText(action) == chosen) {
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
    const bool visible = top->isVisible();
    top->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing the flags hides a window; show it again as it was.
    if (visible)
        top->show();
}

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

QString shortDateFormat() { return QStringLiteral("dd/MM/yyyy"); }

bool openDocument(const QString& path)
{
    if (TestScript* script = TestScript::current()) {
        script->recordDocument(path);
        return true;
    }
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
