/*
 * Lays out a banded report and puts its pages on a painter, an image, a PDF, a printer or a text
 * listing. refresh() copies the recordset into rows, turns them into bands with heights and deals
 * the bands onto pages; the output methods only walk those finished pages, all taking their texts
 * from textOf(). Positions are in twips throughout, and each output scales its painter to suit.
 * Bands and scopes hold plain pointers into m_rows, so rows, scopes and pages must be rebuilt or
 * cleared together.
 */
#include "platform/report/Report.h"

#include "platform/db/Recordset.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/vb.h"
#include "platform/ui/DesignFaces.h"
#include "platform/ui/VbColor.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace {

// The keys and the enum below must stay in the same order: the constructor fills m_sections from
// this list, and the rest of the code indexes it by the enum.
const char *const SectionKeys[] = { "RH", "PH", "GH", "Det", "GF", "PF", "RF" };
enum { RH, PH, GH, Det, GF, PF, RF };

// 210 by 297 mm at 1440 twips to the inch: 210 / 25.4 * 1440 rounds to 11906, and 297 mm to 16838.
constexpr double A4Width = 11906;  // twips
constexpr double A4Height = 16838;

// A font sized in twips, for a painter whose unit is one twip.
QFont twipsFont(const QFont &designed)
{
    QFont f = designed;
    // A font sized in pixels reports no point size and falls back to 8 points.
    const double points = designed.pointSizeF() > 0 ? designed.pointSizeF() : 8.0;
    // A point is 20 twips, so a 9 point font becomes 180 units high. At least 1 is kept because Qt
    // takes no pixel size of zero.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    return f;
}

// Text is set from the top, and any alignment other than right or center falls to the left.
// bandHeight() and paintBand() must ask for the same wrapping, or a grown band would not fit its
// text.
int textFlags(int alignment, bool wrap)
{
    int flags = Qt::AlignTop;
    flags |= alignment == ReportControl::AlignRight ? Qt::AlignRight
        : alignment == ReportControl::AlignCenter   ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    if (wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// A null or invalid value prints as nothing, even with a format. A format applies to strings too;
// without one, strings pass unchanged and other types go through vb::cstr().
QString valueText(const QVariant &value, const QString &format)
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (!format.isEmpty())
        return vb::format(value, format);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return vb::cstr(value);
}

}

Report::Report(QObject *parent)
    : QObject(parent)
{
    ui::registerFontSubstitutions();
    // The key doubles as the section's first name, so lookups work before any name is set.
    for (const char *key : SectionKeys)
        m_sections.emplace_back(QLatin1String(key), QLatin1String(key));
    // Gives restoreDesign() a state to return to even when markDesigned() is never called.
    m_design = m_sections;
}

Report::~Report()
{
    if (m_preview)
        m_preview->deleteLater();
}

// Matches the key or the name without regard to case. The first section that fits wins; -1 means
// none.
int Report::sectionIndex(const QString &key) const
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].key().compare(key, Qt::CaseInsensitive) == 0
            || m_sections[i].name().compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

ReportSection *Report::section(const QString &name)
{
    const int i = sectionIndex(name);
    if (i < 0)
        throw vb::Error(9, QStringLiteral("Report"), QStringLiteral("Section not found: ") + name);
    return &m_sections[i];
}

// Searches the sections in their order, so of two controls with the same name the earlier
// section's is found. It throws error 9 rather than return null, and callers may use the result
// directly.
ReportControl *Report::control(const QString &name) const
{
    for (const ReportSection &s : m_sections) {
        if (ReportControl *c = s.control(name))
            return c;
    }
    throw vb::Error(9, QStringLiteral("Report"), QStringLiteral("Control not found: ") + name);
}

// Narrows a control to the wanted kind, with error 13 when it is another. A missing name has
// already thrown error 9 in control().
template <class T> static T *typed(ReportControl *c, const QString &name)
{
    if (auto *t = dynamic_cast<T *>(c))
        return t;
    throw vb::Error(13, QStringLiteral("Report"), QStringLiteral("Control of another kind: ") + name);
}

