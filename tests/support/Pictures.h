#pragma once
// Pictures of windows kept for review (docs/screens): made only after checking that the window
// shows what the picture is for.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// A control the picture must show, by objectName, and the text it must hold (null: any text).
// "fGrid[2,1]" names a cell of a grid: its text is compared, the grid must be shown.
struct Shown {
    QString control;
    QString text {};
};

// The named push buttons shown on the form, each with its caption: what a picture of a form must
// show whole.
QList<Shown> buttonsOf(QWidget* form);

// What the window fails to show: each control found (inside `form` when given, e.g. a form in the
// main window's work area), visible, not cut by the window or any frame around it, not covered by
// another control painted over it (grids excepted: their cells are read), and holding its text.
// Empty when the picture shows what it must.
QStringList pictureFaults(QWidget* window, const QList<Shown>& expected, QWidget* form = nullptr);

// Saves the window's picture as outputDir()/file after the check above. Returns the faults and a
// failed save, one a line; empty when the picture was kept. Use: QCOMPARE(keepPicture(…), QString()).
QString keepPicture(QWidget* window, const QString& file, const QList<Shown>& expected, QWidget* form = nullptr);

// The controls among `controls` that the screen does not show as they paint themselves: a part of
// a window the toolkit never flushed to the screen looks whole to grab() but is blank on the
// display. Read from the real screen (X); elsewhere nothing is on a screen and none is named.
QStringList unpaintedOnScreen(const QList<QWidget*>& controls);
}
