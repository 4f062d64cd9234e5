#include "core/mdlButtonShaper.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlShaper.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

namespace {
void collect(QWidget* parent, QList<QWidget*>& out)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        out.append(w);
        if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w) || qobject_cast<FlexGrid*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w))
            continue;
        collect(w, out);
    }
}
int grown(int value, int percent) { return value + value * percent / 100; }
}

void EnlargeFormControls(QWidget* form, bool GraphicalButtons)
{
    if (!form)
        return;
    shaper::setBackColor(form, lngFormBackColor);
    QList<QWidget*> controls;
    collect(form, controls);
    for (QWidget* w : controls) {
        QFont f = w->font();
        f.setPointSize(10);
        w->setFont(f);
        if (shaper::placedByHand(w))
            w->setGeometry(grown(w->x(), 19), grown(w->y(), 20), grown(w->width(), 19), grown(w->height(), 20));
        if (qobject_cast<Pikro*>(w)) {
            ui::doEvents();
            shaper::scalePikroList(w, 1.2, 1.19, 1.2);
        }
        shaper::setCommonFont(w, {});
        if (shaper::isInputControl(w))
            shaper::dressInputControl(w, ui::rgb(235, 248, 248));
        shaper::dressButtonsAndChecks(w, GraphicalButtons, false);
    }
}