ReportLabel *Report::label(const QString &name) const { return typed<ReportLabel>(control(name), name); }
ReportTextBox *Report::textBox(const QString &name) const { return typed<ReportTextBox>(control(name), name); }
ReportFunction *Report::function(const QString &name) const { return typed<ReportFunction>(control(name), name); }
ReportLine *Report::line(const QString &name) const { return typed<ReportLine>(control(name), name); }
ReportShape *Report::shape(const QString &name) const { return typed<ReportShape>(control(name), name); }
ReportImage *Report::image(const QString &name) const { return typed<ReportImage>(control(name), name); }

// Takes the present sections as the design. Changes made later last until restoreDesign() puts
// this state back.
void Report::markDesigned()
{
    m_design = m_sections;
}

// Only orientation 2 swaps the sides; every other value is portrait.
QSizeF Report::pageSize() const
{
    return m_orientation == 2 ? QSizeF(A4Height, A4Width) : QSizeF(A4Width, A4Height);
}

// Finds the child recordset the report runs over: the first member named by a text box in the
// detail section, else by a function in the group footer. Empty means a flat report, in which each
// source row is a detail itself. One child is supported; other member names are not looked at.
QString Report::childName() const
{
    for (const auto &c : m_sections[Det].controls()) {
        if (auto *box = dynamic_cast<const ReportTextBox *>(c.get()); box && !box->dataMember().isEmpty())
            return box->dataMember();
    }
    for (const auto &c : m_sections[GF].controls()) {
        if (auto *f = dynamic_cast<const ReportFunction *>(c.get()); f && !f->dataMember().isEmpty())
            return f->dataMember();
    }
    return QString();
}

// Copies the source into m_rows, so that later drawing does not depend on the recordset's
// position. A missing or closed source leaves everything empty, and refresh() then lays out the
// fixed bands alone.
void Report::readData()
{
    m_rows.clear();
    m_allDetails.clear();
    m_groupScopes.clear();
    if (!m_source || !m_source->isOpen())
        return;
    auto readRow = [](db::Recordset &rs) {
        Row row;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            // A chapter field holds child records rather than a printable value; they are read
            // separately below.
            if (rs.fieldType(i) != db::FieldType::Chapter)
                row.values.insert(rs.fieldName(i).toLower(), rs.value(i));
        }
        return row;
    };
    const QString child = childName();
    db::Recordset &rs = *m_source;
    // The walk moves the caller's recordset, so its place is kept and put back afterwards.
    const int position = rs.absolutePosition();
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        while (!rs.eof()) {
            Row row = readRow(rs);
            if (!child.isEmpty()) {
                // The children belong to the row the source stands on, so they must be read before
                // it moves on.
                db::Recordset &children = rs.child(child);
                if (children.recordCount() > 0) {
                    children.moveFirst();
                    while (!children.eof()) {
                        row.children.push_back(readRow(children));
                        children.moveNext();
                    }
                }
            }
            m_rows.push_back(std::move(row));
            rs.moveNext();
        }
    }
    if (position > 0)
        rs.setAbsolutePosition(position);
    // Pointers are taken only now that m_rows is complete; while it was growing, a reallocation
    // would have left them dangling.
    for (const Row &row : m_rows) {
        if (child.isEmpty()) {
            m_allDetails.push_back(&row);
            continue;
        }
        std::vector<const Row *> scope;
        for (const Row &c : row.children) {
            scope.push_back(&c);
            m_allDetails.push_back(&c);
        }
        // A row without children still adds an empty scope, which keeps m_groupScopes[i] in step
        // with m_rows[i].
        m_groupScopes.push_back(std::move(scope));
    }
}

// Returns the designed height, or more when a visible growing control needs it; it never shrinks a
// band. A section 300 high with a control at top 60 whose text needs 410 becomes 470.
int Report::bandHeight(const ReportSection &section, const Band &band, QPainter *measure) const
{
    int height = section.height();
    for (const auto &c : section.controls()) {
        if (!c->isVisible() || !c->canGrow() || !measure)
            continue;
        measure->setFont(twipsFont(c->font()));
        // The tall rectangle leaves only the width as a limit, so the result is the full height of
        // the wrapped text. Page 1 is passed because pages are not yet dealt out.
        const QRectF needed = measure->boundingRect(QRectF(0, 0, c->width(), 1e6),
                                                    textFlags(c->alignment(), true), textOf(*c, band, 1));
        height = std::max(height, c->top() + static_cast<int>(std::ceil(needed.height())));
    }
    return height;
}

