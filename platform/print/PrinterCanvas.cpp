/*
 * Prints through a QPainter that is started on the first call of painter() or newPage() and ended
 * by endDoc(). Printer name, output file and paper are set on the QPrinter beforehand, since
 * beginning the painter opens the job. A failed begin or end is kept in m_failed, which stops
 * further begins, makes endDoc() return false and gives failure() its text.
 */
#include "platform/print/PrinterCanvas.h"

#include "platform/print/Printers.h"
#include "platform/runtime/FilePermissions.h"

#include <QPageLayout>
#include <QPageSize>

PrinterCanvas::PrinterCanvas(const QString &printerName)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // With neither a given nor a default printer m_name stays empty, and painter() then begins
    // only after setOutputPdf().
    m_name = printerName.isEmpty() ? Printers::defaultPrinter() : printerName;
    if (!m_name.isEmpty())
        m_printer->setPrinterName(m_name);
    else
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    // Puts the origin at the paper's edge, matching the full-page sizes that scaleWidth() and
    // scaleHeight() return.
    m_printer->setFullPage(true);
}

PrinterCanvas::~PrinterCanvas()
{
    // Ends an open job while the printer it paints on still exists.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void PrinterCanvas::setOutputPdf(const QString &path)
{
    // Made private before the printer opens it by name; a folder we cannot write fails there.
    vb::prepareDataFile(path);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(path);
    m_toFile = true;
}

QString PrinterCanvas::printerName() const
{
    return m_printer->printerName();
}

void PrinterCanvas::setPaperA4()
{
    m_printer->setPageSize(QPageSize(QPageSize::A4));
}

void PrinterCanvas::setOrientation(int orientation)
{
    m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int PrinterCanvas::orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

double PrinterCanvas::scaleWidth() const
{
    // Twips are 20 to the point: A4 upright is 595 points wide, so 11900.
    return m_printer->pageLayout().fullRectPoints().width() * 20.0;
}

double PrinterCanvas::scaleHeight() const
{
    return m_printer->pageLayout().fullRectPoints().height() * 20.0;
}

double PrinterCanvas::twipsPerPixelX() const
{
    // An inch has 1440 twips, so 600 dots per inch give 2.4.
    return 1440.0 / m_printer->resolution();
}

double PrinterCanvas::twipsPerPixelY() const
{
    return 1440.0 / m_printer->resolution();
}

QPainter *PrinterCanvas::painter()
{
    if (!m_painter)
        m_painter = std::make_unique<QPainter>();
    if (!m_painter->isActive() && !m_failed) {
        // With no printer and no file the pages have nowhere to go.
        m_failed = (m_name.isEmpty() && !m_toFile) || !m_painter->begin(m_printer.get());
    }
    return m_painter.get();
}

bool PrinterCanvas::isActive() const
{
    return m_painter && m_painter->isActive();
}

void PrinterCanvas::newPage()
{
    // Begins the job if needed, as the printer can break a page only while being painted on.
    painter();
    m_printer->newPage();
}

bool PrinterCanvas::endDoc()
{
    if (m_failed)
        return false;
    // Nothing painted, or a job already ended, counts as success.
    if (!m_painter || !m_painter->isActive())
        return true;
    m_failed = !m_painter->end();
    return !m_failed;
}

QString PrinterCanvas::failure() const
{
    return m_failed ? Printers::failureText(m_toFile ? QString() : m_name) : QString();
}
