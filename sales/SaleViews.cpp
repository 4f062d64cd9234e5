/*
 * Builds the sales reports on the shared ReportView base: each config() gives a view's query,
 * filter, headings and drill-down as data, and the overrides add what that data cannot express.
 * LoadRows reads the rows into the grid and leaves behind what the later steps depend on: the
 * column list, the format string, the rows-read flag or the running totals. Formatting and total
 * rows therefore describe the last load and must follow it. A double click goes from summary to
 * detail: months open the sale book, average rates open the day's tracked rates, and lines open a
 * voucher or a ledger.
 */
#include "sales/SaleViews.h"

#include "controls/nedo/Nedo.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportViewSteps.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Screen.h"

#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <bit>
#include <numeric>

// ---------------------------------------------------------------- sale register

namespace {

// The second text of an entry is a heading spelled as Sale_Register gives it, leading underscore
// included; LoadRows looks for "_Vehicle No" in that same spelling. Renaming a column in the query
// therefore means changing it here and there.
const QList<reportcondition::Criterion>& saleRegisterCriteria()
{
    static const QList<reportcondition::Criterion> list = {
        { QStringLiteral("Ledger"), QStringLiteral("_Ledger Name"), {}, QStringLiteral("strLedgerName") },
        { QStringLiteral("City"), QStringLiteral("_City"), {}, QStringLiteral("strCity") },
        { QStringLiteral("Village"), QStringLiteral("_Village"), {}, QStringLiteral("strVillage") },
        { QStringLiteral("Party Name"), QStringLiteral("_Party Name"), {}, QStringLiteral("strPartyName") },
        { QStringLiteral("Party Address"), QStringLiteral("_Party Address"), {}, QStringLiteral("strPartyAddress") },
        { QStringLiteral("Vehicle No"), QStringLiteral("_Vehicle No"), {}, QStringLiteral("strVehicleNumber") },
        { QStringLiteral("Contact No"), QStringLiteral("_Contact No"), {}, QStringLiteral("strContactNos") },
        { QStringLiteral("Driver Name"), QStringLiteral("_Driver Name"), {}, QStringLiteral("strDriverName") },
        { QStringLiteral("Naration"), QStringLiteral("_Naration"), {}, QStringLiteral("strNaration") },
        { QStringLiteral("Agent Name"), QStringLiteral("_Agent Name"), {}, QStringLiteral("strAgentName") },
    };
    return list;
}

}

ReportViewConfig frmViewSaleRegister::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewSaleRegister"), QStringLiteral("Sale Register"));
    c.query = QStringLiteral("Sale_Register");
    // The value columns vary with the data, so the captions cannot be a fixed format string;
    // LoadRows works them out from the headings the query returns.
    c.headingsFromQuery = true;
    // Equalities on the bill's fields, their values offered from the bills themselves.
    c.filter = ConditionFilter::factory({ .criteria = saleRegisterCriteria(),
        .source = QStringLiteral("Sale_Register"),
        .listsForEveryTextField = true,
        .equalityTable = QStringLiteral("InvoiceMaster"),
        .gridCaption = QStringLiteral("Make Filter") });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    // The pane shows the period's item summary, whatever the conditions.
    c.refreshesSummaryPane = true;
    c.noDataMessage = true;
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), 1);
    c.filterSize = { 8070, 4860 };
    return c;
}

frmViewSaleRegister::frmViewSaleRegister(QWidget* parent)
    : ReportView(config(), parent)
{
}

// After the base has filled the grid, this moves the value columns and then describes every column
// in m_columns by its final position. AddTotalRows, gridFormatString and applyColumnWidths index
// that list by grid column, so any reordering has to happen before it is built. A load without
// rows returns early and leaves the earlier description in place.
void frmViewSaleRegister::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    if (loadFoundNoRows())
        return;
    FlexGrid& g = *fGrid;
    const int cols = g.cols();
    int svno = -1;
    int moveTo = -1;
    for (int c = 0; c < cols; ++c) {
        const QString name = g.textMatrix(0, c).trimmed();
        if (svno < 0 && name.compare(QLatin1String("numSvno"), Qt::CaseInsensitive) == 0)
            svno = c;
        // The target is the position just right of the vehicle column; it stays -1, and nothing
        // moves, when the query has no such heading.
        if (moveTo < 0 && name.compare(QLatin1String("_Vehicle No"), Qt::CaseInsensitive) == 0)
            moveTo = c + 1;
    }
    // The value columns after numSvno come to stand after the vehicle, in their order.
    QList<bool> valueColumn(cols, false);
    // Without a numSvno column no column is flagged as a value column, because the loop condition
    // tests svno first.
    for (int c = svno + 1; svno >= 0 && c < cols; ++c)
        valueColumn[c] = true;
    // With headings Date, _Vehicle No, _City, numSvno, A, B, svno is 3 and moveTo 2. Moving column
    // 4 to 2 gives Date, _Vehicle No, A, _City, numSvno, B; moving 5 to 3 then puts B right after
    // A. Each move shifts only the columns between target and source, so column c still holds the
    // next value column when its turn comes.
    if (svno >= 0 && moveTo >= 0 && moveTo <= svno) {
        for (int c = svno + 1; c < cols; ++c) {
            g.setColPosition(c, moveTo);
            // The flags make the same move as the grid column, otherwise the classification below
            // would sum a text column and treat a value column as text.
            valueColumn.move(c, moveTo);
            ++moveTo;
        }
    }

    // A column that a condition fixes is hidden: every bill listed has the value it names.
    QStringList named;
    // The fields are collected only while a condition is in force; rows in the filter without a
    // resulting condition hide nothing.
    if (auto* conditions = dynamic_cast<ConditionFilter*>(filter()); conditions && !conditions->condition().isEmpty())
        for (const reportcondition::Row& r : conditions->rows())
            named << r.field;

    m_columns.clear();
    for (int c = 0; c < cols; ++c) {
        const QString name = g.textMatrix(0, c).trimmed();
        Column col;
        col.name = name;
        // This prefix has to be tested first, since such a name also starts with a plain
        // underscore and would otherwise keep "RA_" in its caption. "_RA_Freight" becomes
        // "Freight" and is summed; "_RA_Amount" is summed as well but stays hidden.
        if (name.startsWith(QLatin1String("_RA_"))) {
            col.caption = name.mid(4);
            col.summed = true;
            col.hidden = name.compare(QLatin1String("_RA_Amount"), Qt::CaseInsensitive) == 0;
        } else if (valueColumn.at(c)) {
            // A value column is summed whether or not its heading has the underscore, so this case
            // must stand before the general underscore case, which makes a left-aligned text
            // column.
            col.caption = name.startsWith(QLatin1Char('_')) ? name.mid(1) : name;
            col.summed = true;
        } else if (name.startsWith(QLatin1Char('_'))) {
            col.caption = name.mid(1);
            col.right = false;
        } else {
            col.caption = name;
            col.hidden = name.compare(QLatin1String("numSvno"), Qt::CaseInsensitive) == 0;
        }
        // Added to the hiding decided above, not replacing it: a column hidden by its kind stays
        // hidden whatever the conditions. The name compared is the query's heading, not the
        // caption, and case counts.
        col.hidden = col.hidden || named.contains(name);
        m_columns << col;
    }
    // FormatReportGrid compares this with the current size to tell formatting after a load from
    // formatting after a resize.
    m_loadedAtSize = size();
}

