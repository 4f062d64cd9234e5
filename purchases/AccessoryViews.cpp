/*
 * Builds the settings of five grid reports; no rows are read here. Each config() starts from a
 * shared base, conditionRegister or firstGeneration, then sets the query, the headings, the widths
 * and, where the report needs it, how rows merge, add up and open a voucher. Column numbers are
 * places in that report's own formatString counted from 0, so a heading put in or taken out shifts
 * the widths, sums, merges and keys after it, and they have to be changed together. Fields and
 * headings are plain strings, so the compiler does not catch a misspelt one.
 */
#include "purchases/AccessoryViews.h"

#include "core/ReportFilterCondition.h"
#include "platform/grid/FlexGrid.h"

ReportViewConfig frmViewPathaiAssIsuReg::config()
{
    // Each criterion pairs a caption with a field of the source query, and the eight captions are
    // the grid's eight headings in the same order. A column added to the grid needs a pair here
    // too before a condition can name it.
    ReportViewConfig c
        = conditionRegister(QStringLiteral("frmViewPathaiAssIsuReg"), QStringLiteral("Pathai Assessory Issue Register"),
            ConditionFilter::factory({ .criteria = { { QStringLiteral("Date"), QStringLiteral("datDate") },
                                           { QStringLiteral("Entry No"), QStringLiteral("numEntryNo") },
                                           { QStringLiteral("Issued To"), QStringLiteral("strIssuedTo") },
                                           { QStringLiteral("Sr No"), QStringLiteral("numSrNo") },
                                           { QStringLiteral("Accessory Name"), QStringLiteral("strAccessoryName") },
                                           { QStringLiteral("Quantity"), QStringLiteral("numQuantity") },
                                           { QStringLiteral("Issue Date"), QStringLiteral("datIssueDate") },
                                           { QStringLiteral("Remarks"), QStringLiteral("strRemarks") } },
                .source = QStringLiteral("AssessoryIssueRegister"),
                // The register opens on no period and lists issues of any year.
                .presetPeriod = false,
                .yearBound = false }));
    // The same name as the filter's source. Change both together, or a condition could name a
    // field that the listed rows do not have.
    c.query = QStringLiteral("AssessoryIssueRegister");
    // A bar parts the columns; < sets a column to the left and > to the right, so here Quantity
    // alone stands right.
    c.formatString = QStringLiteral(
        "< Date |< Entry No |< Issued To |< Sr No |< Accessory Name |> Quantity |< Issue Date |< Remarks");
    c.widthFactors = { 0.116102430555556, 0.0933159722222222, 0.238715277777778, 0.0640190972222222, 0.168185763888889,
        0.0889756944444444, 0.110677083333333, 0.0944010416666667 };
    // Date, Entry No and Issued To repeat on each line of a voucher. From Sr No on the values
    // belong to the single line, so those columns stay unmerged.
    c.mergeColumns = { 0, 1, 2 };
    // The block follows the date and not the voucher: entries 7 and 8 of one day form one block
    // although their Entry No cells differ.
    c.blockKeyColumn = 0;
    c.blockStepsRowByRow = true;
    // The date's rows band and move together in the first three columns only; further right the
    // cursor moves cell by cell and nothing is coloured.
    c.blockColumns = 3;
    // The same three columns as mergeColumns, but given by heading text and not by number, so a
    // heading renamed in formatString has to be renamed here as well.
    c.printBlankRepeatHeadings = { QStringLiteral("Date"), QStringLiteral("Entry No"), QStringLiteral("Issued To") };
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmIssueMiscItems"), 1);
    return c;
}

ReportViewConfig frmViewPartyWiseIssueofMiscItems::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPartyWiseIssueofMiscItems"), QStringLiteral("Party Wise Issue of Misc Items"));
    c.query = QStringLiteral("PartyWiseAccessIssue");
    // The names offered come from the ledger master and not from the issues, so the list can hold
    // a ledger that was never issued anything. The chosen name is matched with strPartyName, so
    // both must be spelled alike. DISTINCT shows a name shared by several ledgers once.
    c.filter = NameFilter::factory({ QStringLiteral("strPartyName"), QStringLiteral("Party Name"),
        QStringLiteral("Enter Party Name"),
        QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster ORDER BY strLedgerName"),
        QStringLiteral(": ") });
    c.formatString = QStringLiteral("< Sr No |< Entry No |< Accessory Name |> Quantity |< Issue Date |< Remarks");
    // Entry No has width 0: it is not seen, but it must stay in the grid as column 1, the column
    // the drill-down below refers to.
    c.widthFactors = { 0.119926199261993, 0, 0.298892988929889, 0.177121771217712, 0.20479704797048,
        0.169741697416974 };
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.totalRows = false;
    // Sr No counts the listed rows here. In the issue register above, the column of that name
    // belongs to the query's numSrNo instead.
    c.rowNumberColumn = 0;
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmIssueMiscItems"), 1);
    // The text page grows to every one of its columns, the last too.
    c.print.textPageSpansLastColumn = true;
    return c;
}

