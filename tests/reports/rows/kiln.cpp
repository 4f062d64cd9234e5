// The kiln's loading, chakkar and unloading views on the season company (figures from the table
// in SeasonFixture.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "core/WindowTable.h"
#include "production/ProductionWindows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(kilnRows)
{
    // The kiln views open by name; the voucher forms they lead to stand in as stubs that record
    // the voucher asked for.
    WindowRow::registerForms(productionWindows());
    ReportsFixture::stubVoucherForms({ "frmBharai", "frmNikasi" });

    // Loadings: 26-04 Shed One 2500 bricks into chakkar 1 (voucher 1), 12-05 Shed Two 1500 into 2.
    viewrows::row("loading register, season", "frmViewBharaiRegister", "season", { "01-04-2024", "31-05-2024" },
        "Bharai Register From 01-04-2024 To 31-05-2024",
        { " Date ", " Voucher No ", " Lifted From ", " Total Briks ", " Total Tiles ", " Total Large Pawe ",
            " Total Small Pawe ", " Chakkar No ", " Remarks" },
        Rows { { "26/04/2024", "1", "Shed One", "2500", "0", "0", "0", "1", "" },
            { "12/05/2024", "2", "Shed Two", "1500", "0", "0", "0", "2", "" } },
        { "Total", "", "", "4000", "0", "0", "0", "", "" }, { 1 }, {}, { "2", "frmBharai", "2" });

    viewrows::row("chakkar-wise loading register, season", "frmViewChakkarWiseBharai", "season",
        { "01-04-2024", "31-05-2024", "1" }, "Chakkar Wise Bharai of Chakar No.: 1 From 01-04-2024 To 31-05-2024",
        { " Date ", " Voucher No ", " Lifted From ", " Total Briks Filled ", " Total Tiles Filled ",
            " Total Large Pawe ", " Total Small Pawe" },
        Rows { { "26/04/2024", "1", "Shed One", "2500", "0", "0", "0" } }, { "Total", "", "", "2500", "0", "0", "0" },
        { 1 }, {}, { "1", "frmBharai", "1" });
}