void frmViewSaleRegister::FormatReportGrid()
{
    // The base goes first because the find list's entries are overwritten below; in the other
    // order its captions would replace the query's names.
    ReportView::FormatReportGrid();
    // Until the window is resized after a load the find list names the columns as the query
    // does; a resize builds it from the captions shown.
    if (size() != m_loadedAtSize) {
        // A default QSize is invalid and equals no real window size, so once the window has been
        // resized the captions stay in the find list until the next load, even if the old size
        // comes back.
        m_loadedAtSize = QSize();
        return;
    }
    for (int i = 0; i < lstFind->count() && i < m_columns.size(); ++i)
        lstFind->setItemText(i, m_columns.at(i).name);
}

// The sums are complete before the separator is appended, so only data rows are counted. They are
// read back from the cell texts, with vb::leadingNumber taking the number at the start of each.
// Column 0 holds the word "Total" and never shows a sum.
void frmViewSaleRegister::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    const int cols = g.cols();
    QList<double> totals(cols, 0.0);
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        for (int c = 0; c < cols && c < m_columns.size(); ++c)
            if (m_columns.at(c).summed)
                totals[c] += vb::leadingNumber(g.textMatrix(r, c));
    appendSeparatorRow();
    g.addItem(QString());
    const int tot = g.rows() - 1;
    g.setTextMatrix(tot, 0, QStringLiteral("Total"));
    for (int c = 1; c < cols && c < m_columns.size(); ++c)
        if (m_columns.at(c).summed)
            g.setTextMatrix(tot, c, vb::cstr(totals.at(c)));
}

// Gives one entry per column, "<" for left and ">" for right alignment, parted by bars: a text
// column Date and a value column Bricks give "<Date|>Bricks". Hidden columns keep their entry, so
// positions still match the grid.
QString frmViewSaleRegister::gridFormatString() const
{
    QStringList parts;
    for (const Column& c : m_columns)
        parts << (c.right ? QStringLiteral(">") : QStringLiteral("<")) + c.caption;
    return parts.join(QLatin1Char('|'));
}

void frmViewSaleRegister::applyColumnWidths()
{
    // Autofit runs before the hiding, so that it cannot give a hidden column a width again.
    cmdAutoFit_Click();
    for (int c = 0; c < fGrid->cols() && c < m_columns.size(); ++c)
        if (m_columns.at(c).hidden)
            fGrid->setColWidth(c, 0);
}

// ---------------------------------------------------------------- month-wise summary

namespace {

// The month's label: its full name and the year's last two digits ("April 10").
const QString kMonthLabel = QStringLiteral("MMMM yy");

// The month a label names, its year widened to the century nearest the financial year.
QDate monthOfLabel(const QString& label)
{
    // The C locale reads English month names whatever the user's settings, matching the way
    // LoadRows writes the labels. A text that is no month label gives a null date, which
    // presetDrillView tests for.
    const QDate read = QLocale::c().toDate(label, kMonthLabel);
    if (!read.isValid())
        return {};
    const int near = datFinYearStart.isValid() ? datFinYearStart.year() : QDate::currentDate().year();
    // Only the last two digits of the year read are used, as the label holds no century. With a
    // financial year starting in 2024, "April 10" gives 2010, while "April 99" first gives 2099,
    // which is 75 years off, and so becomes 1999. Starting in 1999, "April 10" first gives 1910
    // and becomes 2010.
    int year = read.year() % 100 + (near / 100) * 100;
    if (year - near > 50)
        year -= 100;
    else if (near - year > 50)
        year += 100;
    return QDate(year, read.month(), 1);
}

}

