#include "core/clsPie.h"

#include "platform/runtime/vb.h"
#include "platform/ui/VbColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A font as the device makes one from a height and a width in pixels: the height is the
// character cell's (ascent and descent together), the width the average character's, the
// letters widened or narrowed to it. The face is the painter's own.
QFont cellFont(const QFont& face, int height, int width, bool underline)
{
    QFont font = face;
    font.setWeight(QFont::ExtraBold);
    font.setUnderline(underline);
    font.setPixelSize(height);
    const double cell = QFontMetricsF(font).height();
    if (cell > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * height / cell))));
    const double average = QFontMetricsF(font).averageCharWidth();
    if (average > 0)
        font.setStretch(std::clamp(static_cast<int>(std::lround(100 * width / average)), 1, 4000));
    return font;
}

}

clsPie::clsPie()
{
    Clear();
}

int clsPie::AddSegment(double dblPercentage, const QString &strName, quint32 lngColour)
{
    m_segments.append({ vb::roundHalfEven(dblPercentage), lngColour, strName });
    return 0;
}

void clsPie::Clear()
{
    m_segments.clear();
    SizeX2 = 200;
    SizeY2 = 220;
}

void clsPie::DrawWedge(double percent, quint32 colour, QPainter *dc)
{
    // A wedge of nothing draws nothing (the device's own pie call would draw a whole disc).
    if (percent <= 0)
        return;
    dc->save();
    dc->setBrush(ui::vbColor(colour));
    // The device's pie fills its box up to, not including, the right and bottom edges; a painter's
    // outline takes one pixel more.
    const QRect box(0, 20, SizeX2 - 1, SizeY2 - 21);
    if (percent >= 100) {
        dc->drawEllipse(box);
    } else {
        // From 12 o'clock, clockwise: Qt counts angles counterclockwise from 3 o'clock.
        dc->drawPie(box, 90 * 16, -static_cast<int>(std::lround(percent / 100.0 * 360.0 * 16)));
    }
    dc->restore();
}

void clsPie::DrawLegendEntry(const Segment &segment, int index, QPainter *dc)
{
    dc->save();
    dc->setBrush(ui::vbColor(segment.colour));
    dc->drawRect(QRect(220, 50 + 15 * index, 19, 9)); // 20 by 10 pixels, outline included
    dc->setFont(cellFont(dc->font(), 7, 5, false));
    const QString text = segment.name + QStringLiteral(" (") + vb::cstr(segment.value) + QStringLiteral(")");
    dc->drawText(QRect(245, 52 + 15 * index, 400, 12), Qt::AlignLeft | Qt::AlignTop, text);
    dc->drawText(QRect(245, 40, 400, 12), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("KEY"));
    dc->restore();
}

qint16 clsPie::DrawPie(QPainter *dc, QWidget *wnd, bool blnShowLegend, const QString &strGraphTitle)
{
    Q_UNUSED(wnd);
    if (!dc)
        return 2;
    // Nothing added draws as one black, unnamed segment of 0.
    const QList<Segment> segments = m_segments.isEmpty() ? QList<Segment> { Segment {} } : m_segments;
    double sum = 0;
    for (const Segment &s : segments)
        sum += s.value;
    if (blnShowLegend)
        DrawLegendEntry(segments.at(0), 0, dc);
    DrawWedge(100, segments.at(0).colour, dc);
    double rest = 100;
    for (int k = 0; k + 1 < segments.size(); ++k) {
        if (sum == 0)
            return 2;
        rest -= segments.at(k).value / sum * 100;
        if (blnShowLegend)
            DrawLegendEntry(segments.at(k + 1), k + 1, dc);
        DrawWedge(vb::roundHalfEven(rest), segments.at(k + 1).colour, dc);
    }
    dc->save();
    dc->setFont(cellFont(dc->font(), 10, 6, true));
    dc->drawText(QRect(20, 0, std::max(SizeX2, 400), 14), Qt::AlignLeft | Qt::AlignTop, strGraphTitle);
    dc->restore();
    return 1;
}
