#pragma once
// A small pie chart with an optional legend and a title, drawn straight onto a painter (a
// picture box's pixmap, an image). Segments are values; each takes its share of their sum.

#include <QList>
#include <QString>

class QPainter;
class QWidget;

class clsPie
{
public:
    clsPie();

    // Right and bottom edge (pixels) of the pie's box; left is 0 and top 20, for the title.
    int SizeX2 = 200;
    int SizeY2 = 220;

    // Stores the value rounded to a whole number (halves to even); always 0.
    int AddSegment(double dblPercentage, const QString &strName, quint32 lngColour);
    void Clear();
    // 1 when drawn, 2 when drawing stopped on an error (such as a zero sum of several
    // segments); what was drawn by then stays. The window is not needed for drawing.
    qint16 DrawPie(QPainter *dc, QWidget *wnd, bool blnShowLegend, const QString &strGraphTitle);

    int segmentCount() const { return static_cast<int>(m_segments.size()); }
    double segmentValue(int index) const { return m_segments.at(index).value; }

private:
    struct Segment {
        double value = 0;
        quint32 colour = 0;
        QString name;
    };
    void DrawLegendEntry(const Segment &segment, int index, QPainter *dc);
    void DrawWedge(double percent, quint32 colour, QPainter *dc);

    QList<Segment> m_segments;
};
