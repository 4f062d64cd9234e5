/*
 * Translates Qt key and mouse input into VB's numbers, and VB key codes back into Qt keys. Ranges
 * that run in parallel in both systems (letters, digits, function keys) are computed, and the rest
 * is looked up in two tables, one of them for the keypad. Character codes for KeyPress take a
 * separate path, which looks at control keys and modifiers before the text of the event.
 */
#include "platform/ui/VbKeys.h"

#include "platform/runtime/vb.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

    // One key in both numberings. The lookups scan from the top and take the first match, so the
    // order of rows matters wherever a VB code appears twice: Tab stands before Backtab, Return
    // before Enter.
    struct KeyPair {
        int qt;
        int vb;
    };

    // Keys whose code does not follow from the key itself.
    constexpr KeyPair namedKeys[] = {
        { Qt::Key_Backspace, vbKeyBack },
        { Qt::Key_Tab, vbKeyTab },
        { Qt::Key_Backtab, vbKeyTab },
        { Qt::Key_Clear, vbKeyClear },
        { Qt::Key_Return, vbKeyReturn },
        { Qt::Key_Enter, vbKeyReturn },
        { Qt::Key_Shift, vbKeyShift },
        { Qt::Key_Control, vbKeyControl },
        { Qt::Key_Alt, vbKeyMenu },
        { Qt::Key_Pause, vbKeyPause },
        { Qt::Key_CapsLock, vbKeyCapital },
        { Qt::Key_Escape, vbKeyEscape },
        { Qt::Key_Space, vbKeySpace },
        { Qt::Key_PageUp, vbKeyPageUp },
        { Qt::Key_PageDown, vbKeyPageDown },
        { Qt::Key_End, vbKeyEnd },
        { Qt::Key_Home, vbKeyHome },
        { Qt::Key_Left, vbKeyLeft },
        { Qt::Key_Up, vbKeyUp },
        { Qt::Key_Right, vbKeyRight },
        { Qt::Key_Down, vbKeyDown },
        { Qt::Key_Print, vbKeySnapshot },
        { Qt::Key_Insert, vbKeyInsert },
        { Qt::Key_Delete, vbKeyDelete },
        { Qt::Key_Menu, 93 },
        { Qt::Key_NumLock, vbKeyNumlock },
        { Qt::Key_ScrollLock, vbKeyScrollLock },
        // Punctuation as on a US keyboard, shifted signs on their unshifted key.
        { Qt::Key_Semicolon, 186 },
        { Qt::Key_Colon, 186 },
        { Qt::Key_Equal, 187 },
        { Qt::Key_Plus, 187 },
        { Qt::Key_Comma, 188 },
        { Qt::Key_Less, 188 },
        { Qt::Key_Minus, 189 },
        { Qt::Key_Underscore, 189 },
        { Qt::Key_Period, 190 },
        { Qt::Key_Greater, 190 },
        { Qt::Key_Slash, 191 },
        { Qt::Key_Question, 191 },
        { Qt::Key_QuoteLeft, 192 },
        { Qt::Key_AsciiTilde, 192 },
        { Qt::Key_BracketLeft, 219 },
        { Qt::Key_BraceLeft, 219 },
        { Qt::Key_Backslash, 220 },
        { Qt::Key_Bar, 220 },
        { Qt::Key_BracketRight, 221 },
        { Qt::Key_BraceRight, 221 },
        { Qt::Key_Apostrophe, 222 },
        { Qt::Key_QuoteDbl, 222 },
        { Qt::Key_Exclam, 49 },
        { Qt::Key_At, 50 },
        { Qt::Key_NumberSign, 51 },
        { Qt::Key_Dollar, 52 },
        { Qt::Key_Percent, 53 },
        { Qt::Key_AsciiCircum, 54 },
        { Qt::Key_Ampersand, 55 },
        { Qt::Key_Asterisk, 56 },
        { Qt::Key_ParenLeft, 57 },
        { Qt::Key_ParenRight, 48 },
    };

    // Keypad keys other than the digits.
    constexpr KeyPair keypadKeys[] = {
        { Qt::Key_Asterisk, vbKeyMultiply },
        { Qt::Key_Plus, vbKeyAdd },
        { Qt::Key_Minus, vbKeySubtract },
        { Qt::Key_Period, vbKeyDecimal },
        { Qt::Key_Comma, vbKeyDecimal },
        { Qt::Key_Slash, vbKeyDivide },
    };

}

