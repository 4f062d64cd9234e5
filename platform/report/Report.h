#pragma once
// A data report: named sections of controls in twips, fed by a recordset, paginated in two
// passes (so "%P" knows the number of pages) and painted with QPainter to a preview window,
// a printer, PDF or images. Layouts are system code that fills a Report and calls
// markDesigned(); unload() brings it back to that design, so every print starts from it.
//
//     Report rpt;
//     rpt.section("Det")->setHeight(300);
//     rpt.section("Det")->addTextBox("txtName", 0, 0, 3000, 255, "strName");
//     rpt.setDataSource(&rs);
//     rpt.refresh();
//     rpt.exportPdf(path);
//
// A grouped source (Recordset::groupBy) prints "GH" per group row, "Det" per row of the
// child named by the detail text boxes' data member, then "GF" with the group's totals.

#include "platform/report/ReportFunction.h"
#include "platform/report/ReportImage.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportSection.h"
#include "platform/report/ReportShape.h"
#include "platform/report/ReportTextBox.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QVariant>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class ReportPreviewWindow;

namespace db {
class Recordset;
}

class Report : public QObject
{
    Q_OBJECT
public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    // By key ("RH", "PH", "GH", "Det", "GF", "PF", "RF") or by the name a layout gave it;
    // an unknown name throws vb::Error 9.
    ReportSection *section(const QString &name);
    const std::vector<ReportSection> &sections() const { return m_sections; }

    // Any control of any section by name; an unknown name throws vb::Error 9.
    ReportControl *control(const QString &name) const;
    ReportLabel *label(const QString &name) const;
    ReportTextBox *textBox(const QString &name) const;
    ReportFunction *function(const QString &name) const;
    ReportLine *line(const QString &name) const;
    ReportShape *shape(const QString &name) const;
    ReportImage *image(const QString &name) const;

    // 1 portrait, 2 landscape (A4).
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation == 2 ? 2 : 1; }
    int reportWidth() const { return m_reportWidth; }
    void setReportWidth(int twips) { m_reportWidth = twips; }
    int leftMargin() const { return m_margins[0]; }
    void setLeftMargin(int twips) { m_margins[0] = twips; }
    int topMargin() const { return m_margins[1]; }
    void setTopMargin(int twips) { m_margins[1] = twips; }
    int rightMargin() const { return m_margins[2]; }
    void setRightMargin(int twips) { m_margins[2] = twips; }
    int bottomMargin() const { return m_margins[3]; }
    void setBottomMargin(int twips) { m_margins[3] = twips; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QVariant tag() const { return m_tag; }
    void setTag(const QVariant &tag) { m_tag = tag; }

    // The source is read at refresh(); its position is left as it was.
    db::Recordset *dataSource() const { return m_source; }
    void setDataSource(db::Recordset *source) { m_source = source; }
    QString dataMember() const { return m_dataMember; }
    void setDataMember(const QString &member) { m_dataMember = member; }

    // The current layout becomes the design that unload() returns to.
    void markDesigned();

    // Reads the data and lays out the pages.
    void refresh();
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The paper in twips for the orientation.
    QSizeF pageSize() const;

    // Paints page `page` (from 1) with a painter whose unit is one twip, origin at the paper's corner.
    void renderPage(int page, QPainter &painter) const;
    QImage pageImage(int page, double dpi = 96) const;
    // Every page, one sheet each; false when the device could not be painted on.
    bool paint(QPagedPaintDevice *device) const;
    bool exportPdf(const QString &path) const;
    // All pages to the default printer without a dialog; false when none is installed or it failed.
    bool printReport() const;
    bool print(const QString &printerName) const;
    // After a print that failed: why, in words for the clerk (Printers::failureText).
    QString printFailure() const { return m_printFailure; }

    // What the refreshed pages print, one line each, for comparing a layout with a stored copy:
    // "Page n"; under it every band as its section key and top; under each band every text it
    // prints (blank ones left out) and every picture, as the control's name, its place on the
    // paper in twips ("left,top") and the quoted text (line breaks as \n) or "[picture WxH]".
    QString textListing() const;
    // (no counterpart) The texts the pages cut: each control's text on one line wider than its
    // box (one that grows with its text excepted), as "name \"text\"", in page order.
    QStringList cutTexts() const;

    // Shows the preview window (modeless, in front), refreshing first when never refreshed.
    ReportPreviewWindow *showPreview();
    ReportPreviewWindow *previewWindow() const { return m_preview; }
    // Closes the preview and returns to the design.
    void unload();
    // Returns to the design and forgets the pages, leaving an open preview for the next refresh.
    void restoreDesign();

private:
    struct Row {
        QHash<QString, QVariant> values; // field names lower-cased
        std::vector<Row> children;
    };
    struct Band {
        int section = -1;
        int top = 0; // on the page, twips
        int height = 0;
        const Row *row = nullptr;
        const Row *child = nullptr;
        const std::vector<const Row *> *scope = nullptr; // rows a function totals
    };
    struct Page {
        std::vector<Band> bands;
    };

    int sectionIndex(const QString &key) const;
    void readData();
    QString childName() const;
    int bandHeight(const ReportSection &section, const Band &band, QPainter *measure) const;
    QString textOf(const ReportControl &control, const Band &band, int page) const;
    QVariant functionValue(const ReportFunction &function, const Band &band) const;
    void paintBand(QPainter &painter, const Band &band, int page) const;

    std::vector<ReportSection> m_sections;
    std::vector<ReportSection> m_design;
    int m_orientation = 1;
    int m_reportWidth = 10400;
    int m_margins[4] = { 720, 720, 720, 720 };
    QString m_title;
    QVariant m_tag;
    db::Recordset *m_source = nullptr;
    QString m_dataMember;
    bool m_refreshed = false;
    mutable QString m_printFailure;

    std::vector<Row> m_rows;
    std::vector<const Row *> m_allDetails;
    std::vector<std::vector<const Row *>> m_groupScopes;
    std::vector<Page> m_pages;
    QPointer<ReportPreviewWindow> m_preview;
};
