// Pie charts drawn onto images: shares, legend, empty and zero-sum charts.

#include "core/clsPie.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

const quint32 DarkGrey = 0x262626;
const quint32 LightGrey = 0xB1B1B1;

QImage canvas()
{
    QImage image(400, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The pixel at `degrees` clockwise from 12 o'clock, half way out from the centre.
QColor at(const QImage &image, double degrees)
{
    const double rad = degrees * M_PI / 180;
    return image.pixelColor(static_cast<int>(100 + 50 * std::sin(rad)), static_cast<int>(120 - 50 * std::cos(rad)));
}

void keep(const QImage &image, const QString &name)
{
    image.save(QDir(testsupport::outputDir()).filePath(name));
}

}

class tst_Pie : public QObject
{
    Q_OBJECT
private slots:
    void thirtySeventy()
    {
        clsPie pie;
        pie.AddSegment(30, QStringLiteral("Purchase"), DarkGrey);
        pie.AddSegment(70, QStringLiteral("Consumption"), LightGrey);
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QStringLiteral("Coal")), qint16(1));
        painter.end();
        keep(image, QStringLiteral("pie-30-70.png"));
        // From 12 o'clock clockwise: the second segment for 70 %, then the first.
        QCOMPARE(at(image, 20), QColor(0xB1, 0xB1, 0xB1));
        QCOMPARE(at(image, 240), QColor(0xB1, 0xB1, 0xB1));
        QCOMPARE(at(image, 270), QColor(0x26, 0x26, 0x26));
        QCOMPARE(at(image, 340), QColor(0x26, 0x26, 0x26));
        // Legend keys.
        QCOMPARE(image.pixelColor(230, 55), QColor(0x26, 0x26, 0x26));
        QCOMPARE(image.pixelColor(230, 70), QColor(0xB1, 0xB1, 0xB1));
    }

    void oneSegment()
    {
        clsPie pie;
        pie.AddSegment(12.5, QString(), LightGrey);
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QStringLiteral("Finished Stock")), qint16(1));
        painter.end();
        keep(image, QStringLiteral("pie-one.png"));
        for (double a : { 0.0, 90.0, 180.0, 300.0 })
            QCOMPARE(at(image, a), QColor(0xB1, 0xB1, 0xB1));
    }

    void empty()
    {
        clsPie pie;
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QStringLiteral("Nothing")), qint16(1));
        painter.end();
        keep(image, QStringLiteral("pie-empty.png"));
        QCOMPARE(at(image, 45), QColor(Qt::black));
        QCOMPARE(image.pixelColor(230, 55), QColor(Qt::black));
        QCOMPARE(pie.segmentCount(), 0); // drawing adds nothing
    }

    void zeroSum()
    {
        clsPie pie;
        pie.AddSegment(0, QStringLiteral("A"), DarkGrey);
        pie.AddSegment(0, QStringLiteral("B"), LightGrey);
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QStringLiteral("Zero")), qint16(2));
        painter.end();
        keep(image, QStringLiteral("pie-zero-sum.png"));
        // The first legend line and the full disc were drawn before the stop; no second key.
        QCOMPARE(at(image, 45), QColor(0x26, 0x26, 0x26));
        QCOMPARE(image.pixelColor(230, 70), QColor(Qt::white));
    }

    // The pie fills its box from (0, 20) up to but not including (SizeX2, SizeY2), and a legend key
    // is 20 by 10 pixels from (220, 50): right and bottom edges stay outside, as the device draws them.
    void boxesEndBeforeTheirRightAndBottomEdges()
    {
        clsPie pie;
        pie.AddSegment(1, QStringLiteral("A"), DarkGrey);
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QString()), qint16(1));
        painter.end();
        auto inked = [&](int x, int y) { return image.pixelColor(x, y) != QColor(Qt::white); };
        int left = 400, right = -1, top = 240, bottom = -1;
        for (int x = 0; x < 210; ++x)
            for (int y = 15; y < 240; ++y)
                if (inked(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(0, 20, 200, 200));
        left = 400, right = -1, top = 240, bottom = -1;
        for (int x = 215; x < 244; ++x)
            for (int y = 45; y < 64; ++y)
                if (inked(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(220, 50, 20, 10));
    }

    void valuesRoundHalfToEvenAndClear()
    {
        clsPie pie;
        QCOMPARE(pie.AddSegment(12.5, QString(), 0), 0);
        pie.AddSegment(13.5, QString(), 0);
        QCOMPARE(pie.segmentValue(0), 12.0);
        QCOMPARE(pie.segmentValue(1), 14.0);
        pie.SizeX2 = 60;
        pie.SizeY2 = 80;
        pie.Clear();
        QCOMPARE(pie.segmentCount(), 0);
        QCOMPARE(pie.SizeX2, 200);
        QCOMPARE(pie.SizeY2, 220);
    }
};

TEJORA_TEST(tst_Pie)
#include "tst_Pie.moc"
