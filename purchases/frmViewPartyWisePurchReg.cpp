#include "purchases/frmViewPartyWisePurchReg.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewPartyWisePurchReg::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPartyWisePurchReg"), QStringLiteral("Purchase Register"));
    c.query = QStringLiteral("PurchRegPrtyWise");
    c.filter = PeriodNameFilter::factory({ QStringLiteral("strPartyName"), QStringLiteral("Party Name"),
        QStringLiteral("Enter Party Name"),
        QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster ORDER BY strLedgerName"),
        QStringLiteral(" for ") });
    c.formatString = QStringLiteral(
        "< Bill Date |< Voucher No |< Bill No |> Sr No |< Item Name |> Quantity |< Unit |> Rate |> Gross Amount |> "
        "Total Gross Amt |< Freight Type |< Freight Calc Base |> Freight |< Challan Base |> Challan Rate |> Challan "
        "Amount |> Other Charges |> Discount |< Tax Type |> Tax Rate |> Tax Amount |> Bill Amount |< Naration |> "
        "Filter Voucher");
    // Design widths over the grid's 9216.
    for (int w : { 380, 400, 240, 210, 360, 290, 160, 250, 470, 540, 430, 590, 250, 450, 440, 520, 490, 310, 330, 320,
             400, 380, 300, 470 })
        c.widthFactors << w / 9216.0;
    // The chooser keeps a choice at once; closing keeps the widths as they stand.
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // The full row with "&Highlighted" after Auto Fit: a right click marks a row.
    c.buttons = ReportViewConfig::standardButtons(true);
    c.buttons.insert(5, ReportViewConfig::highlightedButton());
    // The voucher number is read by the drill-down, never shown once the chooser has applied.
    c.hiddenByChooser = { 23 };
    // The common report shares 11000 twips in portrait, 16000 in landscape, its address line names
    // the district; the box is kept.
    c.print = { 11000, 16000, true };
    c.print.addressNamesDistrict = true;
    // The text page: landscape 120 by 35, top and bottom margins as set, never widened.
    c.print.secondGenerationText = true;
    for (int col : { 5, 8, 9, 12, 15, 16, 17, 20, 21 })
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("#0.00") };
    c.rangeTotals = { { 5, QStringLiteral("txtQuantity"), QStringLiteral("Quantity") },
        { 8, QStringLiteral("txtGrossAmount"), QStringLiteral("Gross Amount") },
        { 9, QStringLiteral("txtTotalGrossAmt"), QStringLiteral("Total Gross Amt") },
        { 12, QStringLiteral("txtFreight"), QStringLiteral("Freight") },
        { 15, QStringLiteral("txtChallanAmount"), QStringLiteral("Challan Amount") },
        { 16, QStringLiteral("txtOtherCharges"), QStringLiteral("Other Charges") },
        { 17, QStringLiteral("txtDiscount"), QStringLiteral("Discount") },
        { 20, QStringLiteral("txtTaxAmount"), QStringLiteral("Tax Amount") },
        { 21, QStringLiteral("txtBillAmount"), QStringLiteral("Bill Amount") } };
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmPurchaseVoucher"), 23);
    c.drillDown.keyFollowsMovedColumn = true;
    return c;
}
