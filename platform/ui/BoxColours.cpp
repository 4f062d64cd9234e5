/*
 * Switches a text box between resting and focus colours: enter and leave choose the shown pair,
 * then paint writes it into the box's palette.
 */
#include "platform/ui/BoxColours.h"

#include <QLineEdit>

namespace ui {

void BoxColours::enter(QLineEdit* box)
{
    if (!changeOnGotFocus)
        return;
    shownBack = gotFocusBack;
    shownFore = gotFocusFore;
    paint(box);
}

void BoxColours::leave(QLineEdit* box)
{
    shownBack = back;
    shownFore = fore;
    paint(box);
}

void BoxColours::paint(QLineEdit* box) const
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, vbColor(shownBack));
    palette.setColor(QPalette::Text, vbColor(shownFore));
    box->setPalette(palette);
}

}
