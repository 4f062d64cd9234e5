// The day sheet on the season company (figures from the table in SeasonFixture.h).

#include "../ViewRows.h"

#include "core/WindowTable.h"
#include "sales/SalesWindows.h"

using viewrows::Rows;

namespace {

// A sheet row: the cash block's three cells, the credit block's three, then the challan block's.
QStringList sheetRow(const QStringList& cash, const QStringList& credit, const QStringList& challan)
{
    return QStringList(cash) << credit << challan;
}

}

TEJORA_VIEW_ROWS(daySheetRows)
{
    WindowRow::registerForms(salesWindows());
    // 25-04-2024: sale bill 1, Ram Traders, net 11200 with 5000 in cash: a cash entry of 5000 and
    // the unpaid 6200 on credit under the party; its 2000 Brick A at 5000 taken from chakka 1 (the
    // sale form's split). No other cash moved that day. Opening cash: 5000 + 4000 (voucher 2) - 1500
    // (voucher 1) = 7500; in hand 7500 + 0 + 5000 = 12500, the "Total" (no payment: the account
    // ends at "Cash Payments").
    const QStringList heads { "Vno", "Party Name", "Amount", "VNo", "Party Name", "Amount", "VNo", "Vehicle No",
        "Party Name", "Rate", "Chk No", "Brick A", "Total Qty", "strMiscInfo" };
    const QStringList noChallan(8, QString());
    auto cash = [&](const QString& label, const QString& amount, const QStringList& challan = {}) {
        return sheetRow({ "", label, amount }, { "", "", "" }, challan.isEmpty() ? noChallan : challan);
    };
    viewrows::row("day sheet, a day of one part-cash sale", "frmViewPerchaPart1", "season",
        { "25-04-2024", "25-04-2024" }, "Percha Part 1 From 25-04-2024 To 25-04-2024", heads,
        Rows {
            sheetRow({ "1", "Ram Traders", "5000.00" }, { "1", "Ram Traders", "6200.00" },
                { "1", "", "Ram Traders", "5000", "1", "2000", "2000", "" }),
            sheetRow({ "", "Total", "5000.00" }, { "", "Total", "6200.00" }, { "", "", ".", "", "", "", "", "" }),
            cash(".", "", { "", "", "Chakka Summary", "", "", "", "", "" }),
            cash("Cash Receipts", "", { "", "", " 1/2000,", "", "", "", "", "" }),
            cash("Total Receipts", "0", { "", "", "Total: 2000", "", "", "", "", "" }),
            cash("Add Opening Balance", "7500"),
            cash("Add Total Cash Sale", "5000"),
            cash("Total", "12500"),
            cash(".", ""),
            cash("Cash Payments", ""),
        },
        {}, { 10, 13 });

    // 20-05-2024: no sale (so no item column and no total rows); receipt 1 brings 3000 in cash
    // from Ram Traders. Opening: 7500 + 5000 (bill 1) = 12500; in hand 12500 + 3000 = 15500, the
    // "Total" (no payment).
    const QStringList plainHeads { "Vno", "Party Name", "Amount", "VNo", "Party Name", "Amount", "VNo", "Vehicle No",
        "Party Name", "Rate", "Chk No", "Total Qty", "strMiscInfo" };
    auto account = [](const QString& label, const QString& amount, const QString& challan = {}) {
        return sheetRow({ "", label, amount }, { "", "", "" }, { "", "", challan, "", "", "", "" });
    };
    viewrows::row("day sheet, a day of a cash receipt and no sale", "frmViewPerchaPart1", "season",
        { "20-05-2024", "20-05-2024" }, "Percha Part 1 From 20-05-2024 To 20-05-2024", plainHeads,
        Rows {
            account(".", "", "."),
            account("Cash Receipts", "", "Chakka Summary"),
            account("Ram Traders", "3000"),
            account("Total Receipts", "3000"),
            account("Add Opening Balance", "12500"),
            account("Add Total Cash Sale", "0"),
            account("Total", "15500"),
            account(".", ""),
            account("Cash Payments", ""),
        },
        {}, { 10, 12 });
}