ReportViewConfig frmViewPathaiAccStkSmry::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPathaiAccStkSmry"), QStringLiteral("Pathai Accessory Stock Summary"));
    c.titleIgnoresReportCaption = true;
    c.query = QStringLiteral("PathaiAccStkSmry");
    // No period or name is asked for. The balance is a standing figure over all issues, and a
    // period would leave out part of what was issued.
    c.setFixedFilter(NoFilter::factory());
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.totalRows = false;
    c.formatString = QStringLiteral("< Accessory Name |> Available Qty |> Issued Qty |> Balance");
    c.widthFactors = { 0.31549815498155, 0.265682656826568, 0.219557195571956, 0.16789667896679 };
    // The text page grows to every one of its columns, the last too.
    c.print.textPageSpansLastColumn = true;
    return c;
}

ReportViewConfig frmViewItemWisePurchRegr::config()
{
    // The sixteen criteria are the grid's sixteen columns. The item is no criterion, as nameList
    // picks it: the names offered are strItemNameOther of the item master, while the field
    // narrowed is the query's strItemName, so the two must hold the same spelling for a picked
    // item to find its rows.
    ReportViewConfig c = conditionRegister(QStringLiteral("frmViewItemWisePurchRegr"),
        QStringLiteral("Item Wise Purchase Register"),
        ConditionFilter::factory({ .criteria = { { QStringLiteral("Bill Date"), QStringLiteral("datBillDate") },
                                       { QStringLiteral("Voucher No"), QStringLiteral("numVoucherNo") },
                                       { QStringLiteral("Bill No"), QStringLiteral("strBillNo") },
                                       { QStringLiteral("Supplier Name"), QStringLiteral("strSupplierName") },
                                       { QStringLiteral("Quantity"), QStringLiteral("numQuantity") },
                                       { QStringLiteral("Unit"), QStringLiteral("strUnit") },
                                       { QStringLiteral("Rate"), QStringLiteral("numRate") },
                                       { QStringLiteral("Gross Amount"), QStringLiteral("numGrossAmount") },
                                       { QStringLiteral("Freight Amount"), QStringLiteral("numFreightAmount") },
                                       { QStringLiteral("Challan"), QStringLiteral("numChallan") },
                                       { QStringLiteral("Other Expenses"), QStringLiteral("numOtherExpenses") },
                                       { QStringLiteral("Discount Amount"), QStringLiteral("numDiscountAmount") },
                                       { QStringLiteral("Sub Total"), QStringLiteral("numSubTotal") },
                                       { QStringLiteral("Tax Rate"), QStringLiteral("numTaxRate") },
                                       { QStringLiteral("Tax Amt"), QStringLiteral("numTaxAmt") },
                                       { QStringLiteral("Net Amount"), QStringLiteral("numNetAmount") } },
            .source = QStringLiteral("ItemWisePurchase"),
            .nameList = { QStringLiteral("strItemName"), QStringLiteral("Item Name"), QStringLiteral("Enter Item Name"),
                QStringLiteral("SELECT DISTINCT strItemNameOther FROM ItemMaster ORDER BY strItemNameOther"),
                QStringLiteral(" of ") },
            // A period without bills leaves a text field's value typed freely.
            .freeEntryOnEmptyList = true }));
    c.query = QStringLiteral("ItemWisePurchase");
    c.formatString = QStringLiteral("< Bill Date |< Voucher No |< Bill No |< Supplier Name |> Quantity |< Unit |> Rate "
                                    "|> Gross Amount |> Freight Amount |> Challan |> Other Expenses |> Discount Amount "
                                    "|> Sub Total |> Tax Rate |> Tax Amt |> Net Amount");
    // One factor for each of the sixteen headings, about 0.97 together, so a wider column has to
    // take its room from another.
    c.widthFactors = { 0.0575086805555556, 0.0596788194444444, 0.0347222222222222, 0.171440972222222,
        0.0434027777777778, 0.0238715277777778, 0.0368923611111111, 0.0705295138888889, 0.0748697916666667,
        0.0401475694444444, 0.0792100694444444, 0.0835503472222222, 0.0499131944444444, 0.0477430555555556,
        0.0423177083333333, 0.05859375 };
    // The item's list on a line of its own above the period.
    c.filterSize = conditionFrameSize(true);
    // Size and drawing take the same flag and must change together, or the frame would be drawn
    // for another layout than the one it has room for.
    c.filterDrawing = conditionFrameDrawing(true);
    // Plain sums are right here because a row holds only its own share of the bill's amounts: a
    // freight of 100 split 60 and 40 over two lines adds up to 100 again. No bill key is needed,
    // unlike in frmViewPurchRegAllInOne.
    c.totalRows = true;
    // The rate columns (unit, rate, tax rate) are never summed.
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 4, QStringLiteral("Quantity") }, { 7, QStringLiteral("Gross Amount") },
            { 8, QStringLiteral("Freight Amount") }, { 9, QStringLiteral("Challan") },
            { 10, QStringLiteral("Other Expenses") }, { 11, QStringLiteral("Discount Amount") },
            { 12, QStringLiteral("Sub Total") }, { 14, QStringLiteral("Tax Amt") },
            { 15, QStringLiteral("Net Amount") } });
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmPurchaseVoucher"), 1);
    return c;
}

