#pragma once
// A clerk's keys typed ahead, as a real X server holds them while the program is busy opening a
// window: the whole run is queued at once, from the command's key on, and each key goes, when the
// event loop reads it, to whatever then holds the focus. Nothing the program queued meanwhile (a
// layout, a resize, a timer, a queued call) runs between two of them: like the window system's
// events, the run is read in one go. A box shown modally by one key reads the keys after it in
// its own loop, as a real one does. Beside it, the slow way: one key at a time, the events
// between them handled.

#include "app/mdiMain.h"
#include "tests/support/FormDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QShortcutEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace typedahead {

// One key of a clerk's road: a named key (with its modifiers) or a text typed character by
// character.
struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods {};
    QString text {};
};

inline Key press(Qt::Key k, Qt::KeyboardModifiers mods = {}) { return Key { k, mods, {} }; }
inline Key text(const QString& t) { return Key { Qt::Key_unknown, {}, t }; }
inline Key enter() { return press(Qt::Key_Return); }

// What holds the keyboard now: an open menu, else the focused control, else the active window (a
// window that gave no control the focus still takes the key, as the window manager's focus
// window does).
inline QWidget* keyboardTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* f = QApplication::focusWidget())
        return f;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The keys that run a command of the main window's menus: its shortcut key, else its menu
// opened by Alt and the menu's first letter, Down to the item (Right into a submenu, whose first
// item is then current), and Enter. Only items on show count, as the menu passes over the rest.
inline QList<Key> commandKeys(const mdiMain& main, const QString& command)
{
    const mdiMain::MenuRow& row = mdiMain::menuRow(command);
    if (*row.shortcut) {
        const QKeyCombination k = QKeySequence(QString::fromLatin1(row.shortcut))[0];
        return { press(k.key(), k.keyboardModifiers()) };
    }
    QStringList chain;
    for (QString item = command; !item.isEmpty(); item = QString::fromLatin1(mdiMain::menuRow(item).parent))
        chain.prepend(item);
    const QString top = QString::fromLatin1(mdiMain::menuRow(chain.first()).caption);
    QList<Key> keys { press(Qt::Key(Qt::Key_A + (top.at(0).toUpper().unicode() - 'A')), Qt::AltModifier) };
    for (int level = 1; level < chain.size(); ++level) {
        int place = 0;
        for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
            if (QString::fromLatin1(r.parent) != chain.at(level - 1) || r.kind == 'S')
                continue;
            const QString name = QString::fromLatin1(r.name);
            if (name == chain.at(level))
                break;
            if (const QAction* a = main.menuItem(name); a && a->isVisible())
                ++place;
        }
        // The menu bar opens a menu with no item current; a submenu opens on its first.
        if (level == 1)
            ++place;
        else
            keys << press(Qt::Key_Right);
        for (int i = 0; i < place; ++i)
            keys << press(Qt::Key_Down);
    }
    keys << enter();
    return keys;
}

// One keystroke to the control holding the keyboard, sent as the toolkit sends a real one: its
// shortcut first (a menu command's key), then press and release.
inline void strike(const Key& k, QChar c = {})
{
    QWidget* to = keyboardTarget();
    if (!to)
        return;
    if (!c.isNull())
        QTest::keyClick(to, c.toLatin1());
    else
        QTest::keyClick(to, k.key, k.mods);
}

// Each keystroke of a road, texts split into their characters.
inline QList<std::pair<Key, QChar>> strokes(const QList<Key>& road)
{
    QList<std::pair<Key, QChar>> out;
    for (const Key& k : road) {
        if (k.text.isEmpty())
            out.append({ k, QChar() });
        else
            for (QChar c : k.text)
                out.append({ k, c });
    }
    return out;
}

// The queue the run is read from: one posted event a keystroke, posted together, so that the
// event loop reads them back to back.
class Queue : public QObject {
public:
    static constexpr QEvent::Type kStroke = QEvent::Type(QEvent::User + 731);

    explicit Queue(const QList<Key>& road)
        : m_strokes(strokes(road))
    {
    }

    void post()
    {
        for (int i = 0; i < m_strokes.size(); ++i)
            QCoreApplication::postEvent(this, new QEvent(kStroke));
    }

    bool done() const { return m_read == m_strokes.size(); }
    int read() const { return m_read; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != kStroke)
            return QObject::event(e);
        const auto& [k, c] = m_strokes.at(m_read++);
        strike(k, c);
        return true;
    }

private:
    QList<std::pair<Key, QChar>> m_strokes;
    int m_read = 0;
};

// The buttons the keys pressed by their access keys. Such a button holds itself down a moment and
// clicks then, whatever came meanwhile: a window's activation that the window system brings
// after the keys takes the focus out of it and back, and lets it up before it has clicked.
class Presses : public QObject {
public:
    Presses() { qApp->installEventFilter(this); }
    ~Presses() override { qApp->removeEventFilter(this); }

    // True once each button pressed has clicked (and what the click started has run), or has
    // gone with its window.
    [[nodiscard]] bool clicked(int ms = 10000)
    {
        return QTest::qWaitFor(
            [this] {
                m_pending.removeAll(QPointer<QAbstractButton>());
                return m_pending.isEmpty();
            },
            ms);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* button = e->type() == QEvent::Shortcut ? qobject_cast<QAbstractButton*>(watched) : nullptr;
        if (!button || static_cast<QShortcutEvent*>(e)->isAmbiguous() || !button->isEnabled()
            || m_pending.contains(button))
            return false;
        m_pending << button;
        // After the window's own handlers of the click.
        connect(
            button, &QAbstractButton::clicked, this,
            [this, button = QPointer<QAbstractButton>(button)] { m_pending.removeAll(button); },
            Qt::SingleShotConnection);
        return false;
    }

private:
    QList<QPointer<QAbstractButton>> m_pending;
};

// The road typed ahead: queued at once, then read. Returns once every key was read and what the
// keys started has run out; false when the keys were not all read (a loop that never ended).
[[nodiscard]] inline bool typeAhead(const QList<Key>& road)
{
    Presses presses;
    Queue queue(road);
    queue.post();
    const bool read = QTest::qWaitFor([&] { return queue.done(); }, 20000);
    QString held;
    const bool clicked = testsupport::waitForClicks(&held) && presses.clicked();
    testsupport::settle();
    return read && clicked;
}

// The road typed slowly: each key, then what it started handled before the next (a button it
// pressed by its access key has clicked).
[[nodiscard]] inline bool typeSlowly(const QList<Key>& road)
{
    Presses presses;
    for (const auto& [k, c] : strokes(road)) {
        strike(k, c);
        if (!testsupport::waitForClicks() || !presses.clicked())
            return false;
        testsupport::settle();
    }
    return true;
}

// Keys the X server hands a window before its window manager has given it the keyboard back (a
// message just answered, the clerk already typing): the window passes them to the control its
// own steps gave the focus, whether that control has had its focus yet or not. Nothing else the
// window system queued meanwhile is read before them.
inline void typeBeforeTheWindowComesBack(QWindow* window, const QString& text)
{
    for (QChar c : text) {
        const Qt::Key k = QTest::asciiToKey(c.toLatin1());
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &release);
    }
}

}