// Rebuilds everything from the source, in two passes: heights first, since whether a band fits on
// a page depends on them, then positions. Changes to controls or data after this need another call
// before they alter the page breaks.
void Report::refresh()
{
    readData();
    m_pages.clear();
    m_refreshed = true;

    // A painter on a small image measures growing texts in the same twip units as the pages.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    // The resolution is set per metre: 1440 / 0.0254 rounds to 56693, which makes one pixel one
    // twip.
    scratch.setDotsPerMeterX(std::lround(1440 / 0.0254));
    scratch.setDotsPerMeterY(std::lround(1440 / 0.0254));
    QPainter measure(&scratch);

    const double paperHeight = pageSize().height();
    const auto visibleHeight = [&](int s) { return m_sections[s].isVisible() ? m_sections[s].height() : 0; };
    const int bodyTop = topMargin();
    // The lowest point a body band may reach. With a bottom margin of 1440 and a footer of 300,
    // portrait A4 gives 16838 - 1440 - 300 = 15098. A hidden footer takes no room.
    const int bodyBottom = static_cast<int>(paperHeight) - bottomMargin() - visibleHeight(PF);

    // First pass: every band in order with its height.
    std::vector<Band> flow;
    auto add = [&](int s, const Row *row, const Row *child, const std::vector<const Row *> *scope) {
        // Hidden sections never enter the flow, so they take neither space nor a part in the page
        // breaks.
        if (!m_sections[s].isVisible())
            return;
        // The top stays 0 until the second pass places the band.
        Band band { s, 0, 0, row, child, scope };
        band.height = bandHeight(m_sections[s], band, &measure);
        flow.push_back(band);
    };
    // The report header and footer get all details as their scope, so a function there covers the
    // whole report.
    add(RH, nullptr, nullptr, &m_allDetails);
    const QString child = childName();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (child.isEmpty()) {
            // A flat report has detail bands only; its group header and footer are not used.
            add(Det, &row, nullptr, &m_allDetails);
            continue;
        }
        // The whole group is in scope from its header on, so a total can stand above the rows it
        // sums.
        add(GH, &row, nullptr, &m_groupScopes[i]);
        for (const Row &c : row.children)
            add(Det, &row, &c, &m_groupScopes[i]);
        add(GF, &row, nullptr, &m_groupScopes[i]);
    }
    add(RF, nullptr, nullptr, &m_allDetails);

    // Second pass: bands onto pages, each page with its header and footer.
    auto newPage = [&]() -> int {
        m_pages.emplace_back();
        return bodyTop;
    };
    auto placeHeader = [&](int y) {
        if (m_sections[PH].isVisible()) {
            // Page headers and footers keep their designed height, the same one that bodyBottom
            // reserves for the footer.
            m_pages.back().bands.push_back({ PH, y, m_sections[PH].height(), nullptr, nullptr, &m_allDetails });
            y += m_sections[PH].height();
        }
        return y;
    };
    int y = newPage();
    bool headerDone = false;
    for (const Band &b : flow) {
        // On the first page the report header stands above the page header, so the latter waits
        // for the first band of another kind.
        if (b.section != RH && !headerDone) {
            y = placeHeader(y);
            headerDone = true;
        }
        // A page holding only its header takes the next band whatever its height. A band taller
        // than the page would otherwise leave an empty sheet before it.
        const bool pageHasBody = std::any_of(m_pages.back().bands.begin(), m_pages.back().bands.end(),
                                             [](const Band &x) { return x.section != PH; });
        // With bodyBottom at 15098, a band of 300 at 14900 would end at 15200 and so moves to a
        // new page whole; bands are not split.
        if (y + b.height > bodyBottom && pageHasBody) {
            y = placeHeader(newPage());
            // A group that goes on over the page break is named again on top of the new page.
            if ((b.section == Det || b.section == GF) && b.row && !child.isEmpty() && m_sections[GH].isVisible()
                && m_sections[GH].repeatOnNewPage()) {
                Band head { GH, y, 0, b.row, nullptr, b.scope };
                // The repeated header is measured again from the same row, so a growing control in
                // it gets its full height here too.
                head.height = bandHeight(m_sections[GH], head, &measure);
                m_pages.back().bands.push_back(head);
                y += head.height;
            }
        }
        Band placed = b;
        placed.top = y;
        m_pages.back().bands.push_back(placed);
        y += b.height;
    }
    // Without any band after the report header the loop has not placed the page header, and it is
    // added here.
    if (!headerDone)
        placeHeader(y);
    // The footer goes on last, to all pages, at the fixed bodyBottom however far the body reaches.
    if (m_sections[PF].isVisible()) {
        for (Page &page : m_pages)
            page.bands.push_back({ PF, bodyBottom, m_sections[PF].height(), nullptr, nullptr, &m_allDetails });
    }
}

