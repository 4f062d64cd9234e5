#include "purchases/StockHeadViews.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewStockLedger::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewStockLedger"), QStringLiteral("Stock Ledger"));
    c.query = QStringLiteral("StkLgr_Cmbnd");
    c.filter = PeriodNameFilter::factory({ QStringLiteral("strItem"), QStringLiteral("Select Item"),
        QStringLiteral("Enter Item"),
        QStringLiteral("SELECT DISTINCT strNickName, strItemNameOther FROM Src_ItemNameOther ORDER BY strNickName"),
        QStringLiteral(" of ") });
    c.formatString = QStringLiteral("<Date |< Particulars |< Unit |> Opening Stock |> Purchase |> Issue |> "
                                    "Consumption |> Return |> Closing Balance |> Key");
    // Every column fitted to its texts; the key is never shown.
    c.fitWidths = true;
    c.widthFactors = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 0 };
    // The total row gives purchase and issue as whole numbers, consumption and return with two
    // decimals; the balances and the range boxes keep the decimals.
    const QString whole = StockLedgerView::quantityFormat(0);
    const QString fmt = StockLedgerView::quantityFormat(2);
    c.sumColumns = { { 4, whole }, { 5, whole }, { 6, fmt }, { 7, fmt } };
    // The issues' box carries the name and caption of the sale it once stood for.
    c.rangeTotals = { { 4, QStringLiteral("txtPurchase"), QStringLiteral("Purchase") },
        { 5, QStringLiteral("txtSale"), QStringLiteral("Sale") } };
    c.textPageEndsOpen = true;
    c.print.textTitleCentred = true;
    c.drillDown.byKeyLetter = true;
    c.drillDown.fixed = { DrillTarget::Kind::None, QString(), 9 };
    c.drillDown.choices = { { QStringLiteral("P"), DrillTarget::entryForm(QStringLiteral("frmPurchaseVoucher"), 9) },
        { QStringLiteral("I"), DrillTarget::entryForm(QStringLiteral("frmMaterialIssueVoucher"), 9) },
        { QStringLiteral("S"), DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), 9) },
        { QStringLiteral("C"), DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 9) } };
    c.filterSize = { 5970, 2280 };
    // The "Select" dialog and the find box open 2000 twips down, centred across.
    c.filterCaption = QStringLiteral(" Select ");
    c.dialogTop = 2000;
    return c;
}

frmViewStockLedger::frmViewStockLedger(QWidget* parent)
    // Query columns: date, particulars, unit, purchase, issue, consumption, return, key, change of
    // stock.
    : StockLedgerView(config(),
          { 1, 8, { 0, 1, 2, -1, 3, 4, 5, 6, -2, 7 }, 3, 8,
              QStringLiteral("SELECT ifnull(numOpeningStock, 0) FROM ItemMaster WHERE strItemNameOther = ?"), 2 },
          parent)
{
}

ReportViewConfig frmViewStockSummary::config()
{
    ReportViewConfig c
        = ReportViewConfig::secondGeneration(QStringLiteral("frmViewStockSummary"), QStringLiteral("Stock Summary"));
    c.query = QStringLiteral("StkSmry");
    c.formatString = QStringLiteral("< Item Name Other |< Unit |> Opening Stock |> Opening Value |> Purchase |> Issue "
                                    "|> Consumption |> Return |> Closing Stock |> Average Rate |> Stock Value");
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.autoFitWithoutSetting = true;
    c.buttons.insert(2, ReportViewConfig::columnsButton());
    // The values stay out of sight; the total and the range box both sum the stock value.
    c.hiddenAfterFormat = { 3, 9, 10 };
    c.totalRows = true;
    c.addSumAndRangeTotal(10, QStringLiteral("#0.00"), QStringLiteral("Stock Value"));
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewStockLedger"), 0);
    return c;
}
