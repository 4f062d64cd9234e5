// The lists of cash returns and extra charges on the season company (figures from the table in
// SeasonFixture.h and tests/support/season/Debtors.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "accounts/AccountsWindows.h"
#include "core/WindowTable.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(debtorsRows)
{
    WindowRow::registerForms(accountsWindows());
    ReportsFixture::stubVoucherForms({ "frmCashReturn", "frmReceivables" });

    // Cash return 1 of 28-05-2024: 400 to Sham & Co, no narration.
    viewrows::row("list of cash returns, season", "frmViewListofCashReturns", "season", { "01-04-2024", "15-06-2024" },
        "List of Cash Returns From 01-04-2024 To 15-06-2024",
        { " Date ", " Voucher No ", " Party Name ", " Amount ", " Naration" },
        Rows { { "28/05/2024", "1", "Sham & Co", "400", "" } }, { "Total", "", "", "400.00", "" }, {}, {},
        { "1", "frmCashReturn", "1" });
    // A period without one: the separator and a nil total alone.
    viewrows::row("list of cash returns, none in the period", "frmViewListofCashReturns", "season",
        { "01-04-2024", "27-05-2024" }, "List of Cash Returns From 01-04-2024 To 27-05-2024",
        { " Date ", " Voucher No ", " Party Name ", " Amount ", " Naration" }, Rows {},
        { "Total", "", "", "0.00", "" });

    // Extra charge 1 of 26-07-2024: 250 from Ram Traders on account of Freight A/c (the list's
    // own days; the base season has none).
    viewrows::row("list of extra charges, season", "frmViewListofExtraCharges", "season",
        { "26-07-2024", "31-07-2024" }, "List of Extra Charges From 26-07-2024 To 31-07-2024",
        { " Date ", " Voucher No ", " Particulars ", " Amount ", " On Account Of ", " Naration" },
        Rows { { "26/07/2024", "1", "Ram Traders", "250", "Freight A/c", "Unloading At Site" } },
        { "Total", "", "", "250.00", "", "" }, {}, {}, { "1", "frmReceivables", "1" });
    viewrows::row("list of extra charges, none in the period", "frmViewListofExtraCharges", "season",
        { "01-04-2024", "15-06-2024" }, "List of Extra Charges From 01-04-2024 To 15-06-2024",
        { " Date ", " Voucher No ", " Particulars ", " Amount ", " On Account Of ", " Naration" }, Rows {},
        { "Total", "", "", "0.00", "", "" });

    // Nil at 31-05-2024: every ledger the base season leaves untouched (the sale and purchase
    // taxes, loading charges, diesel by its other spelling, other vehicle expenses, the pather,
    // unloading and sale agents), the labour addition's two and the sales addition's party, whose
    // first bill is of 17-06; none moved, so all amounts nil.
    const QStringList nil { "Balwant Agent", "CST on Purchase A/c", "CST on Sale A/c", "D'Souza Bros", "D'Souza Pather",
        "Deisel A/c", "Loading Charges", "Nikasi Agent One", "Nikasi Agent Two", "Other Vehicle Expenses",
        "Ramesh Agent", "Suresh Broker", "VAT on Purchase A/c", "VAT on Sale A/c" };
    Rows nilRows;
    for (const QString& ledger : nil)
        nilRows << QStringList { ledger, "0.00", "0.00", "0.00" };
    viewrows::row("list of nil accounts, season", "frmViewListofNilAccounts", "season", { "01-04-2024", "31-05-2024" },
        "List of Nil Accounts From 01-04-2024 To 31-05-2024", { "Ledger Name ", " Opening ", " Debit ", " Credit" },
        nilRows, { "Total", "0.00 Dr", "0.00", "0.00" }, {}, {},
        { "1", "frmAC_ViewLedgersNew", "Ledger of Balwant Agent From 01-04-2024 To 31-05-2024" });
}