ReportViewConfig frmViewSaleSmryGrpdByMonth::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewSaleSmryGrpdByMonth"), QStringLiteral("Sale Summary Grouped By Month"));
    c.query = QStringLiteral("SaleReports_Src");
    c.setFixedFilter(NoFilter::factory());
    c.totalRows = false;
    c.fitWidths = true;
    c.widthsKeptAtClose = true;
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewSaleBook"), 0);
    c.print.textPageSpansLastColumn = true;
    return c;
}

frmViewSaleSmryGrpdByMonth::frmViewSaleSmryGrpdByMonth(QWidget* parent)
    : ReportView(config(), parent)
{
}

// The query parameters passed in are ignored, since the statement below groups the whole of
// SaleReports_Src without a period. Rows arrive one per month and item; quantities are spread into
// one column per item, while amount and received are added up per month.
void frmViewSaleSmryGrpdByMonth::LoadRows(const QList<db::QueryParameter>&)
{
    objADO->SetQueryParameters({ db::QueryParameter {} });
    // Months run in calendar order across a year end (year, then month), items by name.
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral(
        "SELECT strftime('%Y-%m', datDate) AS strMonth, strItemName, sum(numTotalQuantity) AS numQuantity, "
        "sum(ifnull(numNetAmount, 0)) AS numAmount, sum(ifnull(numCashReceived, 0)) AS numReceived "
        "FROM SaleReports_Src GROUP BY strftime('%Y-%m', datDate), strItemName "
        "ORDER BY strftime('%Y-%m', datDate), strItemName"));
    QList<QVariantList> lines;
    QStringList items;
    QHash<QString, double> amount;
    QHash<QString, double> received;
    for (; !rst->eof(); rst->moveNext()) {
        const QString month = rst->value(0).toString();
        const QString item = rst->value(1).toString();
        lines << QVariantList { month, item, rst->value(2) };
        if (!items.contains(item))
            items << item;
        // The month's items each bring their own amount, so two items with 100 and 50 give the
        // month 150. The map is keyed by "yyyy-MM", the same text the cross table later returns as
        // its row key.
        amount[month] += rst->value(3).toDouble();
        received[month] += rst->value(4).toDouble();
    }
    // The rows come ordered by month first, so an item first sold in a later month would stand
    // behind the others; sorting here puts the item columns in name order, ignoring case.
    std::sort(items.begin(), items.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The three numbers are positions in each line: month makes the row, item the column and
    // quantity the cell.
    const reportsteps::CrossTab tab = reportsteps::crossTab(lines, 0, 1, 2, items);

    QList<QStringList> table;
    table << (QStringList { QStringLiteral("Date"), QStringLiteral("Total Quantity"), QStringLiteral("Amount"),
                  QStringLiteral("Received") }
        + tab.columnKeys);
    for (int r = 0; r < tab.rowKeys.size(); ++r) {
        const QString& month = tab.rowKeys.at(r);
        // The key is completed to a full date so that it can be parsed: "2010-04" becomes
        // "2010-04-01" and prints as "April 10". monthOfLabel reads this text back on a double
        // click, so both must use the same pattern and locale.
        QStringList line { QLocale::c().toString(
                               QDate::fromString(month + QStringLiteral("-01"), Qt::ISODate), kMonthLabel),
            vb::cstr(tab.rowTotals.at(r)), vb::format(amount.value(month), QStringLiteral("0.00")),
            vb::format(received.value(month), QStringLiteral("0.00")) };
        // An item not sold in the month has no value and gets an empty cell, not a zero.
        for (const std::optional<double>& cell : tab.cells.at(r))
            line << (cell ? vb::cstr(*cell) : QString());
        table << line;
    }
    reportsteps::fillGrid(*fGrid, table);
    // The item columns differ from load to load, so the format is made from this load's headings:
    // the first column left-aligned and every later one right-aligned, as in "<Date|>Total
    // Quantity|>Amount".
    m_format = QStringLiteral("<") + table.first().join(QStringLiteral("|>"));
}

void frmViewSaleSmryGrpdByMonth::presetDrillView(ReportView& target, int row, const DrillTarget&)
{
    const QDate first = monthOfLabel(fGrid->textMatrix(row, 0));
    // For a row without a readable month label the target's filter is left as it is.
    if (!first.isValid())
        return;
    // One month on and one day back gives the last day for any month length: 1 February 2024 leads
    // to 1 March and then to 29 February.
    const QDate last = first.addMonths(1).addDays(-1);
    target.setFilter(first.toString(QStringLiteral("dd-MM-yyyy")), last.toString(QStringLiteral("dd-MM-yyyy")));
}

// ---------------------------------------------------------------- average rate

ReportViewConfig frmViewAverageRate::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewAverageRate"), QStringLiteral("Average Rate"));
    c.query = QStringLiteral("AverageRate");
    c.formatString = QStringLiteral("<Date|>Item Name|>Quantity|>Amount|>Rate Per 1000");
    c.rowsAtOpening = 2; // the heading row and one empty row until the first load
    c.fitWidths = true;
    c.refreshesSummaryPane = true;
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewTrackRates"), 0);
    return c;
}

frmViewAverageRate::frmViewAverageRate(QWidget* parent)
    : ReportView(config(), parent)
{
}

namespace {

// The rate views' captions are the query's, so they come with the rows read: a period without
// sales leaves the caption row (and the find list's names) empty.
void clearCaptionsWithoutRows(ReportView& view, bool rowsRead)
{
    // Callers run the base formatting first, so that the captions it writes are the ones removed
    // here.
    if (rowsRead)
        return;
    for (int c = 0; c < view.fGrid->cols(); ++c)
        view.fGrid->setTextMatrix(0, c, QString());
    for (int i = 0; i < view.lstFind->count(); ++i)
        view.lstFind->setItemText(i, QString());
}

}

