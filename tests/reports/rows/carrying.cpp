// The carrying registers on the season company (figures from the table in SeasonFixture.h).

#include "../ViewRows.h"

using viewrows::Rows;

namespace {

const QStringList registerHeadings { " Date ", " Dhuhai Vno ", " Carrier Name ", " Location Name ", " Total Briks ",
    " Total Tiles ", " Pather Name ", " Unloaded at ", " Remarks ", " Contracter Name" };

// April's first carrying voucher, as the date-wise register shows it.
const QStringList april5 { "05/04/2024", "1", "Mohan Carrier", "Field North", "1000", "200", "Ram Lal Pather",
    "Shed One", "", "" };

// June's carrying, keyed into the date-wise form: no own pay, so the carriers' lines pay them.
const QStringList june3Mohan { "03/06/2024", "3", "Mohan Carrier", "Field North", "800", "100", "Ram Lal Pather",
    "Shed One", "", "" };
const QStringList june3Sohan { "03/06/2024", "4", "Sohan Carrier", "Field South", "200", "100", "Gopal Pather",
    "Shed Two", "", "" };
const QStringList june5 { "05/06/2024", "5", "Mohan Carrier", "Field North", "1000", "0", "Shyam Pather", "Shed One",
    "", "" };

QStringList registerTotal(const QString& briks, const QString& tiles)
{
    return { "Total", "", "", "", briks, tiles, "", "", "", "" };
}

}

TEJORA_VIEW_ROWS(carryingRows)
{
    viewrows::row("date-wise carrying register, June", "frmViewDateWiseDhuhaiRegister2", "season",
        { "01-06-2024", "15-06-2024" }, "Date Wise Kachi Bharai Register From 01-06-2024 To 15-06-2024",
        registerHeadings, Rows { june3Mohan, june3Sohan, june5 }, registerTotal("2000", "200"));

    // Field North (vouchers 1, 3, 5) or the 3rd of June (3, 4): all but voucher 2. A pather Like
    // "%" takes none: the "%" is a literal character, not a wildcard.
    viewrows::row("date-wise carrying register, location or date", "frmViewDateWiseDhuhaiRegister2", "season",
        { "01-04-2024", "15-06-2024" },
        "Date Wise Kachi Bharai Register From 01-04-2024 To 15-06-2024 Where Location Name  =  Field North, Or "
        "Date  =  03-06-2024",
        registerHeadings, Rows { april5, june3Mohan, june3Sohan, june5 }, registerTotal("3000", "400"), {},
        { "strLocationName| = |Field North|Or", "datDate| = |03-06-2024|And" });
    viewrows::row("date-wise carrying register, a literal percent", "frmViewDateWiseDhuhaiRegister2", "season",
        { "01-04-2024", "31-05-2024" },
        "Date Wise Kachi Bharai Register From 01-04-2024 To 31-05-2024 Where Pather Name  Like  %", registerHeadings,
        Rows {}, registerTotal("0", "0"), {}, { "strPatherName| Like |%|And" });
    viewrows::row("date-wise carrying summary, June", "frmViewDateWiseKachiBharaiSummary", "season",
        { "01-06-2024", "15-06-2024" }, "Date Wise Kachi Bharai Summary From 01-06-2024 To 15-06-2024",
        { " Date ", " Bricks ", " Tiles ", " Total" },
        Rows { { "03/06/2024", "1000", "200", "1200" }, { "05/06/2024", "1000", "0", "1000" } },
        { "Total", "2000", "200", "2200" }, {}, {},
        { "1", "frmViewDateWiseDhuhaiRegister2", "Date Wise Kachi Bharai Register From 03-06-2024 To 03-06-2024" });

    viewrows::row("date-wise carrying register from the difference view, season", "frmViewDateWiseDhuhaiRegister",
        "season", { "05-04-2024", "05-04-2024" }, "Date Wise Dhuhai Register From 05-04-2024 To 05-04-2024",
        { "Date ", " Vno ", " Carrier Name ", " Location Name ", " Total Briks ", " Total Tiles ", " Pather Name ",
            " Unloaded At", " Remarks ", " Agent Name" },
        Rows { april5 }, registerTotal("1000", "200"), {}, {}, { "1", "frmKachiDhuhai", "1" });

    // Mohan carried on 5 April and 3 and 5 June: 2800 bricks, 300 tiles over three days, 933.33,
    // 100 and 1033.33 a day; Sohan on 22 April and 3 June: 1200 and 100 over two days. The total
    // row sums the averages as shown.
    viewrows::row("carrier-wise average carrying, April to mid-June", "frmViewCarrierWiseAverageDhuhai", "season",
        { "01-04-2024", "15-06-2024" }, "Carrier Wise Average Dhuhai From 01-04-2024 To 15-06-2024",
        { "Carrier Name (Kachi Bharai Wala) ", " Briks ", " Tiles ", " Total ", " Avg Briks ", " Avg Tiles ",
            " Avg Total" },
        Rows { { "Mohan Carrier", "2800", "300", "3100", "933", "100", "1033" },
            { "Sohan Carrier", "1200", "100", "1300", "600", "50", "650" } },
        { "Total", "4000", "400", "4400", "1533", "150", "1683" }, {}, {},
        { "1", "frmViewRegisterofCarriers",
            "Register of Carriers - Carrier Name: Mohan Carrier From 01-04-2024 To 15-06-2024" });

    // April's voucher holds its own pay (450 per 1000: 450 and 90). June's days were saved in the
    // date-wise form, whose carrier lines pay him 405 on 3 June (800 + 100 at Field North: 360
    // and 45) and 450 on 5 June (1000 bricks).
    viewrows::row("register of carriers, April to mid-June", "frmViewRegisterofCarriers", "season",
        { "01-04-2024", "15-06-2024", "Mohan Carrier" },
        "Register of Carriers - Carrier Name: Mohan Carrier From 01-04-2024 To 15-06-2024",
        { "Date ", " Vno ", " Location Name ", " Pather Name ", " Total Briks ", " Total Tiles ", " Brik Amount ",
            " Tile Amount ", " Labour" },
        Rows { { "05/04/2024", "1", "Field North", "Ram Lal Pather", "1000", "200", "450", "90", "540" },
            { "03/06/2024", "3", "Field North", "Ram Lal Pather", "800", "100", "360", "45", "405" },
            { "05/06/2024", "5", "Field North", "Shyam Pather", "1000", "0", "450", "0", "450" } },
        { "Total", "", "", "", "2800", "300", "1260.00", "135.00", "1395.00" }, { 1 }, {},
        { "3", "frmKachiDhuhai", "5" });
}
