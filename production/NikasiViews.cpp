/*
 * Turns the long rows of a stored query into a cross-tab grid, then adds a total row and, where
 * the shape asks for it, a row of percentages. NikasiCrossTabView does the work for three
 * registers, which differ in the shape and config they hand its constructor; the approximate
 * balance is a config alone. LoadRows has to run before AddTotalRows: the totals are summed from
 * the grid's own text, and m_refused, set by the load, decides whether they are added. Drilling
 * down reads cells of the chosen row, so the order of the leads in a shape must match the column
 * numbers in its config().
 */
#include "production/NikasiViews.h"

#include "core/GridFill.h"
#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QCollator>
#include <QComboBox>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// AddTotalRows reads this text back as a number, so it carries no unit or digit grouping.
QString plain(double v) { return vb::cstr(v); }

// Chakkas and items in their natural order ("Chakka 2" before "Chakka 10").
void sortNaturally(QStringList& keys)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

}

NikasiCrossTabView::NikasiCrossTabView(const ReportViewConfig& config, NikasiCrossTabShape shape, QWidget* parent)
    : ReportView(config, parent)
    , m_shape(std::move(shape))
{
}

void NikasiCrossTabView::LoadRows(const QList<db::QueryParameter>& params)
{
    QList<db::QueryParameter> all = params;
    // The list handed on ends with an empty parameter; the caller's own list stays as it was.
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);

    // Long rows: the row key (the leading texts joined) first, then the leads, the column key
    // and the value.
    const int leads = int(m_shape.leadHeadings.size());
    QList<QVariantList> rows;
    QHash<QString, QStringList> leadTexts;
    QSet<QString> keys;
    // A null, closed or empty recordset leaves the lists empty, and the grid ends up with one
    // blank caption row.
    if (rst && rst->isOpen() && rst->recordCount() > 0) {
        for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
            QStringList lead;
            for (int i = 0; i < leads; ++i)
                lead << rst->fieldText(i);
            // The separator keeps different leads apart: "1", "23" and "12", "3" would both join
            // to "123" without it.
            const QString rowKey = lead.join(QChar(0x1f));
            const QString columnKey = rst->fieldText(leads);
            leadTexts.insert(rowKey, lead);
            keys.insert(columnKey);
            rows << QVariantList { rowKey, columnKey, rst->value(leads + 1) };
        }
    }
    // The set drops repeated column keys but has no order of its own, so they are sorted before
    // they become columns.
    QStringList columnOrder(keys.begin(), keys.end());
    sortNaturally(columnOrder);
    // 0, 1 and 2 are the places of the row key, column key and value in the lists built above.
    const reportsteps::CrossTab tab = reportsteps::crossTab(rows, 0, 1, 2, columnOrder);

    QStringList headings = m_shape.leadHeadings;
    const bool rowTotals = m_shape.rowTotalColumn >= 0;
    if (rowTotals)
        headings.insert(m_shape.rowTotalColumn, m_shape.rowTotalHeading);
    headings += tab.columnKeys;

    FlexGrid& g = *fGrid;
    g.clear();
    g.setFixedCols(0);
    g.setCols(int(headings.size()));
    // The grid's own limit: a result beyond it is refused whole, leaving the headings alone.
    const qint64 cells = qint64(headings.size()) * (1 + qint64(tab.rowKeys.size())) + (headings.size() - 1);
    // Counted in 64 bits with the heading row included: 12 headings and 30 rows give 12 * 31 + 11
    // = 383. Each load sets the flag anew, so an earlier refusal does not linger.
    m_refused = cells > GridFillCellLimit;
    if (m_refused) {
        g.setRows(1);
        for (int c = 0; c < headings.size(); ++c)
            g.setTextMatrix(0, c, headings.at(c));
        ui::MsgBox::show(QStringLiteral("Sufficient memory not available to display data."), vbInformation,
            QStringLiteral("Information!"));
        return;
    }
    g.setRows(1 + int(tab.rowKeys.size()));
    // Captions come with the rows read: a period without any leaves the caption row empty.
    if (!tab.rowKeys.isEmpty())
        for (int c = 0; c < headings.size(); ++c)
            g.setTextMatrix(0, c, headings.at(c));
    // The first column for the data's keys: 1 + 1 = 2 with one lead and a row total, 3 + 0 = 3
    // with three leads and no total.
    const int firstKeyColumn = leads + (rowTotals ? 1 : 0);
    for (int r = 0; r < tab.rowKeys.size(); ++r) {
        const QStringList lead = leadTexts.value(tab.rowKeys.at(r));
        int c = 0;
        for (int i = 0; i < leads; ++i, ++c) {
            // c steps past the total as it is written: with three leads and the total at 1, the
            // leads land in columns 0, 2 and 3.
            if (rowTotals && c == m_shape.rowTotalColumn)
                g.setTextMatrix(1 + r, c++, plain(tab.rowTotals.at(r)));
            g.setTextMatrix(1 + r, c, lead.at(i));
        }
        // The loop above stops short of column "leads", so a total that follows the last lead is
        // written here, as with one lead and the total at 1.
        if (rowTotals && m_shape.rowTotalColumn == leads)
            g.setTextMatrix(1 + r, leads, plain(tab.rowTotals.at(r)));
        // A row without a value for a column key leaves that cell blank instead of showing 0.
        const auto& cells = tab.cells.at(r);
        for (int k = 0; k < cells.size(); ++k)
            if (cells.at(k))
                g.setTextMatrix(1 + r, firstKeyColumn + k, plain(*cells.at(k)));
    }
}

