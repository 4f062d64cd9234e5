// The sale views on the season company (figures from the table in SeasonFixture.h).

#include "../SaleViewsFixture.h"
#include "../ViewRows.h"

using viewrows::Rows;

namespace {

const QStringList kSaleBookHeadings = { "Date ", " Voucher No ", " GP No ", " Cash/Credit ", " Party Name ",
    " Item Name ", " Quantity ", " Rate ", " Freight ", " Net Rate ", " Amount ", " Freight ", " Debit ", " Credit ",
    " Rcpt No", " Bill No ", " Vehicle No ", " Driver Name ", " Ledger Name", " Naration" };

const QStringList kRegisterHeadings = { "Date", "Bill No", "Ledger Name", "Party Name", "Party Address", "City",
    "Village", "Contact No", "Agent Name", "Driver Name", "Naration", "Vehicle No", "Bricks", "Tiles", "Quantity",
    "Gross Amount", "Freight", "Tax", "Discount", "Net Amount", "Cash Received", "numSvno" };

// The two bills of the base, as the register shows them: the pieces of each category moved
// after the vehicle, then the bill's amounts; numSvno (the last column) hidden.
const QStringList kBill1 = { "25/04/2024", "1", "Ram Traders", "Ram Traders", "", "Ludhiana", "", "", "", "", "", "",
    "2000", "0", "2000", "10000", "1200", "0", "0", "11200", "5000", "1" };
const QStringList kBill2 = { "15/05/2024", "2", "Sham & Co", "Sham & Co", "", "Jalandhar", "", "", "", "", "", "", "0",
    "500", "500", "4000", "400", "0", "0", "4400", "0", "2" };

}

