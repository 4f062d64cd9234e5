// Raw stock by stock place and by raw-storage shed on the season company (figures from the
// table in SeasonFixture.h; no location holds an opening stock). The location views run with the
// season's moulding grounds made stock places, their movements kept.

#include "../ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(rawStockRows)
{
    // Field North: moulded 1800/200 (1P) and 1900/100 (3P), carried 1000/200 (1D), waste 100 (1K).
    viewrows::row("raw stock ledger of a location", "frmViewLocWiseRawStockLedger", "season, grounds made stock places",
        { "01-04-2024", "31-05-2024", "Field North" },
        "Raw Stock Ledger of Location Field North From 01-04-2024 To 31-05-2024",
        { "Date", "Opening", "IN", "OUT", "Closing", "Opening", "IN", "OUT", "Closing", "Grand Total", "Ref" },
        Rows { { "02/04/2024", "0", "1800", "0", "1800", "0", "200", "0", "200", "2000", "1P" },
            { "05/04/2024", "1800", "0", "1000", "800", "200", "0", "200", "0", "800", "1D" },
            { "22/04/2024", "800", "0", "100", "700", "0", "0", "0", "0", "700", "1K" },
            { "10/05/2024", "700", "1900", "0", "2600", "0", "100", "0", "100", "2700", "3P" } },
        { "Total", "", "3700", "1100", "", "", "300", "200", "", "", "" }, { 10 }, {},
        { "3", "frmKachiDhuhai", "1" });

    // The year: Field North as in its ledger, then 800/100 (3D, Ram Lal) and 1000 bricks (5D,
    // Shyam) carried on 03-06 and 05-06; Field South moulded 1200/300 (2P) and 1000/100 on 22-06
    // (4P: D'Souza 600/100, Gopal 400), carried 1000 bricks (2D) and 200/100 (4D): in 2200/400,
    // out 1200/100, closing 1000/300.
    viewrows::row("raw stock summary by location", "frmViewLocWiseStkSmry", "season, grounds made stock places", {},
        "Location Wise Raw Stock Summary",
        { "Location Name", "Opening", "IN", "OUT", "Closing", "Opening", "IN", "OUT", "Closing", "Grand Total" },
        Rows { { "Field North", "0", "3700", "2900", "800", "0", "300", "300", "0", "800" },
            { "Field South", "0", "2200", "1200", "1000", "0", "400", "100", "300", "1300" } },
        { "Total", "0", "5900", "4100", "1800", "0", "700", "400", "300", "2100" }, {}, {},
        { "2", "frmViewLocWiseRawStockLedger",
            "Raw Stock Ledger of Location Field North From 01-04-2024 To 31-03-2025" });

    // Shed One: carried in 1000/200 on 05-04 (1D), before the period; 2500 bricks loaded on 26-04 (1B).
    viewrows::row("raw stock ledger of a shed", "frmViewRawStrLocWiseStkLedger", "season",
        { "10-04-2024", "31-05-2024", "Shed One" },
        "Raw Storage Location Wise Stock Ledger (Shed One From 10-04-2024 To 31-05-2024)",
        { " Date ", " Voucher No", " Opening Briks ", " Inward Briks ", " Outward Briks ", " Balance Briks ",
            " Opening Tiles ", " Inward Tiles ", " Outward Tiles ", " Balance Tiles" },
        Rows { { "26/04/2024", "1B", "1000", "0", "2500", "-1500", "200", "0", "0", "200" } },
        { "Total", "", "", "0", "2500", "", "", "0", "0", "" }, { 1 });

    // The sheds over the year: Shed One took 1000/200, 800/100 and 1000 bricks and gave 2500, 200
    // and 100 bricks with 300 tiles to the kiln; Shed Two took 1000 and 200/100 and gave 1500
    // bricks and 100 tiles.
    viewrows::row("raw stock summary by shed", "frmViewRawStorageWiseStkSmry", "season", {},
        "Raw Storage Location Wise Stock Summary",
        { " Location ", " Opening Briks ", " Inward Briks ", " Outward Briks ", " Closing Briks ", " Opening Tiles ",
            " Inward Tiles ", " Outward Tiles ", " Closing Tiles" },
        Rows { { "Shed One", "0", "2800", "2800", "0", "0", "300", "300", "0" },
            { "Shed Two", "0", "1200", "1500", "-300", "0", "100", "100", "0" } },
        { "Total", "0", "4000", "4300", "-300", "0", "400", "400", "0" }, {}, {},
        { "2", "frmViewRawStrLocWiseStkLedger",
            "Raw Storage Location Wise Stock Ledger (Shed Two From 01-04-2024 To 31-03-2025)" });

    // Ram Lal Pather, paid on carried items (the season sets no pay basis): his moulding rows lose
    // their labour; carried 1000/200 earns 500 + 120, his waste 50; paid 1500 on 06-04 (voucher 1).
    viewrows::row("raw stock ledger of a pather", "frmViewPthWiseRawStockLedger", "season",
        { "01-04-2024", "31-05-2024", "Ram Lal Pather" },
        "Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-05-2024",
        { "Date", "ID", "Briks", "Tiles", "Total", "Briks", "Tiles", "Total", "Briks", "Tiles", "Total", "Briks Amt",
            "Tiles Amt", "Total", "Paid", "Balance" },
        Rows { { "02/04/2024", "1P", "1000", "200", "1200", "0", "0", "0", "0", "0", "0", "", "", "", "", "" },
            { "05/04/2024", "1D", "0", "0", "0", "0", "0", "0", "1000", "200", "1200", "500", "120", "620", "0", "620" },
            { "06/04/2024", "1V", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1500", "-1500" },
            { "22/04/2024", "1K", "0", "0", "0", "100", "0", "100", "0", "0", "0", "50", "0", "50", "0", "50" },
            { "10/05/2024", "3P", "900", "100", "1000", "0", "0", "0", "0", "0", "0", "", "", "", "", "" } },
        { "Total", "", "1900", "300", "2200", "100", "0", "100", "1000", "200", "1200", "550.00", "120.00", "670.00",
            "1500.00", "-830.00" },
        { 1 });

    // Every pather, paid on carried items: Gopal moulded 1200/300 and had 1000 carried (labour 500);
    // Ram Lal as in his ledger (closing 800/100); Shyam moulded 1800, carried nothing, paid 800. The
    // waste voucher's 100 bricks stand again as the measured row, none of it carried. D'Souza
    // Pather, every pather ledger being listed, stands first with nothing (his moulding is of 22-06).
    const QStringList three = { "Briks", "Tiles", "Total" };
    QStringList headings = { "Pather Name" };
    for (int group = 0; group < 6; ++group)
        headings << three;
    headings << QStringList { "Brick Amt", "Tile Amt", "Total", "Paid", "Balance" };
    viewrows::row("raw stock summary by pather", "frmViewPatherWiseRawStockSummary", "season",
        { "01-04-2024", "31-05-2024" }, "Pather Wise Raw Stock Summary From 01-04-2024 To 31-05-2024", headings,
        Rows { { "D'Souza Pather", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                   "0", "0.00", "0.00", "0.00", "0.00", "0.00" },
            { "Gopal Pather", "1200", "300", "1500", "0", "0", "0", "1000", "0", "1000", "0", "0", "0", "200", "300",
                   "500", "1000", "0", "1000", "500.00", "0.00", "500.00", "0.00", "500.00" },
            { "Ram Lal Pather", "1900", "300", "2200", "100", "0", "100", "1000", "200", "1200", "0", "0", "0", "800",
                "100", "900", "1100", "200", "1300", "550.00", "120.00", "670.00", "1500.00", "-830.00" },
            { "Shyam Pather", "1800", "0", "1800", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1800", "0", "1800",
                "0", "0", "0", "0.00", "0.00", "0.00", "800.00", "-800.00" },
            { "Pamayash", "", "", "", "", "", "", "0", "0", "0", "100", "0", "100", "", "", "", "", "", "", "", "", "",
                "", "" } },
        { "Total", "4900", "600", "5500", "100", "0", "100", "2000", "200", "2200", "100", "0", "100", "2800", "400",
            "3200", "2100", "200", "2300", "1050.00", "120.00", "1170.00", "2300.00", "-1130.00" },
        {}, {},
        { "4", "frmViewPthWiseRawStockLedger",
            "Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-05-2024" });

    // The older summary over the year: D'Souza moulded 600/100 on 22-06, none carried; Gopal
    // moulded 1200/300 and 400 on 22-06, carried 1000 and 200/100 (left 400/200); Ram Lal carried
    // 1000/200 and 800/100 with his 100 bricks of waste; Shyam 1000 of his 1800.
    QStringList oldHeadings = { "Pather Name" };
    for (int group = 0; group < 4; ++group)
        oldHeadings << three;
    viewrows::row("older raw stock summary by pather", "frmViewPatherWiseRawStockSummary_Old", "season", {},
        "Pather Wise Raw Stock Summary", oldHeadings,
        Rows { { "D'Souza Pather", "600", "100", "700", "0", "0", "0", "0", "0", "0", "600", "100", "700" },
            { "Gopal Pather", "1600", "300", "1900", "1200", "100", "1300", "0", "0", "0", "400", "200", "600" },
            { "Ram Lal Pather", "1900", "300", "2200", "1800", "300", "2100", "100", "0", "100", "0", "0", "0" },
            { "Shyam Pather", "1800", "0", "1800", "1000", "0", "1000", "0", "0", "0", "800", "0", "800" } },
        { "Total", "5900.00", "700.00", "6600.00", "4000.00", "400.00", "4400.00", "100.00", "0.00", "100.00", "1800.00",
            "300.00", "2100.00" },
        {}, {},
        { "4", "frmViewPthWiseRawStockLedger",
            "Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-03-2025" });
}