void frmViewAverageRate::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    // The count is taken during the load because AddTotalRows appends a separator even to an empty
    // period; counted after that, a period without sales would look as if it had rows.
    m_rowsRead = fGrid->rows() > fGrid->fixedRows();
}

void frmViewAverageRate::FormatReportGrid()
{
    ReportView::FormatReportGrid();
    clearCaptionsWithoutRows(*this, m_rowsRead);
}

// The separator, then the period's grand row as AverageRateGrand gives it (none without sales).
void frmViewAverageRate::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    const int cols = g.cols();
    appendSeparatorRow();
    // The grand row is read with the parameters of the filter, so it covers the same period as the
    // rows above it. It is the query's own result and not a sum of the cells: rates per 1000
    // cannot be added up.
    QList<db::QueryParameter> params = filter()->parameters();
    params << db::QueryParameter {};
    objADO->SetQueryParameters(params);
    std::unique_ptr<db::Recordset> grand
        = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM AverageRateGrand"));
    // Without a grand row the grid ends with the separator.
    if (grand->eof())
        return;
    g.addItem(QString());
    const int tot = g.rows() - 1;
    // Fields go to columns by position, so AverageRateGrand must give its fields in the order of
    // the view's columns. A null becomes an empty cell.
    for (int c = 0; c < cols && c < grand->fieldCount(); ++c)
        g.setTextMatrix(tot, c, grand->value(c).isNull() ? QString() : vb::cstr(grand->value(c)));
}

void frmViewAverageRate::fGrid_DblClick()
{
    // Only a dated row leads to the day's lines.
    if (vb::parseDate(fGrid->textMatrix(fGrid->row(), 0)))
        ReportView::fGrid_DblClick();
}

void frmViewAverageRate::presetDrillView(ReportView& target, int row, const DrillTarget&)
{
    // The parsed date is used without a test, which relies on fGrid_DblClick letting a row through
    // only when its first cell reads as a date. A new way into this method needs the same check.
    const QString day = vb::parseDate(fGrid->textMatrix(row, 0))->date().toString(QStringLiteral("dd-MM-yyyy"));
    // The same day as start and end limits the target to that one day.
    target.setFilter(day, day);
}

frmViewTrackRates::frmViewTrackRates(QWidget* parent)
    : ReportView(config(), parent)
{
}

void frmViewTrackRates::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    // Recorded for FormatReportGrid, which blanks the captions when the period had no rows.
    m_rowsRead = fGrid->rows() > fGrid->fixedRows();
}

void frmViewTrackRates::FormatReportGrid()
{
    ReportView::FormatReportGrid();
    clearCaptionsWithoutRows(*this, m_rowsRead);
}

ReportViewConfig frmViewTrackRates::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewTrackRates"), QStringLiteral("Track Rates"));
    c.query = QStringLiteral("AverageRate_Detailed");
    c.formatString
        = QStringLiteral("<Date|<Vno|<Party Name|<Item Name|<City|>Quantity|>Rate|>Per|>Freight Rate|>Amount");
    c.widthFactors = { -1, 0 };
    c.fitWidths = true;
    c.totalRows = false;
    // Column 1 is Vno in the format string above; moving that heading means changing this number
    // too.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), 1);
    return c;
}

// ---------------------------------------------------------------- vehicle-wise sale

ReportViewConfig frmViewVehicleWiseSale::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewVehicleWiseSale"), QStringLiteral("Vehicle Wise Sale"));
    c.query = QStringLiteral("VehicleWiseSales");
    c.filter = PeriodNameFilter::factory(
        { QStringLiteral("strVehicle"), QStringLiteral("Vehicle"), QStringLiteral("Enter Vehicle"),
            QStringLiteral("SELECT DISTINCT strNickName, strVehicleNo FROM Src_Vehicles ORDER BY strNickName"),
            QStringLiteral(" of ") });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    c.formatString = QStringLiteral("<Date|<numSvNo|<Party Name|<City|<Item Name|>Quantity|>Freight|>Amount");
    c.colsAtOpening = 50; // the empty grid's; a load gives the query's columns
    c.widthFactors = { -1, 0 };
    c.fitWidths = true;
    // Columns 5, 6 and 7 are Quantity, Freight and Amount in the format string, counted from 0.
    // Inserting a column before them shifts all three.
    c.sumColumns = { { 5, {} }, { 6, {} }, { 7, {} } };
    c.refreshesSummaryPane = true;
    c.summaryPaneByVehicle = true;
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), 1);
    c.filterSize = { 5970, 2280 };
    return c;
}

// ---------------------------------------------------------------- sale book

