/*
 * Configures the carrying register with a condition filter and two summaries set beneath its rows
 * in the same grid. The register and each summary run a query of their own, so the conditions that
 * narrow the register do not reach the summaries' figures. Each summary block is filled in
 * completely and then copied into the configuration.
 */
#include "reports/frmViewDateWiseDhuhaiRegister2.h"

#include "reports/CarryingViews.h"

ReportViewConfig frmViewDateWiseDhuhaiRegister2::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewDateWiseDhuhaiRegister2"), QStringLiteral("Date Wise Dhuhai Register"));
    c.loadedTitle = QStringLiteral("Date Wise Kachi Bharai Register");
    c.query = QStringLiteral("DateWiseReportingOfDhuhai");
    // The filter is given the query's name as well as the criteria, so this string and `c.query`
    // have to change together.
    c.setUserFilter(ConditionFilter::factory({ carryingCriteria(), QStringLiteral("DateWiseReportingOfDhuhai") }));
    c.formatString = QStringLiteral("< Date |< Dhuhai Vno |< Carrier Name |< Location Name |> Total Briks |> Total "
                                    "Tiles |< Pather Name |< Unloaded at |< Remarks |< Contracter Name");
    c.widthFactors = { 0.0940438871473354, 0.141065830721003, 0.154354640861387, 0.141065830721003, 0.133910317568488,
        0.132888101403844, 0.139021398391713, 0.224887556221889, 0.10937712961701, 0.165599018672482 };
    c.totalRows = true;
    c.addSumsAndRangeTotals(
        QStringLiteral("#0"), { { 4, QStringLiteral("Total Briks") }, { 5, QStringLiteral("Total Tiles") } });
    // Both summaries give the whole period whatever the conditions narrow the register to; the
    // pawa lines stand only while the conditions name nothing but where the bricks were unloaded.
    ReportViewConfig::SummaryBlock carriers;
    carriers.caption = QStringLiteral("Carrier Summary");
    carriers.query = QStringLiteral("KachiDhuhaiCarrierSummary");
    // A carrier has a row for each location, as both fields form the key. The headings run through
    // the keys and then the sums: two keys and four sums make the six headings below.
    carriers.keyFields = { QStringLiteral("strCarrierName"), QStringLiteral("strLocationName") };
    carriers.sumFields = { QStringLiteral("numBriks"), QStringLiteral("numTiles"), QStringLiteral("numKat"),
        QStringLiteral("numNet") };
    carriers.headings = { QStringLiteral("Carrier Name"), QStringLiteral("Location"), QStringLiteral("Bricks"),
        QStringLiteral("Tiles"), QStringLiteral("Kat"), QStringLiteral("Net") };
    carriers.totalRow = true;
    carriers.periodOnly = true;
    ReportViewConfig::SummaryBlock pawa;
    pawa.caption = QStringLiteral("Pawa Summary");
    pawa.query = QStringLiteral("KachiDhuhaiPawaSummary");
    pawa.keyFields = { QStringLiteral("strPawaName") };
    pawa.sumFields = { QStringLiteral("numQuantity"), QStringLiteral("numChappaQty") };
    pawa.headings = { QStringLiteral("Pawa Type"), QStringLiteral("Quantity"), QStringLiteral("Chappa") };
    pawa.periodOnly = true;
    // The field name must match the one the conditions use for the place of unloading, or the
    // block's showing would no longer follow that condition.
    pawa.shownWhileRowsName = { QStringLiteral("strRawStorageLocationID") };
    pawa.figuresRight = false;
    // The list takes copies of both blocks, so a setting made on `carriers` or `pawa` after this
    // line would have no effect.
    c.summaries = { carriers, pawa };
    c.summariesInGrid = true;
    c.filterSize = conditionFrameSize();
    c.filterDrawing = conditionFrameDrawing();
    return c;
}
