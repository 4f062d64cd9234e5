#pragma once
// The colours of a control's text box: the pair it rests in, the pair it shows now (a run-time
// colour or the disabled colour may differ until the focus next leaves), and the pair it takes
// while it holds the focus.

#include "platform/ui/VbColor.h"

class QLineEdit;

namespace ui {

struct BoxColours {
    quint32 back = vbWindowBackground; // restored when the focus leaves
    quint32 fore = vbWindowText;
    quint32 shownBack = vbWindowBackground;
    quint32 shownFore = vbWindowText;
    bool changeOnGotFocus = true;
    quint32 gotFocusBack = 0x40C0;
    quint32 gotFocusFore = 0xFFFFFF;

    // A colour the box rests in and shows at once.
    void setBack(quint32 colour) { back = shownBack = colour; }
    void setFore(quint32 colour) { fore = shownFore = colour; }
    // On entry the focus pair when changeOnGotFocus; on leaving the resting pair again.
    void enter(QLineEdit* box);
    void leave(QLineEdit* box);
    // The shown pair into the box's palette, for every colour group.
    void paint(QLineEdit* box) const;
};

}