namespace {

// The order is that of the headings in frmViewSaleBook's format string, and the two must change
// together. The last entry is no column but their number, 20, which is also the length of one row
// in the flat cell list LoadRows builds. The narration must stay last, because showNaration reads
// the grid's last column.
enum SaleBookColumn {
    sbDate,
    sbVoucherNo,
    sbGPNo,
    sbCashCredit,
    sbPartyName,
    sbItemName,
    sbQuantity,
    sbRate,
    sbFreight,
    sbNetRate,
    sbAmount,
    sbFreightAmount,
    sbDebit,
    sbCredit,
    sbRcptNo,
    sbBillNo,
    sbVehicleNo,
    sbDriverName,
    sbLedgerName,
    sbNaration,
    sbColumns
};

// The fields the sale book's queries give, in kFields' order.
namespace sbf {
    // These values index the field positions, the current row's values and the text caches in
    // LoadRows, so a field added here needs its name at the same place in kFields.
    enum Field {
        datDate,
        numSaleVoucherNo,
        strGPNo,
        strLedgerName,
        strPartyName,
        strItemName,
        numTotalQuantity,
        numRate,
        numFreight,
        numNetRate,
        numAmount,
        numFreightAmount,
        numNetAmount,
        numCashReceived,
        numReceiptNo,
        strBillNo,
        strVehicleNumber,
        strDriverName,
        strLgrName,
        strNaration
    };
}

// The period with the order of the bill lines and what a double click opens, each kept in the
// company's settings when chosen.
class SaleBookFilter : public PeriodFilter {
public:
    // Puts the two lists under the period boxes that the base lays out and returns the next free
    // height, so a further control can follow below.
    int build(QFrame* frame, int top, int width) override
    {
        top = PeriodFilter::build(frame, top, width);
        auto makeList = [&](const char* name, const char* label, const QString& caption, const QStringList& items) {
            auto* list = reportui::labelledBox<QComboBox>(
                frame, QLatin1String(name), QLatin1String(label), caption, 1500, top, width - 2100);
            list->addItems(items);
            // The list's name is also the settings key; setDefaults reads the stored choice back
            // under the object name.
            const QString key = QLatin1String(name);
            // The activated signal comes from the user's choice only, so setting the index in
            // setDefaults does not write the setting again.
            QObject::connect(list, &QComboBox::activated, list, [list, key] {
                if (list->currentIndex() >= 0)
                    SaveOption(key, list->currentText());
            });
            top += 450;
            return list;
        };
        sortBy = makeList("strSortBy", "lblSortBy", QStringLiteral("Sort By"),
            { QStringLiteral("Date"), QStringLiteral("GP No"), QStringLiteral("Party Name"),
                QStringLiteral("Cash Credit"), QStringLiteral("Item Name"), QStringLiteral("Net Amount"),
                QStringLiteral("Cash Received") });
        opens = makeList("strSBDblClkConfig", "lblSBDblClkConfig", QStringLiteral("Double Clicking Opens"),
            { QStringLiteral("Sale Voucher"), QStringLiteral("Party Ledger") });
        // Adding items selects the first one, so the selection is cleared here: until a choice is
        // made or restored, a double click must count as undecided, which frmViewSaleBook treats
        // like "Party Ledger".
        opens->setCurrentIndex(-1);
        return top;
    }
    void setDefaults() override
    {
        PeriodFilter::setDefaults();
        // The book opens on the working day; a box emptied still completes to the year.
        for (Nedo* box : { m_start, m_end })
            box->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
        for (QComboBox* list : { sortBy, opens }) {
            // A setting that is absent or matches no entry leaves the list as it stands: after
            // build that is "Date" for the sorting and nothing for the double click.
            const int i = list->findText(GetOption(list->objectName()));
            if (i >= 0)
                list->setCurrentIndex(i);
        }
    }

    QComboBox* sortBy = nullptr;
    QComboBox* opens = nullptr;
};

// The sort of the bill lines for a "Sort By" choice: the column and whether it is numeric.
bool sortColumn(const QString& choice, int& column, bool& numeric)
{
    // "Date" is left out on purpose of the lookup: it finds no entry, the function returns false,
    // and the bill lines keep the order of the query. "Net Amount" and "Cash Received" map to the
    // Debit and Credit columns, which LoadRows fills from those fields.
    static const QHash<QString, QPair<int, bool>> by = {
        { QStringLiteral("GP No"), { sbGPNo, true } },
        { QStringLiteral("Party Name"), { sbPartyName, false } },
        { QStringLiteral("Cash Credit"), { sbCashCredit, false } },
        { QStringLiteral("Item Name"), { sbItemName, false } },
        { QStringLiteral("Net Amount"), { sbDebit, true } },
        { QStringLiteral("Cash Received"), { sbCredit, true } },
    };
    const auto it = by.constFind(choice);
    // The two output arguments are untouched in this case, so a caller may use them only after
    // true.
    if (it == by.constEnd())
        return false;
    column = it->first;
    numeric = it->second;
    return true;
}

}

ReportViewConfig frmViewSaleBook::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewSaleBook"), QStringLiteral("Sale Book"));
    c.query = QStringLiteral("SaleBook");
    c.filter = [] { return std::make_unique<SaleBookFilter>(); };
    // The widths kept at every close and by the chooser's OK at once, without a question; the
    // report caption is not kept by it.
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.chooserKeepsCaption = false;
    c.formatString
        = QStringLiteral("<Date |< Voucher No |< GP No |< Cash/Credit |< Party Name |< Item Name |> Quantity "
                         "|> Rate |> Freight |> Net Rate |> Amount |> Freight |> Debit |> Credit |< Rcpt "
                         "No|< Bill No |< Vehicle No |< Driver Name |< Ledger Name|< Naration");
    c.widthFactors = { 0.0810344827586207, 0, 0.0482758620689655, 0.133620689655172, 0.188793103448276,
        0.0775862068965517, 0.0568965517241379, 0.0568965517241379, 0.0482758620689655, 0.0612068965517241,
        0.0568965517241379, 0.0663793103448276, 0.0586206896551724, 0.0474137931034483, 0 };
    c.rangeTotals = { { sbQuantity, QStringLiteral("txtTotalQuantity"), QStringLiteral("Total Quantity") },
        { sbFreight, QStringLiteral("txtFreight"), QStringLiteral("Freight") },
        { sbAmount, QStringLiteral("txtAmount"), QStringLiteral("Amount") },
        { sbCredit, QStringLiteral("txtCashReceived"), QStringLiteral("Cash Received") } };
    c.refreshesSummaryPane = true;
    c.summaryPaneColumns = { { QStringLiteral("Cash Return"), QStringLiteral("SaleBook_CashReturn") },
        { QStringLiteral("Discount"), QStringLiteral("SaleBook_Discount") },
        { QStringLiteral("Extra Charge"), QStringLiteral("SaleBook_ExtraCharges") } };
    // Receipts end in "RC", cash returns in "CR", bills in their number alone.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), sbVoucherNo);
    c.drillDown.byKeyLetter = true;
    // The last letter of the voucher number decides: "12RC" ends in C and opens the receipt,
    // "12CR" ends in R and opens the cash return, and a plain "12" falls to the fixed target
    // above.
    c.drillDown.choices = {
        { QStringLiteral("C"), DrillTarget::entryForm(QStringLiteral("frmReceiptVoucher"), sbVoucherNo) },
        { QStringLiteral("R"), DrillTarget::entryForm(QStringLiteral("frmCashReturn"), sbVoucherNo) },
    };
    c.filterSize = { 5970, 3200 };
    c.print.textPageSpansLastColumn = true;
    return c;
}

