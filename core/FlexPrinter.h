#pragma once
// Draws a block of grid rows cell by cell onto the printer, a picture or an image: each cell a
// box (rounded, filled) holding its text in the cell's own font, colour and alignment, with an
// optional border around the whole table. Measures the table first (GetWidth, GetHeight) so a
// caller can place it, and reports where the drawing ended (CurX, CurY). No page breaks.
// Line widths, gaps and the border distance are screen pixels, scaled for the printer.

#include <QPointer>
#include <QString>
#include <functional>

class FlexGrid;
class PrinterCanvas;
class QImage;
class QLabel;
class QObject;
class QPainter;
class QPixmap;
class QRectF;

class FlexPrinter
{
public:
    FlexPrinter();

    bool GridPrint = true;
    int VSpace = 0;
    int HSpace = 0;
    int RoundCorX = 10; // twips
    int RoundCorY = 10;
    int GridPenStyle = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    quint32 BackColor = 0xFFFFFF;
    bool DrawBorder = true;
    int BorderStyle = 0;
    quint32 BorderColor = 0;
    int BorderWidth = 1;
    int BorderDistance = 5;
    int PosLeft = 10;
    int PosTop = 10;

    // Takes a grid (anything else is refused with a message and the previous grid stays).
    void setFlexName(QObject *grid);
    FlexGrid *flexName() const { return m_grid; }
    void setRowsFrom(int row) { m_rowsFrom = row; }
    void setRowsTo(int row) { m_rowsTo = row; }
    int CurX() const { return m_curX; }
    int CurY() const { return m_curY; }

    void PrintOut(PrinterCanvas &printer);
    void PrintOut(QImage &image);
    void PrintOut(QPixmap &picture);
    // A picture box (a QLabel: drawn into its pixmap) or a loaded form (drawn into a picture kept
    // under its controls); anything else shows "Invalid object".
    void PrintOut(QObject *obj);

    int GetWidth(PrinterCanvas &printer) const;
    int GetWidth(const QImage &image) const;
    int GetHeight(PrinterCanvas &printer) const;
    int GetHeight(const QImage &image) const;

    // Measuring rulers for laying out a print. X and Y are screen pixels and come back in twips
    // (where the ruler's zero mark points); Length is twips; sUnit "INCH" (any case) or centimetres.
    void DrawRulerH(PrinterCanvas& printer, int& X, int& Y, int Length, const QString& sUnit);
    void DrawRulerH(QImage& image, int& X, int& Y, int Length, const QString& sUnit);
    void DrawRulerH(QObject* obj, int& X, int& Y, int Length, const QString& sUnit);
    void DrawRulerV(PrinterCanvas& printer, int& X, int& Y, int Length, const QString& sUnit);
    void DrawRulerV(QImage& image, int& X, int& Y, int Length, const QString& sUnit);
    void DrawRulerV(QObject* obj, int& X, int& Y, int Length, const QString& sUnit);

    // Puts on the clipboard the lines that give the grid's columns their present widths.
    void ColSetupCode() const;

private:
    struct Target {
        QPainter *painter = nullptr;
        double twipsPerPixelX = 15;
        double twipsPerPixelY = 15;
        bool printer = false;
    };
    void printOut(const Target &target);
    int width(const Target &target) const;
    int height(const Target &target) const;
    static Target printerTarget(PrinterCanvas &printer, bool begin);
    static Target imageTarget(const QImage &image);
    static void PlaceMeasuredText(const QRectF &outer, QRectF &inner, int alignment);
    static void drawRuler(const Target& target, int& X, int& Y, int Length, const QString& sUnit, bool vertical);
    static void rulerOnImage(QImage& image, int& X, int& Y, int Length, const QString& sUnit, bool vertical);
    // The picture an output object's drawing goes into: a picture box's own, a loaded form's
    // kept picture; nullptr, with "Invalid object" shown, for anything else.
    static QLabel* outputPicture(QObject* obj);
    static void onPictureBox(QObject* obj, const std::function<void(QImage&)>& draw);

    QPointer<FlexGrid> m_grid;
    int m_rowsFrom = 0;
    int m_rowsTo = 1;
    int m_curX = 0;
    int m_curY = 0;
};
