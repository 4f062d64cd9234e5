// The stock-head views on the season company (figures from the table in SeasonFixture.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "purchases/PurchasesWindows.h"
#include "sales/SalesWindows.h"

using viewrows::Rows;

namespace {

// The views live with the purchase windows; the vouchers their rows open are stand-ins.
void registerStockHeadWindows()
{
    WindowRow::registerForms(purchasesWindows());
    WindowRow::registerForms(salesWindows());
    ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher", "frmMaterialIssueVoucher" });
}

const QStringList ledgerHeadings { "Date ", " Particulars ", " Unit ", " Opening Stock ", " Purchase ", " Issue ",
    " Consumption ", " Return ", " Closing Balance ", " Key" };

}

TEJORA_VIEW_ROWS(stockHeadRows)
{
    registerStockHeadWindows();

    // Coal has no opening stock: bill JC-1 brings 10 Ton on 08-04, the issue of 14-04 takes 4.
    viewrows::row("stock-head ledger, base", "frmViewStockLedger", "season", { "01-04-2024", "31-05-2024", "Coal" },
        "Stock Ledger of Coal From 01-04-2024 To 31-05-2024", ledgerHeadings,
        Rows { { "08/04/2024", "Purchase: Jain Coal Co", "Ton", "0.00", "10", "0", "0", "0", "10.00", "1P" },
            { "14/04/2024", "Issue: Ramesh Agent", "Ton", "10.00", "0", "4", "0", "0", "6.00", "1I" } },
        { "Total", "", "", "", "10", "4", "0.00", "0.00", "", "" }, { 9 }, {}, { "1", "frmPurchaseVoucher", "1" });

    // The purchase before the period carries into the opening.
    viewrows::row("stock-head ledger, carried opening", "frmViewStockLedger", "season",
        { "10-04-2024", "31-05-2024", "Coal" }, "Stock Ledger of Coal From 10-04-2024 To 31-05-2024", ledgerHeadings,
        Rows { { "14/04/2024", "Issue: Ramesh Agent", "Ton", "10.00", "0", "4", "0", "0", "6.00", "1I" } },
        { "Total", "", "", "", "0", "4", "0.00", "0.00", "", "" }, { 9 }, {}, { "1", "frmMaterialIssueVoucher", "1" });

    // No period: every movement the company holds (no stock head moves outside the base). Coal:
    // 10 bought at 5500 (55000), 4 issued, 6 left at the average 5500 = 33000. Deisel has its
    // opening only in the fuel store's lots, none on the head itself.
    viewrows::row("stock-head summary, season", "frmViewStockSummary", "season", {}, "Stock Summary",
        { " Item Name Other ", " Unit ", " Opening Stock ", " Opening Value ", " Purchase ", " Issue ",
            " Consumption ", " Return ", " Closing Stock ", " Average Rate ", " Stock Value" },
        Rows { { "Coal", "Ton", "0", "0", "10", "4", "0", "0", "6", "5500", "33000" },
            // The tractor's two fills of September (50 and 40 litres) issued from no stock.
            { "Deisel", "Ltr", "0", "0", "0", "90", "0", "0", "-90", "0", "0" } },
        { "Total", "", "", "", "", "", "", "", "", "", "33000.00" }, { 3, 9, 10 }, {},
        { "1", "frmViewStockLedger", "Stock Ledger of Coal From 01-04-2024 To 31-03-2025" });

    // The older chakka-wise summary over the financial year: every finished-stock movement the
    // company holds (no opening). Heaped: Brick A 1200 in chakka 1 and 800 in 2, Brick B 1000 in 2
    // and 500 in 3, Tile T 300 in 3; sold without chakkas, so on chakka 1: Brick A 2000 (bill 1),
    // Brick B 3000 (bill 3), Tile T 500 (bill 2); adjusted: Brick A chakka 2 -800, Tile T chakka
    // 1 +200. October's truck bill sells 1000 more of Brick A from chakka 1.
    viewrows::row("older chakka-wise summary, season", "frmViewChakkeWiseStkSmry_Old", "season", {},
        "Chakke Wise Stock Summary",
        { "Item Name", "Chakka No", "Opening Quantity", "Nikasi", "Quantity Sold", "Rora Waste", "Balance" },
        Rows { { "Brick A", "1", "0", "1200", "3000", "0", "-1800" }, { "Brick A", "2", "0", "800", "0", "0", "0" },
            { "Brick B", "1", "0", "0", "3000", "0", "-3000" }, { "Brick B", "2", "0", "1000", "0", "0", "1000" },
            { "Brick B", "3", "0", "500", "0", "0", "500" }, { "Tile T", "1", "0", "0", "500", "0", "-300" },
            { "Tile T", "3", "0", "300", "0", "0", "300" } },
        { "Total", "", "0", "3800", "6500", "0", "-3300" }, {}, {},
        { "2", "frmViewChakkeStockLedger",
            "Stock Ledger of Chakka No.: 2, Item: Brick A From 01-04-2024 To 31-03-2025" });
}