frmViewSaleBook::frmViewSaleBook(QWidget* parent)
    : ReportView(config(), parent)
{
    chkOrientation->setChecked(true); // twenty columns print across the page
    // The narration of the current row, under the grid; nothing reads back what is typed there.
    txtNaration = new QLineEdit(this);
    txtNaration->setObjectName(QStringLiteral("txtNaration"));
    addUnderGrid(txtNaration);
    connect(fGrid, &FlexGrid::rowColChange, this, &frmViewSaleBook::showNaration);
}

void frmViewSaleBook::showNaration()
{
    const int r = fGrid->row();
    // A current row outside the grid, or a grid without columns, empties the box instead of
    // reading a cell that does not exist.
    txtNaration->setText(
        r >= 0 && r < fGrid->rows() && fGrid->cols() > 0 ? fGrid->textMatrix(r, fGrid->cols() - 1) : QString());
}

// A load leaves a row current without moving to it: the box shows that row's narration too.
void frmViewSaleBook::FillReportGrid()
{
    ReportView::FillReportGrid();
    showNaration();
}

// The cast is unchecked and holds because config() installs a SaleBookFilter; another filter type
// there would break both accessors. The lists themselves exist only after the filter's build has
// run.
QComboBox* frmViewSaleBook::strSortBy() const { return static_cast<SaleBookFilter*>(filter())->sortBy; }
QComboBox* frmViewSaleBook::strSBDblClkConfig() const { return static_cast<SaleBookFilter*>(filter())->opens; }

namespace {

// The text of a column's values, made once for each value: a book repeats its dates, rates and
// amounts from bill to bill. A column with too many values to remember makes the rest anew.
class ValueTexts {
public:
    // Looks at the value before this one first, then at the remembered ones, and calls make only
    // when both miss. The key must stand for exactly one text, so one object may serve only one
    // column with one way of formatting.
    template <typename Make>
    QString text(quint64 key, Make make)
    {
        // The flag is needed because 0 is a valid key: without it a first value of 0 would match
        // the initial key and return an empty text.
        if (m_hasLast && key == m_lastKey)
            return m_lastText;
        m_hasLast = true;
        m_lastKey = key;
        if (const auto found = m_texts.constFind(key); found != m_texts.constEnd())
            return m_lastText = *found;
        m_lastText = make();
        // At the limit nothing more is stored, which bounds the memory; texts already stored are
        // still found, and the last value is still remembered.
        if (m_texts.size() < 8192)
            m_texts.insert(key, m_lastText);
        return m_lastText;
    }

private:
    bool m_hasLast = false;
    quint64 m_lastKey = 0;
    QString m_lastText;
    QHash<quint64, QString> m_texts;
};

}

