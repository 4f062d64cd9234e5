#pragma once
// A control made of parts (a box inside a frame, with the box as its focus proxy) that is
// disabled while its box has the focus: the toolkit moves the focus on only from the widget that
// was itself disabled, and from a part whose parent went disabled it clears the focus, so that
// no control of the program has it and the keys reach nothing until a click. Watched by this,
// the focus goes on to the next control of the tab chain instead, as from any plain control.
//
//     ui::moveFocusOnWhenDisabled(this); // in the control's constructor, after its focus proxy

class QWidget;

namespace ui {

void moveFocusOnWhenDisabled(QWidget* control);

}