void NikasiCrossTabView::AddTotalRows()
{
    // A result refused as too large shows nothing below its headings.
    if (m_refused)
        return;
    FlexGrid& g = *fGrid;
    const int cols = g.cols();
    // Taken before any row is added, this is both the index of the rule row and the end of the
    // rows to sum, so the added rows never count in their own totals.
    const int last = g.rows();
    g.addItem(QString());
    const QString rule(50, QLatin1Char('='));
    for (int c = 0; c < cols; ++c)
        g.setTextMatrix(last, c, rule);
    g.addItem(QString());
    const int total = last + 1;
    g.setTextMatrix(total, 0, QStringLiteral("Total"));
    for (int c = m_shape.firstSummed; c < cols; ++c) {
        double sum = 0;
        for (int r = g.fixedRows(); r < last; ++r)
            sum += vb::leadingNumber(g.textMatrix(r, c));
        g.setTextMatrix(total, c, plain(sum));
    }
    if (m_shape.percentRow)
        addPercentRows(total);
}

// Works in two passes, as a share can only be worked out once the marked items' full total is
// known. Items are matched to the captions in row 0 without regard to case. The total row must be
// filled first, so AddTotalRows calls this last.
void NikasiCrossTabView::addPercentRows(int totalRow)
{
    FlexGrid& g = *fGrid;
    QSet<QString> marked;
    std::unique_ptr<db::Recordset> items = objADO->MakeRecordSet(
        QStringLiteral("SELECT strItemName FROM FinishedItems_Master WHERE chkAddNikasiPer <> 0"));
    if (items && items->isOpen() && items->recordCount() > 0)
        for (items->moveFirst(); !items->eof(); items->moveNext())
            marked.insert(items->fieldText(0).toUpper());
    QList<QPair<int, double>> shares;
    double markedTotal = 0;
    for (int c = 1; c < g.cols(); ++c) {
        if (!marked.contains(g.textMatrix(0, c).toUpper()))
            continue;
        const double value = vb::leadingNumber(g.textMatrix(totalRow, c));
        markedTotal += value;
        shares << qMakePair(c, value);
    }
    // With no marked item among the columns, or a total of zero, no row is added and nothing is
    // divided by zero.
    if (markedTotal <= 0)
        return;
    const int sep = g.rows();
    g.addItem(QString());
    for (int c = 0; c < g.cols(); ++c)
        g.setTextMatrix(sep, c, QString(50, QLatin1Char('=')));
    g.addItem(QString());
    const int row = sep + 1;
    g.setTextMatrix(row, 0, QStringLiteral("Nikasi %age"));
    // Column 1 is the row-total column in the one shape here that sets percentRow; another shape
    // using it needs the same layout.
    g.setTextMatrix(row, 1, plain(markedTotal));
    // Marked totals of 3000 and 1000 give 75.00 % and 25.00 %.
    for (const auto& [col, value] : shares)
        g.setTextMatrix(row, col, vb::format(value * 100 / markedTotal, QStringLiteral("0.00")) + QStringLiteral(" %"));
}

void NikasiCrossTabView::FormatReportGrid()
{
    // isHidden() tells only of an explicit hide, so a grid whose window is not on screen yet still
    // counts as visible and is shown again at the end.
    const bool wasVisible = !fGrid->isHidden();
    fGrid->setVisible(false);
    cmdAutoFit_Click();
    ResetCellColours();
    lstFind->clear();
    const int leftColumns = m_shape.firstSummed;
    for (int c = 0; c < fGrid->cols(); ++c) {
        lstFind->addItem(fGrid->textMatrix(0, c), c);
        fGrid->setColAlignment(c, c < leftColumns ? FlexGrid::AlignLeftCenter : FlexGrid::AlignRightCenter);
    }
    // Filling an empty combo box selects its first item; this clears that choice.
    lstFind->setCurrentIndex(-1);
    // Comes after cmdAutoFit_Click so that the zero width has the last word. The text stays in the
    // column for the drill-down to read.
    if (m_shape.hiddenColumn >= 0 && m_shape.hiddenColumn < fGrid->cols())
        fGrid->setColWidth(m_shape.hiddenColumn, 0);
    fGrid->setRedraw(true);
    fGrid->setVisible(wasVisible || isVisible());
}