// The keypad is tried first because its signs share Qt key values with the main keys: Key_Plus
// gives 107 with KeypadModifier but 187 without.
int toVbKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        // Keypad 5 gives 96 + 5 = 101.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return vbKeyNumpad0 + (qtKey - Qt::Key_0);
        for (const KeyPair& pair : keypadKeys)
            if (pair.qt == qtKey)
                return pair.vb;
    }
    // A keypad key that is neither a digit nor in keypadKeys goes on to the general rules, so an
    // arrow with KeypadModifier still gets its arrow code.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt and VB share the capital letters' codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    // Both ranges are contiguous: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : namedKeys)
        if (pair.qt == qtKey)
            return pair.vb;
    return 0;
}

int toVbKey(const QKeyEvent* event) { return event ? toVbKey(event->key(), event->modifiers()) : 0; }

// Reverse of toVbKey, but the result carries no modifiers. Code 101 comes back as plain Key_5, and
// only together with KeypadModifier does toVbKey turn that into 101 again.
Qt::Key toQtKey(int vbKey)
{
    if ((vbKey >= vbKeyA && vbKey <= vbKeyA + 25) || (vbKey >= vbKey0 && vbKey <= vbKey0 + 9))
        return Qt::Key(vbKey);
    if (vbKey >= vbKeyNumpad0 && vbKey <= vbKeyNumpad0 + 9)
        return Qt::Key(Qt::Key_0 + (vbKey - vbKeyNumpad0));
    if (vbKey >= vbKeyF1 && vbKey <= vbKeyF1 + 15)
        return Qt::Key(Qt::Key_F1 + (vbKey - vbKeyF1));
    // Searched before namedKeys; for vbKeyDecimal the period wins over the comma because its row
    // is first.
    for (const KeyPair& pair : keypadKeys)
        if (pair.vb == vbKey)
            return Qt::Key(pair.qt);
    // The first pair for a code is the unshifted key.
    for (const KeyPair& pair : namedKeys)
        if (pair.vb == vbKey)
            return Qt::Key(pair.qt);
    return Qt::Key_unknown;
}

// The order of the tests matters: keys with a fixed code come first, then Alt, then Ctrl, and only
// then the typed text. So Alt+Backspace still gives 8, while Alt+A gives 0.
int toVbAscii(const QKeyEvent* event)
{
    if (!event)
        return 0;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter is a line feed, plain Enter a carriage return.
        return (modifiers & Qt::ControlModifier) ? 10 : 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    if (modifiers & Qt::AltModifier)
        return 0;
    // Ctrl codes are worked out from the key, not from the event's text: Ctrl+C is 0x43 - 0x41 + 1
    // = 3. Ctrl with a key not covered here gives 0.
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        switch (key) {
        case Qt::Key_BracketLeft:
            return 27;
        case Qt::Key_Backslash:
            return 28;
        case Qt::Key_BracketRight:
            return 29;
        default:
            return 0;
        }
    }
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    // Only the first UTF-16 unit counts, even if the event carries more text.
    const QChar c = text.at(0);
    // ASCII needs no conversion; control characters left in the text count as typing nothing.
    if (c.unicode() < 0x80)
        return c.isPrint() ? c.unicode() : 0;
    const QByteArray ansi = vb::toAnsi(QString(c));
    // The cast keeps codes from 128 up positive where char is signed: byte 0xE9 gives 233, not
    // -23.
    return ansi.isEmpty() ? 0 : uchar(ansi.at(0));
}

// The bits add up, so Shift+Ctrl gives 3; other modifiers, such as the keypad flag, are ignored.
int vbShift(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        mask |= vbAltMask;
    return mask;
}

int vbButton(Qt::MouseButton button) { return vbButton(Qt::MouseButtons(button)); }

// Held buttons add up: left and right together give 3. Buttons other than these three add nothing.
int vbButton(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= vbLeftButton;
    if (buttons & Qt::RightButton)
        mask |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        mask |= vbMiddleButton;
    return mask;
}

int vbButton(const QMouseEvent* event)
{
    if (!event)
        return 0;
    // The changed button has to be asked for first, since on a release it is no longer among the
    // held ones. A move event has no changed button and falls through to those held.
    if (event->button() != Qt::NoButton)
        return vbButton(event->button());
    return vbButton(event->buttons());
}

}
