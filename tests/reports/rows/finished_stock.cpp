// The finished-stock views on the season company (figures from the table in SeasonFixture.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "production/ProductionWindows.h"
#include "sales/SalesWindows.h"

using viewrows::Rows;

namespace {

// The views live with the sales and production windows; the vouchers their rows open are stand-ins.
void registerFinishedStockWindows()
{
    WindowRow::registerForms(salesWindows());
    WindowRow::registerForms(productionWindows());
    for (const char* name : { "frmNikasi", "frmSaleVoucher" }) {
        const QString n = QLatin1String(name);
        ui::FormRegistry::registerForm(n, [n]() -> QWidget* {
            if (QWidget* w = ui::FormRegistry::find(n))
                return w;
            auto* w = new VoucherFormStub(n);
            ui::FormRegistry::add(w, n);
            return w;
        });
    }
}

}

TEJORA_VIEW_ROWS(finishedStockRows)
{
    registerFinishedStockWindows();

    // No period: every movement the company holds. No opening stock and no unloading into
    // finished stock; bill 1 sold 2000 Brick A, bill 2 500 Tile T.
    viewrows::row("finished stock summary, season", "frmViewPakkaStockSummary", "season", {},
        "Finished Stock Summary",
        { " Item Name ", " Opening Qty ", " Total Nikasi ", " Total Sale ", " Total Rora Waste ", " Closing ",
            " Value" },
        Rows { { "Brick A", "0", "0", "2000", "0", "-2000", "0" }, { "Brick B", "0", "0", "0", "0", "0", "0" },
            { "Tile T", "0", "0", "500", "0", "-500", "0" } },
        { "Total", "0.00", "0.00", "2500.00", "", "-2500.00", "0.00" }, {}, {},
        { "1", "frmViewPakkaStockLedger", "Stock Ledger of Brick A From 01-04-2024 To 31-03-2025" });

    viewrows::row("finished stock ledger, season", "frmViewPakkaStockLedger", "season",
        { "01-04-2024", "31-05-2024", "Brick A" }, "Stock Ledger of Brick A From 01-04-2024 To 31-05-2024",
        { "Date ", " Particulars ", " Unit ", " Opening Stock ", " Nikasi ", " Sale ", " Closing Balance ", " Key" },
        Rows { { "25/04/2024", "Ram Traders", "Nos", "0", "0", "2000", "-2000", "1S" } },
        { "Total", "", "", "", "0", "2000", "", "" }, { 7 }, {}, { "1", "frmSaleVoucher", "1" });

    // Without chakka-wise stock the sale bill books every line on chakka 1.
    viewrows::row("chakka-wise stock summary, season", "frmViewChakkaWiseStockSummary", "season",
        { "01-04-2024", "31-05-2024" }, "Chakka Wise Stock Summary From 01-04-2024 To 31-05-2024",
        { " Item ", " Chakka No ", " Opening Qty ", " Nikasi Qty ", " Qty Sold ", " Rora During Sale ",
            " Adjustment ", " Balance" },
        Rows { { "Brick A", "1", "0.00", "0.00", "2000.00", "0.00", "0.00", "-2000.00" },
            { "Total", "", "0.00", "0.00", "2000.00", "0.00", "0.00", "-2000.00" },
            { "Tile T", "1", "0.00", "0.00", "500.00", "0.00", "0.00", "-500.00" },
            { "Total", "", "0.00", "0.00", "500.00", "0.00", "0.00", "-500.00" } },
        { "Grand Total", "", "0.00", "0.00", "2500.00", "0.00", "0.00", "-2500.00" }, {}, {},
        { "1", "frmViewChakkeStockLedger",
            "Stock Ledger of Chakka No.: 1, Item: Brick A From 01-04-2024 To 31-05-2024" });

    // The first unloading step took 2400 Brick A out of the kiln; nothing reached the second.
    viewrows::row("stock between the unloading steps, season", "frmViewSSBtwnNikas1and2", "season", {},
        "Stock Summary between Nikasi Step 1 and Step 2", { "Item Name ", " Stock" },
        Rows { { "Brick A", "2400" }, { "Brick B", "0" }, { "Tile T", "0" } }, { "Total", "2400" });
}
