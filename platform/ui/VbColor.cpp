/*
 * Turns VB colour numbers into QColor and back. A number with the top bit set picks a palette role
 * by its low byte; the others are split into their red, green and blue bytes.
 */
#include "platform/ui/VbColor.h"

#include <QGuiApplication>

namespace ui {

// Reads the application palette at each call, so a system colour follows a palette change when it
// is resolved again.
QColor vbColor(quint32 value) { return vbColor(value, QGuiApplication::palette()); }

QColor vbColor(quint32 value, const QPalette& palette)
{
    // Red sits in the low byte, the reverse of the usual RRGGBB: 0x0000FF gives QColor(255, 0, 0).
    if (!isSystemColor(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));

    // Bits 8 to 30 play no part in the choice.
    switch (value & 0xFF) {
    case 0x00:
        return palette.color(QPalette::Button); // scroll bars
    case 0x01:
        return palette.color(QPalette::Dark); // desktop
    case 0x02:
        // Title bar colours name their colour group, so both states can be had from one palette
        // whatever its current group is.
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 0x03:
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 0x04:
        return palette.color(QPalette::Window); // menu bar
    case 0x05:
        return palette.color(QPalette::Base); // window background
    case 0x06:
        return palette.color(QPalette::Shadow); // window frame
    case 0x07:
        return palette.color(QPalette::WindowText); // menu text
    case 0x08:
        return palette.color(QPalette::Text); // window text
    case 0x09:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 0x0A:
        return palette.color(QPalette::Window); // active border
    case 0x0B:
        return palette.color(QPalette::Window); // inactive border
    case 0x0C:
        return palette.color(QPalette::Dark); // MDI workspace
    case 0x0D:
        return palette.color(QPalette::Highlight);
    case 0x0E:
        return palette.color(QPalette::HighlightedText);
    case 0x0F:
        return palette.color(QPalette::Button); // button face
    case 0x10:
        return palette.color(QPalette::Mid); // button shadow
    case 0x11:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12:
        return palette.color(QPalette::ButtonText);
    case 0x13:
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 0x14:
        return palette.color(QPalette::Light); // 3D highlight
    case 0x15:
        return palette.color(QPalette::Shadow); // 3D dark shadow
    case 0x16:
        return palette.color(QPalette::Midlight); // 3D light
    case 0x17:
        return palette.color(QPalette::ToolTipText);
    case 0x18:
        return palette.color(QPalette::ToolTipBase);
    default:
        // Low bytes above 0x18 end here as well.
        return palette.color(QPalette::Window);
    }
}

// Gives a plain number only: a colour that came from a system number does not turn back into it.
// An invalid QColor gives 0, black.
quint32 toVbColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

}
