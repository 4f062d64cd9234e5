/*
 * Converts between twips and screen pixels at a fixed 15 twips per pixel.
 */
#pragma once
// Twips: 1440 per inch, 15 per pixel on the screen.

#include <QPoint>
#include <QSize>
#include <cmath>

namespace ui::twips {

inline constexpr int perPixel = 15;
inline constexpr int perInch = 1440;

// Rounds to the nearest pixel, halves away from zero: 22 twips give 1, 23 give 2, -22.5 give -2.
// Whole pixels survive a round trip through fromPixels.
inline int toPixels(double twips) { return static_cast<int>(std::lround(twips / perPixel)); }
inline double fromPixels(double pixels) { return pixels * perPixel; }
inline QSize toPixels(const QSize& twips) { return { toPixels(twips.width()), toPixels(twips.height()) }; }
inline QPoint toPixels(const QPoint& twips) { return { toPixels(twips.x()), toPixels(twips.y()) }; }
inline QSize fromPixels(const QSize& pixels) { return pixels * perPixel; }
inline QPoint fromPixels(const QPoint& pixels) { return pixels * perPixel; }

}