TEJORA_VIEW_ROWS(saleRows)
{
    registerSaleViews();

    // Gross 10000 + 4000, freight 1200 + 400, net 11200 + 4400, cash 5000.
    viewrows::row("sale register, season", "frmViewSaleRegister", "season", { "01-04-2024", "31-05-2024" },
        "Sale Register From 01-04-2024 To 31-05-2024", kRegisterHeadings, Rows { kBill1, kBill2 },
        { "Total", "", "", "", "", "", "", "", "", "", "", "", "2000", "500", "2500", "14000", "1600", "0", "0",
            "15600", "5000", "" },
        { 21 }, {}, { "2", "frmSaleVoucher", "2" });
    // The party fixed by the condition is hidden; its value holds "&".
    viewrows::row("sale register, one party", "frmViewSaleRegister", "season", { "01-04-2024", "31-05-2024" },
        "Sale Register From 01-04-2024 To 31-05-2024 Party Name: Sham & Co,", kRegisterHeadings,
        Rows { kBill2 },
        { "Total", "", "", "", "", "", "", "", "", "", "", "", "0", "500", "500", "4000", "400", "0", "0", "4400", "0",
            "" },
        { 3, 21 }, { "_Party Name| = |Sham & Co|And" }, { "1", "frmSaleVoucher", "2" });

    // Goods value is the line's amount less its freight: 11200 - 1200, 4400 - 400 and
    // 15300 - 1800; the rate per thousand is that value over the pieces; the grand row
    // 27500 over 5500 pieces.
    viewrows::row("average rate, season", "frmViewAverageRate", "season", { "01-04-2024", "20-06-2024" },
        "Average Rate From 01-04-2024 To 20-06-2024", { "Date", "Item Name", "Quantity", "Amount", "Rate Per 1000" },
        Rows { { "25/04/2024", "Brick A", "2000", "10000", "5000" }, { "15/05/2024", "Tile T", "500", "4000", "8000" },
            { "17/06/2024", "Brick B", "3000", "13500", "4500" } },
        { "Total", "", "5500", "27500", "5000" }, {}, {},
        { "2", "frmViewTrackRates", "Track Rates From 15-05-2024 To 15-05-2024" });
    viewrows::row("sale lines behind the average rate, season", "frmViewTrackRates", "season",
        { "01-04-2024", "31-05-2024" }, "Track Rates From 01-04-2024 To 31-05-2024",
        { "Date", "Vno", "Party Name", "Item Name", "City", "Quantity", "Rate", "Per", "Freight Rate", "Amount" },
        Rows { { "25/04/2024", "1", "Ram Traders", "Brick A", "Ludhiana", "2000", "5000", "1000", "600", "11200" },
            { "15/05/2024", "2", "Sham & Co", "Tile T", "Jalandhar", "500", "8000", "1000", "800", "4400" } },
        {}, { 1 }, {}, { "2", "frmSaleVoucher", "2" });
    // Every month the company sold in, whatever the period: April the first bill (net 11200,
    // 5000 in cash), May the second, June the third, October the truck's; items by name.
    viewrows::row("month-wise sale summary, season", "frmViewSaleSmryGrpdByMonth", "season", {},
        "Sale Summary Grouped By Month",
        { "Date", "Total Quantity", "Amount", "Received", "Brick A", "Brick B", "Tile T" },
        Rows { { "April 24", "2000", "11200.00", "5000.00", "2000", "", "" },
            { "May 24", "500", "4400.00", "0.00", "", "", "500" },
            { "June 24", "3000", "15300.00", "0.00", "", "3000", "" },
            { "October 24", "1000", "5800.00", "0.00", "1000", "", "" } },
        {}, {}, {}, { "2", "frmViewSaleBook", "Sale Book From 01-05-2024 To 31-05-2024" });

    // June's bill: Brick B 3000 at 4500 = 13500, Ludhiana's freight 600 per 1000 = 1800.
    const QStringList bill3 = { "17/06/2024", "3", "D'Souza Bros", "D'Souza Bros", "", "Ludhiana", "", "",
        "Suresh Broker", "", "", "", "3000", "0", "3000", "13500", "1800", "0", "0", "15300", "0", "3" };
    const QStringList bill3Total = { "Total", "", "", "", "", "", "", "", "", "", "", "", "3000", "0", "3000", "13500",
        "1800", "0", "0", "15300", "0", "" };
    viewrows::row("sale register, party with an apostrophe", "frmViewSaleRegister", "season",
        { "01-04-2024", "20-06-2024" }, "Sale Register From 01-04-2024 To 20-06-2024 Party Name: D'Souza Bros,",
        kRegisterHeadings, Rows { bill3 }, bill3Total, { 3, 21 }, { "_Party Name| = |D'Souza Bros|And" },
        { "1", "frmSaleVoucher", "3" });
    // Ludhiana has bills 1 and 3; only 3 came through the agent.
    viewrows::row("sale register, two conditions", "frmViewSaleRegister", "season", { "01-04-2024", "20-06-2024" },
        "Sale Register From 01-04-2024 To 20-06-2024 City: Ludhiana,  Agent Name: Suresh Broker,",
        kRegisterHeadings, Rows { bill3 }, bill3Total, { 5, 8, 21 },
        { "_City| = |Ludhiana|And", "_Agent Name| = |Suresh Broker|And" });
    // A value with "%" finding nothing: tst_SaleViews::registerWithoutBillsKeepsItsGrid.

    // Suresh Broker's one party owes June's bill, 15300.
    viewrows::row("sale agent summary, season", "frmViewSaleAgentSummary", "season", {}, "Sale Agent Summary",
        { "Contracter Name ", " Debit ", " Credit" }, Rows { { "Suresh Broker", "15300", "0" } },
        { "Total", "15300.00", "0.00" }, {}, {},
        { "1", "frmViewAgentWisePartyDetails", "Party Detail of Suresh Broker" });
    viewrows::row("parties of a sale agent, season", "frmViewAgentWisePartyDetails", "season",
        { "", "", "Suresh Broker" }, "Party Detail of Suresh Broker",
        { "Party Name ", " Debit ", " Credit ", " Balance" }, Rows { { "D'Souza Bros", "15300.00", " ", "15300 Dr" } },
        { "Total", "15300.00", "0.00", "" });

    // Bill lines, then the receipt and the cash return. A bill's freight, debit and credit count
    // once; the totals: pieces 2000 + 500, the lines' freight rates 600 + 800, amounts 11200 +
    // 4400, freight 1200 + 400, debit 11200 + 4400 + the 400 returned, credit 5000 in cash on
    // the bill + the 3000 received.
    const QStringList receipt = { "20/05/2024", "1RC", "", "Cash", "Ram Traders", "", "", "0.00", "0.00", "0.00",
        "0.00", "0.00", "0.00", "3000.00", "1", "", "", "", "Ram Traders", "" };
    const QStringList cashReturn = { "28/05/2024", "1CR", "", "Cash", "Sham & Co", "", "", "0.00", "0.00", "0.00",
        "0.00", "0.00", "400.00", "0.00", "1", "", "", "", "Sham & Co", "" };
    viewrows::row("sale book, season", "frmViewSaleBook", "season", { "01-04-2024", "31-05-2024" },
        "Sale Book From 01-04-2024 To 31-05-2024", kSaleBookHeadings,
        Rows { { "25/04/2024", "1", "", "Ram Traders", "Ram Traders", "Brick A", "2000", "5000.00", "600.00", "5600.00",
                   "11200.00", "1200.00", "11200.00", "5000.00", "", "1", "", "", "Ram Traders", "" },
            { "15/05/2024", "2", "", "Sham & Co", "Sham & Co", "Tile T", "500", "8000.00", "800.00", "8800.00",
                "4400.00", "400.00", "4400.00", "0.00", "", "2", "", "", "Sham & Co", "" },
            receipt, cashReturn },
        { "Total", "", "", "", "", "", "2500", "", "1400.00", "", "15600.00", "1600.00", "16000.00", "8000.00", "", "",
            "", "", "", "" },
        { 1, 14 });
    // No bill in the second half of May: its receipt and cash return still show and count.
    viewrows::row("sale book, receipts without bills", "frmViewSaleBook", "season", { "16-05-2024", "31-05-2024" },
        "Sale Book From 16-05-2024 To 31-05-2024", kSaleBookHeadings, Rows { receipt, cashReturn },
        { "Total", "", "", "", "", "", "0", "", "0.00", "", "0.00", "0.00", "400.00", "3000.00", "", "", "", "", "",
            "" },
        { 1, 14 });
    // The truck's bill shows its vehicle; no receipt or return that week.
    viewrows::row("sale book, the truck's bill", "frmViewSaleBook", "season", { "06-10-2024", "10-10-2024" },
        "Sale Book From 06-10-2024 To 10-10-2024", kSaleBookHeadings,
        Rows { { "08/10/2024", "4", "", "Sham & Co", "Sham & Co", "Brick A", "1000", "5000.00", "800.00", "5800.00",
            "5800.00", "800.00", "5800.00", "0.00", "", "4", "PB10 5678", "", "Sham & Co", "" } },
        { "Total", "", "", "", "", "", "1000", "", "800.00", "", "5800.00", "800.00", "5800.00", "0.00", "", "", "",
            "", "", "" },
        { 1, 14 });
    const QStringList vehicleHeadings = { "Date", "numSvNo", "Party Name", "City", "Item Name", "Quantity", "Freight",
        "Amount" };
    // No bill of the base and June names a vehicle: the truck's list is empty, its totals nil.
    viewrows::row("vehicle-wise sale, no vehicle named", "frmViewVehicleWiseSale", "season",
        { "01-04-2024", "20-06-2024", "PB10 5678" }, "Vehicle Wise Sale of PB10 5678 From 01-04-2024 To 20-06-2024",
        vehicleHeadings, Rows {}, { "Total", "", "", "", "", "0", "0", "0" }, { 1 });
    // The truck's bill 4: Brick A 1000 at 5000 with Jalandhar's freight 800 per 1000, so the
    // line's freight is 800 and its amount 5000 + 800.
    viewrows::row("vehicle-wise sale, the truck's bill", "frmViewVehicleWiseSale", "season",
        { "06-10-2024", "10-10-2024", "PB10 5678" }, "Vehicle Wise Sale of PB10 5678 From 06-10-2024 To 10-10-2024",
        vehicleHeadings, Rows { { "08/10/2024", "4", "Sham & Co", "Jalandhar", "Brick A", "1000", "800", "5800" } },
        { "Total", "", "", "", "", "1000", "800", "5800" }, { 1 }, {}, { "1", "frmSaleVoucher", "4" });
    // The tractor carried nothing in that week.
    viewrows::row("vehicle-wise sale, another vehicle", "frmViewVehicleWiseSale", "season",
        { "06-10-2024", "10-10-2024", "PB10 1234" }, "Vehicle Wise Sale of PB10 1234 From 06-10-2024 To 10-10-2024",
        vehicleHeadings, Rows {}, { "Total", "", "", "", "", "0", "0", "0" }, { 1 });
}
