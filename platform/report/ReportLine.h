#pragma once
// A straight line from (left, top) to (left + width, top + height): a width of 0 draws a
// vertical line, a height of 0 a horizontal one.

#include "platform/report/ReportControl.h"

class ReportLine : public ReportControl
{
public:
    explicit ReportLine(const QString &name)
        : ReportControl(Kind::Line, name)
    {
        setHeight(0);
    }
    std::unique_ptr<ReportControl> clone() const override { return std::make_unique<ReportLine>(*this); }

    quint32 borderColor() const { return m_borderColor; }
    void setBorderColor(quint32 colour) { m_borderColor = colour; }
    // In screen pixels of 15 twips.
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels) { m_borderWidth = pixels; }

private:
    quint32 m_borderColor = 0;
    int m_borderWidth = 1;
};
