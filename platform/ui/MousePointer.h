#pragma once
// Screen.MousePointer: 0 default, 11 hourglass, 5 size-all, and the other VB numbers.

#include <qnamespace.h>

inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizePointer = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;
inline constexpr int vbArrowHourglass = 13;
inline constexpr int vbArrowQuestion = 14;
inline constexpr int vbSizeAll = 15;
inline constexpr int vbCustom = 99;

namespace ui {

class MousePointer {
public:
    // Sets the application-wide pointer; 0 goes back to each widget's own cursor.
    static void set(int pointer);
    static int current();
    // The cursor shown for a pointer number (1 to 15; any other shows the arrow).
    static Qt::CursorShape shapeFor(int pointer);

    // Hourglass for a scope, restored on every way out.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        int m_previous;
    };
};

}
