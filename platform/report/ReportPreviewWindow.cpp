/*
 * Shows a report's pages as a scrolling column of images, with buttons to print and to export a
 * PDF. The constructor builds the widgets but draws no page; that is left to reload(), which
 * setZoom() also calls when the factor changes. Printing and export hand the work back to the
 * report, so they do not use the images on screen.
 */
#include "platform/report/ReportPreviewWindow.h"

#include "platform/print/Printers.h"
#include "platform/report/Report.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

ReportPreviewWindow::ReportPreviewWindow(Report *report)
    : QWidget(nullptr, Qt::Window)
    , m_report(report)
{
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    auto *print = new QPushButton(tr("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    auto *pdf = new QPushButton(tr("&Export PDF"), this);
    pdf->setObjectName(QStringLiteral("cmdExport"));
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    for (int percent : { 50, 75, 100, 125, 150, 200 })
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    // Selected before the signal is connected below: a change here would otherwise reach reload()
    // while m_pagesLayout does not yet exist. Index 2 is the 100% entry, whose item data is 1.0.
    m_zoomBox->setCurrentIndex(2);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPages"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(m_zoomBox);
    bar->addWidget(m_status, 1);
    bar->addWidget(close);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPages"));
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setAlignment(Qt::AlignHCenter);
    m_pagesWidget = new QWidget;
    m_pagesLayout = new QVBoxLayout(m_pagesWidget);
    m_pagesLayout->setSpacing(12);
    // The scroll area takes ownership of the pages widget, which was made without a parent.
    scroll->setWidget(m_pagesWidget);
    scroll->setWidgetResizable(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);

    connect(print, &QPushButton::clicked, this, &ReportPreviewWindow::printPages);
    connect(pdf, &QPushButton::clicked, this, &ReportPreviewWindow::exportPdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the preview as its Close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, close, &QPushButton::click);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    // Never taller or wider than the screen's free area, so the buttons stay reachable.
    QSize wanted(900, 800);
    // The free area less the frame caps the size, but the cap itself never drops below 200 by 200.
    // A free area of 1366 by 768 leaves 1350 by 728, so the window opens at 900 by 728.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 40); // the window frame
        wanted = wanted.boundedTo(room.expandedTo(QSize(200, 200)));
    }
    resize(wanted);
}

void ReportPreviewWindow::setZoom(double zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    reload();
}

// Rebuilds the column from the pages the report holds now; it does not refresh the report's data.
void ReportPreviewWindow::reload()
{
    // takeAt() hands over only the layout item, and deleting that leaves its widget alive, so the
    // label is released separately.
    while (QLayoutItem *item = m_pagesLayout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_shownPages = 0;
    if (!m_report)
        return;
    for (int p = 1; p <= m_report->pageCount(); ++p) {
        auto *page = new QLabel(m_pagesWidget);
        page->setObjectName(QStringLiteral("lblPage(%1)").arg(p));
        // Each page is rendered anew at the zoomed resolution rather than scaled: 150% asks for
        // 144 dpi.
        page->setPixmap(QPixmap::fromImage(m_report->pageImage(p, 96 * m_zoom)));
        page->setFrameShape(QFrame::Box);
        m_pagesLayout->addWidget(page, 0, Qt::AlignHCenter);
        ++m_shownPages;
    }
    m_status->setText(tr("Pages: %1").arg(m_shownPages));
}

void ReportPreviewWindow::printPages()
{
    if (!m_report)
        return;
    const QString printer = ui::FileDialogs::printer(Printers::defaultPrinter());
    if (printer.isEmpty())
        return;
    // The failure text is read only after print() returns false, since that call is what sets it.
    if (!m_report->print(printer))
        ui::MsgBox::show(m_report->printFailure(), vbOKOnly, ui::MsgBox::errorTitle(482));
}

void ReportPreviewWindow::exportPdf()
{
    if (!m_report)
        return;
    const QString path = ui::FileDialogs::save(tr("Export to PDF"), QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    if (path.isEmpty())
        return;
    if (!m_report->exportPdf(path))
        ui::MsgBox::show(tr("The file %1 could not be written.").arg(path), vbCritical, tr("Export to PDF"));
}
