#pragma once
// A picture from a BMP, JPEG or GIF file (or given directly), stretched to its box.

#include "platform/report/ReportControl.h"

#include <QImage>

class ReportImage : public ReportControl
{
public:
    explicit ReportImage(const QString &name)
        : ReportControl(Kind::Image, name)
    {
    }
    std::unique_ptr<ReportControl> clone() const override { return std::make_unique<ReportImage>(*this); }

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }
    // False when the file cannot be read as a picture (the old picture stays).
    bool loadPicture(const QString &path)
    {
        QImage image(path);
        if (image.isNull())
            return false;
        m_picture = image;
        return true;
    }

private:
    QImage m_picture;
};
