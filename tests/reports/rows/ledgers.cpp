// One ledger month by month and day by day on the season company (figures from the table in
// SeasonFixture.h and tests/support/season/Debtors.h).

#include "../ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(ledgerBreakupRows)
{
    const QStringList monthHeadings { "Month ", " Opening Balance ", " Debit Total ", " Credit Total ",
        " Closing Balance" };
    const QStringList dayHeadings { "Date ", " Opening Balance ", " Debit Amount ", " Credit Amount ",
        " Closing Balance" };

    // Ram Traders, no opening balance. April (hidden, yet carried): journal 3 Dr 12000 and sale
    // bill 1 Dr 11200, receipt 2 Cr 4000 and the bill's cash Cr 5000: 14200 Dr. May: the cash
    // receipt Cr 3000 and its discount Cr 200. June: nothing. July: the extra charge Dr 250.
    viewrows::row("ledger by month, a debtor from May", "frmAC_ViewLedgerMonthly", "season",
        { "May 2024", "July 2024", "Ram Traders" },
        "Ledger of Ram Traders (By Month) From May 2024 To July 2024", monthHeadings,
        Rows { { "May 2024", "14200.00 Dr", "0", "3200", "11000.00 Dr" },
            { "June 2024", "11000.00 Dr", "0", "0", "11000.00 Dr" },
            { "July 2024", "11000.00 Dr", "250", "0", "11250.00 Dr" } },
        {}, {}, {}, { "3", "frmAc_ViewLedgersDailyBreakup", "Ledgers (Daily Breakup):- Ram Traders From 01-07-2024 To 31-07-2024" });

    // Capital A/c: 25000 Cr opening and no entry; the first month shows the opening as the ledger
    // list gives it, and a still month keeps the credit side.
    viewrows::row("ledger by month, a credit opening", "frmAC_ViewLedgerMonthly", "season",
        { "April 2024", "May 2024", "Capital A/c" }, "Ledger of Capital A/c (By Month) From April 2024 To May 2024",
        monthHeadings,
        Rows { { "April 2024", "25000 Cr", "0", "0", "25000.00 Cr" },
            { "May 2024", "25000.00 Cr", "0", "0", "25000.00 Cr" } },
        {});

    // Ram Traders in April, opening "0" (the credit side): 10-04 receipt Cr 4000; 15-04 journal
    // Dr 12000 crosses to 8000 Dr; 25-04 the bill Dr 11200 and its cash Cr 5000: 14200 Dr, as
    // April closes month by month.
    viewrows::row("ledger by day, a debtor in April", "frmAc_ViewLedgersDailyBreakup", "season",
        { "01-04-2024", "30-04-2024", "Ram Traders" },
        "Ledgers (Daily Breakup):- Ram Traders From 01-04-2024 To 30-04-2024", dayHeadings,
        Rows { { "10-04-2024", "0", "0", "4000", "4000.00 Cr" },
            { "15-04-2024", "4000.00 Cr", "12000", "0", "8000.00 Dr" },
            { "25-04-2024", "8000.00 Dr", "11200", "5000", "14200.00 Dr" } },
        {}, {}, {}, { "2", "frmAC_ViewLedgersNew", "Ledger of Ram Traders From 15-04-2024 To 15-04-2024" });

    // Cash in May opens on April carried: 5000 Dr + 4000 (10-04) - 1500 (06-04) + 5000 (the
    // bill's cash, 25-04) = 12500 Dr; then receipt 1 Dr 3000, payment 1 Cr 700, cash return 1
    // Cr 400 and general voucher 7 Cr 2000: 12400 Dr.
    viewrows::row("ledger by day, cash in May", "frmAc_ViewLedgersDailyBreakup", "season",
        { "01-05-2024", "31-05-2024", "Cash" }, "Ledgers (Daily Breakup):- Cash From 01-05-2024 To 31-05-2024",
        dayHeadings,
        Rows { { "20-05-2024", "12500.00 Dr", "3000", "0", "15500.00 Dr" },
            { "25-05-2024", "15500.00 Dr", "0", "700", "14800.00 Dr" },
            { "28-05-2024", "14800.00 Dr", "0", "400", "14400.00 Dr" },
            { "31-05-2024", "14400.00 Dr", "0", "2000", "12400.00 Dr" } },
        {});
}
