#include "purchases/frmViewPurchRegisterSummarized.h"

#include "core/ReportFilterCondition.h"

namespace {

// Caption and query column of each register column, in grid order; the condition grid offers
// the same list.
const QList<reportcondition::Criterion>& registerColumns()
{
    static const QList<reportcondition::Criterion> columns = {
        { QStringLiteral("Bill Date"), QStringLiteral("datBillDate") },
        { QStringLiteral("Voucher No"), QStringLiteral("numVoucherNo") },
        { QStringLiteral("Bill No"), QStringLiteral("strBillNo") },
        { QStringLiteral("Supplier Name"), QStringLiteral("strSupplierName") },
        { QStringLiteral("Total Gross Amt"), QStringLiteral("numTotalGrossAmt") },
        { QStringLiteral("Freight Type"), QStringLiteral("strFreightType") },
        { QStringLiteral("Freight Calc Base"), QStringLiteral("strFreightCalcBase") },
        { QStringLiteral("Freight"), QStringLiteral("numFreight") },
        { QStringLiteral("Challan Base"), QStringLiteral("strChallanBase") },
        { QStringLiteral("Challan Rate"), QStringLiteral("numChallanRate") },
        { QStringLiteral("Challan Amount"), QStringLiteral("numChallanAmount") },
        { QStringLiteral("Other Charges"), QStringLiteral("numOtherCharges") },
        { QStringLiteral("Discount"), QStringLiteral("numDiscount") },
        { QStringLiteral("Tax Type"), QStringLiteral("strTaxType") },
        { QStringLiteral("Tax Rate"), QStringLiteral("numTaxRate") },
        { QStringLiteral("Tax Amount"), QStringLiteral("numTaxAmount") },
        { QStringLiteral("Bill Amount"), QStringLiteral("numBillAmount") },
        { QStringLiteral("Naration"), QStringLiteral("strNaration") },
    };
    return columns;
}

}

ReportViewConfig frmViewPurchRegisterSummarized::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPurchRegisterSummarized"), QStringLiteral("Purchase Register Summarized"));
    c.query = QStringLiteral("PurchaseRegDateWise");
    c.formatString = QStringLiteral("< Bill Date |< Voucher No |< Bill No |< Supplier Name |> Total Gross Amt "
                                    "|< Freight Type |< Freight Calc Base |> Freight |< Challan Base |> Challan Rate "
                                    "|> Challan Amount |> Other Charges |> Discount |< Tax Type |> Tax Rate "
                                    "|> Tax Amount |> Bill Amount |< Naration");
    // Design widths over the grid's 9216.
    for (int w : { 440, 450, 270, 1310, 610, 490, 670, 280, 510, 500, 600, 560, 350, 370, 360, 460, 430, 340 })
        c.widthFactors << w / 9216.0;
    // A period without bills leaves a text field's value typed freely.
    c.filter = ConditionFilter::factory({ .criteria = registerColumns(),
        .source = QStringLiteral("PurchaseRegDateWise"),
        .freeEntryOnEmptyList = true });
    // The chooser keeps a choice at once; closing keeps the widths as they stand.
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // The full row with "&Highlighted" after Auto Fit: a right click marks a row.
    c.buttons = ReportViewConfig::standardButtons(true);
    c.buttons.insert(5, ReportViewConfig::highlightedButton());
    c.filterSize = conditionFrameSize();
    c.filterDrawing = conditionFrameDrawing();
    // The common report shares 11000 twips in portrait, 16000 in landscape, its address line names
    // the district; the box is kept.
    c.print = { 11000, 16000, true };
    c.print.addressNamesDistrict = true;
    // The text page: landscape 120 by 35, top and bottom margins as set, never widened.
    c.print.secondGenerationText = true;
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 4, QStringLiteral("Total Gross Amt") }, { 7, QStringLiteral("Freight") },
            { 10, QStringLiteral("Challan Amount") }, { 11, QStringLiteral("Other Charges") },
            { 12, QStringLiteral("Discount") }, { 15, QStringLiteral("Tax Amount") },
            { 16, QStringLiteral("Bill Amount") } });
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmPurchaseVoucher"), 1);
    c.drillDown.keyFollowsMovedColumn = true;
    return c;
}
