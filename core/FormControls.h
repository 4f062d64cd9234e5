#pragma once
// The named controls the forms build in code: each gets its objectName (the name tests and the
// forms' own code find it by) and, for the typed boxes and lists, the design-time defaults.

#include <QString>

class FlexGrid;
class Nedo;
class Pikro;
class QLabel;
class QPushButton;
class QWidget;

// A button that is no default button: Enter presses it only while it has the focus, and not in a
// window that moves on from its buttons with Enter.
QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {});
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text);
// A typed box with its defaults; dataType, when not negative, replaces the default type.
Nedo* NamedNedo(QWidget* parent, const QString& name, int dataType = -1);
// A grid of `cols` columns under one fixed row, with one empty line and no fixed column.
FlexGrid* NamedGrid(QWidget* parent, const QString& name, int cols);
// A searchable list with its defaults, space-sensitive as the entry forms set it.
Pikro* NamedPikro(QWidget* parent, const QString& name);
