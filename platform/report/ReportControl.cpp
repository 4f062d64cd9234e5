/*
 * Builds a control with its fixed kind and name and an 8-point Arial font, and sets its box in one
 * call.
 */
#include "platform/report/ReportControl.h"

ReportControl::ReportControl(Kind kind, const QString &name)
    : m_kind(kind)
    , m_name(name)
    , m_font(QStringLiteral("Arial"), 8)
{
}

ReportControl::~ReportControl() = default;

void ReportControl::setGeometry(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}
