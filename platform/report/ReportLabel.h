#pragma once
// A fixed text; "%p" stands for the page number and "%P" for the number of pages,
// "%d" for today's date and "%i" for the report's title.

#include "platform/report/ReportControl.h"

class ReportLabel : public ReportControl
{
public:
    explicit ReportLabel(const QString &name)
        : ReportControl(Kind::Label, name)
    {
    }
    std::unique_ptr<ReportControl> clone() const override { return std::make_unique<ReportLabel>(*this); }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

private:
    QString m_caption;
};
