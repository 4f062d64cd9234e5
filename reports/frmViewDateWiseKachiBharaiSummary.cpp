#include "reports/frmViewDateWiseKachiBharaiSummary.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewDateWiseKachiBharaiSummary::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewDateWiseKachiBharaiSummary"), QStringLiteral("Date Wise Kachi Bharai Summary"));
    c.query = QStringLiteral("DateWiseDhuhaiSummary");
    c.setUserFilter(PeriodFilter::factory());
    c.formatString = QStringLiteral("< Date |> Bricks |> Tiles |> Total");
    c.widthFactors = { 0.0940438871473354, 0.104266048793785, 0.104266048793785, 0.104266048793785 };
    c.totalRows = true;
    c.addSumsAndRangeTotals(QStringLiteral("#0"),
        { { 1, QStringLiteral("Bricks") }, { 2, QStringLiteral("Tiles") }, { 3, QStringLiteral("Total") } });
    // The day is read from the row's Date column wherever it stands, so a dragged column or rows
    // left by "Highlighted" still open the right day; the register keeps its conditions.
    c.drillDown.fixed
        = DrillTarget::dayOfView(QStringLiteral("frmViewDateWiseDhuhaiRegister2"), QStringLiteral("Date"));
    return c;
}
