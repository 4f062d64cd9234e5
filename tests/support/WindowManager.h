#pragma once
// Waiting for the window manager of a real screen: a window is looked at once the window manager
// has mapped, framed and sized it, never after a set time. The window manager of a busy machine
// answers late, so the bound is generous; when it runs out, the wait says what it saw.

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace testsupport {

// How long a real screen's window manager may take to map, frame or size a window.
constexpr int kWindowManagerMs = 30000;
// How long a modal box may take to be shown: within the 15 s after which the test's main counts a
// box as left unanswered.
constexpr int kModalShownMs = 10000;

inline bool onRealScreen() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The modal window on top once a clerk could answer it: shown and, on a real screen, given the
// keyboard by the window manager. A box answered before the window manager has taken it up is one
// no clerk could answer, and its going may then leave no window of the program active.
inline QWidget* answerableModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return nullptr;
    return !onRealScreen() || modal->isActiveWindow() ? modal : nullptr;
}

// Answers each message box by Enter once a clerk could answer it, as long as it lives, and keeps
// the texts shown.
class EnterOnEveryMessage {
public:
    EnterOnEveryMessage()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(answerableModal());
            if (!box)
                return;
            shown << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer.start();
    }
    void stop() { timer.stop(); }
    QStringList shown;

private:
    QTimer timer;
};

// What a top-level window shows of the window manager's work: where it is, its frame, exposure.
inline QString windowState(const QWidget* window)
{
    const QRect g = window->geometry();
    const QRect f = window->frameGeometry();
    return QStringLiteral("%1 %2,%3 %4x%5 in a frame %6,%7 %8x%9, %10")
        .arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                            : window->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(window->windowHandle() && window->windowHandle()->isExposed() ? QStringLiteral("exposed")
                                                                           : QStringLiteral("not exposed"));
}

// The window as the window manager has it: shown on the screen and framed (its frame around it
// known). Without a real screen there is no window manager: shown is enough. The toolkit learns a
// frame from the window manager's answer to a move or resize: a window that neither moves nor
// resizes once it is framed (a dialog of a fixed size) may never learn it, and is only shown.
inline bool isFramed(const QWidget* window)
{
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        return false;
    return !onRealScreen() || window->frameGeometry() != window->geometry();
}

// Waits until the window is framed (and `also` holds); false after the bound, `seen` then saying
// what the window looked like.
inline bool waitUntilFramed(
    const QWidget* window, QString* seen = nullptr, const std::function<bool()>& also = {}, int ms = kWindowManagerMs)
{
    const bool done = QTest::qWaitFor([&] { return isFramed(window) && (!also || also()); }, ms);
    if (!done && seen)
        *seen = QStringLiteral("after %1 s: %2").arg(ms / 1000).arg(windowState(window));
    return done;
}

// A maximised window as the window manager laid it out: shown, as wide as the screen's free area
// and reaching down to its bottom (its frame, where known, over the whole area).
inline bool waitUntilMaximized(const QWidget* window, QString* seen = nullptr, int ms = kWindowManagerMs)
{
    const auto maximized = [window] {
        if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
            return false;
        if (!onRealScreen())
            return true;
        const QRect area = window->screen()->availableGeometry();
        const QRect g = window->geometry();
        return window->frameGeometry() == area
            || (g.width() == area.width() && g.bottom() == area.bottom() && g.top() > area.top());
    };
    const bool done = QTest::qWaitFor(maximized, ms);
    if (!done && seen)
        *seen = QStringLiteral("after %1 s: %2").arg(ms / 1000).arg(windowState(window));
    return done;
}

}
