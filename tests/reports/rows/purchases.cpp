// The purchase registers on the season company (figures from the table in SeasonFixture.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "purchases/PurchasesWindows.h"

using viewrows::Rows;

namespace {

// The registers live with the purchase windows; the bill their rows open is a stand-in.
void registerPurchaseWindows()
{
    WindowRow::registerForms(purchasesWindows());
    ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher" });
}

const QStringList dateWiseHeadings { " Bill Date ", " Voucher No ", " Bill No ", " Supplier Name ", " Total Gross Amt ",
    " Freight Type ", " Freight Calc Base ", " Freight ", " Challan Base ", " Challan Rate ", " Challan Amount ",
    " Other Charges ", " Discount ", " Tax Type ", " Tax Rate ", " Tax Amount ", " Bill Amount ", " Naration" };

// JC-1: Coal 10 Ton at 5500, freight included, no tax, no charges: gross and bill 55000. Typed
// in the window as it opens, it has no freight or challan base chosen and stores none.
const QStringList jc1 { "08/04/2024", "1", "JC-1", "Jain Coal Co", "55000", "Included", "", "0", "", "0", "0", "0",
    "0", "NA", "0", "0", "55000", "" };
const QStringList jc1Totals { "Total", "", "", "", "55000.00", "", "", "0.00", "", "", "0.00", "0.00", "0.00", "", "",
    "0.00", "55000.00", "" };

}

TEJORA_VIEW_ROWS(purchaseRows)
{
    registerPurchaseWindows();

    viewrows::row("date-wise purchase register, base", "frmViewPurchRegisterSummarized", "season",
        { "01-04-2024", "31-05-2024" }, "Purchase Register Summarized From 01-04-2024 To 31-05-2024", dateWiseHeadings,
        Rows { jc1 }, jc1Totals, {}, {}, { "1", "frmPurchaseVoucher", "1" });

    // A supplier named with an apostrophe is a value like any other; Or lets the bill number
    // match.
    viewrows::row("date-wise purchase register, an apostrophe in a value", "frmViewPurchRegisterSummarized", "season",
        { "01-04-2024", "31-05-2024" },
        "Purchase Register Summarized From 01-04-2024 To 31-05-2024 Where Supplier Name  =  Jain's Coal, Or Bill No  "
        "Like  JC",
        dateWiseHeadings, Rows { jc1 }, jc1Totals, {},
        { "strSupplierName| = |Jain's Coal|Or", "strBillNo| Like |JC|And" });

    // No bill matches: the title, the separator and a Total row of zeros.
    viewrows::row("date-wise purchase register, nothing matches", "frmViewPurchRegisterSummarized", "season",
        { "01-04-2024", "31-05-2024" },
        "Purchase Register Summarized From 01-04-2024 To 31-05-2024 Where Supplier Name  =  Jain's Coal",
        dateWiseHeadings, Rows {},
        { "Total", "", "", "", "0.00", "", "", "0.00", "", "", "0.00", "0.00", "0.00", "", "", "0.00", "0.00", "" }, {},
        { "strSupplierName| = |Jain's Coal|And" });

    // JC-1's one line, its bill's figures beside it; the last column keeps the voucher.
    viewrows::row("party-wise purchase register, base", "frmViewPartyWisePurchReg", "season",
        { "01-04-2024", "31-05-2024", "Jain Coal Co" },
        "Purchase Register for Jain Coal Co From 01-04-2024 To 31-05-2024",
        { " Bill Date ", " Voucher No ", " Bill No ", " Sr No ", " Item Name ", " Quantity ", " Unit ", " Rate ",
            " Gross Amount ", " Total Gross Amt ", " Freight Type ", " Freight Calc Base ", " Freight ",
            " Challan Base ", " Challan Rate ", " Challan Amount ", " Other Charges ", " Discount ", " Tax Type ",
            " Tax Rate ", " Tax Amount ", " Bill Amount ", " Naration ", " Filter Voucher" },
        Rows { { "08/04/2024", "1", "JC-1", "1", "Coal", "10", "Ton", "5500", "55000", "55000", "Included", "", "0",
            "", "0", "0", "0", "0", "NA", "0", "0", "55000", "", "1" } },
        { "Total", "", "", "", "", "10.00", "", "", "55000.00", "55000.00", "", "", "0.00", "", "", "0.00", "0.00",
            "0.00", "", "", "0.00", "55000.00", "", "" },
        {}, {}, { "1", "frmPurchaseVoucher", "1" });

    // JC-1 was saved without a next order date: nothing is due.
    viewrows::row("next order date reminder, nothing due", "frmViewNextOrderDateReminder", "season", {},
        "Next Order Date Reminder",
        { " Voucher  No ", " Bill Date ", " Supplier Name ", " Phone ", " Address ", " Bill Amount ", " Voucher Type" },
        Rows {}, {});
}
