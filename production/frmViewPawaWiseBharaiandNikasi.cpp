/*
 * Settings for one report whose condition filter and grid both read GherWisePawaBharaiNikasi, with
 * its three number columns totalled.
 */
#include "production/frmViewPawaWiseBharaiandNikasi.h"

#include "core/ReportFilterCondition.h"

ReportViewConfig frmViewPawaWiseBharaiandNikasi::config()
{
    ReportViewConfig c
        = conditionView(QStringLiteral("frmViewPawaWiseBharaiandNikasi"), QStringLiteral("Pawa Wise Bharai and Nikasi"),
            ConditionFilter::factory({ .criteria = { { QStringLiteral("Gher No"), QStringLiteral("strGherNo") },
                                           { QStringLiteral("Pawa Name"), QStringLiteral("strPawaName") },
                                           { QStringLiteral("Bharai Line"), QStringLiteral("numBharaiLine") },
                                           { QStringLiteral("Nikasi Line"), QStringLiteral("numNikasiLine") },
                                           { QStringLiteral("Difference"), QStringLiteral("numDifference") } },
                .source = QStringLiteral("GherWisePawaBharaiNikasi") }));
    c.query = QStringLiteral("GherWisePawaBharaiNikasi");
    c.formatString = QStringLiteral("< Gher No |< Pawa Name |> Bharai Line |> Nikasi Line |> Difference");
    // The widths are given in twips and become fractions of 14674: 1410 gives about 0.096, and all
    // five (9270) about 0.63. The divisor must stay a double, or each fraction would be cut to 0.
    for (int twips : { 1410, 1920, 2040, 1995, 1905 })
        c.widthFactors << twips / 14674.0;
    c.totalRows = true;
    // Columns count from 0 in formatString, so 2 to 4 are the figures after the two name columns.
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 2, QStringLiteral("Bharai Line") }, { 3, QStringLiteral("Nikasi Line") },
            { 4, QStringLiteral("Difference") } });
    return c;
}
