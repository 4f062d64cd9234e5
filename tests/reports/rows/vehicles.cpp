// The vehicle views on the season company: the raw-earth voucher of 03-04-2024 (two loads of
// 300 ft of clay by PB10 5678 from Khet A) and the hourly work of 12-04-2024.
#include "tests/reports/ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(vehicleRows)
{
    const QStringList mittiHeadings = { " Voucher No ", " Date ", " Location From ", " Vehicle No ",
        " Challan No ", " Material Type ", " Time ", " Material Feet ", " Unloaded Location ", " loadedby ", " Remarks" };
    const Rows loads = {
        { "1", "03/04/2024", "Khet A", "PB10 5678", "11", "Clay", "9 Am", "300", "Field North", "PB10 1234", "NA" },
        { "1", "03/04/2024", "Khet A", "PB10 5678", "12", "Clay", "2 Pm", "300", "Field South", "PB10 1234", "NA" },
    };
    const QStringList loadsTotal = { "Total", "", "", "", "", "", "", "600.00", "", "", "" };
    viewrows::row("raw-material transport register, season", "frmViewMittiTransaction", "season",
        { "01-04-2024", "31-05-2024" }, "Mitti Transaction From 01-04-2024 To 31-05-2024", mittiHeadings, loads,
        loadsTotal);
    // The feet compare as figures: 300 is above 9, though "300" sorts below "9" as text.
    viewrows::row("raw-material transport register, feet above a figure", "frmViewMittiTransaction", "season",
        { "01-04-2024", "31-05-2024" }, "Mitti Transaction From 01-04-2024 To 31-05-2024 Where Material Feet  >  9",
        mittiHeadings, loads, loadsTotal, {}, { "strMaterialFeet| > |9|And" });
    viewrows::row("raw-material transport register, feet above 300", "frmViewMittiTransaction", "season",
        { "01-04-2024", "31-05-2024" }, "Mitti Transaction From 01-04-2024 To 31-05-2024 Where Material Feet  >  300",
        mittiHeadings, Rows {}, { "Total", "", "", "", "", "", "", "0.00", "", "", "" }, {},
        { "strMaterialFeet| > |300|And" });

    // The season's vehicles carry no insurance or service date: none is due on any day.
    viewrows::row("vehicle insurance reminder, season", "frmViewVehicleInsuranceReminder", "season", { "20-05-2024" },
        "Vehicle Insurance Reminder for 20-05-2024",
        { " Vehicle No ", " Type ", " Driver Name ", " Insurance Date ", " Service Date" }, Rows {}, {});

    const QStringList workHeadings = { " Date ", " Old Reading ", " New Reading ", " Total Hr ", " Remarks" };
    viewrows::row("vehicle work register, season", "frmViewVehicleWiseWork", "season",
        { "01-04-2024", "31-05-2024", "PB10 1234" },
        "Vehicle Wise Work From 01-04-2024 To 31-05-2024 Vehicle PB10 1234", workHeadings,
        Rows { { "12/04/2024", "100", "106", "6", "NA" } }, { "Total", "", "", "6.00", "" });
    // The other vehicle worked on the 12th too, outside this period.
    viewrows::row("vehicle work register, a period without work", "frmViewVehicleWiseWork", "season",
        { "13-04-2024", "31-05-2024", "PB10 5678" },
        "Vehicle Wise Work From 13-04-2024 To 31-05-2024 Vehicle PB10 5678", workHeadings, Rows {},
        { "Total", "", "", "0.00", "" });

    // The two loads went to different grounds: a row each, one trip of PB10 5678 on each.
    const QStringList roundHeadings = { "datDate", "numTotalMaterial", "strUnloadedLocation", "PB10 5678" };
    const Rows rounds = { { "03/04/2024", "300", "Field North", "1" }, { "03/04/2024", "300", "Field South", "1" } };
    const QStringList roundsTotal = { "Total", "600.00", "", "2.00" };
    viewrows::row("date-wise vehicle rounds, season", "frmViewDateWiseVehicleRound", "season",
        { "01-04-2024", "31-05-2024", "Khet A" }, "Date Wise Vehicle Round From 01-04-2024 To 31-05-2024 For Khet A",
        roundHeadings, rounds, roundsTotal);
    // A vehicle's own column is a criterion of its own.
    viewrows::row("date-wise vehicle rounds, on a vehicle's column", "frmViewDateWiseVehicleRound", "season",
        { "01-04-2024", "31-05-2024", "Khet A" },
        "Date Wise Vehicle Round From 01-04-2024 To 31-05-2024 For Khet A Where PB10 5678  =  1", roundHeadings,
        rounds, roundsTotal, {}, { "PB10 5678| = |1|And" });
}
