#include "core/FormControls.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/PropertyBag.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Enter on a focused command button presses it, unless its window moves on from its buttons with
// Enter. The program's application presses it before any window sees the key; the button does so
// itself too, so that a window answers Enter alike under any application object.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && !ui::enterMovesOnFromButtons(this)) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

Nedo* NamedNedo(QWidget* parent, const QString& name, int dataType)
{
    auto* box = new Nedo(parent);
    box->setObjectName(name);
    box->readProperties(ui::PropertyBag());
    if (dataType >= 0)
        box->setDataType(dataType);
    return box;
}

FlexGrid* NamedGrid(QWidget* parent, const QString& name, int cols)
{
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->setCols(cols);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    return g;
}

Pikro* NamedPikro(QWidget* parent, const QString& name)
{
    auto* list = new Pikro(parent);
    list->setObjectName(name);
    list->readProperties(ui::PropertyBag());
    list->setSpaceSensitive(true);
    return list;
}
