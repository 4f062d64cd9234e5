#pragma once
// The preview of a data report: its pages one below the other, with zoom, Print and
// Export to PDF. Modeless; belongs to no window so it stays open beside the program.

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Report;

class ReportPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreviewWindow(Report *report);

    // Paints the pages again (after a refresh of the report).
    void reload();
    int shownPages() const { return m_shownPages; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

public slots:
    void printPages();
    void exportPdf();

private:
    QPointer<Report> m_report;
    QWidget *m_pagesWidget = nullptr;
    QVBoxLayout *m_pagesLayout = nullptr;
    QLabel *m_status = nullptr;
    QComboBox *m_zoomBox = nullptr;
    double m_zoom = 1.0;
    int m_shownPages = 0;
};
