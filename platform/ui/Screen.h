#pragma once
// Screen and shell services VB code reaches for: the pointer, DoEvents, SendKeys "{TAB}",
// pop-up menus, the cursor position, top-most windows, the screen size, the short date
// format, the clipboard, opening documents and starting programs (never through a shell).

#include "platform/ui/Clipboard.h"
#include "platform/ui/MousePointer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace ui {

// Processes pending events (DoEvents).
void doEvents();

// Lets the windows lay out what is pending, and nothing else (DoEvents where a window's own
// handler only lets it settle): the clerk's keys, timers and queued calls wait for the handler's
// end, so that keys typed ahead go where the handler puts the focus.
void letLayoutsRun();

// Moves the focus on from a widget exactly as the Tab key does (SendKeys "{TAB}").
void sendTab(QWidget* from, bool backwards = false);

// Shows a pop-up menu at the cursor (or at a global position) and returns the action
// chosen, nullptr when none. While a ui::TestScript is alive the menu is recorded and
// the script's chosen entry (by text, "&" ignored) is triggered instead.
QAction* popupMenu(QMenu* menu);
QAction* popupMenu(QMenu* menu, const QPoint& globalPos);

// The mouse position in global screen pixels (GetCursorPos).
QPoint cursorPos();

// Keeps a window above the others, or releases it.
void setTopmost(QWidget* window, bool topmost = true);

// The primary screen's size in pixels (use ui::twips for twips).
QSize screenSize();

// Sizes a top-level window so that, with its title bar and border, it has the outer size given:
// at once where its frame is known, else again once the window manager has framed it.
void setOuterSize(QWidget* window, const QSize& outer);

// The main window's client area, in which its child windows stand (its work area), in global
// pixels; the primary screen's free area when no main window shows.
QRect mainClientArea();

// The program formats and parses dates itself as day first; this is what it reports as
// the system's short date format.
QString shortDateFormat();

// Opens a file with its associated program (ShellExecute "Open"); false when that fails.
// Recorded instead while a ui::TestScript is alive.
bool openDocument(const QString& path);

// Starts a program detached with an argument list; false when it cannot start.
// Recorded instead while a ui::TestScript is alive.
bool runProgram(const QString& program, const QStringList& arguments = {});

}