TEJORA_VIEW_ROWS(kilnJuneRows)
{
    // Loadings add 06-06 chakkar 3 200 bricks, 07-06 chakkar 4 100 bricks 300 tiles, 08-06 chakkar
    // 5 100 tiles. The unloading vouchers name their gher as the chakkar: 11-06 Shed One Brick A
    // 2000 (bricks), 12-06 Shed Two Brick B 1500 (bricks), 12-06 Shed One Tile T 300 (tiles).
    // Balance = filled - taken out; totals 4300, 3500, 800, 400, 300, 100.
    viewrows::row("chakkar balance in the kiln, season to mid-June", "frmViewChakkarWiseBalInKiln", "season",
        { "01-04-2024", "15-06-2024" }, "Chakkar Wise Balance in the Kiln From 01-04-2024 To 15-06-2024",
        { " Chakkar Number ", " Total Briks Filled ", " Total Briks Nikasi ", " Brik Balance In Kiln ",
            " Total Tiles Filled ", " Total Tiles Nikasi ", " Tiles Balance In Kiln" },
        Rows { { "1", "2500", "0", "2500", "0", "0", "0" }, { "2", "1500", "0", "1500", "0", "0", "0" },
            { "3", "200", "0", "200", "0", "0", "0" }, { "4", "100", "0", "100", "300", "0", "300" },
            { "5", "0", "0", "0", "100", "0", "100" }, { "Shed One", "0", "2000", "-2000", "0", "300", "-300" },
            { "Shed Two", "0", "1500", "-1500", "0", "0", "0" } },
        { "Total", "4300", "3500", "800", "400", "300", "100" });

    viewrows::row("chakkar-wise unloading register, season to mid-June", "frmViewChakkarWiseNikasiRegister", "season",
        { "01-04-2024", "15-06-2024", "Shed One" },
        "Chakkar Wise Nikasi Register of Chakkar No.: Shed One From 01-04-2024 To 15-06-2024",
        { " Date ", " Voucher No ", " Item Name ", " Briks Nikasi", " Tiles Nikasi ", " Remarks" },
        Rows { { "11/06/2024", "1", "Brick A", "2000", "", "" }, { "12/06/2024", "3", "Tile T", "", "300", "" } },
        { "Total", "", "", "2000", "300", "" }, { 1 }, {}, { "2", "frmNikasi", "3" });

    // Heaps: voucher 1 chakka 1 1200, 2 800; voucher 2 chakka 2 1000, 3 500; voucher 3 chakka 3 300.
    viewrows::row("chakka-wise unloading register, June", "frmViewChakkeWiseNikasiRegister", "season",
        { "01-06-2024", "15-06-2024" }, "Chakke Wise Nikasi Register From 01-06-2024 To 15-06-2024",
        { "Date", "Voucher No", "Item Name", "Chakka 1", "Chakka 2", "Chakka 3" },
        Rows { { "11/06/2024", "1", "Brick A", "1200", "800", "" }, { "12/06/2024", "2", "Brick B", "", "1000", "500" },
            { "12/06/2024", "3", "Tile T", "", "", "300" } },
        { "Total", "", "", "1200", "1800", "800" }, { 1 }, {}, { "2", "frmNikasi", "2" });

    // No item is marked for the percentage row, so the grid ends with the Total row.
    viewrows::row("unloading cross-tab, June", "frmViewCrosstabNikasiRegister", "season",
        { "01-06-2024", "15-06-2024" }, "Crosstab Nikasi Register From 01-06-2024 To 15-06-2024",
        { "Date", "Total Nikasi", "Brick A", "Brick B", "Tile T" },
        Rows { { "11/06/2024", "2000", "2000", "", "" }, { "12/06/2024", "1800", "", "1500", "300" } },
        { "Total", "3800", "2000", "1500", "300" }, {}, {},
        { "2", "frmViewChakkeWiseNikasiRegister", "Chakke Wise Nikasi Register From 12-06-2024 To 12-06-2024" });

    // Nikasi Agent One: 2000 of Brick A on 11-06, 1000 of Brick B on 12-06.
    viewrows::row("agent-wise unloading cross-tab, June", "frmViewCrosstabNikasiAgentWise", "season",
        { "01-06-2024", "15-06-2024", "Nikasi Agent One" },
        "Crosstab Nikasi  From 01-06-2024 To 15-06-2024 For Agent : Nikasi Agent One",
        { "Date", "Brick A", "Brick B" }, Rows { { "11/06/2024", "2000", "" }, { "12/06/2024", "", "1000" } },
        { "Total", "2000", "1000" }, {}, {},
        { "1", "frmViewChakkeWiseNikasiRegister", "Chakke Wise Nikasi Register From 11-06-2024 To 11-06-2024" });

    // No agent chosen is no refusal: the period shows no day.
    viewrows::row("agent-wise unloading cross-tab, no agent", "frmViewCrosstabNikasiAgentWise", "season",
        { "01-06-2024", "15-06-2024", "" }, "Crosstab Nikasi  From 01-06-2024 To 15-06-2024 For Agent : ",
        { "" }, Rows {}, { "Total" }); // no rows read: no captions

    // No period: every unloading so far (2000 + 1500 + 300 = 3800); no head is consumed on
    // unloading, so the balance is the opening (Deisel's 500 Ltr lot) plus the purchases (Coal 10).
    viewrows::row("approximate balance from unloading, season to mid-June", "frmViewApprosimateBalanceNikasi",
        "season", {}, "Approximate Balance (Based On Nikasi)",
        { " Item Name ", " UOM ", " Opening Stock ", " Purch Qty ", " User Total Nikasi ", " Consumption ",
            " Approximate Balance " },
        Rows { { "Coal", "Ton", "0", "10", "3800", "0", "10" }, { "Deisel", "Ltr", "500", "0", "3800", "0", "500" } },
        {});
}
