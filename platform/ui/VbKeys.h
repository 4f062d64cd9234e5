#pragma once
// Qt key and mouse events in the numbers VB code expects: virtual-key codes for
// KeyDown/KeyUp, character codes for KeyPress, the Shift mask and the mouse buttons.

#include <Qt>

class QKeyEvent;
class QMouseEvent;

// Virtual-key codes.
inline constexpr int vbKeyLButton = 1;
inline constexpr int vbKeyRButton = 2;
inline constexpr int vbKeyCancel = 3;
inline constexpr int vbKeyMButton = 4;
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyClear = 12;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyPause = 19;
inline constexpr int vbKeyCapital = 20;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyPrint = 42;
inline constexpr int vbKeySnapshot = 44;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKey0 = 48; // … vbKey9 = 57
inline constexpr int vbKeyA = 65; // … vbKeyZ = 90
inline constexpr int vbKeyC = 67;
inline constexpr int vbKeyF = 70;
inline constexpr int vbKeyN = 78;
inline constexpr int vbKeyV = 86;
inline constexpr int vbKeyX = 88;
inline constexpr int vbKeyNumpad0 = 96; // … vbKeyNumpad9 = 105
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySeparator = 108;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyDivide = 111;
inline constexpr int vbKeyF1 = 112; // … vbKeyF16 = 127
inline constexpr int vbKeyF2 = 113;
inline constexpr int vbKeyF3 = 114;
inline constexpr int vbKeyF4 = 115;
inline constexpr int vbKeyF5 = 116;
inline constexpr int vbKeyF6 = 117;
inline constexpr int vbKeyF7 = 118;
inline constexpr int vbKeyF8 = 119;
inline constexpr int vbKeyF9 = 120;
inline constexpr int vbKeyF10 = 121;
inline constexpr int vbKeyF11 = 122;
inline constexpr int vbKeyF12 = 123;
inline constexpr int vbKeyNumlock = 144;
inline constexpr int vbKeyScrollLock = 145;

// Shift mask and mouse buttons.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

namespace ui {

// Virtual-key code of a key (0 when it has none). Keypad digits give vbKeyNumpad0…9.
int toVbKey(const QKeyEvent* event);
int toVbKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The Qt key for a virtual-key code (Qt::Key_unknown when none); lets code and tests
// send the keys VB code names.
Qt::Key toQtKey(int vbKey);

// Character code for KeyPress (0 when the key types nothing): Backspace 8, Tab 9,
// Enter 13, Esc 27, Ctrl+letter 1…26 (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24), else the
// character's code (Windows-1252 where it has one).
int toVbAscii(const QKeyEvent* event);

// Shift mask: 1 Shift, 2 Ctrl, 4 Alt.
int vbShift(Qt::KeyboardModifiers modifiers);
// Mouse buttons: 1 left, 2 right, 4 middle (Button is the one that changed; for
// MouseMove pass the buttons held).
int vbButton(Qt::MouseButton button);
int vbButton(Qt::MouseButtons buttons);
int vbButton(const QMouseEvent* event); // the button pressed/released, else those held

}
