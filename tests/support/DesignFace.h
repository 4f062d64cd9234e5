#pragma once
// The widths of the windows' design face, the bitmap MS Sans Serif at 96 dpi, as its two screen
// sizes draw them: the 8 point face (13 px high, average width 5, widest 11) that 8 and 8.25 point
// text takes, and the 10 point face (16 px high) that 9.75 and 10 point text takes. Each is the
// advance in pixels of a printable ASCII character, from the blank (32) to the tilde (126). A
// bitmap face has no kerning: a text's width is the sum of its characters'.

#include <QString>
#include <array>

namespace designface {

inline constexpr std::array<int, 95> kWidths8 { 3, 3, 5, 7, 6, 8, 6, 2, 3, 3, 4, 6, 3, 3, 3, 5, 6, 6, 6, 6, 6, 6, 6, 6,
    6, 6, 3, 3, 6, 6, 6, 6, 11, 7, 7, 7, 8, 7, 6, 8, 8, 3, 5, 7, 6, 9, 8, 8, 7, 8, 8, 7, 7, 8, 7, 11, 7, 7, 7, 3, 5, 3,
    6, 6, 3, 6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 8, 6, 6, 6, 6, 3, 5, 3, 6, 6, 8, 5, 5, 5, 4, 2, 4, 7 };

inline constexpr std::array<int, 95> kWidths10 { 3, 3, 5, 7, 7, 12, 9, 3, 4, 4, 5, 7, 3, 4, 3, 4, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 3, 3, 7, 7, 7, 7, 14, 9, 9, 9, 10, 9, 8, 10, 10, 3, 7, 8, 7, 11, 10, 10, 9, 10, 10, 9, 9, 10, 9, 13, 8, 9, 8,
    4, 4, 4, 7, 7, 4, 8, 8, 7, 8, 8, 3, 8, 7, 3, 3, 7, 3, 11, 7, 8, 8, 8, 4, 7, 3, 7, 7, 9, 6, 7, 6, 5, 3, 5, 9 };

// The width of `text` in the design face at `points` (below 9 the 8 point face, else the 10 point
// one); a character outside the table counts as the average of its face (5 or 7).
inline int width(const QString& text, double points)
{
    const bool small = points < 9;
    const auto& table = small ? kWidths8 : kWidths10;
    int total = 0;
    for (const QChar ch : text) {
        const int u = ch.unicode();
        total += u >= 32 && u <= 126 ? table[static_cast<size_t>(u - 32)] : (small ? 5 : 7);
    }
    return total;
}

}
