/*
 * Sets up a first-generation report on PatherWiseAvgPathai with seven columns, the shared average
 * settings and a drill-down to another register.
 */
#include "reports/frmViewPatherWiseAveragePathai.h"

#include "reports/RegisterTotals.h"

ReportViewConfig frmViewPatherWiseAveragePathai::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPatherWiseAveragePathai"), QStringLiteral("Pather Wise Average Pathai"));
    c.query = QStringLiteral("PatherWiseAvgPathai");
    c.formatString = QStringLiteral("<Pather Name |> Briks |> Tiles |> Total |> Avg Briks |> Avg Tiles |> Avg Total");
    // One width for each heading, in the same order; together they come to about 0.97.
    c.widthFactors = { 0.308118081180812, 0.105166051660517, 0.101476014760148, 0.107011070110701, 0.108856088560886,
        0.123616236162362, 0.114391143911439 };
    averageView(c);
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewRegisterofPathers"));
    return c;
}
