/*
 * Sets up a per-voucher report on RegisterOfPathers, asking for a pather and a period, with labour
 * totals and a drill-down to the carrying voucher.
 */
#include "reports/frmViewRegisterofPathers.h"

#include "reports/PatherList.h"
#include "reports/RegisterTotals.h"

ReportViewConfig frmViewRegisterofPathers::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewRegisterofPathers"), QStringLiteral("Register of Pathers (Labour on Carried Items)"));
    c.query = QStringLiteral("RegisterOfPathers");
    c.filter = PeriodNameFilter::factory(patherList(QStringLiteral("Pather"), QStringLiteral(": Pather Name:- ")));
    c.formatString = QStringLiteral("<Date |< Vno |< Location Name |> Total Briks |> Total Tiles |< Carrier Name |> "
                                    "Brik Amount |> Tile Amount |> Labour");
    // The width of 0 hides Vno, which the drill-down still needs at column 1.
    c.widthFactors = { 0.103321033210332, 0, 0.190036900369004, 0.0904059040590406, 0.0867158671586716,
        0.18450184501845, 0.103321033210332, 0.0793357933579336, 0.108856088560886 };
    // 3 is Total Briks and 6 is Brik Amount; Carrier Name stands between the counts and the
    // amounts.
    labourRegisterTotals(c, 3, 6, QStringLiteral("0"), QStringLiteral("Labour"));
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmKachiDhuhai"), 1);
    c.filterSize = { 5970, 2280 };
    return c;
}
