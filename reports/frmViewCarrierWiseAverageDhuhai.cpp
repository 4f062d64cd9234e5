/*
 * Configures the carrier averages, a plain list whose sums, range boxes, column chooser and dialog
 * sizes come from the shared `averageView`. A row leads to the carriers' register, which is named
 * by its class name.
 */
#include "reports/frmViewCarrierWiseAverageDhuhai.h"

#include "reports/RegisterTotals.h"

ReportViewConfig frmViewCarrierWiseAverageDhuhai::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewCarrierWiseAverageDhuhai"), QStringLiteral("Carrier Wise Average Kachi Bharai"));
    c.loadedTitle = QStringLiteral("Carrier Wise Average Dhuhai");
    c.query = QStringLiteral("CarrierWiseAvgDhuhai");
    c.formatString = QStringLiteral(
        "<Carrier Name (Kachi Bharai Wala) |> Briks |> Tiles |> Total |> Avg Briks |> Avg Tiles |> Avg Total");
    c.widthFactors = { 0.378228782287823, 0.0701107011070111, 0.0682656826568266, 0.0719557195571956, 0.125461254612546,
        0.123616236162362, 0.129151291512915 };
    // Works by column number, so the six figures must stay in columns 1 to 6 in the order of
    // `formatString`, after the carrier's name in column 0. It also sets the filter and totals
    // sizes, so a different size for this view has to be assigned after this call.
    averageView(c);
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewRegisterofCarriers"));
    // The find dialog in its own colours: a red caption strip on a rose face.
    c.findDialogColours = { 236, 225, 225, 0x0000E1 };
    c.print.textPageSpansLastColumn = true;
    return c;
}
