/*
 * Sets up a per-voucher report on RegisterOfCarriers, asking for a carrier and a period, with
 * labour totals and a drill-down to the voucher.
 */
#include "reports/frmViewRegisterofCarriers.h"

#include "reports/CarryingViews.h"
#include "reports/RegisterTotals.h"

ReportViewConfig frmViewRegisterofCarriers::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewRegisterofCarriers"), QStringLiteral("Register of Carriers"));
    c.query = QStringLiteral("RegisterOfCarriers");
    c.filter = PeriodNameFilter::factory(carrierList());
    c.formatString = QStringLiteral("<Date |< Vno |< Location Name |< Pather Name |> Total Briks |> Total Tiles |> "
                                    "Brik Amount |> Tile Amount |> Labour");
    // Vno has width 0 and is not seen, but it has to stay at column 1, where the drill-down below
    // takes its key.
    c.widthFactors = { 0.0867158671586716, 0, 0.188191881918819, 0.214022140221402, 0.0940959409594096,
        0.0940959409594096, 0.107011070110701, 0.105166051660517, 0.0645756457564576 };
    // 4 is Total Briks, 6 is Brik Amount.
    labourRegisterTotals(c, 4, 6, QStringLiteral("0"), QStringLiteral("Labour"));
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmKachiDhuhai"), 1);
    c.filterSize = { 5970, 2280 };
    c.print.textPageSpansLastColumn = true;
    return c;
}
