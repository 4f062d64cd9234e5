// The grid printer: measuring, drawing onto an image and a PDF printer, restored settings.

#include "core/FlexPrinter.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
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

    // The drawing ends at the last cell of the block, hidden or not, plus the line and the border.
    // Columns 100, 80, 80 px, rows 20 px, the table starting at 15, 15 inside the border.
    void endsAtTheLastCell_data()
    {
        QTest::addColumn<int>("vSpace");
        QTest::addColumn<int>("hSpace");
        QTest::addColumn<bool>("hideLast");
        QTest::addColumn<int>("curX");
        QTest::addColumn<int>("curY");
        QTest::newRow("no gaps") << 0 << 0 << false << 15 + 260 + 1 + 5 << 15 + 80 + 1 + 5;
        QTest::newRow("gaps") << 4 << 2 << false << 15 + 268 + 1 + 5 << 15 + 86 + 1 + 5;
        // Last column at 15+100+4+80+4 = 203 with no width, last row at 15+3*22 = 81 with no height.
        QTest::newRow("last column and row hidden") << 4 << 2 << true << 203 + 1 + 5 << 81 + 1 + 5;
    }
    void endsAtTheLastCell()
    {
        QFETCH(int, vSpace);
        QFETCH(int, hSpace);
        QFETCH(bool, hideLast);
        FlexGrid grid;
        fillGrid(grid);
        if (hideLast) {
            grid.setColWidth(2, 0);
            grid.setRowHeight(3, 0);
        }
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.setRowsTo(3);
        printer.VSpace = vSpace;
        printer.HSpace = hSpace;
        QImage image = screenImage();
        printer.PrintOut(image);
        QTEST(printer.CurX(), "curX");
        QTEST(printer.CurY(), "curY");
    }

    // A cell's box, as the device draws a rectangle, ends before its right and bottom edge: a
    // column of 100 px and a row of 20 px with a 1-px grid line from (10, 10) ink the pixels 10 to
    // 110 and 10 to 30; the drawing ends (CurX, CurY) one pixel beyond, at 111 and 31.
    void boxesEndBeforeTheirRightAndBottomEdges()
    {
        FlexGrid grid;
        grid.setCols(1);
        grid.setRows(1);
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setColWidth(0, 1500);
        grid.setRowHeight(0, 300);
        grid.setGridColor(0);
        QCOMPARE(grid.gridLineWidth(), 1);
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.setRowsTo(0);
        printer.DrawBorder = false;
        QImage image = screenImage();
        printer.PrintOut(image);
        QRect ink;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    ink |= QRect(x, y, 1, 1);
        QCOMPARE(ink, QRect(QPoint(10, 10), QPoint(110, 30)));
        QCOMPARE(printer.CurX(), 111);
        QCOMPARE(printer.CurY(), 31);
    }

    // A loaded form takes the drawing too, kept on it as its picture: the table shows where
    // PrintOut put it, and the rulers draw there as well.
    void drawsOnAForm()
    {
        ui::TestScript script;
        FlexGrid grid;
        fillGrid(grid);
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("frmGridPicture"));
        form->resize(420, 240);
        ui::FormRegistry::add(form);
        form->show();
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.setRowsTo(3);
        printer.PrintOut(form);
        int x = 20, y = 220;
        printer.DrawRulerH(form, x, y, 2880, QStringLiteral("INCH"));
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(printer.CurX(), 10 + printer.GetWidth(screenImage()));
        const QImage shown = form->grab().toImage();
        QCOMPARE(shown.pixelColor(10, 50), QColor(Qt::black)); // the border's left line
        QCOMPARE(shown.pixelColor(20, 205), QColor(Qt::red)); // the ruler's zero mark
        ui::FormRegistry::unload(form);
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
    // Rulers on a 96-dpi image, a twip being a fifteenth of a pixel: zero mark at (20, 60),
    // top line 450 twips (30 px) above it, second line 50 twips above it.
    void rulerMarksItsUnits_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lastWhole"); // pixel column of the last whole unit
        QTest::addColumn<int>("half"); // pixel column of a half unit before it
        QTest::newRow("inches") << QStringLiteral("INCH") << 2880 << 20 + 192 << 20 + 144;
        QTest::newRow("inches in any case") << QStringLiteral("Inch") << 2880 << 20 + 192 << 20 + 144;
        // 10 cm = 5670 twips = 378 px; 9.5 cm = 5386.5 twips, 359.1 px.
        QTest::newRow("centimetres") << QStringLiteral("cm") << 5670 << 20 + 378 << 20 + 359;
    }
    void rulerMarksItsUnits()
    {
        QFETCH(QString, unit);
        QFETCH(int, length);
        QFETCH(int, lastWhole);
        QFETCH(int, half);
        FlexPrinter printer;
        for (const bool vertical : { false, true }) {
            QImage image(440, 440, QImage::Format_RGB32);
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
            image.fill(Qt::white);
            int along = 20, across = 60;
            int& x = vertical ? across : along;
            int& y = vertical ? along : across;
            if (vertical)
                printer.DrawRulerV(image, x, y, length, unit);
            else
                printer.DrawRulerH(image, x, y, length, unit);
            QCOMPARE(along, 300);
            QCOMPARE(across, 900);
            auto pixel = [&](int a, int b) { return vertical ? image.pixelColor(b, a) : image.pixelColor(a, b); };
            QCOMPARE(pixel(20, 45), QColor(Qt::red));
            QCOMPARE(pixel(lastWhole, 45), QColor(Qt::red));
            QCOMPARE(pixel(lastWhole + 10, 45), QColor(Qt::white)); // nothing past the length
            QCOMPARE(pixel(half, 40), QColor(Qt::black));
            QCOMPARE(pixel((20 + lastWhole) / 2 + 1, 30), QColor(Qt::black)); // the top line
            QCOMPARE(pixel(lastWhole + 10, 30), QColor(Qt::white));
        }
    }

    void rulerTextAndRestoredSettings()
    {
        QTemporaryDir dir;
        PrinterCanvas canvas(QStringLiteral(""));
        canvas.setOutputPdf(dir.filePath(QStringLiteral("ruler.pdf")));
        QPainter* dc = canvas.painter();
        const QPen pen(QColor(Qt::blue), 3, Qt::DashLine);
        dc->setPen(pen);
        QFont font = dc->font();
        font.setPointSizeF(12);
        dc->setFont(font);
        FlexPrinter printer;
        int x = 10, y = 40;
        printer.DrawRulerH(canvas, x, y, 1440, QStringLiteral("INCH"));
        QCOMPARE(x, 150);
        QCOMPARE(y, 600);
        QCOMPARE(dc->pen(), pen);
        QCOMPARE(dc->font().pointSizeF(), 12.0);
        QCOMPARE(dc->compositionMode(), QPainter::CompositionMode_SourceOver);
        QVERIFY(canvas.endDoc());

        // The zero mark reads "0 " and the unit's first two letters: ink right of the tick.
        QImage image(200, 100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        x = 20;
        y = 60;
        printer.DrawRulerH(image, x, y, 1440, QStringLiteral("INCH"));
        int ink = 0;
        for (int px = 22; px < 60; ++px)
            for (int py = 33; py < 42; ++py)
                ink += qGray(image.pixel(px, py)) < 128;
        QVERIFY(ink > 10);

        // Anything but a printer, picture box or image is refused and nothing is converted.
        ui::TestScript script;
        FlexGrid grid;
        x = 20;
        printer.DrawRulerV(&grid, x, y, 1440, QStringLiteral("INCH"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Invalid Object"));
        QCOMPARE(x, 20);
    }

    void colSetupCodeCopiesTheWidths()
    {
        ui::TestScript script;
        FlexGrid grid;
        grid.setObjectName(QStringLiteral("grdItems"));
        fillGrid(grid);
        grid.setColWidth(1, 0);
        FlexPrinter printer;
        printer.setFlexName(&grid);
        printer.ColSetupCode();
        QCOMPARE(ui::Clipboard::text(),
            QStringLiteral("// Column widths of grdItems as it shows them now, in twips.\n\n"
                           "// Put these lines where the window builds the grid.\n\n"
                           "if (FlexGrid *g = grdItems) {\n"
                           "    g->setColWidth(0, 1500);\n"
                           "    // hidden\n"
                           "    g->setColWidth(1, 0);\n"
                           "    g->setColWidth(2, 1200);\n"
                           "}\n"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Column setup code has been copied to cilipboard"));
    }
};

TEJORA_TEST(tst_FlexPrinter)
#include "tst_FlexPrinter.moc"
