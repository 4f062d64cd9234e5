/*
 * Draws a block of FlexGrid rows, or a ruler, with QPainter on a printer, an image, a picture
 * label or a form. The public overloads describe their device as a Target, a painter with its
 * twips per pixel, and pass it to the shared routines printOut, width, height and drawRuler.
 * Labels and forms are drawn by way of an image copy that replaces their pixmap afterwards. Until
 * setFlexName has accepted a grid, printOut draws nothing and the sizes are 0. After a printout
 * m_curX and m_curY hold where the block ended, while the position and border fields are back at
 * their earlier values.
 */
#include "core/FlexPrinter.h"

#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace {

// 1440 twips to the inch at 96 pixels. Divided by a device's own twips per pixel it turns screen
// pixels into device pixels: at 600 dpi, 15 / 2.4 = 6.25.
constexpr double ScreenTwipsPerPixel = 15;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double x)
{
    return static_cast<int>(vb::roundHalfEven(x));
}

// 5 draws no line at all; 0 and any number not listed draw a solid one.
Qt::PenStyle penStyle(int windowsStyle)
{
    switch (windowsStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// A number or a date goes right under the general alignment.
bool readsAsNumberOrDate(const QString &text)
{
    return vb::isNumeric(text) || vb::isDate(text);
}

}

FlexPrinter::FlexPrinter() = default;

// Anything but a FlexGrid, null included, brings the message and leaves a grid set earlier in
// place.
void FlexPrinter::setFlexName(QObject *grid)
{
    if (auto *flex = qobject_cast<FlexGrid *>(grid)) {
        m_grid = flex;
        flex->refresh();
        return;
    }
    ui::MsgBox::show(QStringLiteral("Value to 'FlexName' property is invalid; it should be name of the MSHFlexGrid "
                                    "control or MSFlexGrid control. "),
                     vbCritical, QStringLiteral("Invalid Property"));
}

// With begin false the printer's painter is not asked for, so GetWidth and GetHeight can measure
// without one.
FlexPrinter::Target FlexPrinter::printerTarget(PrinterCanvas &printer, bool begin)
{
    Target t;
    t.painter = begin ? printer.painter() : nullptr;
    t.twipsPerPixelX = printer.twipsPerPixelX();
    t.twipsPerPixelY = printer.twipsPerPixelY();
    // Makes the shared routines scale measures given in screen pixels, such as gaps and line
    // widths; on an image these are used as they are.
    t.printer = true;
    return t;
}

// Dots per metre times 0.0254 gives dots per inch: 3780 becomes about 96, so about 15 twips per
// pixel. An image without a resolution keeps Target's defaults. The painter is left for the caller
// to set.
FlexPrinter::Target FlexPrinter::imageTarget(const QImage &image)
{
    Target t;
    if (image.dotsPerMeterX() > 0) {
        t.twipsPerPixelX = 1440.0 / (image.dotsPerMeterX() * 0.0254);
        t.twipsPerPixelY = 1440.0 / (image.dotsPerMeterY() * 0.0254);
    }
    return t;
}

void FlexPrinter::PrintOut(PrinterCanvas &printer)
{
    printOut(printerTarget(printer, true));
}

void FlexPrinter::PrintOut(QImage &image)
{
    // Ends with this function, so the image is free of its painter when a caller turns it into a
    // pixmap.
    QPainter painter(&image);
    Target t = imageTarget(image);
    t.painter = &painter;
    printOut(t);
}

void FlexPrinter::PrintOut(QPixmap &picture)
{
    QImage image = picture.toImage();
    PrintOut(image);
    picture = QPixmap::fromImage(image);
}

// Finds the label to draw on: the object itself when it is a label, or for a loaded form one child
// label, made at the first call and found again by its object name, so later drawings add to the
// earlier ones. Anything else gets the message and null.
QLabel* FlexPrinter::outputPicture(QObject* obj)
{
    if (auto* pictureBox = qobject_cast<QLabel*>(obj))
        return pictureBox;
    auto* form = qobject_cast<QWidget*>(obj);
    if (form && ui::FormRegistry::loadedForms().contains(form)) {
        // What is drawn on a form stays on it: a clear picture under its controls, as large as
        // the screen so that it covers the form at any size.
        auto* picture = form->findChild<QLabel*>(QStringLiteral("FormPicture"), Qt::FindDirectChildrenOnly);
        if (!picture) {
            picture = new QLabel(form);
            picture->setObjectName(QStringLiteral("FormPicture"));
            // Without this the label would take the clicks meant for the form wherever no control
            // covers it.
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            const QSize size = form->size().expandedTo(ui::screenSize());
            picture->setGeometry(QRect(QPoint(0, 0), size));
            QPixmap clear(size);
            clear.fill(Qt::transparent);
            picture->setPixmap(clear);
            // A child added last lies on top of its siblings, so it is sent below them; it also
            // needs show() when the form is already visible.
            picture->lower();
            picture->show();
        }
        return picture;
    }
    ui::MsgBox::show(QStringLiteral("Invalid object \n\n\nThe valid objects are Printer, PictureBox and Form\n"),
        vbCritical, QStringLiteral("Invalid Object"));
    return nullptr;
}

// Runs draw on a copy of the label's picture and puts the copy back, so earlier drawing is kept. A
// label with no picture starts from a white one of its own size. After a refused object draw is
// not called.
void FlexPrinter::onPictureBox(QObject* obj, const std::function<void(QImage&)>& draw)
{
    QLabel* pictureBox = outputPicture(obj);
    if (!pictureBox)
        return;
    QPixmap picture = pictureBox->pixmap();
    if (picture.isNull()) {
        picture = QPixmap(pictureBox->size());
        picture.fill(Qt::white);
    }
    QImage image = picture.toImage();
    draw(image);
    pictureBox->setPixmap(QPixmap::fromImage(image));
}

void FlexPrinter::PrintOut(QObject* obj)
{
    onPictureBox(obj, [this](QImage& image) { PrintOut(image); });
}

int FlexPrinter::GetWidth(PrinterCanvas &printer) const { return width(printerTarget(printer, false)); }
int FlexPrinter::GetWidth(const QImage &image) const { return width(imageTarget(image)); }
int FlexPrinter::GetHeight(PrinterCanvas &printer) const { return height(printerTarget(printer, false)); }
int FlexPrinter::GetHeight(const QImage &image) const { return height(imageTarget(image)); }

// Column widths are twips and are converted; line width, gaps and border distance are screen
// pixels and are scaled by s. On an image at 15 twips per pixel, columns of 1500, 0 and 3000 with
// line width 1, VSpace 2 and no border give 4500 / 15 + 1 = 301, plus 2 * 2 for the two shown
// columns: 305.
int FlexPrinter::width(const Target &t) const
{
    if (!m_grid)
        return 0;
    const double s = t.printer ? ScreenTwipsPerPixel / t.twipsPerPixelX : 1;
    double sum = 0;
    int n = m_grid->cols();
    for (int c = 0; c < m_grid->cols(); ++c) {
        sum += m_grid->colWidth(c);
        if (m_grid->colWidth(c) == 0)
            --n;
    }
    int result = roundEven(sum / t.twipsPerPixelX + s * m_grid->gridLineWidth());
    result += roundEven(s * n * VSpace);
    if (DrawBorder)
        result += roundEven(s * 2 * BorderDistance);
    return result;
}

int FlexPrinter::height(const Target &t) const
{
    if (!m_grid)
        return 0;
    const double s = t.printer ? ScreenTwipsPerPixel / t.twipsPerPixelY : 1;
    double sum = 0;
    int n = m_rowsTo - m_rowsFrom;
    // Both ends of the range are included, and the loop also stops at the grid's last row.
    for (int r = m_rowsFrom; r <= m_rowsTo && r < m_grid->rows(); ++r) {
        sum += m_grid->rowHeight(r);
        if (m_grid->rowHeight(r) == 0)
            --n;
    }
    int result = roundEven(sum / t.twipsPerPixelY + s * m_grid->gridLineWidth());
    result += roundEven(s * n * HSpace);
    if (DrawBorder)
        result += roundEven(s * 2 * BorderDistance);
    return result;
}

// Places inner inside outer by the grid's alignment number: 0 to 2 left, 3 to 5 centred, 6 to 8
// right, and in each group top, middle, bottom. With outer 100 by 40 at 0,0 and inner 60 by 10,
// alignment 7 gives left 100 - 60 = 40 and top (40 - 10) / 2 = 15. Numbers above 9 fill outer.
void FlexPrinter::PlaceMeasuredText(const QRectF &outer, QRectF &inner, int alignment)
{
    double H = inner.height();
    const double W = inner.width();
    // Cut to outer's height, top, middle and bottom alignment all give the same top, so text that
    // is too tall shows its first lines and loses its last.
    if (outer.height() < H) {
        inner.setTop(outer.top());
        inner.setBottom(outer.bottom());
        H = outer.height();
    }
    if (outer.width() < W) {
        inner.setLeft(outer.left());
        inner.setRight(outer.right());
    }
    if (alignment > 9) {
        inner = outer;
        return;
    }
    const double w = inner.width();
    double top;
    if (alignment == 0 || alignment == 3 || alignment == 6)
        top = outer.top();
    else if (alignment == 2 || alignment == 5 || alignment == 8)
        top = outer.bottom() - H;
    else
        top = outer.top() + std::round((outer.height() - H) / 2);
    double left;
    if (alignment <= 2)
        left = outer.left();
    else if (alignment >= 6 && alignment <= 8)
        left = outer.right() - w;
    else
        left = outer.left() + (outer.width() - w) / 2;
    inner = QRectF(left, top, w, H);
}

// PosLeft and PosTop serve as the running cursor while the cells are drawn, and BorderWidth is
// scaled in place for a printer, hence the copies taken first and put back at the end. The return
// for a missing grid or painter comes before any of that is touched.
void FlexPrinter::printOut(const Target &t)
{
    // A printer that could not begin the document takes no drawing: its end reports why.
    if (!m_grid || !t.painter || !t.painter->isActive())
        return;
    FlexGrid &grid = *m_grid;
    QPainter &dc = *t.painter;
    dc.save();

    const bool wrap = grid.wordWrap();
    const quint32 gridColor = grid.gridColor();
    // The loop below moves the grid's current cell through the whole block; with redraw on, that
    // would show on screen.
    grid.setRedraw(false);
    const int savedLeft = PosLeft, savedTop = PosTop, savedWidth = BorderWidth, savedDistance = BorderDistance;

    double hf = 1, vf = 1;
    int lineWidth = grid.gridLineWidth();
    if (t.printer) {
        hf = ScreenTwipsPerPixel / t.twipsPerPixelX;
        vf = ScreenTwipsPerPixel / t.twipsPerPixelY;
        lineWidth = roundEven(lineWidth * hf);
        BorderWidth = roundEven(BorderWidth * hf);
    }
    // With a border the block moves inwards by BorderDistance, and these keep the grid's own
    // corner, because PosLeft and PosTop move on before the border is drawn around it.
    int borderLeft = PosLeft, borderTop = PosTop;
    if (DrawBorder) {
        PosTop += roundEven(BorderDistance * vf);
        PosLeft += roundEven(BorderDistance * hf);
        borderLeft = PosLeft;
        borderTop = PosTop;
    }
    const QPen gridPen(QBrush(ui::vbColor(gridColor)), lineWidth, penStyle(GridPenStyle));
    const QBrush fill(ui::vbColor(BackColor));
    // Corner sizes are given in twips as full widths; drawRoundedRect takes radii, so they are
    // halved there.
    const double cornerX = RoundCorX / t.twipsPerPixelX;
    const double cornerY = RoundCorY / t.twipsPerPixelY;

    // These starting values stand when the range holds no cell, so the end position is still
    // defined.
    int lastRight = PosLeft, lastBottom = PosTop;
    for (int r = m_rowsFrom; r <= m_rowsTo && r < grid.rows(); ++r) {
        const int h = roundEven(grid.rowHeight(r) / t.twipsPerPixelY);
        const int rowStart = PosLeft;
        for (int c = 0; c < grid.cols(); ++c) {
            // The text and the cell properties read below are those of the current cell, so row
            // and column must be set before them.
            grid.setRow(r);
            grid.setCol(c);
            const QString text = grid.text();
            QFont font(grid.cellFontName());
            // A cell without a font size of its own prints at 8.25 points, since setPointSizeF
            // does not accept 0.
            font.setPointSizeF(grid.cellFontSize() > 0 ? grid.cellFontSize() : 8.25);
            font.setBold(grid.cellFontBold());
            font.setItalic(grid.cellFontItalic());
            font.setUnderline(grid.cellFontUnderline());
            font.setStrikeOut(grid.cellFontStrikeThrough());
            // A cell colour of 0 counts as not set and takes the grid's text colour.
            const quint32 fore = grid.cellForeColor() != 0 ? grid.cellForeColor() : grid.foreColor();
            const int alignment = grid.cellAlignment();

            int flags = wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
            switch (alignment) {
            case 0: flags |= Qt::AlignLeft | Qt::AlignTop; break;
            case 1: flags |= Qt::AlignLeft | Qt::AlignVCenter; break;
            case 2: flags |= Qt::AlignLeft | Qt::AlignBottom; break;
            case 3: flags |= Qt::AlignHCenter | Qt::AlignTop; break;
            case 4: flags |= Qt::AlignHCenter | Qt::AlignVCenter; break;
            case 5: flags |= Qt::AlignHCenter | Qt::AlignBottom; break;
            case 6: flags |= Qt::AlignRight | Qt::AlignTop; break;
            case 7: flags |= Qt::AlignRight | Qt::AlignVCenter; break;
            case 8: flags |= Qt::AlignRight | Qt::AlignBottom; break;
            // The remaining numbers mean general alignment, settled by the content: "12.50" goes
            // right, "Total" goes left.
            default:
                flags |= (readsAsNumberOrDate(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
                break;
            }

            const int w = roundEven(grid.colWidth(c) / t.twipsPerPixelX);
            if (w > 0 && h > 0) {
                const QRect cell(PosLeft, PosTop, w, h);
                // The box reaches to where the next cell begins, so neighbours share a line: with
                // w 100, lineWidth 1 and VSpace 0 it runs from 0 to 100 and the next box starts at
                // 100.
                if (GridPrint) {
                    dc.setPen(gridPen);
                    dc.setBrush(fill);
                    // As the device draws it, the box ends before its right and bottom edge.
                    dc.drawRoundedRect(QRectF(cell.left(), cell.top(), w + lineWidth - 1, h + lineWidth - 1),
                        cornerX / 2, cornerY / 2);
                }
                // Keeps the text three screen pixels off each side of the cell; at 600 dpi that is
                // 18.75, rounded to 19.
                const QRectF textRect = QRectF(cell).adjusted(roundEven(3 * hf), roundEven(3 * vf),
                                                              -roundEven(3 * hf), -roundEven(3 * vf));
                dc.setFont(font);
                dc.setPen(ui::vbColor(fore));
                if (!wrap) {
                    dc.drawText(textRect, flags, text);
                } else {
                    // The clip set for this cell must not reach the next one; the matching restore
                    // drops it.
                    dc.save();
                    dc.setClipRect(textRect);
                    // Measured at the cell's width but with practically endless height, so the
                    // text wraps as it will be drawn and its full height is known.
                    const QRectF measured = dc.boundingRect(QRectF(0, 0, textRect.width(), 1e6),
                                                            flags & ~Qt::AlignVertical_Mask, text);
                    // Takes the full text width, so PlaceMeasuredText settles only the height
                    // here; left, centre or right comes from the horizontal flags in drawText.
                    QRectF placed(0, 0, textRect.width(), measured.height());
                    PlaceMeasuredText(textRect, placed, alignment);
                    dc.drawText(placed, (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop, text);
                    dc.restore();
                }
            }
            // A hidden last column or row still ends the block where it stands.
            lastRight = PosLeft + w;
            lastBottom = PosTop + h;
            // A hidden column adds no gap: widths 100, 0 and 50 with VSpace 2 start at 0, 102 and
            // 102, and the block ends at 152.
            if (w > 0)
                PosLeft += w + roundEven(VSpace * hf);
        }
        if (h > 0)
            PosTop += h + roundEven(HSpace * vf);
        // The next row starts at the same left edge; PosTop has moved on only if this row has a
        // height.
        PosLeft = rowStart;
    }
    // The end lies one line width beyond the last cell, which takes in the closing grid line.
    m_curX = lastRight + lineWidth;
    m_curY = lastBottom + lineWidth;

    // The frame runs BorderDistance outside the grid on each side, and the end position then moves
    // out to its lower right corner.
    if (DrawBorder) {
        dc.setPen(QPen(QBrush(ui::vbColor(BorderColor)), BorderWidth, penStyle(BorderStyle)));
        const int d = roundEven(BorderDistance * hf);
        const QPoint topLeft(borderLeft - d, borderTop - d);
        const QPoint bottomRight(m_curX + d, m_curY + d);
        dc.drawLine(bottomRight, QPoint(topLeft.x(), bottomRight.y()));
        dc.drawLine(QPoint(topLeft.x(), bottomRight.y()), topLeft);
        dc.drawLine(topLeft, QPoint(bottomRight.x(), topLeft.y()));
        dc.drawLine(QPoint(bottomRight.x(), topLeft.y()), bottomRight);
        m_curX = bottomRight.x();
        m_curY = bottomRight.y();
    }

    grid.setRedraw(true);
    PosLeft = savedLeft;
    PosTop = savedTop;
    BorderWidth = savedWidth;
    BorderDistance = savedDistance;
    dc.restore();
}

void FlexPrinter::DrawRulerH(PrinterCanvas& printer, int& X, int& Y, int Length, const QString& sUnit)
{
    drawRuler(printerTarget(printer, true), X, Y, Length, sUnit, false);
}

void FlexPrinter::DrawRulerH(QImage& image, int& X, int& Y, int Length, const QString& sUnit)
{
    rulerOnImage(image, X, Y, Length, sUnit, false);
}

void FlexPrinter::DrawRulerH(QObject* obj, int& X, int& Y, int Length, const QString& sUnit)
{
    onPictureBox(obj, [&](QImage& image) { DrawRulerH(image, X, Y, Length, sUnit); });
}

void FlexPrinter::DrawRulerV(PrinterCanvas& printer, int& X, int& Y, int Length, const QString& sUnit)
{
    drawRuler(printerTarget(printer, true), X, Y, Length, sUnit, true);
}

void FlexPrinter::DrawRulerV(QImage& image, int& X, int& Y, int Length, const QString& sUnit)
{
    rulerOnImage(image, X, Y, Length, sUnit, true);
}

void FlexPrinter::rulerOnImage(QImage& image, int& X, int& Y, int Length, const QString& sUnit, bool vertical)
{
    QPainter painter(&image);
    Target t = imageTarget(image);
    t.painter = &painter;
    drawRuler(t, X, Y, Length, sUnit, vertical);
}

void FlexPrinter::DrawRulerV(QObject* obj, int& X, int& Y, int Length, const QString& sUnit)
{
    onPictureBox(obj, [&](QImage& image) { DrawRulerV(image, X, Y, Length, sUnit); });
}

// Drawn in twips: along the ruler a runs from the zero mark, across it b runs from the mark's
// point back to the top line 450 twips away. The vertical ruler swaps the two.
void FlexPrinter::drawRuler(const Target& t, int& X, int& Y, int Length, const QString& sUnit, bool vertical)
{
    if (!t.painter)
        return;
    QPainter& dc = *t.painter;
    // The painter comes from the caller and may go on drawing after the ruler, so what is changed
    // here is noted first.
    const QPen savedPen = dc.pen();
    const QPainter::CompositionMode savedMode = dc.compositionMode();
    const QTransform savedTransform = dc.worldTransform();
    QFont font = dc.font();
    const double savedSize = font.pointSizeF();

    dc.setCompositionMode(QPainter::CompositionMode_SourceOver);
    font.setPointSizeF(8);
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(false);
    dc.setFont(font);

    // X and Y arrive in screen pixels and go back to the caller in twips: 100 becomes 1500. Length
    // is in twips from the start.
    X = static_cast<int>(X * ScreenTwipsPerPixel);
    Y = static_cast<int>(Y * ScreenTwipsPerPixel);
    // "INCH" in any case chooses inches; every other unit text, an empty one too, gives
    // centimetres of 567 twips. The small steps are 20 of 72 twips to the inch and 6 of 94 to the
    // centimetre.
    const bool inch = sUnit.compare(QStringLiteral("INCH"), Qt::CaseInsensitive) == 0;
    const int unit = inch ? 1440 : 567;
    const int steps = inch ? 20 : 6;
    const int step = inch ? 72 : 94;

    const double originA = vertical ? Y : X;
    const double originB = vertical ? X : Y;
    const double topB = originB - 450;
    // The second long line lies 50 twips short of the marks' points, so the red marks reach past
    // it.
    const double secondB = topB + 400;
    // Turns ruler coordinates into device pixels, each axis by its own resolution, so the drawing
    // below is the same for both directions.
    auto at = [&](double a, double b) {
        return vertical ? QPointF(b / t.twipsPerPixelX, a / t.twipsPerPixelY)
                        : QPointF(a / t.twipsPerPixelX, b / t.twipsPerPixelY);
    };
    auto line = [&](double a1, double b1, double a2, double b2, quint32 colour) {
        dc.setPen(QPen(ui::vbColor(colour), 1, Qt::SolidLine));
        dc.drawLine(at(a1, b1), at(a2, b2));
    };
    // Colours carry red in the lowest byte, so 0xFF is pure red.
    constexpr quint32 black = 0, red = 0xFF;

    line(originA, topB, originA + Length, topB, black);
    line(originA, secondB, originA + Length, secondB, black);
    // The zero mark is drawn even for a Length of 0. In inches a Length of 3000 gives marks at 0,
    // 1440 and 2880; the half mark at 3600 would lie past the end and is left out.
    for (int n = 0; n * unit <= Length; ++n) {
        const double a = originA + n * unit;
        line(a, topB, a, originB, red);
        line(a, originB, a - 50, originB - 100, red);
        line(a, originB, a + 50, originB - 100, red);
        // The mark's lines left the pen red; the number is written in black.
        dc.setPen(QPen(ui::vbColor(black)));
        // The zero mark carries the unit's first two letters: "INCH" gives "0 IN.".
        const QString number = n == 0 ? QStringLiteral("0 ") + sUnit.left(2) + QLatin1Char('.') : QString::number(n);
        dc.drawText(
            QRectF(at(a, topB + 30), QSizeF(1e4, 1e4)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, number);
        if (n * unit + unit / 2.0 <= Length)
            line(a + unit / 2.0, topB, a + unit / 2.0, secondB, black);
        // Ticks grow from the second line towards the first, 100 twips long for odd steps and 200
        // for even ones, and stop at Length like the marks.
        for (int j = 1; j < steps && n * unit + j * step <= Length; ++j)
            line(a + j * step, secondB, a + j * step, secondB - (j % 2 ? 100 : 200), black);
    }

    dc.setPen(savedPen);
    dc.setCompositionMode(savedMode);
    dc.setWorldTransform(savedTransform);
    QFont after = dc.font();
    after.setPointSizeF(savedSize);
    dc.setFont(after);
}

// Writes the widths the grid has now as C++ lines that set them again, and leaves them on the
// clipboard. Without a grid it does nothing, and the clipboard keeps its content.
void FlexPrinter::ColSetupCode() const
{
    if (!m_grid)
        return;
    // The name is also written into the code as the expression that yields the grid; a grid
    // without one appears as "grid".
    const QString name = m_grid->objectName().isEmpty() ? QStringLiteral("grid") : m_grid->objectName();
    QString code = QStringLiteral("// Column widths of %1 as it shows them now, in twips.\n\n"
                                  "// Put these lines where the window builds the grid.\n\n")
                       .arg(name);
    code += QStringLiteral("if (FlexGrid *g = %1) {\n").arg(name);
    for (int c = 0; c < m_grid->cols(); ++c) {
        const int w = m_grid->colWidth(c);
        // A hidden column gets a remark and still its own line: for widths 1200 and 0 the second
        // call is g->setColWidth(1, 0), so running the code hides it again.
        if (w < 1)
            code += QStringLiteral("    // hidden\n");
        code += QStringLiteral("    g->setColWidth(%1, %2);\n").arg(c).arg(w);
    }
    code += QStringLiteral("}\n");
    ui::Clipboard::clear();
    ui::Clipboard::setText(code);
    ui::MsgBox::show(QStringLiteral("Column setup code has been copied to cilipboard"));
}
