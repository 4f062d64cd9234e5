/*
 * Sets up a per-voucher report on RegisterOfPathers_ChargesOnLoc, asking for a pather and a
 * period, with totals of counts and amounts and a row that opens its moulding voucher.
 */
#include "reports/frmViewRegisterOfPather2.h"

#include "reports/PatherList.h"
#include "reports/RegisterTotals.h"

ReportViewConfig frmViewRegisterOfPather2::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewRegisterOfPather2"), QStringLiteral("Register of Pather (Labour on Actual Pathai)"));
    c.loadedTitle = QStringLiteral("Register of Pather (Labour on Actual Pathai) ");
    c.query = QStringLiteral("RegisterOfPathers_ChargesOnLoc");
    c.filter = PeriodNameFilter::factory(patherList(QStringLiteral("Pather Name"), QStringLiteral("  ")));
    c.formatString = QStringLiteral("< Date |< Voucher No |< Location Name |> Total Briks |> Total Tiles |> Brik "
                                    "Amount |> Tile Amount |> Total Labour");
    c.widthFactors = { 0.112546125461255, 0.044280442804428, 0.256457564575646, 0.0996309963099631, 0.0996309963099631,
        0.118081180811808, 0.118081180811808, 0.121771217712177 };
    // 3 is Total Briks and 5 is Brik Amount, counted from 0; both must change if a column is put
    // in before them.
    labourRegisterTotals(c, 3, 5, QStringLiteral("#0"), QStringLiteral("Total Labour"));
    // Column 1 is the voucher number, the key for the form.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 1);
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.filterSize = { 5970, 2280 };
    return c;
}
