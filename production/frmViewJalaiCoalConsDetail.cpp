#include "production/frmViewJalaiCoalConsDetail.h"

#include "core/ReportFilter.h"
#include "platform/grid/FlexGrid.h"

#include <QComboBox>

namespace {

// What the two views share: the period with the average coal per line, the column chooser.
ReportViewConfig coalView(const QString& formName, const QString& title)
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(formName, title);
    c.filter = PeriodOptionFilter::factory(
        { QStringLiteral("numAvgConsumption"), QStringLiteral("Avg Consumption"), QStringLiteral("#,###.0000"),
            QStringLiteral("numCoalSetting_AvgPerLine"), QStringLiteral("Enter Avg Consumption") });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // With no widths kept, the columns open as Auto Fit sizes them.
    c.autoFitWithoutSetting = true;
    c.filterSize = { 3750, 2730 };
    return c;
}

// The total cell adds each row to its own text, so the total is rounded to paise at every row.
void roundEachAddition(ReportViewConfig& c)
{
    for (ReportViewConfig::SumColumn& s : c.sumColumns)
        s.roundsEachAddition = true;
}
}

void CoalConsumptionView::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    m_rowsRead = fGrid->rows() > fGrid->fixedRows();
}

void CoalConsumptionView::FormatReportGrid()
{
    ReportView::FormatReportGrid();
    if (m_rowsRead)
        return;
    for (int c = 0; c < fGrid->cols(); ++c)
        fGrid->setTextMatrix(0, c, QString());
    for (int i = 0; i < lstFind->count(); ++i)
        lstFind->setItemText(i, QString());
}

frmViewJalaiCoalConsDetail::frmViewJalaiCoalConsDetail(QWidget* parent)
    : CoalConsumptionView(config(), parent)
{
}

frmViewJalaiCoalConsumptionSummary::frmViewJalaiCoalConsumptionSummary(QWidget* parent)
    : CoalConsumptionView(config(), parent)
{
}

ReportViewConfig frmViewJalaiCoalConsDetail::config()
{
    ReportViewConfig c
        = coalView(QStringLiteral("frmViewJalaiCoalConsDetail"), QStringLiteral("Jalai Coal Consumption Detail"));
    c.loadedTitle = QStringLiteral("Jalai (Consumption) Detail");
    c.query = QStringLiteral("Jalai_Detail_Final");
    c.formatString = QStringLiteral("Date | Voucher No | Lines Burned | Coal Consumption");
    c.addSumsAndRangeTotals(
        QStringLiteral("#0.00"), { { 2, QStringLiteral("Lines Burned") }, { 3, QStringLiteral("Coal Consumption") } });
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmJalaiVoucher"), 1);
    roundEachAddition(c);
    return c;
}

ReportViewConfig frmViewJalaiCoalConsumptionSummary::config()
{
    ReportViewConfig c = coalView(
        QStringLiteral("frmViewJalaiCoalConsumptionSummary"), QStringLiteral("Jalai (Coal Consumption) Summary"));
    c.query = QStringLiteral("Jalai_Summary_Final");
    c.formatString = QStringLiteral("Date | Lines Burned | Coal Consumption");
    c.sumColumns = { { 2, QStringLiteral("#0.00") } };
    c.rangeTotals = { { 1, QStringLiteral("txtLinesBurned"), QStringLiteral("Lines Burned") },
        { 2, QStringLiteral("txtCoalConsumption"), QStringLiteral("Coal Consumption") } };
    // The day's lines: the detail view over that one day.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewJalaiCoalConsDetail"), 0);
    c.drillDown.fixed.dateColumn = 0;
    // Columns keeps the place it was drawn at, over the grid beyond the days' columns.
    c.buttonsAtDrawnPlace = { { QStringLiteral("cmdColumns"), QPoint(4650, 735) } };
    roundEachAddition(c);
    return c;
}
