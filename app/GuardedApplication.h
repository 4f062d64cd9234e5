#pragma once
// The program's application object. Every event handler runs under one guard: an exception
// that leaves a handler (a click, a key, a timer, a menu command) is shown as an error message
// and the program goes on; only ProgramEnd, the program's own end, is let through to its end.
// Enter on a focused command button presses it, unless its window takes Enter as a move to the
// next control from its buttons too (ui::setEnterMovesOnFromButtons); an Alt chord types nothing
// into a box; every window shows the program's icon.

#include "platform/ui/KeyPreview.h"

#include <QApplication>
#include <QIcon>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception being handled the way the guard does (call inside a catch block).
    static void report();

    // The program's own icon, which every window shows.
    static QIcon programIcon();

    // Set (true) on a window whose Enter moves the focus on also from a command button: Enter on
    // its buttons then reaches the window's own key handling instead of pressing them.
    static constexpr const char* enterMovesOnFromButtons = ui::kEnterMovesOnFromButtons;
};