// Bill lines, receipts and cash returns in that order. A bill's (or voucher's) freight, net
// amount and cash received show on its first line alone and count once. A period without a
// bill still shows its receipts and cash returns. The cells are made row after row, straight
// into the one list the grid takes in one write.
void frmViewSaleBook::LoadRows(const QList<db::QueryParameter>& params)
{
    // The totals are gathered during the load and read by AddTotalRows, so every load has to start
    // them at zero.
    std::fill(std::begin(m_totals), std::end(m_totals), 0.0);
    QStringList cells(sbColumns); // row 0, captioned by the format
    // Kept across the rows of all three queries, and compared only with the row just before. A
    // bill's lines must therefore arrive together: two lines of bill 12 with a net amount of 500
    // each show and count 500 once, but with another bill between them it would count twice.
    QString lastKey;
    // Appends the rows of one query to the cell list and adds them to the totals. The flag is
    // false for receipts and cash returns, whose bill number and vehicle cells stay empty.
    auto read = [&](const QString& sql, bool withBillColumns) {
        QList<db::QueryParameter> all = params;
        all << db::QueryParameter {};
        objADO->SetQueryParameters(all);
        std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(sql);
        // Fields by position, looked up once per query (-1: the query has none).
        static const char* const kFields[] = { "datDate", "numSaleVoucherNo", "strGPNo", "strLedgerName",
            "strPartyName", "strItemName", "numTotalQuantity", "numRate", "numFreight", "numNetRate", "numAmount",
            "numFreightAmount", "numNetAmount", "numCashReceived", "numReceiptNo", "strBillNo", "strVehicleNumber",
            "strDriverName", "strLgrName", "strNaration" };
        constexpr int kCount = int(std::size(kFields));
        const QStringList names = rst->fieldNames();
        int at[kCount];
        for (int f = 0; f < kCount; ++f) {
            at[f] = -1;
            for (int i = 0; i < names.size(); ++i)
                if (names.at(i).compare(QLatin1String(kFields[f]), Qt::CaseInsensitive) == 0)
                    at[f] = i;
        }
        // One cache per field, because equal numbers may need different texts: 5 is "5" as a
        // quantity but "5.00" as a rate.
        ValueTexts texts[kCount];
        QVariant v[kCount];
        auto text = [&v, &texts](int f) -> QString {
            const QVariant& x = v[f];
            if (x.isNull())
                return {};
            switch (x.typeId()) {
            case QMetaType::QString:
                return x.toString();
            case QMetaType::LongLong:
            case QMetaType::Int:
                return texts[f].text(quint64(x.toLongLong()), [&x] { return QString::number(x.toLongLong()); });
            case QMetaType::Double:
                // The key is the bit pattern of the number, so values that differ only slightly
                // keep separate texts; a conversion to an integer would merge 2.25 and 2.5.
                return texts[f].text(std::bit_cast<quint64>(x.toDouble()), [&x] { return vb::cstr(x); });
            default:
                return vb::cstr(x);
            }
        };
        auto number = [&v](int f) {
            const QVariant& x = v[f];
            // A null counts as zero, so a missing rate, freight or amount on a line shows as
            // "0.00" and adds nothing to the totals.
            if (x.isNull())
                return 0.0;
            return x.typeId() == QMetaType::QString ? vb::leadingNumber(x.toString()) : x.toDouble();
        };
        auto money = [&texts](int f, double amount) {
            return texts[f].text(std::bit_cast<quint64>(amount), [amount] { return QString::number(amount, 'f', 2); });
        };
        cells.reserve(cells.size() + qsizetype(rst->recordCount()) * sbColumns);
        for (; !rst->eof(); rst->moveNext()) {
            // A field the query does not have becomes a null value and then takes the same path as
            // a null in the data, which lets the three queries differ in their columns.
            for (int f = 0; f < kCount; ++f)
                v[f] = at[f] < 0 ? QVariant() : rst->value(at[f]);
            const qsizetype base = cells.size();
            // The row grows the list first and the pointer is taken afterwards, since resizing may
            // move the storage. The pointer is good for this row only; nothing may be appended to
            // the list while it is in use.
            cells.resize(base + sbColumns);
            QString* row = cells.data() + base;
            const QString key = text(sbf::numSaleVoucherNo);
            const bool first = key != lastKey;
            lastKey = key;
            if (!v[sbf::datDate].isNull()) {
                const QDate day = v[sbf::datDate].toDate();
                // The Julian day serves as the key, so a date that repeats over many lines is
                // formatted once.
                row[sbDate] = texts[sbf::datDate].text(
                    quint64(day.toJulianDay()), [&day] { return day.toString(QStringLiteral("dd/MM/yyyy")); });
            }
            row[sbVoucherNo] = key;
            row[sbGPNo] = text(sbf::strGPNo);
            row[sbCashCredit] = text(sbf::strLedgerName);
            row[sbPartyName] = text(sbf::strPartyName);
            row[sbItemName] = text(sbf::strItemName);
            row[sbQuantity] = text(sbf::numTotalQuantity);
            row[sbRate] = money(sbf::numRate, number(sbf::numRate));
            row[sbFreight] = money(sbf::numFreight, number(sbf::numFreight));
            row[sbNetRate] = money(sbf::numNetRate, number(sbf::numNetRate));
            row[sbAmount] = money(sbf::numAmount, number(sbf::numAmount));
            // Later lines of the same voucher leave these three cells empty, which keeps the
            // visible column and its total in agreement.
            if (first) {
                const double freight = number(sbf::numFreightAmount);
                const double debit = number(sbf::numNetAmount);
                const double credit = number(sbf::numCashReceived);
                row[sbFreightAmount] = money(sbf::numFreightAmount, freight);
                row[sbDebit] = money(sbf::numNetAmount, debit);
                row[sbCredit] = money(sbf::numCashReceived, credit);
                m_totals[FreightAmount] += freight;
                m_totals[Debit] += debit;
                m_totals[Credit] += credit;
            }
            const QVariant& receiptNo = v[sbf::numReceiptNo];
            // Null and empty text both mean no receipt number; without the test they would be read
            // as the number 0.
            if (!receiptNo.isNull() && (receiptNo.typeId() != QMetaType::QString || !receiptNo.toString().isEmpty())) {
                const double receipt = number(sbf::numReceiptNo);
                row[sbRcptNo] = texts[sbf::numReceiptNo].text(std::bit_cast<quint64>(receipt),
                    [receipt] { return vb::format(receipt, QStringLiteral("#;; ")); });
            }
            if (withBillColumns) {
                row[sbBillNo] = text(sbf::strBillNo);
                row[sbVehicleNo] = text(sbf::strVehicleNumber);
            }
            row[sbDriverName] = text(sbf::strDriverName);
            row[sbLedgerName] = text(sbf::strLgrName);
            row[sbNaration] = text(sbf::strNaration);
            // These three belong to the single line, not to the voucher, so every row counts.
            m_totals[Quantity] += number(sbf::numTotalQuantity);
            m_totals[Freight] += number(sbf::numFreight);
            m_totals[Amount] += number(sbf::numAmount);
        }
    };
    // The bills are read and sorted before the other two queries are appended, so receipts and
    // cash returns stay below them in date order whatever the chosen sort.
    read(QStringLiteral("SELECT * FROM SaleBook"), true);
    int column = 0;
    bool numeric = false;
    if (strSortBy()->currentIndex() >= 0 && sortColumn(strSortBy()->currentText(), column, numeric)) {
        // The bill lines (rows 1 on) in the chosen order, the same row after row.
        const qsizetype count = cells.size() / sbColumns - 1;
        // Row numbers are sorted instead of the rows, which are 20 texts each. They start at 1
        // because row 0 is the heading row and must stay on top.
        QList<qsizetype> order(count);
        std::iota(order.begin(), order.end(), 1);
        // The list is flat, so a cell lies at row times 20 plus column: Debit (column 12) of row 3
        // is entry 72.
        auto cell = [&cells, column](qsizetype row) -> const QString& { return cells.at(row * sbColumns + column); };
        // A stable sort keeps lines with equal values in the order of the query. Numeric columns
        // compare by number, so 9 comes before 10, which as text would be the other way round;
        // text columns compare with case counting.
        std::stable_sort(order.begin(), order.end(), [&cell, numeric](qsizetype a, qsizetype b) {
            if (numeric)
                return vb::leadingNumber(cell(a)) < vb::leadingNumber(cell(b));
            return cell(a) < cell(b);
        });
        // Starts with the empty heading row, which the order list leaves out.
        QStringList sorted(sbColumns);
        sorted.reserve(cells.size());
        for (qsizetype r : std::as_const(order))
            for (int c = 0; c < sbColumns; ++c)
                sorted << cells.at(r * sbColumns + c);
        cells = std::move(sorted);
    }
    read(QStringLiteral("SELECT * FROM SaleBook_Receipt ORDER BY datDate, numReceiptNo"), false);
    read(QStringLiteral("SELECT * FROM SaleBook_CR ORDER BY datDate, numReceiptNo"), false);

    // Asked before the list is moved into the grid, as its size means nothing afterwards. Only the
    // heading row, 20 cells, means that none of the three queries gave a row.
    const bool empty = cells.size() == sbColumns;
    reportsteps::fillGrid(*fGrid, sbColumns, std::move(cells));
    // Leaves just the heading row, so no empty line stands in for data.
    if (empty)
        fGrid->setRows(1);
}

