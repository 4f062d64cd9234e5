/*
 * Holds the look of one box on a report as plain values: its shape, border colour and border
 * width.
 */
#pragma once
// A box: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.

#include "platform/report/ReportControl.h"

class ReportShape : public ReportControl
{
public:
    explicit ReportShape(const QString &name)
        : ReportControl(Kind::Shape, name)
    {
    }
    // Copies through the real type, so a section cloning its controls by base pointer keeps the
    // shape and border.
    std::unique_ptr<ReportControl> clone() const override { return std::make_unique<ReportShape>(*this); }

    int shape() const { return m_shape; }
    void setShape(int shape) { m_shape = shape; }
    quint32 borderColor() const { return m_borderColor; }
    void setBorderColor(quint32 colour) { m_borderColor = colour; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels) { m_borderWidth = pixels; }

private:
    int m_shape = 0;
    quint32 m_borderColor = 0;
    int m_borderWidth = 1;
};
