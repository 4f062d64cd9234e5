/*
 * Describes a register of firing lines that the user can narrow by conditions, with a total of the
 * lines burnt and a way through to the firing form. config() only fills in a description and reads
 * no data itself. The filter and the grid both rest on the same query, so their field names and
 * columns must change together.
 */
#include "production/frmViewJalaiRegister.h"

#include "core/ReportFilterCondition.h"

ReportViewConfig frmViewJalaiRegister::config()
{
    // Each criterion pairs the caption offered with the field it tests, in the order of the grid's
    // columns.
    ReportViewConfig c = conditionRegister(QStringLiteral("frmViewJalaiRegister"), QStringLiteral("Jalai Register"),
        ConditionFilter::factory({ .criteria = { { QStringLiteral("Voucher No"), QStringLiteral("numVoucherNo") },
                                       { QStringLiteral("Date"), QStringLiteral("datDate") },
                                       { QStringLiteral("Line Type"), QStringLiteral("strLineType") },
                                       { QStringLiteral("Total Lines Jalied"), QStringLiteral("numTotalLinesJalied") },
                                       { QStringLiteral("Gher No"), QStringLiteral("strGherNo") },
                                       { QStringLiteral("Item Name"), QStringLiteral("strItemName") },
                                       { QStringLiteral("Stock Location"), QStringLiteral("strStockLocation") },
                                       { QStringLiteral("Stock Status"), QStringLiteral("strStockStatus") },
                                       { QStringLiteral("Remarks"), QStringLiteral("strRemarks") } },
            .source = QStringLiteral("JalaiRegister") }));
    // The same name as the filter's source, so conditions test fields of the rows being listed.
    c.query = QStringLiteral("JalaiRegister");
    // Columns count from 0: Date is 1 and Lines Burn is 3, the numbers used below for the
    // drill-down and the sum. Moving a caption means changing those too.
    c.formatString = QStringLiteral("> Voucher No |< Date |< Line Type |> Lines Burn |< Gher No |< Item Name |< Stock "
                                    "Location |< Stock Status |< Remarks");
    // Nine factors for nine captions, matched by position.
    c.widthFactors = { 0.136976966062423, 0.104266048793785, 0.113465994275589, 0.185021125800736, 0.10119940029985,
        0.118577075098814, 0.152310208532098, 0.134932533733133, 0.104266048793785 };
    c.totalRows = true;
    c.addSumAndRangeTotal(3, QStringLiteral("#0.00"), QStringLiteral("Total Lines Jalied"));
    // The day's firing form at the row's date.
    c.drillDown.fixed = DrillTarget::dayForm(QStringLiteral("frmJalaiVoucherNew"), 1);
    return c;
}
