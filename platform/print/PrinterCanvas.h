#pragma once
// A printer page in twips that code draws on directly,
// page by page, ending with endDoc(). Backed by a QPrinter, which may also write a PDF.

#include <QPainter>
#include <QPrinter>
#include <memory>

class PrinterCanvas
{
public:
    // An empty name takes the default printer; without any printer nothing is printed (unless the
    // pages go to a PDF file).
    explicit PrinterCanvas(const QString &printerName = QString());
    ~PrinterCanvas();
    PrinterCanvas(const PrinterCanvas &) = delete;
    PrinterCanvas &operator=(const PrinterCanvas &) = delete;

    // Sends the pages to a PDF file instead of a printer (also what tests use).
    void setOutputPdf(const QString &path);
    QString printerName() const;

    void setPaperA4();
    // 1 portrait, 2 landscape; only before the first drawing of a page.
    void setOrientation(int orientation);
    int orientation() const;

    // The printable page in twips, and the device's twips per device pixel.
    double scaleWidth() const;
    double scaleHeight() const;
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

    // The painter of the current page, in device pixels; begins the document on first use.
    QPainter *painter();
    bool isActive() const;
    void newPage();
    // Ends the document; returns false when the printer refused the job or there was none to
    // take it (failure() says which).
    bool endDoc();
    QString failure() const;

    QPrinter *printer() { return m_printer.get(); }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_name; // the printer the pages go to; empty: none installed
    bool m_toFile = false;
    bool m_failed = false;
};
