// The grid printer: measuring, drawing onto an image and a PDF printer, restored settings.

#include "core/FlexPrinter.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

void fillGrid(FlexGrid &grid)
{
    grid.setCols(3);
    grid.setRows(4);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const QList<QStringList> rows {
        { "Item", "Date", "Amount" },
        { "Bricks", "31/03/2025", "12.50" },
        { "Coal", "01/04/2025", "1250.00" },
        { "A rather long remark that wraps", "", "7" },
    };
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 1200);
    grid.setColWidth(2, 1200);
    for (int r = 0; r < 4; ++r)
        grid.setRowHeight(r, 300);
    grid.setColAlignment(0, 9);
    grid.setColAlignment(1, 9);
    grid.setColAlignment(2, 9);
}

QImage screenImage()
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi: 15 twips a pixel
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

}

class tst_FlexPrinter : public QObject
{
    Q_OBJECT
private slots:
    void measuresAsItDraws()
    {
        FlexGrid grid;
        fillGrid(grid);
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.setRowsFrom(0);
        printer.setRowsTo(3);
        QImage image = screenImage();
        // 3900 twips = 260 px, plus the grid line, plus twice the border distance.
        const int width = printer.GetWidth(image);
        const int height = printer.GetHeight(image);
        QCOMPARE(width, 260 + grid.gridLineWidth() + 10);
        QCOMPARE(height, 80 + grid.gridLineWidth() + 10);
        printer.PrintOut(image);
        image.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("flexprinter.png")));
        QCOMPARE(printer.CurX(), 10 + width);
        QCOMPARE(printer.CurY(), 10 + height);
        // Settings read as before; the grid's current cell is the last drawn one.
        QCOMPARE(printer.PosLeft, 10);
        QCOMPARE(printer.PosTop, 10);
        QCOMPARE(printer.BorderDistance, 5);
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 2);
        // The border runs around the table; inside, the cells' texts are drawn.
        QCOMPARE(image.pixelColor(10, 50), QColor(Qt::black));
        QCOMPARE(image.pixelColor(printer.CurX(), 50), QColor(Qt::black));
        int ink = 0;
        for (int x = 18; x < 110; ++x)
            for (int y = 18; y < 35; ++y)
                ink += qGray(image.pixel(x, y)) < 128;
        QVERIFY(ink > 20);
    }

    void hiddenColumnsTakeNoRoom()
    {
        FlexGrid grid;
        fillGrid(grid);
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.VSpace = 4;
        QImage image = screenImage();
        const int before = printer.GetWidth(image);
        grid.setColWidth(1, 0);
        QCOMPARE(printer.GetWidth(image), before - 80 - 4);
    }

    void printerScalesPixels()
    {
        QTemporaryDir dir;
        FlexGrid grid;
        fillGrid(grid);
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.setRowsTo(3);
        PrinterCanvas canvas(QStringLiteral(""));
        canvas.setOutputPdf(dir.filePath(QStringLiteral("grid.pdf")));
        canvas.setPaperA4();
        const double factor = 15.0 / canvas.twipsPerPixelX();
        const int width = printer.GetWidth(canvas);
        QCOMPARE(width, static_cast<int>(std::nearbyint(3900 / canvas.twipsPerPixelX() + factor * grid.gridLineWidth()))
                     + static_cast<int>(std::nearbyint(factor * 10)));
        printer.PosLeft = static_cast<int>((canvas.scaleWidth() / canvas.twipsPerPixelX() - width) / 2);
        printer.PrintOut(canvas);
        QVERIFY(canvas.endDoc());
        QVERIFY(QFile(dir.filePath(QStringLiteral("grid.pdf"))).size() > 500);
    }

    void refusesWhatIsNoGrid()
    {
        ui::TestScript script;
        FlexPrinter printer;
        QLabel notAGrid;
        printer.setFlexName(&notAGrid);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Invalid Property"));
        QCOMPARE(script.shown().first().icon, vbCritical);
        QVERIFY(!printer.flexName());
        FlexGrid grid;
        printer.PrintOut(&grid); // a grid is no picture box
        QCOMPARE(script.shown().last().title, QStringLiteral("Invalid Object"));
        QCOMPARE(script.shown().last().text,
                 QStringLiteral("Invalid object \n\n\nThe valid objects are Printer, PictureBox and Form\n"));
    }
};

TEJORA_TEST(tst_FlexPrinter)
#include "tst_FlexPrinter.moc"
