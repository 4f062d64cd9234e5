#pragma once
// The program's application object. Every event handler runs under one guard: an exception
// that leaves a handler (a click, a key, a timer, a menu command) is shown as an error message
// and the program goes on; only ProgramEnd, the program's own end, is let through to its end.

#include <QApplication>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the exception being handled the way the guard does (call inside a catch block).
    static void report();
};
