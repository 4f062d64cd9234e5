// The gher, pawa, measurement, firing and coal views on the season company (figures from the
// table in SeasonFixture.h).

#include "../ViewRows.h"

#include "core/WindowTable.h"
#include "production/ProductionWindows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(firingRows)
{
    // These views live with the production windows; the test's own stand-ins are registered
    // after this, at each row's start, and win.
    WindowRow::registerForms(productionWindows());

    // Loading (gher = the shed): Shed One 2500 + 200 + 100 bricks, 300 tiles; Shed Two 1500
    // bricks, 100 tiles. Unloading vouchers (their Gher No): Shed One Brick A 2000 and Tile T 300,
    // Shed Two Brick B 1500. The first step's quantities are no unloading of a gher.
    viewrows::row("gher-wise loading and unloading, season", "frmViewGherWiseBharaiandNikasi", "season",
        { "01-04-2024", "15-06-2024" }, "Gher Wise Bharai and Nikasi From 01-04-2024 To 15-06-2024",
        { " Gher ", " Bharai Briks ", " Bharai Tiles ", " Total Bharai ", " Nikasi Briks", " Nikasi Tiles ",
            " Total Nikasi ", " Difference" },
        Rows { { "Shed One", "2800", "300", "3100", "2000", "300", "2300", "800" },
            { "Shed Two", "1500", "100", "1600", "1500", "0", "1500", "100" } },
        { "Total", "4300.00", "400.00", "4700.00", "3500.00", "300.00", "3800.00", "900.00" }, {}, {},
        { "2", "frmViewPawaWiseBharaiandNikasi",
            "Pawa Wise Bharai and Nikasi From 01-04-2024 To 15-06-2024 Where Gher No = Shed Two" });

    // April and May alone: Shed One 2500 loaded, Shed Two 1500 loaded, no unloading voucher (the
    // 2400 of 08-05 went out in the first step).
    viewrows::row("gher-wise loading and unloading, April and May", "frmViewGherWiseBharaiandNikasi", "season",
        { "01-04-2024", "31-05-2024" }, "Gher Wise Bharai and Nikasi From 01-04-2024 To 31-05-2024",
        { " Gher ", " Bharai Briks ", " Bharai Tiles ", " Total Bharai ", " Nikasi Briks", " Nikasi Tiles ",
            " Total Nikasi ", " Difference" },
        Rows { { "Shed One", "2500", "0", "2500", "0", "0", "0", "2500" },
            { "Shed Two", "1500", "0", "1500", "0", "0", "0", "1500" } },
        { "Total", "4000.00", "0.00", "4000.00", "0.00", "0.00", "0.00", "4000.00" });

    // Pawa lines: carried into Shed One on 03-06 Double 4000; unloaded from it on 11-06 Double 2000.
    viewrows::row("pawa-wise loading and unloading, unloaded count as a number", "frmViewPawaWiseBharaiandNikasi",
        "season", { "01-06-2024", "15-06-2024" },
        "Pawa Wise Bharai and Nikasi From 01-06-2024 To 15-06-2024 Where Nikasi Line  >  900",
        { " Gher No ", " Pawa Name ", " Bharai Line ", " Nikasi Line ", " Difference" },
        Rows { { "Shed One", "Double", "4000", "2000", "2000" } }, { "Total", "", "4000.00", "2000.00", "2000.00" }, {},
        { "numNikasiLine| > |900|And" });

    // Firing lines (Firing.h): June's lines, coal only, under 10 lines; 10 would sort before 3 as text.
    viewrows::row("firing register, a date with a count and an item", "frmViewJalaiRegister", "season",
        { "01-04-2024", "15-06-2024" },
        "Jalai Register From 01-04-2024 To 15-06-2024 Where Date  >=  01/06/2024, And Total Lines Jalied  <  10, "
        "And Item Name  Like  oa",
        { " Voucher No ", " Date ", " Line Type ", " Lines Burn ", " Gher No ", " Item Name ", " Stock Location ",
            " Stock Status ", " Remarks" },
        Rows { { "3", "02/06/2024", "Double", "3", "Shed One", "Coal", "Coal Yard", "Running", "NA" },
            { "5", "09/06/2024", "Double", "4", "Shed Two", "Coal", "Coal Yard", "Finished", "NA" } },
        { "Total", "", "", "7.00", "", "", "", "", "" }, {},
        { "datDate| >= |01/06/2024|And", "numTotalLinesJalied| < |10|And", "strItemName| Like |oa|And" });

    // Coal at 1.5 a line (Firing.h): every line of the season.
    viewrows::row("coal consumption detail, season", "frmViewJalaiCoalConsDetail", "season",
        { "01-04-2024", "15-06-2024" }, "Jalai (Consumption) Detail From 01-04-2024 To 15-06-2024",
        { "Date ", " Voucher No ", " Lines Burned ", " Coal Consumption" },
        Rows { { "28/04/2024", "1", "6", "9" }, { "14/05/2024", "2", "4", "6" }, { "02/06/2024", "3", "3", "4.5" },
            { "02/06/2024", "4", "2", "3" }, { "09/06/2024", "5", "4", "6" } },
        { "Total", "", "19.00", "28.50" });

    // June per day: 02-06 3 + 2 lines, 4.5 + 3 tons; 09-06 4 lines, 6 tons. The day leads to its lines.
    viewrows::row("coal consumption summary, June", "frmViewJalaiCoalConsumptionSummary", "season",
        { "01-06-2024", "15-06-2024" }, "Jalai (Coal Consumption) Summary From 01-06-2024 To 15-06-2024",
        { "Date ", " Lines Burned ", " Coal Consumption" },
        Rows { { "02/06/2024", "5", "7.5" }, { "09/06/2024", "4", "6" } }, { "Total", "", "13.50" }, {}, {},
        { "1", "frmViewJalaiCoalConsDetail", "Jalai (Consumption) Detail From 02-06-2024 To 02-06-2024" });

    // Fuel lots of coal in June: the purchase JC-1 (10 Ton) burnt 3 Double lines in Shed One on
    // 02-06 and 4 in Shed Two on 09-06, finished then. The line types are the company's pawa
    // types, Double and Single; 3 sorts above 10 only as a number. The hidden end column after
    // them holds no lines.
    viewrows::row("fuel stock report, coal, a line-type count as a number", "frmViewJalaiStockReport", "season",
        { "01-06-2024", "15-06-2024", "Coal" },
        "Jalai Stock Report For Coal From 01-06-2024 To 15-06-2024 Where Double  <  10, And Stock Location  =  Coal Yard",
        { " Stock Start ", " Finished Date ", " Gher No ", " Stock Location ", " Weight ", " stock Status ",
            " Stock Source ", " Stock Voucher No ", " Total Lines ", " Double ", " Single ", " End " },
        Rows { { "02/06/2024", "09/06/2024", "Shed One,Shed Two", "Coal Yard", "10", "Finished", "Purchase Bill JC-1",
            "1", "7", "7", "0", "0" } },
        { "Total", "", "", "", "10.00", "", "", "", "7.00", "7.00", "0.00", "0.00" }, { 7, 11 },
        { "numLine1| < |10|And", "strStockLocation| = |Coal Yard|And" });

    // The diesel's opening lot (500 Ltr at Coal Yard) burnt 2 Single lines, still running.
    viewrows::row("fuel stock report, diesel's opening lot", "frmViewJalaiStockReport", "season",
        { "01-04-2024", "15-06-2024", "Deisel" }, "Jalai Stock Report For Deisel From 01-04-2024 To 15-06-2024",
        { " Stock Start ", " Finished Date ", " Gher No ", " Stock Location ", " Weight ", " stock Status ",
            " Stock Source ", " Stock Voucher No ", " Total Lines ", " Double ", " Single ", " End " },
        Rows { { "02/06/2024", "", "Shed One", "Coal Yard", "500", "Running", "Opening Stock", "0", "2", "0", "2",
            "0" } },
        { "Total", "", "", "", "500.00", "", "", "", "2.00", "0.00", "2.00", "0.00" }, { 7, 11 });
}
