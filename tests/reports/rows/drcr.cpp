// The list of debtors and creditors on the season company (balances from the tables in
// SeasonFixture.h, season/Sales.h and season/Debtors.h).

#include "../ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(drcrRows)
{
    const QStringList headings { " Sr No ", " Ledger Name ", " Debit ", " Credit", " Group" };

    // A party opens its ledger over the financial year, which every activation puts back into
    // the list's hidden period. Under the parties a rule from the Debit column on and the sums,
    // without a caption.
    // At 31-05-2024: Jain Coal Co 55000 Cr (the coal bill), Ram Traders 11000 Dr, Sham & Co
    // 7800 Dr; creditors first. D'Souza Bros has a sale agent and is left out of this list.
    viewrows::row("list of debtors and creditors, complete", "frmViewListOfDrAndCr", "season",
        { "01-04-2024", "31-05-2024" }, "List of Debtors and Creditors (Complete)", headings,
        Rows { { "1", "Jain Coal Co", "", "55000.00", "Sundry Creditors" },
            { "2", "Ram Traders", "11000.00", "", "Sundry Debtors" },
            { "3", "Sham & Co", "7800.00", "", "Sundry Debtors" } },
        { "", "", "18800.00", "55000.00", "0.00" }, { 4 }, {},
        { "2", "frmViewPartyLedger", "Party Ledger of Ram Traders From 01-04-2024 To 31-03-2025" });
    // Ludhiana at 26-07-2024: Ram Traders 11000 + the extra charge 250; D'Souza Bros (Ludhiana
    // too) has a sale agent.
    viewrows::row("list of debtors and creditors, one city", "frmViewListOfDrAndCr", "season",
        { "01-04-2024", "26-07-2024", "Ludhiana" }, "List of Debtors and Creditors, City: Ludhiana", headings,
        Rows { { "1", "Ram Traders", "11250.00", "", "Sundry Debtors" } }, { "", "", "11250.00", "0.00", "0.00" },
        { 4 }, {}, { "1", "frmViewPartyLedger", "Party Ledger of Ram Traders From 01-04-2024 To 31-03-2025" });
}
