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
    // The accessory views open by name; the issue voucher they lead to stands in as a stub that
    // records the voucher asked for.
    WindowRow::registerForms(purchasesWindows());
    ReportsFixture::stubVoucherForms({ "frmIssueMiscItems" });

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
}
