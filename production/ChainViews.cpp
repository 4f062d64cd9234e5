#include "production/ChainViews.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewSSBtwnNikas1and2::config()
{
    ReportViewConfig c;
    c.formName = QStringLiteral("frmViewSSBtwnNikas1and2");
    c.title = QStringLiteral("Stock Summary between Nikasi Step 1 and Step 2");
    c.query = QStringLiteral("SSBtwnN1AndN2_Final");
    c.filter = NoFilter::factory();
    c.filterShownAtLoad = false;
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.buttons = ReportViewConfig::standardButtons(false);
    c.buttons.removeFirst(); // no filter
    c.formatString = QStringLiteral("<Item Name |> Stock");
    c.widthFactors = { 0.745387453874539, 0.197416974169742 };
    c.sumColumns = { { 1, QStringLiteral("0") } };
    c.rangeTotals = { { 1, QStringLiteral("txtStock"), QStringLiteral("Stock"), false, {} } };
    return c;
}

ReportViewConfig frmViewDhuhaiBharaiDifference::config()
{
    ReportViewConfig c;
    c.formName = QStringLiteral("frmViewDhuhaiBharaiDifference");
    c.title = QStringLiteral("Difference between Dhuhai and Bharai");
    c.query = QStringLiteral("PathaiBharaiDiff_Final");
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.chooserAsksToKeep = false;
    c.formatString = QStringLiteral("< Date |> Brik Pathai |> Brik Dhuhai |> Brik Bharai |> Brik Difference |> Tile "
                                    "Pathi |> Tile Dhuhai |> Tile Bharai |> Tile Difference");
    c.widthFactors = { 0.107011070110701, 0.0996309963099631, 0.107011070110701, 0.0996309963099631,
        0.1309963099631, 0.0885608856088561, 0.107011070110701, 0.0996309963099631, 0.1309963099631 };
    const QStringList boxes = { QStringLiteral("txtBrikPathai"), QStringLiteral("txtBrikDhuhai"),
        QStringLiteral("txtBrikBharai"), QStringLiteral("txtBrikDifference"), QStringLiteral("txtTilePathi"),
        QStringLiteral("txtTileDhuhai"), QStringLiteral("txtTileBharai"), QStringLiteral("txtTileDifference") };
    const QStringList captions = { QStringLiteral("Brik Pathai"), QStringLiteral("Brik Dhuhai"),
        QStringLiteral("Brik Bharai"), QStringLiteral("Brik Difference"), QStringLiteral("Tile Pathi"),
        QStringLiteral("Tile Dhuhai"), QStringLiteral("Tile Bharai"), QStringLiteral("Tile Difference") };
    for (int col = 1; col <= 8; ++col) {
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("#0") };
        c.rangeTotals << ReportViewConfig::RangeTotal { col, boxes.at(col - 1), captions.at(col - 1), false, {} };
    }
    // A stage's quantity opens its register for that day.
    auto dayOf = [](const char* form) {
        DrillTarget t = DrillTarget::reportView(QLatin1String(form), 0);
        t.dateColumn = 0;
        return t;
    };
    c.drillDown.byColumn = { { 1, dayOf("frmViewDtWiseRepOfPathai") }, { 5, dayOf("frmViewDtWiseRepOfPathai") },
        { 2, dayOf("frmViewDateWiseDhuhaiRegister") }, { 6, dayOf("frmViewDateWiseDhuhaiRegister") },
        { 3, dayOf("frmViewBharaiRegister") }, { 7, dayOf("frmViewBharaiRegister") } };
    return c;
}
