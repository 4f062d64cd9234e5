// The group and period ledger views on the season company (figures from the table in
// SeasonFixture.h; the parties and the supplier have no opening balance, address or phone).

#include "../ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(accountsRows)
{
    const QStringList groupHeadings { " Ledger Name ", " Opening Balance ", " Debit ", " Credit ",
        " Closing Balance ", " Address ", " Phone Nos" };

    // Ram Traders before May: journal 3 Dr 12000 and sale bill 1 Dr 11200, receipt 2 Cr 4000 and
    // the bill's cash Cr 5000: 14200 Dr. In May the cash receipt Cr 3000 + discount 200: 11000 Dr.
    // Sham & Co in May: journal 6 Dr 9000, sale bill 2 Dr 4400, cash return Dr 400; receipt 5 Cr
    // 6000: 7800 Dr. D'Souza Bros, whose first bill is of 17-06, stands first with nothing. The
    // totals count credit positive, so debit sides add up on the Dr side.
    viewrows::row("group summary, debtors in May", "frmAC_ViewGroupSummary", "season",
        { "01-05-2024", "31-05-2024", "Sundry Debtors" },
        "Group Summary: Group Name: Sundry Debtors From 01-05-2024 To 31-05-2024", groupHeadings,
        Rows { { "D'Souza Bros", "0.00 Dr", "0.00", "0.00", "0.00 Dr", "", "" },
            { "Ram Traders", "14200.00 Dr", "0.00", "3200.00", "11000.00 Dr", "", "" },
            { "Sham & Co", "0.00 Dr", "13800.00", "6000.00", "7800.00 Dr", "", "" } },
        { "Total", "14200.00 Dr", "13800.00", "9200.00", "18800.00 Dr", "", "" }, {}, {},
        { "2", "frmAC_ViewLedgersNew", "Ledger of Ram Traders From 01-05-2024 To 31-05-2024" });

    // The coal bill JC-1 credits Jain Coal Co 55000; a credit closing totals on the Cr side.
    viewrows::row("group summary, creditors over the season", "frmAC_ViewGroupSummary", "season",
        { "01-04-2024", "31-05-2024", "Sundry Creditors" },
        "Group Summary: Group Name: Sundry Creditors From 01-04-2024 To 31-05-2024", groupHeadings,
        Rows { { "Jain Coal Co", "0.00 Dr", "0.00", "55000.00", "55000.00 Cr", "", "" } },
        { "Total", "0.00 Dr", "0.00", "55000.00", "55000.00 Cr", "", "" });

    // The debtors month by month: April Ram Traders Dr 12000 + 11200, Cr 4000 + 5000; May as in
    // the group summary above (Dr 13800, Cr 9200). No opening balances: April opens on nothing,
    // May on April's 14200 Dr. The total row closes as May does, as the group summary for May.
    viewrows::row("month-wise group summary, debtors", "frmAC_ViewGrpSmryMnthly", "season",
        { "April 2024", "May 2024", "Sundry Debtors" },
        "Month Wise Group Summary For Sundry Debtors From April 2024 To May 2024",
        { "Month ", " Opening Balance ", " Debit Total ", " Credit Total ", " Mnth ", " Balance" },
        Rows { { "April 2024", "", "23200", "9000", "202404", "14200.00 Dr" },
            { "May 2024", "14200.00 Dr", "13800", "9200", "202405", "18800.00 Dr" } },
        { "Total", "", "37000.00", "18200.00", "", "18800.00 Dr" }, { 4 }, {},
        { "2", "frmAC_ViewGroupSummary", "Group Summary: Group Name: Sundry Debtors From 01-05-2024 To 31-05-2024" });

    // The capital group holds Capital A/c alone, opened at 25000 on the credit side; the fixture
    // gives it no particulars.
    viewrows::row("ledger list, capital account", "frmViewLedgerList", "season", { "", "", "Capital Account" },
        "Ledger List For Capital Account",
        { " Ledger Name ", " Nick Name ", " Opening Balance ", " Misc Info ", " Contact Person ", " Address ",
            " City ", " Village ", " Phone ", " V R N No ", " T I N Sale Tax No ", " State ", " P I N Code ",
            " P A N No" },
        Rows { { "Capital A/c", "", "25000.00 Cr", "", "", "", "", "", "", "", "", "", "", "" } }, {});
}