// Each row holds a whole bill header and one purchase line: columns 0 to 17 are the bill's, 18 to
// 23 the line's. The sums, merges and printing below all rest on that border, so a new column has
// to be placed on the proper side of it.
ReportViewConfig frmViewPurchRegAllInOne::config()
{
    ReportViewConfig c
        = conditionRegister(QStringLiteral("frmViewPurchRegAllInOne"), QStringLiteral("Purchase Register All in One"),
            // Loading, unloading and gross purchase are no condition's field.
            ConditionFilter::factory({ .criteria = { { QStringLiteral("Bill Date"), QStringLiteral("datBillDate") },
                                           { QStringLiteral("Voucher No"), QStringLiteral("numVoucherNo") },
                                           { QStringLiteral("Bill No"), QStringLiteral("strBillNo") },
                                           { QStringLiteral("Supplier Name"), QStringLiteral("strSupplierName") },
                                           { QStringLiteral("Naration"), QStringLiteral("strNaration") },
                                           { QStringLiteral("Total Gross Amt"), QStringLiteral("numTotalGrossAmt") },
                                           { QStringLiteral("Freight Base"), QStringLiteral("strFreightBase") },
                                           { QStringLiteral("Freight Type"), QStringLiteral("strFreightType") },
                                           { QStringLiteral("Freight"), QStringLiteral("numFreight") },
                                           { QStringLiteral("Other Charges"), QStringLiteral("numOtherCharges") },
                                           { QStringLiteral("Discount"), QStringLiteral("numDiscount") },
                                           { QStringLiteral("Tax Type"), QStringLiteral("strTaxType") },
                                           { QStringLiteral("Tax Rate"), QStringLiteral("numTaxRate") },
                                           { QStringLiteral("Tax Amount"), QStringLiteral("numTaxAmount") },
                                           { QStringLiteral("Bill Amount"), QStringLiteral("numBillAmount") },
                                           { QStringLiteral("Sr No"), QStringLiteral("numSrNo") },
                                           { QStringLiteral("Item Name"), QStringLiteral("strItemName") },
                                           { QStringLiteral("Quantity"), QStringLiteral("numQuantity") },
                                           { QStringLiteral("Unit"), QStringLiteral("strUnit") },
                                           { QStringLiteral("Rate"), QStringLiteral("numRate") },
                                           { QStringLiteral("Gross Amount"), QStringLiteral("numGrossAmount") } },
                .source = QStringLiteral("PurchaseRegisterDet"),
                // A period without bills leaves a text field's value typed freely.
                .freeEntryOnEmptyList = true }));
    c.query = QStringLiteral("PurchaseRegisterDet");
    c.formatString = QStringLiteral(
        "< Bill Date |< Voucher No |< Bill No |< Supplier Name |< Naration |> Total Gross Amt |< Freight Base "
        "|< Freight Type |> Freight |> Other Charges |> Discount |< Tax Type |> Tax Rate |> Tax Amount "
        "|> Loading Amount |> Unloading Amount |> Bill Amount |> Gross Purchase |> Sr No |< Item Name |> Quantity "
        "|< Unit |> Rate |> Gross Amount");
    // The 24 factors add up to about 2.37, so the columns together are far wider than the grid,
    // while the other reports here stay below 1. Voucher No has width 0 but must remain, as the
    // bill key and the drill-down both use column 1.
    c.widthFactors = { 0.0900607638888889, 0, 0.0737847222222222, 0.145399305555556, 0.0911458333333333,
        0.157335069444444, 0.128038194444444, 0.128038194444444, 0.078125, 0.145399305555556, 0.0933159722222222,
        0.0998263888888889, 0.0965711805555556, 0.120442708333333, 0.0998263888888889, 0.0965711805555556,
        0.113932291666667, 0.0965711805555556, 0.0672743055555556, 0.109592013888889, 0.0900607638888889,
        0.0520833333333333, 0.05859375, 0.134548611111111 };
    c.totalRows = true;
    // A bill's header repeats on each of its lines: its amounts count once per bill.
    c.billKeyColumn = 1;
    // The closing true marks a bill amount, taken once for each voucher number: a bill of 500 with
    // three lines adds 500 and not 1500. Tax Rate (12) is left out, since rates do not add up.
    for (int col : { 5, 8, 9, 10, 13, 14, 15, 16, 17 })
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("#0.00"), true };
    // Quantity and Gross Amount differ from line to line, so every row counts: 10, 20 and 30 give
    // 60.
    for (int col : { 20, 23 })
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("#0.00") };
    // The last true is again the once-per-bill mark and has to agree with sumColumns, or a box and
    // the total row would differ over the same rows. Loading, unloading and gross purchase are
    // summed in the total row but have no box here.
    c.rangeTotals = { { 5, QStringLiteral("txtTotalGrossAmt"), QStringLiteral("Total Gross Amt"), false, {}, {}, {}, true },
        { 8, QStringLiteral("txtFreight"), QStringLiteral("Freight"), false, {}, {}, {}, true },
        { 9, QStringLiteral("txtOtherCharges"), QStringLiteral("Other Charges"), false, {}, {}, {}, true },
        { 10, QStringLiteral("txtDiscount"), QStringLiteral("Discount"), false, {}, {}, {}, true },
        { 13, QStringLiteral("txtTaxAmount"), QStringLiteral("Tax Amount"), false, {}, {}, {}, true },
        { 16, QStringLiteral("txtBillAmount"), QStringLiteral("Bill Amount"), false, {}, {}, {}, true },
        { 20, QStringLiteral("txtQuantity"), QStringLiteral("Quantity") },
        { 23, QStringLiteral("txtGrossAmount"), QStringLiteral("Gross Amount") } };
    // Stops at Gross Purchase (17), the last of the bill's columns; Sr No (18) begins the line's
    // own values.
    for (int col = 0; col < 18; ++col)
        c.mergeColumns << col;
    // Blocks go by date while amounts are counted by voucher: two bills of one day move as one
    // block, yet each adds its own amounts to the totals.
    c.blockKeyColumn = 0;
    c.blockStepsRowByRow = true;
    // Fifteen columns are 0 to 14. The print list below has fifteen names too, but not the same
    // ones: it leaves out Loading Amount (14) and takes in Bill Amount (16).
    c.blockColumns = 15; // the bill's columns up to its loading amount
    // The bill's own values, by heading; loading, unloading and gross purchase print on every line.
    c.printBlankRepeatHeadings = { QStringLiteral("Bill Date"), QStringLiteral("Voucher No"), QStringLiteral("Bill No"),
        QStringLiteral("Supplier Name"), QStringLiteral("Naration"), QStringLiteral("Total Gross Amt"),
        QStringLiteral("Freight Base"), QStringLiteral("Freight Type"), QStringLiteral("Freight"),
        QStringLiteral("Other Charges"), QStringLiteral("Discount"), QStringLiteral("Tax Type"),
        QStringLiteral("Tax Rate"), QStringLiteral("Tax Amount"), QStringLiteral("Bill Amount") };
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmPurchaseVoucher"), 1);
    return c;
}
