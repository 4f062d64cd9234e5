/*
 * Configures the carrying register that leads from a row to its voucher in `frmKachiDhuhai`. It
 * runs the same query as `frmViewDateWiseDhuhaiRegister2`, so a change to that query's columns
 * touches both registers.
 */
#include "reports/frmViewDateWiseDhuhaiRegister.h"

ReportViewConfig frmViewDateWiseDhuhaiRegister::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewDateWiseDhuhaiRegister"), QStringLiteral("Date Wise Kachi Bharai Register"));
    c.loadedTitle = QStringLiteral("Date Wise Dhuhai Register");
    c.query = QStringLiteral("DateWiseReportingOfDhuhai");
    // The query gives the carrier before the location.
    c.formatString = QStringLiteral("<Date |< Vno |< Carrier Name |< Location Name |> Total Briks |> Total Tiles |< "
                                    "Pather Name |< Unloaded At|< Remarks |< Agent Name");
    c.fitWidths = true;
    c.addSumsAndRangeTotals(
        QStringLiteral("0"), { { 4, QStringLiteral("Total Briks") }, { 5, QStringLiteral("Total Tiles") } });
    // The 1 is the Vno column, counted from 0, which identifies the voucher to open; the captions
    // must keep it there.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmKachiDhuhai"), 1);
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    c.totalsSize = { 2505, 1500 };
    return c;
}
