#pragma once
// The inner line edit of a Nedo control. It hands its keys, focus changes and mouse
// events to the control, which raises its events first and then lets the box go on.

#include <QLineEdit>

class Nedo;

class NedoTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NedoTextBox(Nedo* owner);

    // The line edit's own handling of a key, for a key the control passes on.
    void baseKeyPress(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }
    // The control is being destroyed: the focus leaving the box on the way (a window closed
    // with the focus in it) must not run the control's leave-time work on a half-gone object.
    void detachOwner() { m_owner = nullptr; }
    // The focus went to a message and, once it was answered, to another control: the box does
    // its leaving that the container did not report.
    void leaveParked();
    // Put in the box after a message while its window waits for the keyboard: the control's
    // entry is done now, and the focus that comes with the window is taken as the window's return.
    void enterBeforeItsWindow();
    bool isParked() const { return m_parked; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Nedo* m_owner;
    // The focus went to a pop-up menu or another window and comes back to the box: the
    // container reports neither move. So too for a box entered after a message before its
    // window had the keyboard back: the focus that comes with the window is no new entry.
    bool m_parked = false;
};
