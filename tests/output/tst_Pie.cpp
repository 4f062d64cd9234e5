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

    // A last share that rounds to no whole percent draws no wedge: the device's pie of no angle
    // would paint a whole disc in that segment's colour, showing 100 % for a share of nothing
    // (coal bought, none burnt yet). Its legend line is drawn all the same.
    void shareOfNothingDrawsNoWedge_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("zero") << 100.0 << 0.0;
        QTest::newRow("below half a percent") << 999.0 << 1.0; // rest 0.1 % rounds to 0
    }
    void shareOfNothingDrawsNoWedge()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        clsPie pie;
        pie.AddSegment(first, QStringLiteral("Purchase"), DarkGrey);
        pie.AddSegment(second, QStringLiteral("Consumption"), LightGrey);
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QStringLiteral("Coal")), qint16(1));
        painter.end();
        for (double a : { 0.5, 90.0, 180.0, 270.0, 359.5 })
            QCOMPARE(at(image, a), QColor(0x26, 0x26, 0x26));
        QCOMPARE(image.pixelColor(230, 70), QColor(0xB1, 0xB1, 0xB1));
    }

    // The title's font has a cell of 10 pixels and letters 6 wide on average, the legend's a cell
    // of 7 and letters 5 wide: "Purchase (30)", 13 letters, takes about 65 pixels, and the title
    // with its underline stays within the top 10 rows.
    void fontsTakeTheirCellAndAverageWidth()
    {
        clsPie pie;
        pie.AddSegment(30, QStringLiteral("Purchase"), DarkGrey);
        QImage image = canvas();
        QPainter painter(&image);
        QCOMPARE(pie.DrawPie(&painter, nullptr, true, QStringLiteral("Coal")), qint16(1));
        painter.end();
        auto inkedExtent = [&](QRect area) {
            QRect ink;
            for (int x = area.left(); x <= area.right(); ++x)
                for (int y = area.top(); y <= area.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 160)
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        const QRect legend = inkedExtent(QRect(245, 52, 150, 12));
        QVERIFY2(legend.width() >= 56 && legend.width() <= 76, qPrintable(QString::number(legend.width())));
        const QRect title = inkedExtent(QRect(20, 0, 100, 19));
        QVERIFY2(title.bottom() <= 9, qPrintable(QString::number(title.bottom())));
        QVERIFY2(title.width() >= 20 && title.width() <= 28, qPrintable(QString::number(title.width())));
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
