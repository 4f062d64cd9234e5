/*
 * Describes a report of bricks and tiles loaded and unloaded per gher, with the difference between
 * the two. config() starts from a shared preset and then overrides it, so the order matters: the
 * changes below must follow the preset they alter.
 */
#include "production/frmViewGherWiseBharaiandNikasi.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewGherWiseBharaiandNikasi::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewGherWiseBharaiandNikasi"), QStringLiteral("Gher Wise Bharai and Nikasi"));
    c.setUserFilter(PeriodFilter::factory());
    c.query = QStringLiteral("GherWiseBharaiNikasi");
    c.formatString = QStringLiteral("< Gher |> Bharai Briks |> Bharai Tiles |> Total Bharai |> Nikasi Briks|> Nikasi "
                                    "Tiles |> Total Nikasi |> Difference");
    // One width per caption, in the same order, as a share of 14674: 1380 gives about 0.094.
    for (int twips : { 1380, 1950, 1935, 2145, 1920, 1905, 2100, 1905 })
        c.widthFactors << twips / 14674.0;
    // Columns count from 0, so 1 to 7 are the figures and the gher at 0 is not summed.
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 1, QStringLiteral("Briks B") }, { 2, QStringLiteral("Tiles B") }, { 3, QStringLiteral("Total Bharai") },
            { 4, QStringLiteral("Briks N") }, { 5, QStringLiteral("Tiles N") }, { 6, QStringLiteral("Total Nikasi") },
            { 7, QStringLiteral("Difference") } });
    // Unlike its generation: the total rows and the column chooser.
    c.totalRows = true;
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // Position 3 makes it the fourth button, so the preset must already hold at least three.
    c.buttons.insert(3, ReportViewConfig::columnsButton());
    // The gher's pawa lines: the period and one condition row on the gher.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPawaWiseBharaiandNikasi"), 0);
    c.drillDown.fixed.conditionField = QStringLiteral("strGherNo");
    c.totalsSize = { 2505, 3330 };
    return c;
}
