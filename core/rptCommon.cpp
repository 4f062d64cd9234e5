/*
 * Prints a grid as a ruled report of at most 30 columns. PrintGridToCommonReport() runs the whole
 * job on the shared instance: unload, copy the visible cells into an in-memory recordset, bind it,
 * lay the design out, refresh, then preview or print. Recordset and layout meet only through field
 * names: both pass over the grid's columns in the same order with the same width test, so printed
 * column k shows Field k. The design makes its labels, boxes and rules once under numbered names,
 * and the layout finds them by those names to move, show or hide them. Lengths are in twips.
 */
#include "core/rptCommon.h"

#include "core/mdlLocal.h"

#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportParts.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>

namespace {

// MakeGridRecordset() and LayOutCommonReport() must test widths against the same limit, or the
// text boxes would show another column's field.
constexpr int VisibleAbove = 30; // a column this wide or narrower counts as hidden
constexpr int ScrollBarColour = 0x80000000; // the system's scroll-bar colour
// buildDesign() writes this box as the literals 462 and 690, so a change here has to be made there
// too. With a band the box splits evenly: the band takes 462 to 807, the column caption 807 to
// 1152.
constexpr int HeadTop = 462; // the column captions' box in the page header
constexpr int HeadHeight = 690;
constexpr int BandHeight = 345; // the band captions' share of it

QString slot(const char* prefix, int k) { return QLatin1String(prefix) + QString::number(k); }

}

rptCommon::rptCommon(QObject* parent)
    : Report(parent)
{
    buildDesign();
    markDesigned();
}

rptCommon::~rptCommon() = default;

void rptCommon::buildDesign()
{
    setObjectName(QStringLiteral("rptCommon"));
    setReportWidth(PortraitWidth);
    setLeftMargin(400);
    setTopMargin(500);
    setRightMargin(200);
    setBottomMargin(200);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(705);
    ReportLabel* company = rh->addLabel(QStringLiteral("lblCompanyName"), 0, 44, 10397, 315);
    company->setFont(arialFont(12, true, true));
    company->setCanGrow(true);
    ReportLabel* address = rh->addLabel(QStringLiteral("lblAddress"), 0, 419, 10397, 285);
    address->setFont(arialFont(9));
    address->setCanGrow(true);

    ReportSection* ph = section(QStringLiteral("PH"));
    ph->setHeight(1156);
    ReportLabel* title = ph->addLabel(QStringLiteral("lblReportTitle"), 0, 0, 10397, 314);
    title->setFont(arialFont(11.25, true));
    title->setCanGrow(true);
    ph->addLine(QStringLiteral("HLine0"), 0, 462, 10400, 0);
    for (int k = 0; k < Slots; ++k) {
        ReportLabel* caption = ph->addLabel(slot("lblPH_", k), 0, 462, 500, 690);
        caption->setFont(arialFont(9, true));
        caption->setAlignment(ReportControl::AlignCenter);
        caption->setVisible(false);
    }
    // One rule more than there are columns: each column has a rule at its left, and a further one
    // closes the row on the right. Only rule 0 starts out visible.
    for (int k = 0; k <= Slots; ++k)
        ph->addLine(slot("VLine_PH", k), 0, 462, 0, 690)->setVisible(k == 0);
    // Band captions over runs of columns (a grid with two fixed rows), each with its rule below.
    for (int k = 0; k < Slots; ++k) {
        ReportLabel* band = ph->addLabel(slot("lblBand_", k), 0, 462, 500, BandHeight);
        band->setFont(arialFont(9, true));
        band->setAlignment(ReportControl::AlignCenter);
        band->setVisible(false);
        ph->addLine(slot("HLineBand_", k), 0, 462 + BandHeight, 500, 0)->setVisible(false);
    }
    ph->addLine(QStringLiteral("HLine1"), 0, 1156, 10400, 0);

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(255);
    for (int k = 0; k < Slots; ++k) {
        ReportTextBox* field = det->addTextBox(slot("txtDet_", k), 0, 0, 500, 240, QStringLiteral("Field0"));
        field->setFont(arialFont(9));
        field->setVisible(false);
    }
    for (int k = 0; k <= Slots; ++k)
        det->addLine(slot("VLine_Det", k), 0, 0, 0, 255)->setVisible(k == 0);
    det->addLine(QStringLiteral("HLine2"), 0, 255, 10400, 0)->setBorderColor(ScrollBarColour);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(255);
    addPageOfPagesFooter(pf);

    ReportSection* rf = section(QStringLiteral("RF"));
    rf->setHeight(74);
    rf->addLine(QStringLiteral("Line1"), 0, 0, 10400, 0);

    // Sections the design does not use print nothing.
    section(QStringLiteral("GH"))->setVisible(false);
    section(QStringLiteral("GF"))->setVisible(false);
}

