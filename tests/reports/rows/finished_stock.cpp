// The finished-stock views on the season company (figures from the table in SeasonFixture.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "production/ProductionWindows.h"
#include "sales/SalesWindows.h"

using viewrows::Rows;

namespace {

// The views live with the sales and production windows; the vouchers their rows open are
// stand-ins.
void registerFinishedStockWindows()
{
    WindowRow::registerForms(salesWindows());
    WindowRow::registerForms(productionWindows());
    ReportsFixture::stubVoucherForms({ "frmNikasi", "frmSaleVoucher" });
}

}

TEJORA_VIEW_ROWS(finishedStockRows)
{
    registerFinishedStockWindows();

    // No period: every movement the company holds (the base, June 1-15, bill 3 of 17-06, the
    // adjustments of July 6-10 and bill 4 of 08-10). No opening stock; heaped by the second
    // unloading step: Brick A 2000, Brick B 1500, Tile T 300; sold: Brick A 2000 + 1000 (bills 1
    // and 4), Brick B 3000 (bill 3), Tile T 500 (bill 2); adjusted: Brick A -800, Tile T +200.
    // Closing: Brick A 2000 - 3000 - 800, Brick B 1500 - 3000, Tile T 300 - 500 + 200; total
    // -1800 - 1500 + 0 = -3300.
    viewrows::row("finished stock summary, season", "frmViewPakkaStockSummary", "season", {}, "Finished Stock Summary",
        { " Item Name ", " Opening Qty ", " Total Nikasi ", " Total Sale ", " Total Rora Waste ", " Closing ",
            " Value" },
        Rows { { "Brick A", "0", "2000", "3000", "0", "-1800", "0" },
            { "Brick B", "0", "1500", "3000", "0", "-1500", "0" }, { "Tile T", "0", "300", "500", "0", "0", "0" } },
        { "Total", "0.00", "3800.00", "6500.00", "", "-3300.00", "0.00" }, {}, {},
        { "1", "frmViewPakkaStockLedger", "Stock Ledger of Brick A From 01-04-2024 To 31-03-2025" });

    // Bill 1's 2000 on 25-04-2024 comes before the period and carries into its opening.
    viewrows::row("finished stock ledger, season", "frmViewPakkaStockLedger", "season",
        { "01-05-2024", "15-06-2024", "Brick A" }, "Stock Ledger of Brick A From 01-05-2024 To 15-06-2024",
        { "Date ", " Particulars ", " Unit ", " Opening Stock ", " Nikasi ", " Sale ", " Closing Balance ", " Key" },
        Rows { { "11/06/2024", "Nikasi", "Nos", "-2000", "2000", "0", "0", "1N" } },
        { "Total", "", "", "", "2000", "0", "", "" }, { 7 }, {}, { "1", "frmNikasi", "1" });

    // Without chakka-wise stock the sale bill books its lines on chakka 1, so Brick A's chakka 1
    // opens at -2000 (bill 1, before the period); Tile T's bill 2 falls in the period.
    viewrows::row("chakka-wise stock summary, season", "frmViewChakkaWiseStockSummary", "season",
        { "01-05-2024", "15-06-2024" }, "Chakka Wise Stock Summary From 01-05-2024 To 15-06-2024",
        { " Item ", " Chakka No ", " Opening Qty ", " Nikasi Qty ", " Qty Sold ", " Rora During Sale ", " Adjustment ",
            " Balance" },
        Rows { { "Brick A", "1", "-2000.00", "1200.00", "0.00", "0.00", "0.00", "-800.00" },
            { "Brick A", "2", "0.00", "800.00", "0.00", "0.00", "0.00", "800.00" },
            { "Total", "", "-2000.00", "2000.00", "0.00", "0.00", "0.00", "0.00" },
            { "Brick B", "2", "0.00", "1000.00", "0.00", "0.00", "0.00", "1000.00" },
            { "Brick B", "3", "0.00", "500.00", "0.00", "0.00", "0.00", "500.00" },
            { "Total", "", "0.00", "1500.00", "0.00", "0.00", "0.00", "1500.00" },
            { "Tile T", "1", "0.00", "0.00", "500.00", "0.00", "0.00", "-500.00" },
            { "Tile T", "3", "0.00", "300.00", "0.00", "0.00", "0.00", "300.00" },
            { "Total", "", "0.00", "300.00", "500.00", "0.00", "0.00", "-200.00" } },
        { "Grand Total", "", "-2000.00", "3800.00", "500.00", "0.00", "0.00", "1300.00" }, {}, {},
        { "2", "frmViewChakkeStockLedger",
            "Stock Ledger of Chakka No.: 2, Item: Brick A From 01-05-2024 To 15-06-2024" });

    // Out by the first step: Brick A 2400, Brick B 1500, Tile T 300; heaped by the second: 2000,
    // 1500, 300.
    viewrows::row("stock between the unloading steps, season", "frmViewSSBtwnNikas1and2", "season", {},
        "Stock Summary between Nikasi Step 1 and Step 2", { "Item Name ", " Stock" },
        Rows { { "Brick A", "400" }, { "Brick B", "0" }, { "Tile T", "0" } }, { "Total", "400" });

    // Moulding, carrying and loading by date (the fixture's tables, June's date-wise carrying and
    // loading included); carried less loaded.
    viewrows::row("moulding, carrying and loading difference, season", "frmViewDhuhaiBharaiDifference", "season",
        { "01-04-2024", "15-06-2024" }, "Difference between Dhuhai and Bharai From 01-04-2024 To 15-06-2024",
        { " Date ", " Brik Pathai ", " Brik Dhuhai ", " Brik Bharai ", " Brik Difference ", " Tile Pathi ",
            " Tile Dhuhai ", " Tile Bharai ", " Tile Difference" },
        Rows { { "02/04/2024", "1800", "0", "0", "0", "200", "0", "0", "0" },
            { "05/04/2024", "0", "1000", "0", "1000", "0", "200", "0", "200" },
            { "20/04/2024", "1200", "0", "0", "0", "300", "0", "0", "0" },
            { "22/04/2024", "0", "1000", "0", "1000", "0", "0", "0", "0" },
            { "26/04/2024", "0", "0", "2500", "-2500", "0", "0", "0", "0" },
            { "10/05/2024", "1900", "0", "0", "0", "100", "0", "0", "0" },
            { "12/05/2024", "0", "0", "1500", "-1500", "0", "0", "0", "0" },
            { "03/06/2024", "0", "1000", "0", "1000", "0", "200", "0", "200" },
            { "05/06/2024", "0", "1000", "0", "1000", "0", "0", "0", "0" },
            { "06/06/2024", "0", "0", "200", "-200", "0", "0", "0", "0" },
            { "07/06/2024", "0", "0", "100", "-100", "0", "0", "300", "-300" },
            { "08/06/2024", "0", "0", "0", "0", "0", "0", "100", "-100" } },
        { "Total", "4900", "4000", "4300", "-300", "600", "400", "400", "0" }, {}, {},
        { "3", "frmViewDtWiseRepOfPathai", "Date Wise Reporting of Pathai From 20-04-2024 To 20-04-2024" });

    // No period: everything the company holds. Moulded 4900 bricks 600 tiles to 31-05 and 1000
    // bricks 100 tiles on 22-06 (D'Souza 600 / 100, Gopal 400): 5900 / 700; 100 bricks wasted;
    // carried 2000 + 2000 bricks, 200 + 200 tiles; loaded 2500 + 1500 + 200 + 100 bricks, 300 +
    // 100 tiles, no opening load; heaped (Brik: Brick A 2000 + Brick B 1500; Tile: 300), sold
    // (Brick A 2000 + 1000 on bill 4 + Brick B 3000 on bill 3; 500) and left (Brick A -1800 +
    // Brick B -1500; Tile T 0) as the stock summary's row.
    const QString rule(50, QLatin1Char('='));
    const QStringList separator(5, rule);
    const QStringList blank(5);
    viewrows::row("overall summary, season", "frmViewBirdsEyeView", "season", {}, "Overall Summary",
        { " Particulars ", " Brik ", " Tile ", " Brik Diff ", " Tile Diff" },
        Rows { { "Total Pathai", "5900", "700", "", "" }, { "Less Kharaba", "100", "0", "", "" }, separator,
            { "Actual Pathai", "5800", "700", "", "" }, separator, blank, { "Dhuhai", "4000", "400", "", "" }, blank,
            { "Bharai", "4300", "400", "", "" }, { "Opening Bharai", "0", "0", "", "" }, separator,
            { "Total Bharai", "4300", "400", "", "" }, separator, { "Nikasi", "3500", "300", "", "" }, blank,
            { "Sale", "6000", "500", "", "" }, { "Closing Stock", "-3300", "0", "", "" } },
        {});
}
