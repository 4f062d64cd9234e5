// The accessory reports on the season company (figures from the table in SeasonFixture.h: one
// issue, 02-04-2024, Sancha 3 to Ram Lal Pather, voucher 1).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "core/WindowTable.h"
#include "purchases/PurchasesWindows.h"

using viewrows::Rows;

namespace {

const QStringList kIssueHeadings = { " Date ", " Entry No ", " Issued To ", " Sr No ", " Accessory Name ",
    " Quantity ", " Issue Date ", " Remarks" };
const QStringList kIssueLine = { "02/04/2024", "1", "Ram Lal Pather", "1", "Sancha", "3", "02/04/2024", "NA" };

}

TEJORA_VIEW_ROWS(accessoryRows)
{
    // The views open by name; the vouchers they lead to stand in as stubs that
    // record the voucher asked for.
    WindowRow::registerForms(purchasesWindows());
    ReportsFixture::stubVoucherForms({ "frmIssueMiscItems", "frmPurchaseVoucher" });

    viewrows::row("accessory issue register, season", "frmViewPathaiAssIsuReg", "season",
        { "01-04-2024", "31-05-2024" }, "Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024",
        kIssueHeadings, Rows { kIssueLine }, {}, {}, {}, { "1", "frmIssueMiscItems", "1" });
    // Like finds the text inside the name, whatever its case.
    viewrows::row("accessory issue register, Like", "frmViewPathaiAssIsuReg", "season",
        { "01-04-2024", "31-05-2024" },
        "Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024 Where Issued To  Like  al p",
        kIssueHeadings, Rows { kIssueLine }, {}, {}, { "strIssuedTo| Like |al p|And" },
        { "1", "frmIssueMiscItems", "1" });
    // A quote in the value is a value, not a query's end.
    viewrows::row("accessory issue register, quote", "frmViewPathaiAssIsuReg", "season",
        { "01-04-2024", "31-05-2024" },
        "Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024 Where Issued To  =  Ram' Or '1'='1",
        kIssueHeadings, Rows {}, {}, {}, { "strIssuedTo| = |Ram' Or '1'='1|And" });
    // A wildcard character typed is matched as itself: no remark holds "%".
    viewrows::row("accessory issue register, wildcard", "frmViewPathaiAssIsuReg", "season",
        { "01-04-2024", "31-05-2024" },
        "Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024 Where Remarks  Like  %",
        kIssueHeadings, Rows {}, {}, {}, { "strRemarks| Like |%|And" });
    // Dates compare day first: 02/04/2024 is the second of April, not the fourth of February.
    viewrows::row("accessory issue register, date", "frmViewPathaiAssIsuReg", "season",
        { "01-04-2024", "31-05-2024" },
        "Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024 Where Date  =  02/04/2024, And Quantity  >  2",
        kIssueHeadings, Rows { kIssueLine }, {}, {}, { "datDate| = |02/04/2024|And", "numQuantity| > |2|And" },
        { "1", "frmIssueMiscItems", "1" });

    // The party's every issue, numbered from 1 over the line number; the voucher number hidden.
    const QStringList partyHeadings = { " Sr No ", " Entry No ", " Accessory Name ", " Quantity ",
        " Issue Date ", " Remarks" };
    viewrows::row("party-wise accessory issues, season", "frmViewPartyWiseIssueofMiscItems", "season",
        { "", "", "Ram Lal Pather" }, "Party Wise Issue of Misc Items: Ram Lal Pather", partyHeadings,
        Rows { { "1", "1", "Sancha", "3", "02/04/2024", "NA" } }, {}, { 1 }, {}, { "1", "frmIssueMiscItems", "1" });
    viewrows::row("party-wise accessory issues, party with an apostrophe", "frmViewPartyWiseIssueofMiscItems",
        "season", { "", "", "D'Souza Bros" }, "Party Wise Issue of Misc Items: D'Souza Bros", partyHeadings, Rows {},
        {}, { 1 });

    // Sancha: 10 available, 3 issued on 02-04-2024, balance 7; Tarpal never issued (issued
    // empty, balance its 5). The issued column agrees with the issue register's quantities.
    viewrows::row("accessory stock summary, season", "frmViewPathaiAccStkSmry", "season", {},
        "Pathai Accessory Stock Summary", { " Accessory Name ", " Available Qty ", " Issued Qty ", " Balance" },
        Rows { { "Sancha", "10", "3", "7" }, { "Tarpal", "5", "", "5" } }, {});

    // Coal: bill JC-1 of 08-04-2024, its only line, so the whole bill: 10 Ton at 5500 = 55000,
    // freight included (none charged), no tax; net 55000, the credit of Jain Coal Co.
    const QStringList purchaseHeadings = { " Bill Date ", " Voucher No ", " Bill No ", " Supplier Name ", " Quantity ",
        " Unit ", " Rate ", " Gross Amount ", " Freight Amount ", " Challan ", " Other Expenses ", " Discount Amount ",
        " Sub Total ", " Tax Rate ", " Tax Amt ", " Net Amount" };
    const QStringList coalTotal = { "Total", "", "", "", "10.00", "", "", "55000.00", "0.00", "0.00", "0.00", "0.00",
        "55000.00", "", "0.00", "55000.00" };
    viewrows::row("item-wise purchase register, season", "frmViewItemWisePurchRegr", "season",
        { "01-04-2024", "31-05-2024", "Coal" },
        "Item Wise Purchase Register of Coal From 01-04-2024 To 31-05-2024", purchaseHeadings,
        Rows { { "08/04/2024", "1", "JC-1", "Jain Coal Co", "10", "Ton", "5500", "55000", "0", "0", "0", "0", "55000",
            "0", "0", "55000" } },
        coalTotal, {}, {}, { "1", "frmPurchaseVoucher", "1" });
    // A supplier's name with a quote matches nothing and breaks nothing; the sums stand at 0.
    viewrows::row("item-wise purchase register, quote", "frmViewItemWisePurchRegr", "season",
        { "01-04-2024", "31-05-2024", "Coal" },
        "Item Wise Purchase Register of Coal From 01-04-2024 To 31-05-2024 Where Supplier Name  Like  Jain's",
        purchaseHeadings, Rows {},
        { "Total", "", "", "", "0.00", "", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "", "0.00", "0.00" },
        {}, { "strSupplierName| Like |Jain's|And" });

    // The all-in-one register over the base: JC-1's one line under its whole header (freight
    // included, so none charged; no tax, so its gross purchase is the bill's 55000). The sums of
    // the bill's amounts and of its line are the same figures.
    const QStringList allInOneHeadings = { " Bill Date ", " Voucher No ", " Bill No ", " Supplier Name ",
        " Naration ", " Total Gross Amt ", " Freight Base ", " Freight Type ", " Freight ", " Other Charges ",
        " Discount ", " Tax Type ", " Tax Rate ", " Tax Amount ", " Loading Amount ", " Unloading Amount ",
        " Bill Amount ", " Gross Purchase ", " Sr No ", " Item Name ", " Quantity ", " Unit ", " Rate ",
        " Gross Amount" };
    // JC-1 was typed with no freight base chosen: it stores none.
    const QStringList jc1 = { "08/04/2024", "1", "JC-1", "Jain Coal Co", "", "55000", "", "Included", "0",
        "0", "0", "NA", "0", "0", "0", "0", "55000", "55000", "1", "Coal", "10", "Ton", "5500", "55000" };
    auto allInOneTotal = [](const QString& amount, const QString& quantity) {
        return QStringList { "Total", "", "", "", "", amount, "", "", "0.00", "0.00", "0.00", "", "", "0.00",
            "0.00", "0.00", amount, amount, "", "", quantity, "", "", amount };
    };
    viewrows::row("all-in-one purchase register, season", "frmViewPurchRegAllInOne", "season",
        { "01-04-2024", "31-05-2024" }, "Purchase Register All in One From 01-04-2024 To 31-05-2024",
        allInOneHeadings, Rows { jc1 }, allInOneTotal("55000.00", "10.00"), { 1 }, {},
        { "1", "frmPurchaseVoucher", "1" });
    // Like on the item finds a part of its name, whatever its case, with the bill's whole header.
    viewrows::row("all-in-one purchase register, Like on the item", "frmViewPurchRegAllInOne", "season",
        { "01-04-2024", "31-05-2024" },
        "Purchase Register All in One From 01-04-2024 To 31-05-2024 Where Item Name  Like  oa",
        allInOneHeadings, Rows { jc1 }, allInOneTotal("55000.00", "10.00"), { 1 },
        { "strItemName| Like |oa|And" }, { "1", "frmPurchaseVoucher", "1" });
    // A quote in a supplier's name is a value: it matches nothing and breaks nothing.
    viewrows::row("all-in-one purchase register, quote", "frmViewPurchRegAllInOne", "season",
        { "01-04-2024", "31-05-2024" },
        "Purchase Register All in One From 01-04-2024 To 31-05-2024 Where Supplier Name  =  Jain' Or '1'='1",
        allInOneHeadings, Rows {}, allInOneTotal("0.00", "0.00"), { 1 },
        { "strSupplierName| = |Jain' Or '1'='1|And" });
    // A "%" typed is the character itself: no bill number holds one.
    viewrows::row("all-in-one purchase register, wildcard", "frmViewPurchRegAllInOne", "season",
        { "01-04-2024", "31-05-2024" },
        "Purchase Register All in One From 01-04-2024 To 31-05-2024 Where Bill No  Like  %",
        allInOneHeadings, Rows {}, allInOneTotal("0.00", "0.00"), { 1 }, { "strBillNo| Like |%|And" });
    // Day first: 09/04/2024 is the ninth of April, not JC-1's day. And binds before Or: a
    // quantity of 10, or (that day and above a lakh), which JC-1 meets by its quantity alone.
    viewrows::row("all-in-one purchase register, date and Or", "frmViewPurchRegAllInOne", "season",
        { "01-04-2024", "31-05-2024" },
        "Purchase Register All in One From 01-04-2024 To 31-05-2024 Where Quantity  =  10, Or Bill Date  =  "
        "09/04/2024, And Bill Amount  >  100000",
        allInOneHeadings, Rows { jc1 }, allInOneTotal("55000.00", "10.00"), { 1 },
        { "numQuantity| = |10|Or", "datBillDate| = |09/04/2024|And", "numBillAmount| > |100000|And" },
        { "1", "frmPurchaseVoucher", "1" });
}