rptCommon& rptCommon::shared() { return SharedReport<rptCommon>::get(); }

void rptCommon::releaseShared() { SharedReport<rptCommon>::release(); }

// Fields are numbered by the count of visible columns found so far, not by grid column: with
// column 1 hidden in a grid of four, columns 0, 2 and 3 become Field0, Field1 and Field2. Columns
// past the 30th also get fields, though the layout places no box for them. With no visible column
// the recordset is returned unopened, which bind() takes as no data.
std::unique_ptr<db::Recordset> rptCommon::MakeGridRecordset(
    const FlexGrid& grid, const std::function<QString(int, int, const QString&)>& cellText)
{
    auto rs = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    QList<int> columns;
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colWidth(c) > VisibleAbove) {
            rs->appendField(QStringLiteral("Field") + QString::number(columns.size()), db::FieldType::Text, 0, true);
            columns.append(c);
        }
    }
    // A grid with no visible column has nothing to bind: the report prints its headings only.
    if (columns.isEmpty())
        return rs;
    rs->open();
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (grid.rowHeight(r) <= 0)
            continue;
        rs->addNew();
        for (int n = 0; n < columns.size(); ++n)
            rs->setValue(
                n, cellText ? cellText(r, columns[n], grid.textMatrix(r, columns[n])) : grid.textMatrix(r, columns[n]));
        rs->update();
    }
    return rs;
}

void rptCommon::bind(std::unique_ptr<db::Recordset> source, const QString& title)
{
    setDataMember(QString());
    // The report is pointed at the new recordset before m_source is replaced, because that
    // assignment destroys the old one. The raw pointer stays valid after the move, since only the
    // ownership changes hands.
    setDataSource(source && source->isOpen() ? source.get() : nullptr);
    m_source = std::move(source);
    setTitle(title);
    setTag(title);
}

std::pair<QString, QString> rptCommon::HeadingRows(const FlexGrid& grid, int col)
{
    if (grid.fixedRows() < 2)
        return { grid.textMatrix(0, col), QString() };
    const QString upper = grid.textMatrix(0, col);
    const QString lower = grid.textMatrix(1, col);
    if (upper.isEmpty())
        return { lower, QString() };
    return { upper, lower };
}