// Works out all the aggregates over the band's scope in one pass and returns the one asked for.
// Null fields count as rows but not as values: for 10, null and 20 the sum is 30, the average 15,
// the row count 3 and the value count 2.
QVariant Report::functionValue(const ReportFunction &function, const Band &band) const
{
    const QString field = function.dataField().toLower();
    double sum = 0;
    int count = 0;
    int rows = 0;
    std::optional<double> low, high;
    if (band.scope) {
        for (const Row *row : *band.scope) {
            ++rows;
            const QVariant v = row->values.value(field);
            if (v.isNull() || !v.isValid())
                continue;
            // Numbers held as text are read through vb::val(), not through the variant's own
            // conversion.
            const double x = v.typeId() == QMetaType::QString ? vb::val(v.toString()) : v.toDouble();
            sum += x;
            ++count;
            low = low ? std::min(*low, x) : x;
            high = high ? std::max(*high, x) : x;
        }
    }
    switch (function.functionType()) {
    case ReportFunction::Average:
        // With no values, the average, minimum and maximum are null and print blank, while the sum
        // prints as 0.
        return count ? QVariant(sum / count) : QVariant();
    case ReportFunction::Minimum:
        return low ? QVariant(*low) : QVariant();
    case ReportFunction::Maximum:
        return high ? QVariant(*high) : QVariant();
    case ReportFunction::RowCount:
        return rows;
    case ReportFunction::ValueCount:
        return count;
    default:
        return sum;
    }
}

// The single source of a control's text for measuring, painting and listing, so that they agree.
// Kinds without text give an empty string.
QString Report::textOf(const ReportControl &control, const Band &band, int page) const
{
    switch (control.kind()) {
    case ReportControl::Kind::Label: {
        QString text = static_cast<const ReportLabel &>(control).caption();
        text.replace(QLatin1String("%p"), QString::number(page));
        // The codes differ by case: %p is this page, %P the number of pages laid out so far, which
        // is final only once refresh() has ended.
        text.replace(QLatin1String("%P"), QString::number(pageCount()));
        text.replace(QLatin1String("%d"), vb::format(QVariant(vb::today()), QStringLiteral("dd/MM/yyyy")));
        // The title goes in last, so a code that happens to stand inside it is printed as it is.
        text.replace(QLatin1String("%i"), m_title);
        return text;
    }
    case ReportControl::Kind::Function: {
        const auto &function = static_cast<const ReportFunction &>(control);
        return valueText(functionValue(function, band), function.dataFormat());
    }
    case ReportControl::Kind::TextBox: {
        const auto &box = static_cast<const ReportTextBox &>(control);
        // A box without a member reads the parent row, even inside a detail band; one with a
        // member reads the child. Bands without that row, such as the page header, print nothing.
        const Row *row = box.dataMember().isEmpty() ? band.row : band.child;
        if (!row)
            return QString();
        return valueText(row->values.value(box.dataField().toLower()), box.dataFormat());
    }
    default:
        return QString();
    }
}

