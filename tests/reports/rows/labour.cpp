// The pather and agent labour reports on the season company (figures from the table in
// SeasonFixture.h; no pay basis is set, so pathers are paid on carried items).

#include "../ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(labourRows)
{
    // Labour credited to Ramesh Agent's pathers: Ram Lal 620 on carried items (05-04) and 50 on
    // waste (22-04), Gopal 500 on carried items (22-04); Shyam moulded but none of it was carried:
    // he worked under the agent and earned nothing yet.
    viewrows::row("agent-wise labour list, season", "frmViewAgentWiseLabourList", "season",
        { "01-04-2024", "31-05-2024", "Ramesh Agent" },
        "Agent Wise Labour List of Ramesh Agent From 01-04-2024 To 31-05-2024",
        { " Labourer Name ", " Address ", " City ", " Phone ", " State ", " Total Labour" },
        Rows { { "Gopal Pather", "", "", "", "", "500" }, { "Ram Lal Pather", "", "", "", "", "670" },
            { "Shyam Pather", "", "", "", "", "0" } },
        { "Total", "", "", "", "", "1170.00" });

    // Moulded: Gopal 1200/300, Ram Lal 1000+900 / 200+100, Shyam 800+1000 / 0. Carried: Gopal 1000/0
    // (500), Ram Lal 1000/200 (620); Ram Lal's waste adds 50 to his amount. Paid: Ram Lal 1500
    // (voucher 1), Shyam 800 (voucher 7). Balance = amount - paid.
    viewrows::row("pather register, season", "frmViewPatherRegister", "season",
        { "01-04-2024", "31-05-2024", "Ramesh Agent" }, "Pather Register for Ramesh Agent",
        { " Ledger Name", "Pathai Bricks", "Pathai Tiles", "Dhuai Bricks", "Dhuai Tiles", "Amount", "Paid",
            "Balance Amt", "Balance Bricks", "Balance Tiles" },
        Rows { { "Gopal Pather", "1200", "300", "1000", "0", "500", "", "500", "200", "300" },
            { "Ram Lal Pather", "1900", "300", "1000", "200", "670", "1500", "-830", "900", "100" },
            { "Shyam Pather", "1800", "0", "", "", "", "800", "-800", "1800", "0" } },
        { "Total", "4900.00", "600.00", "2000.00", "200.00", "1170.00", "2300.00", "-1130.00", "2900", "400" });

    // The pathers' ledgers over the season (closing balances in the fixture's table; D'Souza
    // Pather of the labour addition has none).
    viewrows::row("pather-wise ledger, season", "frmViewPatherWiseLedger", "season", { "01-04-2024", "31-05-2024" },
        "Pather Wise Ledger From 01-04-2024 To 31-05-2024",
        { " Pather ", " Dr/Cr ", " Opening Balance ", " Dr Amount ", " Cr Amount ", " Closing Balance" },
        Rows { { "D'Souza Pather", "Dr", "0", "0", "0", "0" }, { "Gopal Pather", "Cr", "0", "0", "500", "500" },
            { "Ram Lal Pather", "Dr", "0", "1500", "670", "830" },
            { "Shyam Pather", "Dr", "0", "800", "0", "800" } },
        {});

    // Agent summary A: every moulding line of Ramesh Agent's pathers (brick 0.50, tile 0.60 each).
    viewrows::row("pather agent summary on actual moulding, season", "frmViewPatherAgentWiseActualSummary", "season",
        { "01-04-2024", "31-05-2024", "Ramesh Agent" },
        "Pather Agent Wise Summary (Labour on Actual Pathai) From 01-04-2024 To 31-05-2024 , Agent Ramesh Agent",
        { " Date ", " Pather Name ", " Total Briks Moulded ", " Total Tiles Moulded ", " Brik Amount ", " Tile Amount ",
            " Labour" },
        Rows { { "02/04/2024", "Ram Lal Pather", "1000", "200", "500", "120", "620" },
            { "02/04/2024", "Shyam Pather", "800", "0", "400", "0", "400" },
            { "20/04/2024", "Gopal Pather", "1200", "300", "600", "180", "780" },
            { "10/05/2024", "Ram Lal Pather", "900", "100", "450", "60", "510" },
            { "10/05/2024", "Shyam Pather", "1000", "0", "500", "0", "500" } },
        { "Total", "", "4900.00", "600.00", "2450.00", "360.00", "2810.00" });

    // Agent summary B: the two carrying vouchers from Ramesh Agent's pathers.
    viewrows::row("pather agent summary on carried items, season", "frmViewPatherAgentWisePatherSummary", "season",
        { "01-04-2024", "31-05-2024", "Ramesh Agent" },
        "Pather Agent Wise Summary (Labour on Carried Items) From 01-04-2024 To 31-05-2024 , Agent : Ramesh Agent",
        { " Date ", " Pather Name ", " Total Briks ", " Total Tiles ", " Brik Amount ", " Tile Amount ", " Labour" },
        Rows { { "05/04/2024", "Ram Lal Pather", "1000", "200", "500", "120", "620" },
            { "22/04/2024", "Gopal Pather", "1000", "0", "500", "0", "500" } },
        { "Total", "", "2000.00", "200.00", "1000.00", "120.00", "1120.00" });

    // Labour on pending stock has no period: every pather's raw stock as it stands after all the
    // company's vouchers (base, June 1-15 and the labour addition), at 0.50 a brick, 0.60 a tile.
    // Moulded less waste less carried, bricks / tiles:
    //   D'Souza 600 / 100                                     -> 300.00 + 60.00 = 360.00
    //   Gopal   1200 + 400 - 1000 - 200 = 400; 300 - 100 = 200  -> 200.00 + 120.00 = 320.00
    //   Ram Lal 1900 - 100 - 1000 - 800 = 0; 300 - 200 - 100 = 0
    //   Shyam   1800 - 1000 = 800 / 0                          -> 400.00
    // A row opens the pather's raw stock ledger for the financial year.
    viewrows::row("labour on pending stock, season", "frmViewLbrOnPendingStock", "season", {},
        "Labour on Pending Stock",
        { " Pather Name ", " Balance Briks ", " Balance Tiles ", " Brik Labour ", " Tile Labour ", " Total Labour" },
        Rows { { "D'Souza Pather", "600", "100", "300.00", "60.00", "360.00" },
            { "Gopal Pather", "400", "200", "200.00", "120.00", "320.00" },
            { "Ram Lal Pather", "0", "0", "0.00", "0.00", "0.00" },
            { "Shyam Pather", "800", "0", "400.00", "0.00", "400.00" } },
        { "Total", "1800.00", "300.00", "900.00", "180.00", "1080.00" }, {}, {},
        { "3", "frmViewPthWiseRawStockLedger",
            "Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-03-2025" });

    // The daily register over the labour addition's dates (season/Labour.h): one voucher with a
    // line of each agent, picked by an Or between the agents, then by a name with an apostrophe.
    const QString rule(50, QLatin1Char('='));
    const QStringList daily { " Contractor Name ", " Pather Name ", " Location Name ", " Bricks ", " Tiles ", " Total" };
    viewrows::row("pather-wise daily register, two agents", "frmViewPatherWiseDailyReport1", "season",
        { "21-06-2024", "25-06-2024" },
        "Pather Wise Daily Report From 21-06-2024 To 25-06-2024 Where Contracter Name  =  Balwant Agent, Or "
        "Contracter Name  =  Ramesh Agent",
        daily,
        Rows { { "Balwant Agent", "D'Souza Pather", "Field South", "600", "100", "700" },
            { "Ramesh Agent", "Gopal Pather", "Field South", "400", "0", "400" }, QStringList(6, rule),
            { "Total", "", "", "1000", "100", "1100" }, QStringList(6), QStringList(6),
            { "Agent Name", "", "", "Bricks", "Tiles", "Total" }, { "Balwant Agent", "", "", "600", "100", "700" },
            { "Ramesh Agent", "", "", "400", "0", "400" } },
        { "Total", "", "", "1000", "100", "1100" }, {},
        { "strContracterName| = |Balwant Agent|Or", "strContracterName| = |Ramesh Agent|And" });
    viewrows::row("pather-wise daily register, a name with an apostrophe", "frmViewPatherWiseDailyReport1", "season",
        { "21-06-2024", "25-06-2024" },
        "Pather Wise Daily Report From 21-06-2024 To 25-06-2024 Where Pather Name  =  D'Souza Pather", daily,
        Rows { { "Balwant Agent", "D'Souza Pather", "Field South", "600", "100", "700" }, QStringList(6, rule),
            { "Total", "", "", "600", "100", "700" }, QStringList(6), QStringList(6),
            { "Agent Name", "", "", "Bricks", "Tiles", "Total" }, { "Balwant Agent", "", "", "600", "100", "700" } },
        { "Total", "", "", "600", "100", "700" }, {}, { "strPatherName| = |D'Souza Pather|And" });

    // The earlier daily report: the pathers, then the agents as their own query sums them.
    viewrows::row("earlier pather-wise daily report", "frmViewPatherWiseDailyReport", "season",
        { "21-06-2024", "25-06-2024" }, "Pather Wise Daily Report From 21-06-2024 To 25-06-2024",
        { " Pather Name ", " Total Bricks ", " Total Tiles ", " Contracter Name" },
        Rows { { "D'Souza Pather", "600", "100", "Balwant Agent" }, { "Gopal Pather", "400", "0", "Ramesh Agent" },
            QStringList(4, rule), { "Total", "1000", "100", "" }, QStringList(4), QStringList(4),
            { "Agent Name", "Bricks", "Tiles", "" }, { "Balwant Agent", "600", "100", "" },
            { "Ramesh Agent", "400", "0", "" } },
        { "Total", "1000", "100", "" });
}