// Works in passes: hide what an earlier layout showed, place the columns from left to right, draw
// the bands over them, then fit rules and headings to the width reached. Each column is placed
// from the previous caption's left and width, so they must be done in order. Example: widths 1000
// and 3000 over a layoutWidth of 10400 get shares of 2600 and 7800; the captions become 2520 and
// 7720 wide at 20 and 2620, the second rule stands at 2560 and the closing one at 10400.
void rptCommon::LayOutCommonReport(const FlexGrid& fGrid, const QString& strReportTitle, int layoutWidth,
    const CompanyHeading& company, const std::optional<QString>& headingJoint, bool upperHeadingOnly)
{
    ReportLabel* companyName = label(QStringLiteral("lblCompanyName"));
    ReportLabel* address = label(QStringLiteral("lblAddress"));
    ReportLabel* title = label(QStringLiteral("lblReportTitle"));
    companyName->setCaption(company.nameLine());
    address->setCaption(company.addressLine());
    title->setCaption(strReportTitle);

    // Counts the visible columns past the 30th too, so with more than 30 the placed ones fill less
    // than layoutWidth. The division below is reached only for a visible column, hence never with
    // a total of 0.
    double total = 0;
    for (int j = 0; j < fGrid.cols(); ++j) {
        if (fGrid.colWidth(j) > VisibleAbove)
            total += fGrid.colWidth(j);
    }

    // Every rule starts hidden so that nothing of an earlier layout stays on the page.
    for (int k = 1; k <= Slots; ++k) {
        line(slot("VLine_PH", k))->setVisible(false);
        line(slot("VLine_PH", k))->setTop(HeadTop);
        line(slot("VLine_PH", k))->setHeight(HeadHeight);
        line(slot("VLine_Det", k))->setVisible(false);
    }

    // Captions come from the last fixed row, or from row 0 when the grid has none.
    // upperHeadingOnly takes precedence over a joint, and a joint over bands.
    const int headRow = upperHeadingOnly ? 0 : std::max(0, fGrid.fixedRows() - 1);
    const bool joined = !upperHeadingOnly && headingJoint && fGrid.fixedRows() >= 2;
    const bool banded = !upperHeadingOnly && fGrid.fixedRows() >= 2 && !joined;
    QStringList bandOf; // the band caption over each placed column
    for (int k = 0; k < Slots; ++k) {
        label(slot("lblBand_", k))->setVisible(false);
        line(slot("HLineBand_", k))->setVisible(false);
    }

    int k = 0;
    int placed = 0; // S: running width of the placed columns
    for (int j = 0; j < fGrid.cols() && k < Slots; ++j) {
        if (fGrid.colWidth(j) <= VisibleAbove)
            continue;
        ReportLabel* caption = label(slot("lblPH_", k));
        ReportLine* headRule = line(slot("VLine_PH", k));
        // A column too narrow for its 80-twip gap gets no width rather than a negative one.
        const int width = std::max(0, static_cast<int>(vb::vbInt(fGrid.colWidth(j) / total * layoutWidth)) - 80);
        caption->setWidth(width);
        if (k == 0) {
            headRule->setLeft(0);
            caption->setLeft(20);
        } else {
            const ReportLabel* previous = label(slot("lblPH_", k - 1));
            const int end = previous->left() + previous->width();
            caption->setLeft(end + 80);
            headRule->setLeft(end + 20);
        }
        placed += width + 80;
        if (joined) {
            const auto [upper, lower] = HeadingRows(fGrid, j);
            caption->setCaption(upper + *headingJoint + lower);
        } else {
            caption->setCaption(fGrid.textMatrix(headRow, j));
        }
        caption->setVisible(true);
        headRule->setVisible(true);
        const QString band = banded ? fGrid.textMatrix(0, j) : QString();
        // Under a band the captions share the box with it; a rule inside a band starts below it.
        const bool underBand = !band.isEmpty();
        // Inside a band the rule starts at 807, so it does not cut through the band caption; where
        // the band changes it runs the full height.
        const bool insideBand = underBand && k > 0 && bandOf.value(k - 1) == band;
        caption->setTop(underBand ? HeadTop + BandHeight : HeadTop);
        caption->setHeight(underBand ? HeadHeight - BandHeight : HeadHeight);
        headRule->setTop(insideBand ? HeadTop + BandHeight : HeadTop);
        headRule->setHeight(insideBand ? HeadHeight - BandHeight : HeadHeight);
        bandOf << band;

        ReportTextBox* field = textBox(slot("txtDet_", k));
        // Only AlignRightCenter prints to the right; every other grid alignment prints to the
        // left.
        field->setAlignment(
            fGrid.colAlignment(j) == FlexGrid::AlignRightCenter ? ReportControl::AlignRight : ReportControl::AlignLeft);
        field->setDataMember(QString());
        field->setDataField(QStringLiteral("Field") + QString::number(k));
        field->setWidth(width);
        field->setLeft(caption->left());
        field->setVisible(true);
        ReportLine* detailRule = line(slot("VLine_Det", k));
        detailRule->setLeft(headRule->left());
        detailRule->setVisible(true);
        ++k;
    }
    const int placedColumns = k;

    // One label per run of equal band captions, from the first column's left to the last one's right.
    int bands = 0;
    // An empty caption makes no band but does end a run: the captions empty, A, A, B give one band
    // over columns 1 and 2 and another over column 3.
    for (int first = 0; first < placedColumns;) {
        int last = first;
        while (last + 1 < placedColumns && bandOf.at(last + 1) == bandOf.at(first))
            ++last;
        if (!bandOf.at(first).isEmpty() && bands < Slots) {
            const ReportLabel* from = label(slot("lblPH_", first));
            const ReportLabel* to = label(slot("lblPH_", last));
            ReportLabel* band = label(slot("lblBand_", bands));
            band->setCaption(bandOf.at(first));
            band->setLeft(from->left());
            band->setWidth(to->left() + to->width() - from->left());
            band->setVisible(true);
            ReportLine* rule = line(slot("HLineBand_", bands));
            rule->setLeft(line(slot("VLine_PH", first))->left());
            // Adding 20 to the last caption's right end reaches the rule of the next column, which
            // is placed at the same offset.
            rule->setWidth(to->left() + to->width() + 20 - rule->left());
            rule->setVisible(true);
            ++bands;
        }
        first = last + 1;
    }

    for (const char* name : { "HLine0", "HLine1", "HLine2" })
        line(QLatin1String(name))->setWidth(placed);

    for (ReportLabel* heading : { companyName, address, title }) {
        const double left = placed / 2.0 - heading->width() / 2.0;
        // The blank second section of the format turns a negative number into text that reads as
        // 0, so a heading wider than the print starts at the left edge: 5200 placed under a
        // heading 10397 wide would give -2598.5 and becomes 0.
        heading->setLeft(static_cast<int>(vb::val(vb::format(left, QStringLiteral("#0; ;")))));
    }

    if (placedColumns < Slots) {
        for (const char* prefix : { "VLine_PH", "VLine_Det" }) {
            ReportLine* closing = line(slot(prefix, placedColumns + 1));
            closing->setLeft(placed);
            closing->setVisible(true);
        }
    }

    // Unused boxes go back to Field0, since a field number left from a wider grid may not exist in
    // this recordset.
    for (int s = placedColumns; s < Slots; ++s) {
        ReportLabel* caption = label(slot("lblPH_", s));
        caption->setCaption(QString());
        caption->setVisible(false);
        ReportTextBox* field = textBox(slot("txtDet_", s));
        field->setDataMember(QString());
        field->setDataField(QStringLiteral("Field0"));
        field->setWidth(500);
        field->setVisible(false);
    }
}

