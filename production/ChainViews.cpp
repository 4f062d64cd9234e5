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
