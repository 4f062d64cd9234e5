#pragma once
// Form.KeyPreview: the window sees each key before the control that has the focus, whichever
// control it is (a grid or a list that takes every key included), and the key then goes on to
// that control unless the window's handler keeps it.
//
//     m_keys = new ui::KeyPreview(this, [this](QKeyEvent* key, QWidget* target) {
//         return Form_KeyDown(key, target); // true: the control never sees the key
//     });

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// Enter on a focused command button presses it, as the platform does, unless the window takes
// Enter as a move to the next control from its buttons too: set on such a window (or on a frame
// of it whose keys differ); the nearest container of the button that says either way decides.
void setEnterMovesOnFromButtons(QWidget* window, bool movesOn);
bool enterMovesOnFromButtons(const QWidget* button);
// The property that carries it.
inline constexpr const char* kEnterMovesOnFromButtons = "enterMovesOnFromButtons";

class KeyPreview : public QObject {
public:
    // `target` is the control the key was pressed in (the window itself when it has the focus).
    using Handler = std::function<bool(QKeyEvent* key, QWidget* target)>;

    // Owned by `window`; previews from construction until it is destroyed.
    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

    // Keys pressed in the window that stay its own keys: a shortcut of the windows around it
    // (the main window's menu) does not take them.
    void keepFromShortcuts(const QList<QKeySequence>& keys) { m_kept = keys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Handler m_handler;
    QList<QKeySequence> m_kept;
    // The key press last previewed and where: the same press travelling on to the control's
    // parents (the control ignored it) is not previewed again.
    const QEvent* m_seen = nullptr;
    QPointer<QWidget> m_seenTarget;
};

}
