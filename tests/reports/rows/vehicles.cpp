// The vehicle views on the season company: the raw-earth voucher of 03-04-2024 (two loads of
// 300 ft of clay by PB10 5678 from Khet A) and the hourly work of 12-04-2024.
#include "tests/reports/ReportsFixture.h"
#include "tests/reports/ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(vehicleRows)
{
    ReportsFixture::stubVoucherForms({ "frmPaymentVoucher", "frmReceiptVoucher", "frmAc_Voucher" });
    const QStringList mittiHeadings = { " Voucher No ", " Date ", " Location From ", " Vehicle No ", " Challan No ",
        " Material Type ", " Time ", " Material Feet ", " Unloaded Location ", " loadedby ", " Remarks" };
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
    // Like finds the feet as written: "300" holds 30.
    viewrows::row("raw-material transport register, feet like a text", "frmViewMittiTransaction", "season",
        { "01-04-2024", "31-05-2024" }, "Mitti Transaction From 01-04-2024 To 31-05-2024 Where Material Feet  Like  30",
        mittiHeadings, loads, loadsTotal, {}, { "strMaterialFeet| Like |30|And" });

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
    // A period without rounds: the headings stay blank (the names come with the first row), and
    // the Total row holds 0.00 under the total material alone.
    viewrows::row("date-wise vehicle rounds, a period without rounds", "frmViewDateWiseVehicleRound", "season",
        { "01-06-2024", "30-06-2024", "Khet A" }, "Date Wise Vehicle Round From 01-06-2024 To 30-06-2024 For Khet A",
        QStringList(4), Rows {}, { "Total", "0.00", "", "" });
    // A vehicle's own column is a criterion of its own.
    viewrows::row("date-wise vehicle rounds, on a vehicle's column", "frmViewDateWiseVehicleRound", "season",
        { "01-04-2024", "31-05-2024", "Khet A" },
        "Date Wise Vehicle Round From 01-04-2024 To 31-05-2024 For Khet A Where PB10 5678  =  1", roundHeadings, rounds,
        roundsTotal, {}, { "PB10 5678| = |1|And" });

    // Vehicle profit and loss (season/Vehicles.h): PB10 1234 received 3000 for hire and paid 1000
    // for diesel; PB10 5678's repair of 500 is a debit to an expense ledger.
    const QStringList plHeadings = { " Vehicle Number ", " Income ", " Expenses ", " Profit or Loss" };
    viewrows::row("vehicle profit and loss summary, September", "frmViewVehicleWisePLSmry", "season",
        { "01-09-2024", "05-09-2024" }, "Vehicle Wise Profit and Loss Summary From 01-09-2024 To 05-09-2024",
        plHeadings, Rows { { "PB10 1234", "3000", "1000", "2000" }, { "PB10 5678", "0", "500", "-500" } },
        { "Total", "3000.00", "1500.00", "1500.00" }, {}, {},
        { "1", "frmViewVehicleWisePLDetail",
            "Profit or Loss Detail of Vehicle No. PB10 1234 From 01-09-2024 To 05-09-2024" });
    // The base's diesel voucher names no vehicle: no vehicle has a line in April and May.
    viewrows::row("vehicle profit and loss summary, season", "frmViewVehicleWisePLSmry", "season",
        { "01-04-2024", "31-05-2024" }, "Vehicle Wise Profit and Loss Summary From 01-04-2024 To 31-05-2024",
        plHeadings, Rows {}, { "Total", "0.00", "0.00", "0.00" });

    const QStringList detailHeadings
        = { " Date ", " Voucher No ", " Voucher Type ", " Particular ", " Incomes ", " Expenses ", " Profit or Loss" };
    viewrows::row("vehicle profit and loss statement, the tractor", "frmViewVehicleWisePLDetail", "season",
        { "01-09-2024", "05-09-2024", "PB10 1234" },
        "Profit or Loss Detail of Vehicle No. PB10 1234 From 01-09-2024 To 05-09-2024", detailHeadings,
        Rows { { "02/09/2024", "2", "Payment ", "Diesel A/c, Diesel", " ", "1000.00", "-1000" },
            { "03/09/2024", "2", "Receipts ", "Ram Traders, Tractor Hire", "3000.00", " ", "3000" } },
        { "Total", "", "", "", "3000.00", "1000.00", "2000.00" }, {}, {}, { "2", "frmReceiptVoucher", "2" });
    viewrows::row("vehicle profit and loss statement, the truck", "frmViewVehicleWisePLDetail", "season",
        { "01-09-2024", "05-09-2024", "PB10 5678" },
        "Profit or Loss Detail of Vehicle No. PB10 5678 From 01-09-2024 To 05-09-2024", detailHeadings,
        Rows {
            { "04/09/2024", "12", "Journal Voucher", "Other Vehicle Expenses, Truck repair", " ", "500.00", "-500" } },
        { "Total", "", "", "", "0.00", "500.00", "-500.00" }, {}, {}, { "1", "frmAc_Voucher", "12" });

    // The tractor's two fills: 10 hours between them on 40 litres.
    viewrows::row("diesel average, September", "frmViewVehicleAverage", "season", { "01-09-2024", "05-09-2024" },
        "Vehicle Average From 01-09-2024 To 05-09-2024",
        { " Vehicle No ", " Date ", " Deisel (L) ", " Meter Reading ", " Hr Work ", " Hr / L ", " L / Hr" },
        Rows { { "PB10 1234", "01/09/2024", "50", "1000", "", "", "" },
            { "PB10 1234", "05/09/2024", "40", "1010", "10", "0.25", "4.00" } },
        {}, {}, {},
        { "2", "frmViewVehicleWiseWork", "Vehicle Wise Work From 01-09-2024 To 05-09-2024 Vehicle PB10 1234" });
}
