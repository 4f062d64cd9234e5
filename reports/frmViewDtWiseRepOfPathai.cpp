/*
 * Configures the moulding register, whose rows open their voucher in `frmRecordPathai` through an
 * ID column that takes no width.
 */
#include "reports/frmViewDtWiseRepOfPathai.h"

ReportViewConfig frmViewDtWiseRepOfPathai::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewDtWiseRepOfPathai"), QStringLiteral("Date Wise Reporting of Pathai"));
    c.query = QStringLiteral("DateWiseReportingOfPathai");
    c.formatString = QStringLiteral("<Date |< ID |< Location Name |> Briks |> Tiles |> Total");
    // The 0 hides the ID in column 1 but keeps it in the grid, because the drill-down below reads
    // the voucher from that column. Removing the column would also shift the summed columns 3 to
    // 5.
    c.widthFactors
        = { 0.114391143911439, 0, 0.413284132841328, 0.149446494464945, 0.140221402214022, 0.153136531365314 };
    c.addSumsAndRangeTotals(QStringLiteral("0"),
        { { 3, QStringLiteral("Briks"), QStringLiteral("txtTotalBriks") },
            { 4, QStringLiteral("Tiles"), QStringLiteral("txtTotalTiles") },
            { 5, QStringLiteral("Total"), QStringLiteral("txtTotalItems") } });
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 1);
    return c;
}
