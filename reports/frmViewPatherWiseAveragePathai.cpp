#include "reports/frmViewPatherWiseAveragePathai.h"

ReportViewConfig frmViewPatherWiseAveragePathai::config()
{
    ReportViewConfig c;
    c.formName = QStringLiteral("frmViewPatherWiseAveragePathai");
    c.title = QStringLiteral("Pather Wise Average Pathai");
    c.query = QStringLiteral("PatherWiseAvgPathai");
    c.formatString = QStringLiteral("<Pather Name |> Briks |> Tiles |> Total |> Avg Briks |> Avg Tiles |> Avg Total");
    c.widthFactors = { 0.308118081180812, 0.105166051660517, 0.101476014760148, 0.107011070110701, 0.108856088560886,
        0.123616236162362, 0.114391143911439 };
    for (int col = 1; col <= 6; ++col)
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("0") };
    c.rangeTotals = { { 1, QStringLiteral("txtBriks"), QStringLiteral("Briks") },
        { 2, QStringLiteral("txtTiles"), QStringLiteral("Tiles") },
        { 3, QStringLiteral("txtTotal"), QStringLiteral("Total") },
        { 4, QStringLiteral("txtAvgBriks"), QStringLiteral("Avg Briks") },
        { 5, QStringLiteral("txtAvgTiles"), QStringLiteral("Avg Tiles") },
        { 6, QStringLiteral("txtAvgTotal"), QStringLiteral("Avg Total") } };
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewRegisterofPathers"));
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    c.filterSize = { 3510, 2280 };
    c.totalsSize = { 2505, 2550 };
    return c;
}