// Returns true only once the preview was shown or the print reported success. Errors caught here
// end in fail(), which resets the pointer before the message, drops the shared report so that the
// next print starts from a new one, and hands the focus back. The rpt reference lives inside the
// try block, so nothing uses it after that release. ProgramEnd is neither of the caught types and
// passes through.
bool rptCommon::PrintGridToCommonReport(const FlexGrid& grid, const CommonReportPrint& job, QWidget* focusBack)
{
    const auto fail = [&](int number, const QString& description) {
        ui::MousePointer::set(0);
        ui::MsgBox::show(description, vbOKOnly, ui::MsgBox::errorTitle(number));
        releaseShared();
        if (focusBack)
            focusBack->setFocus();
        return false;
    };
    try {
        ui::MousePointer::set(11);
        rptCommon& rpt = shared();
        // Back to the design first: the preview of an earlier print closes, and no caption,
        // rule or binding of it is left over.
        rpt.unload();
        auto source = MakeGridRecordset(grid, job.cellText);
        rpt.setOrientation(job.landscape ? 2 : 1);
        const int width = job.landscape ? job.landscapeWidth : job.portraitWidth;
        ui::MousePointer::set(0);
        rpt.bind(std::move(source), job.title);
        rpt.LayOutCommonReport(
            grid, job.title, width, job.company ? *job.company : CurrentCompanyHeading(), job.headingJoint,
            job.upperHeadingOnly);
        // Needs the layout done first, as HLine0 gets its printed width there.
        if (job.footerRuleToWidth)
            rpt.line(QStringLiteral("Line1"))->setWidth(rpt.line(QStringLiteral("HLine0"))->width());

        rpt.refresh();
        if (job.preview) {
            rpt.showPreview();
        } else if (!rpt.printReport()) {
            throw vb::Error(482, QStringLiteral("rptCommon"), rpt.printFailure());
        }
        return true;
    } catch (const vb::Error& e) {
        return fail(e.number, e.description);
    } catch (const std::exception& e) {
        return fail(-1, QString::fromLocal8Bit(e.what()));
    }
}

int rptCommon::AskPrintMode(const QString& optionName)
{
    for (;;) {
        const QString answer = ui::InputBox::ask(PrintModePrompt(), QStringLiteral("Print Settings"),
            optionName.isEmpty() ? QStringLiteral("1") : GetOption(optionName));
        if (answer.trimmed().isEmpty())
            return 0;
        const double number = vb::val(answer);
        // Whole numbers only: 2 is accepted, 1.5 and 4 are refused, and text without a leading
        // number reads as 0 and is refused too. The choice is saved only after this test, so a
        // refused answer never becomes the next proposal.
        if (number >= 1 && number <= 3 && number == std::floor(number)) {
            if (!optionName.isEmpty())
                SaveOption(optionName, QString::number(int(number)));
            return int(number);
        }
        ui::MsgBox::show(QStringLiteral("Invalid Choice"), vbOKOnly, QStringLiteral("Error!"));
    }
}

QString rptCommon::PrintModePrompt()
{
    // Carriage returns alone between the lines; the input box breaks the lines there.
    return QStringLiteral("1. Windows Mode\r"
                          "2. Preview in Wordpad Print in DOS mode\r"
                          "3. Print and Preview in DOS mode\r\r"
                          "Enter Choice:");
}
