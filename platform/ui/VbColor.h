#pragma once
// VB colour numbers: 0x00BBGGRR, and from 0x80000000 the system colours resolved from
// the palette when painted (…05 window, …08 window text, …0D highlight, …0E highlight
// text, …0F button face, …12 button text, …17/…18 tooltip text/background).

#include <QColor>
#include <QPalette>

// System colour numbers.
inline constexpr quint32 vbScrollBars = 0x80000000;
inline constexpr quint32 vbDesktop = 0x80000001;
inline constexpr quint32 vbActiveTitleBar = 0x80000002;
inline constexpr quint32 vbInactiveTitleBar = 0x80000003;
inline constexpr quint32 vbMenuBar = 0x80000004;
inline constexpr quint32 vbWindowBackground = 0x80000005;
inline constexpr quint32 vbWindowFrame = 0x80000006;
inline constexpr quint32 vbMenuText = 0x80000007;
inline constexpr quint32 vbWindowText = 0x80000008;
inline constexpr quint32 vbTitleBarText = 0x80000009;
inline constexpr quint32 vbActiveBorder = 0x8000000A;
inline constexpr quint32 vbInactiveBorder = 0x8000000B;
inline constexpr quint32 vbApplicationWorkspace = 0x8000000C;
inline constexpr quint32 vbHighlight = 0x8000000D;
inline constexpr quint32 vbHighlightText = 0x8000000E;
inline constexpr quint32 vbButtonFace = 0x8000000F;
inline constexpr quint32 vbButtonShadow = 0x80000010;
inline constexpr quint32 vbGrayText = 0x80000011;
inline constexpr quint32 vbButtonText = 0x80000012;
inline constexpr quint32 vbInactiveCaptionText = 0x80000013;
inline constexpr quint32 vb3DHighlight = 0x80000014;
inline constexpr quint32 vb3DDKShadow = 0x80000015;
inline constexpr quint32 vb3DLight = 0x80000016;
inline constexpr quint32 vbInfoText = 0x80000017;
inline constexpr quint32 vbInfoBackground = 0x80000018;
// Plain colours.
inline constexpr quint32 vbBlack = 0x000000;
inline constexpr quint32 vbRed = 0x0000FF;
inline constexpr quint32 vbGreen = 0x00FF00;
inline constexpr quint32 vbYellow = 0x00FFFF;
inline constexpr quint32 vbBlue = 0xFF0000;
inline constexpr quint32 vbMagenta = 0xFF00FF;
inline constexpr quint32 vbCyan = 0xFFFF00;
inline constexpr quint32 vbWhite = 0xFFFFFF;

namespace ui {

// RGB(r, g, b) → 0x00BBGGRR.
constexpr quint32 rgb(int r, int g, int b)
{
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}

inline bool isSystemColor(quint32 value) { return (value & 0x80000000u) != 0; }

// The colour to paint for a VB colour number; system colours come from the palette
// (the application's palette when none is given).
QColor vbColor(quint32 value);
QColor vbColor(quint32 value, const QPalette& palette);

// A QColor as a plain VB colour number (alpha dropped).
quint32 toVbColor(const QColor& color);

}