void frmViewSaleBook::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    appendSeparatorRow();
    g.addItem(QString());
    const int tot = g.rows() - 1;
    auto money = [](double v) { return vb::format(v, QStringLiteral("#0.00")); };
    g.setTextMatrix(tot, sbDate, QStringLiteral("Total"));
    // The totals come from the values summed during the load and not from the cells, which show
    // money rounded to two decimals and would add up the rounding. The quantity prints as a whole
    // number.
    g.setTextMatrix(tot, sbQuantity, vb::format(m_totals[Quantity], QStringLiteral("0")));
    g.setTextMatrix(tot, sbFreight, money(m_totals[Freight]));
    g.setTextMatrix(tot, sbAmount, money(m_totals[Amount]));
    g.setTextMatrix(tot, sbFreightAmount, money(m_totals[FreightAmount]));
    g.setTextMatrix(tot, sbDebit, money(m_totals[Debit]));
    g.setTextMatrix(tot, sbCredit, money(m_totals[Credit]));
}

// "Party Ledger" (and no choice yet) hands every row's Ledger Name on as it stands, the
// separator's "=" and the Total row's empty name too: the ledger's own check answers those.
void frmViewSaleBook::fGrid_DblClick()
{
    const int r = fGrid->row();
    const bool vouchers = strSBDblClkConfig()->currentIndex() >= 0
        && strSBDblClkConfig()->currentText() == QLatin1String("Sale Voucher");
    // With "Sale Voucher" chosen, or with no data row or ledger column to read, the base handles
    // the double click.
    if (vouchers || r < fGrid->fixedRows() || r >= fGrid->rows() || sbLedgerName >= fGrid->cols()) {
        ReportView::fGrid_DblClick();
        return;
    }
    const QString ledger = fGrid->textMatrix(r, sbLedgerName);
    const DrillTarget drill = drillTargetFor(r);
    // The cash ledger opens in the view that drillTargetFor names. An empty ledger name gives a
    // target that is no report view, and the party ledger opens in its place.
    auto* target = qobject_cast<ReportView*>(ui::FormRegistry::open(
        drill.kind == DrillTarget::Kind::ReportView ? drill.form : QStringLiteral("frmViewPartyLedger")));
    // A form that cannot be opened, or is no ReportView, ends the action here.
    if (!target)
        return;
    showForm(target);
    ui::doEvents();
    // The form is shown and its pending events are handled before the filter is set; the sale
    // book's period goes along with the ledger, and the OK click then loads the rows.
    target->setFilter(datStartDate->text(), datEndDate->text(), ledger);
    target->cmdOK_Click();
}

// "Sale Voucher" opens the voucher of the row; otherwise (and before a choice) the row's
// account: the cash ledger in the ledger view, any other account in the party ledger.
DrillTarget frmViewSaleBook::drillTargetFor(int row) const
{
    if (strSBDblClkConfig()->currentText() == QLatin1String("Sale Voucher") && strSBDblClkConfig()->currentIndex() >= 0)
        return ReportView::drillTargetFor(row);
    const QString ledger = fGrid->textMatrix(row, sbLedgerName);
    // The default target has no form; fGrid_DblClick supplies the party ledger for it.
    if (ledger.isEmpty())
        return {};
    // Only the cash ledger's own spelling opens the ledger view.
    return DrillTarget::reportView(
        ledger == QLatin1String("Cash") ? QStringLiteral("frmAC_ViewLedgersNew") : QStringLiteral("frmViewPartyLedger"),
        sbLedgerName);
}