void Report::paintBand(QPainter &painter, const Band &band, int page) const
{
    const ReportSection &section = m_sections[band.section];
    const double x0 = leftMargin();
    const double y0 = band.top;
    painter.save();
    // Cuts controls that reach below their band, so they cannot run into the next one. The
    // restore() at the end lifts the clip and resets pens and fonts.
    painter.setClipRect(QRectF(0, y0, pageSize().width(), band.height));
    for (const auto &c : section.controls()) {
        if (!c->isVisible())
            continue;
        const QRectF box(x0 + c->left(), y0 + c->top(), c->width(),
                         c->canGrow() ? band.height - c->top() : c->height());
        switch (c->kind()) {
        case ReportControl::Kind::Line: {
            const auto &line = static_cast<const ReportLine &>(*c);
            // One unit of border width is 15 twips, a pixel at 96 dpi, so width 2 draws 30 twips.
            // A width of 0 still draws as 1.
            painter.setPen(QPen(ui::vbColor(line.borderColor()), std::max(1, line.borderWidth()) * 15.0));
            painter.drawLine(QPointF(box.left(), box.top()),
                             QPointF(box.left() + c->width(), box.top() + c->height()));
            break;
        }
        case ReportControl::Kind::Shape: {
            const auto &shape = static_cast<const ReportShape &>(*c);
            painter.setPen(QPen(ui::vbColor(shape.borderColor()), std::max(1, shape.borderWidth()) * 15.0));
            painter.setBrush(shape.backStyle() == 1 ? QBrush(ui::vbColor(shape.backColor())) : Qt::NoBrush);
            QRectF r = box;
            // These three keep equal sides: the figure takes the shorter side and is centred. In a
            // box of 600 by 400 it is 400 square, set in 100 from the left.
            if (shape.shape() == 1 || shape.shape() == 3 || shape.shape() == 5) {
                const double side = std::min(r.width(), r.height());
                r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            }
            if (shape.shape() == 2 || shape.shape() == 3)
                painter.drawEllipse(r);
            else if (shape.shape() == 4 || shape.shape() == 5)
                painter.drawRoundedRect(r, 15, 15, Qt::RelativeSize);
            else
                painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ReportControl::Kind::Image: {
            const auto &image = static_cast<const ReportImage &>(*c);
            if (!image.picture().isNull())
                painter.drawImage(box, image.picture());
            break;
        }
        default: {
            // The background is filled before the text, which would be hidden otherwise.
            if (c->backStyle() == 1)
                painter.fillRect(box, ui::vbColor(c->backColor()));
            painter.setFont(twipsFont(c->font()));
            painter.setPen(ui::vbColor(c->foreColor()));
            painter.drawText(box, textFlags(c->alignment(), c->canGrow()), textOf(*c, band, page));
            break;
        }
        }
    }
    painter.restore();
}

// Pages count from 1; a number outside the range draws nothing. The painter must already be scaled
// to twips.
void Report::renderPage(int page, QPainter &painter) const
{
    if (page < 1 || page > pageCount())
        return;
    for (const Band &band : m_pages[page - 1].bands)
        paintBand(painter, band, page);
}

// Draws one page on white at the given resolution. At 96 dpi a portrait page is 794 by 1123
// pixels, and the scale is 96 / 1440, or 15 twips to a pixel. A page that does not exist gives a
// blank sheet.
QImage Report::pageImage(int page, double dpi) const
{
    const QSizeF paper = pageSize();
    QImage image(static_cast<int>(std::lround(paper.width() / 1440 * dpi)),
                 static_cast<int>(std::lround(paper.height() / 1440 * dpi)), QImage::Format_RGB32);
    image.setDotsPerMeterX(std::lround(dpi / 0.0254));
    image.setDotsPerMeterY(std::lround(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(dpi / 1440, dpi / 1440);
    renderPage(page, painter);
    return image;
}

// Draws the pages as refresh() left them, without laying them out again. False means the device
// could not be opened, a new sheet was refused or the end failed.
bool Report::paint(QPagedPaintDevice *device) const
{
    // The layout is set before the painter begins, so the first page has it too. Its margins are
    // zero because the report's own margins are already in the band and control positions.
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      m_orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // Maps twips to device units: at 1200 dpi a twip is 0.83 of a unit.
    const double scale = device->logicalDpiX() / 1440.0;
    painter.scale(scale, scale);
    for (int p = 1; p <= pageCount(); ++p) {
        if (p > 1 && !device->newPage())
            return false;
        renderPage(p, painter);
    }
    return painter.end();
}

bool Report::exportPdf(const QString &path) const
{
    // Bills and statements hold company data: the file is private before the writer opens it.
    if (!vb::prepareDataFile(path))
        return false;
    QPdfWriter writer(path);
    // The resolution affects only the scale in paint(); page breaks were fixed in twips before.
    writer.setResolution(1200);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("Tejora"));
    return paint(&writer);
}

bool Report::print(const QString &printerName) const
{
    // Clears the reason left by an earlier attempt, so that after a success none remains.
    m_printFailure.clear();
    bool printed = false;
    if (!printerName.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(printerName);
        // Puts the origin at the corner of the paper, from which the report's margins are
        // measured.
        printer.setFullPage(true);
        printer.setDocName(m_title);
        printed = paint(&printer);
    }
    if (!printed)
        m_printFailure = Printers::failureText(printerName);
    return printed;
}

bool Report::printReport() const
{
    return print(Printers::defaultPrinter());
}

// Writes the layout as plain text, one line to a control with its position on the page in twips.
// Images are listed by their size; lines, shapes and blank texts are left out.
QString Report::textListing() const
{
    const auto quoted = [](QString text) {
        // Backslashes come first, or those added for the quotes would be doubled. Likewise the
        // pair of carriage return and line feed goes before the single characters, so that it
        // gives one \n and not two.
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('"'), QLatin1String("\\\""));
        text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    QString out;
    for (int p = 1; p <= pageCount(); ++p) {
        out += QStringLiteral("Page %1\n").arg(p);
        for (const Band &band : m_pages[p - 1].bands) {
            const ReportSection &section = m_sections[band.section];
            out += QStringLiteral("%1 %2\n").arg(section.key()).arg(band.top);
            for (const auto &c : section.controls()) {
                if (!c->isVisible())
                    continue;
                const QString place
                    = QStringLiteral("  %1 %2,%3 ").arg(c->name()).arg(leftMargin() + c->left()).arg(band.top + c->top());
                if (c->kind() == ReportControl::Kind::Image) {
                    const QImage picture = static_cast<const ReportImage &>(*c).picture();
                    if (!picture.isNull())
                        out += place + QStringLiteral("[picture %1x%2]\n").arg(picture.width()).arg(picture.height());
                    continue;
                }
                if (c->kind() == ReportControl::Kind::Line || c->kind() == ReportControl::Kind::Shape)
                    continue;
                const QString text = textOf(*c, band, p);
                if (!text.trimmed().isEmpty())
                    out += place + quoted(text) + QLatin1Char('\n');
            }
        }
    }
    return out;
}

// Lists the texts wider than their control, as its name and the quoted text. Growing controls are
// passed over because they wrap, and so are texts with line breaks. A text is listed once for each
// band it is cut in.
QStringList Report::cutTexts() const
{
    QStringList cut;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter measure(&scratch);
    for (int p = 1; p <= pageCount(); ++p)
        for (const Band& band : m_pages[p - 1].bands)
            for (const auto& c : m_sections[band.section].controls()) {
                if (!c->isVisible() || c->canGrow() || c->kind() == ReportControl::Kind::Line
                    || c->kind() == ReportControl::Kind::Shape || c->kind() == ReportControl::Kind::Image)
                    continue;
                const QString text = textOf(*c, band, p);
                if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')))
                    continue;
                measure.setFont(twipsFont(c->font()));
                // The font is sized in pixels that stand for twips, so the measured width compares
                // directly with the control's.
                if (measure.fontMetrics().horizontalAdvance(text) > c->width())
                    cut << QStringLiteral("%1 \"%2\"").arg(c->name(), text);
            }
    return cut;
}

// Lays the report out on first use only. A report already refreshed is shown as it stands, and new
// data needs a refresh() beforehand. A window still open is used again, not joined by a second
// one.
ReportPreviewWindow *Report::showPreview()
{
    if (!m_refreshed)
        refresh();
    if (!m_preview) {
        m_preview = new ReportPreviewWindow(this);
        m_preview->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_preview->setWindowTitle(m_title.isEmpty() ? tr("Report") : m_title);
    m_preview->reload();
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    return m_preview;
}

void Report::unload()
{
    // The window goes before the pages it shows are cleared.
    if (m_preview)
        m_preview->close();
    restoreDesign();
}

// Puts back the sections saved by markDesigned() and drops all data and pages. The pointer lists
// are emptied along with m_rows, which they point into. The source is let go as well, so it must
// be set again before the next refresh() can read rows.
void Report::restoreDesign()
{
    m_sections = m_design;
    m_pages.clear();
    m_rows.clear();
    m_allDetails.clear();
    m_groupScopes.clear();
    m_source = nullptr;
    m_refreshed = false;
}