// Only targets that are report views need a date in column 0; an entry form target passes through
// as the base class gave it. "Total", "Nikasi %age" and the rule rows do not parse as dates and
// give an empty target.
DrillTarget NikasiCrossTabView::drillTargetFor(int row) const
{
    const DrillTarget target = ReportView::drillTargetFor(row);
    // A day row leads to that day's register; the added rows hold no date.
    if (target.kind == DrillTarget::Kind::ReportView && !vb::parseDate(fGrid->textMatrix(row, 0)))
        return {};
    return target;
}

// The day serves as both start and end, so the opened register covers that single day.
void NikasiCrossTabView::presetDrillView(ReportView& target, int row, const DrillTarget&)
{
    const QString day = fGrid->textMatrix(row, 0);
    target.setFilter(day, day);
}

// ---------------------------------------------------------------- the views

namespace {

// A cross-tab's text page prints whole numbers, a zero blank.
ReportViewConfig crossTabView(const QString& formName, const QString& title)
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(formName, title);
    c.textNumberFormat = QStringLiteral("0;; ");
    return c;
}

}

// config() runs before the base class is built, which works because it is static. With no row
// total, the sums start at 3, right after the three leads.
frmViewChakkeWiseNikasiRegister::frmViewChakkeWiseNikasiRegister(QWidget* parent)
    : NikasiCrossTabView(config(),
        { { QStringLiteral("Date"), QStringLiteral("Voucher No"), QStringLiteral("Item Name") }, -1, {}, 3, false, 1 },
        parent)
{
}

ReportViewConfig frmViewChakkeWiseNikasiRegister::config()
{
    ReportViewConfig c = crossTabView(
        QStringLiteral("frmViewChakkeWiseNikasiRegister"), QStringLiteral("Chakke Wise Nikasi Register"));
    c.query = QStringLiteral("NikasiRegister_ChakkeWise");
    // Column 1 is "Voucher No" in the shape above, the hidden column; the two must move together.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmNikasi"), 1);
    return c;
}

// The total sits in column 1, after the date, and firstSummed is 1 as well, so the Total row also
// adds up the daily totals.
frmViewCrosstabNikasiRegister::frmViewCrosstabNikasiRegister(QWidget* parent)
    : NikasiCrossTabView(config(), { { QStringLiteral("Date") }, 1, QStringLiteral("Total Nikasi"), 1, true }, parent)
{
}

ReportViewConfig frmViewCrosstabNikasiRegister::config()
{
    ReportViewConfig c
        = crossTabView(QStringLiteral("frmViewCrosstabNikasiRegister"), QStringLiteral("Crosstab Nikasi Register"));
    c.query = QStringLiteral("NikasiRegister_CrossTab");
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewChakkeWiseNikasiRegister"), 0);
    return c;
}

frmViewCrosstabNikasiAgentWise::frmViewCrosstabNikasiAgentWise(QWidget* parent)
    : NikasiCrossTabView(config(), { { QStringLiteral("Date") }, -1, {}, 1, false }, parent)
{
}

ReportViewConfig frmViewCrosstabNikasiAgentWise::config()
{
    ReportViewConfig c
        = crossTabView(QStringLiteral("frmViewCrosstabNikasiAgentWise"), QStringLiteral("Crosstab Nikasi Agent Wise"));
    c.loadedTitle = QStringLiteral("Crosstab Nikasi ");
    c.query = QStringLiteral("NikasiAgentWise_CrossTab");
    // No agent is no refusal: the view then shows no day. Fil&ter opens on the start date.
    PeriodNameFilter::NameList agents { QStringLiteral("strAgent"), QStringLiteral("Agent"), {},
        QStringLiteral("NikasiAgentList"), QStringLiteral(" For Agent : "), true, true };
    agents.periodFirst = true;
    c.filter = PeriodNameFilter::factory(agents);
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewChakkeWiseNikasiRegister"), 0);
    c.filterSize = { 5970, 2280 };
    return c;
}

ReportViewConfig frmViewApprosimateBalanceNikasi::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewApprosimateBalanceNikasi"), QStringLiteral("Approximate Balance"));
    c.loadedTitle = QStringLiteral("Approximate Balance (Based On Nikasi)");
    c.query = QStringLiteral("Approximate_Balance_Nikasi");
    // Unlike the cross-tabs, the columns are fixed here: "|" parts them, "<" aligns left and ">"
    // right.
    c.formatString = QStringLiteral("< Item Name |< UOM |> Opening Stock |> Purch Qty |> User Total Nikasi |< "
                                    "Consumption |< Approximate Balance ");
    c.autoFitWithoutSetting = true;
    return c;
}
