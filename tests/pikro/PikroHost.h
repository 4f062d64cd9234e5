#pragma once
// A host form for the drop-down list tests: a Pikro "pikroItem" loaded from a bag as a form's
// layout would hold it, and a box "txtNext" after it in tab order to take the focus.

#include "controls/pikro/Pikro.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/PropertyBag.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <memory>

class PikroHost {
public:
    // The settings nearly every form stores: a header row, column 0 shown, rows 240 high.
    static ui::PropertyBag formBag();

    explicit PikroHost(const ui::PropertyBag& bag = formBag(), bool show = true);

    // Fills the list: one header row, then a row per item, cells separated by tabs.
    void fill(const QStringList& rows, const QString& header = QStringLiteral("Name"));
    // Gives the box the focus and types text.
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Moves the focus out of the control.
    void leave();

    std::unique_ptr<QWidget> form;
    Pikro* pikro = nullptr;
    QLineEdit* box = nullptr;
    FlexGrid* grid = nullptr;
    QLineEdit* next = nullptr;
};

// Counts a signal's emissions without QSignalSpy's queued copies of reference arguments.
struct Counter {
    int count = 0;
    QList<int> values;
};
