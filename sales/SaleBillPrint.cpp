/*
 * Prints or previews one sale bill in a chosen format. PrintSaleBillReport() opens the bill
 * through OpenSaleBill(), which groups the rows into one record per bill or copy with the lines in
 * a child set, and SaleBillReport::fill() binds them to the layout and lays out the pages. Layouts
 * are built in code and kept in one shared report per format, which each fill first takes back to
 * its marked design. Control names carry meaning: the part after the first underscore is the
 * column a box reads, and the prefix tells whether it comes from the bill head or the lines.
 */
#include "sales/SaleBillPrint.h"

#include "core/CompanyHeading.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryParameter.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <array>
#include <vector>

namespace {

// Name of the child set holding a bill's lines: GroupSaleBill() creates it and fill() binds the
// line fields to it, so both must use this one constant.
const QString Grouped = QStringLiteral("rstGrouped");
// The third part, a lone space, is the format for zero: 12.5 prints as 12.50 and 0 prints blank,
// while Sum below prints 0.00.
const QString Amount = QStringLiteral("#0.00;; ");
const QString Sum = QStringLiteral("#0.00");
constexpr int Width = 10400;

// The head of a bill, the same on every row of it.
const QStringList HeadFields = { QStringLiteral("numSaleVoucherNo"), QStringLiteral("datDate"),
    QStringLiteral("strLedgerName"), QStringLiteral("strPartyName"), QStringLiteral("strPartyAddress"),
    QStringLiteral("strContactNos"), QStringLiteral("strVillage"), QStringLiteral("strCity"),
    QStringLiteral("numDistance"), QStringLiteral("numOrderNo"), QStringLiteral("numGatePassNo"),
    QStringLiteral("strGatePassPrefix"), QStringLiteral("numGrossAmount"), QStringLiteral("numFreightAmount"),
    QStringLiteral("strTaxType"), QStringLiteral("numTaxRate"), QStringLiteral("numTaxAmount"),
    QStringLiteral("numDiscount"), QStringLiteral("numNetAmount"), QStringLiteral("strNaration") };

// One slot per format, indexed by the enum's value, so the formats must number 0 to 2; a further
// format needs a larger array here.
std::array<std::unique_ptr<SaleBillReport>, 3>& instances()
{
    static std::array<std::unique_ptr<SaleBillReport>, 3> all;
    return all;
}

// Captions passed with an empty text are placeholders that fill() writes for each bill. The label
// is returned so that the caller can change its font or height from the defaults set here.
ReportLabel* caption(ReportSection* s, const char* name, int left, int top, int width, const QString& text,
    bool bold = true, int alignment = ReportControl::AlignLeft)
{
    ReportLabel* l = s->addLabel(QLatin1String(name), left, top, width, 240, text);
    l->setFont(arialFont(9, bold));
    l->setAlignment(alignment);
    return l;
}

ReportTextBox* field(ReportSection* s, const char* name, int left, int top, int width,
    int alignment = ReportControl::AlignLeft, const QString& format = {}, bool bold = false)
{
    // The data field follows from the name at every bill (fill()).
    ReportTextBox* t = s->addTextBox(QLatin1String(name), left, top, width, 240, QString(), format);
    t->setFont(arialFont(9, bold));
    t->setAlignment(alignment);
    return t;
}

ReportFunction* total(ReportSection* s, const char* name, int left, int top, int width)
{
    ReportFunction* f = s->addFunction(QLatin1String(name), left, top, width, 240, QString(), Sum);
    f->setFont(arialFont(9, true));
    f->setAlignment(ReportControl::AlignRight);
    return f;
}

void hLine(ReportSection* s, int top, int left = 0, int right = Width)
{
    // The counter runs on across sections and reports, which keeps line names distinct. A report
    // released and built again gets new numbers, so code must not look up a line by its name.
    static int n = 0;
    s->addLine(QStringLiteral("lnH%1").arg(++n), left, top, right - left, 0);
}

void vLines(ReportSection* s, const std::vector<int>& lefts, int top, int bottom)
{
    static int n = 0;
    for (int x : lefts)
        s->addLine(QStringLiteral("lnV%1").arg(++n), x, top, 0, bottom - top);
}

// A zero is not blank: its text is "0", so a distance of 0 keeps its caption in fill().
bool blank(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }

// The numbered error a failed print reports.
struct Failure {
    int number = 0;
    QString description;
};

}

// ------------------------------------------------------------------------------------ layouts

SaleBillReport::SaleBillReport(SaleBillFormat format, QObject* parent)
    : Report(parent)
    , m_format(format)
{
    setTitle(QStringLiteral("Sale Bill"));
    setReportWidth(Width);
    setLeftMargin(720);
    setRightMargin(720);
    setTopMargin(720);
    setBottomMargin(720);
    // These sections start hidden and the builders show the ones they fill; the copies layout
    // therefore prints without report or page headings and carries the company's name in the group
    // head.
    for (const char* key : { "RH", "PH", "GH", "Det", "GF", "PF", "RF" })
        section(QLatin1String(key))->setVisible(false);
    if (format == SaleBillFormat::Format1)
        buildFormat1();
    else
        buildCopies();
    // Must come after the layout is built, since this is the state fill() restores before each
    // bill.
    markDesigned();
}

SaleBillReport::~SaleBillReport() = default;

// Lays out one plain bill with the company in the report head and the title in the page head. The
// numbers are left, top and width within the section; a caption and its box share a row by having
// nearly the same top.
void SaleBillReport::buildFormat1()
{
    setObjectName(QStringLiteral("rptSaleBill"));
    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setVisible(true);
    rh->setHeight(705);
    caption(rh, "lblCompanyName", 112, 44, 10274, {}, true, ReportControl::AlignCenter)
        ->setFont(arialFont(12, true, true));
    caption(rh, "lblAddress", 112, 419, 10274, {}, false, ReportControl::AlignCenter);

    ReportSection* ph = section(QStringLiteral("PH"));
    ph->setVisible(true);
    ph->setHeight(314);
    caption(ph, "lblReportTitle", 0, 0, 10397, QStringLiteral("Sale Invoice"), true, ReportControl::AlignCenter)
        ->setFont(arialFont(11.25, true));

    ReportSection* gh = section(QStringLiteral("GH"));
    gh->setVisible(true);
    gh->setHeight(2191);
    caption(gh, "lblGH_VoucherNo", 50, 0, 1230, QStringLiteral("Voucher No"));
    field(gh, "txtGH_numSaleVoucherNo", 1373, 7, 1230);
    caption(gh, "lblGH_Date", 7242, 10, 1230, QStringLiteral("Date"));
    field(gh, "txtGH_datDate", 8275, 17, 2100);
    caption(gh, "lblGH_LedgerName", 50, 252, 1230, QStringLiteral("Ledger Name"));
    field(gh, "txtGH_strLedgerName", 1344, 259, 8882);
    caption(gh, "Label2", 50, 484, 1230, QStringLiteral("Party Name"));
    field(gh, "txtGH_strPartyName", 1344, 501, 8908);
    caption(gh, "Label3", 50, 716, 1230, QStringLiteral("Address"));
    field(gh, "txtGH_strPartyAddress", 1344, 743, 8908);
    caption(gh, "lblGH_Village", 50, 988, 1230, QStringLiteral("Village"));
    field(gh, "txtGH_strVillage", 1344, 995, 2854);
    caption(gh, "lblGH_City", 4255, 969, 389, QStringLiteral("City"));
    field(gh, "txtGH_strCity", 4708, 976, 2448);
    caption(gh, "lblGH_ContactNo", 7242, 978, 1027, QStringLiteral("Contact No"));
    field(gh, "txtGH_strContactNos", 8275, 985, 2100);
    caption(gh, "lblGH_Distance_Km_", 50, 1501, 1288, QStringLiteral("Distance (Km)"));
    field(gh, "txtGH_numDistance", 1402, 1501, 824);
    caption(gh, "lblGH_OrderNo", 3646, 1501, 882, QStringLiteral("Order No"));
    field(gh, "txtGH_numOrderNo", 4679, 1501, 1230);
    caption(gh, "lblGH_GPNo", 7242, 1501, 708, QStringLiteral("G P No"));
    field(gh, "txtGH_strGatePassPrefix", 8275, 1501, 708);
    field(gh, "txtGH_numGatePassNo", 9029, 1501, 824);
    const struct {
        const char* name;
        const char* text;
        int left, width;
    } heads[] = { { "lblGH_SrNo", "Sr No", 50, 563 }, { "lblGH_ItemName", "Item Name", 646, 2825 },
        { "lblGH_Unit", "Unit", 3620, 534 }, { "lblGH_Quantity", "Quantity", 4187, 998 },
        { "lblGH_Rate", "Rate", 5189, 1230 }, { "lblGH_FrRate", "Fr. Rate", 6452, 1230 },
        { "lblGH_NetRate", "Net Rate", 7715, 1230 }, { "lblGH_Amount", "Amount", 8949, 1433 } };
    for (const auto& h : heads)
        caption(gh, h.name, h.left, 1931, h.width, QLatin1String(h.text), true, ReportControl::AlignCenter);
    for (int top : { 0, 1380, 1931, 2186 })
        hLine(gh, top);
    // Left edges of the column borders, shared by the heading row and the line rows so that they
    // join into one grid. Moving a border means moving the heading and the box of the columns
    // beside it too.
    const std::vector<int> columns = { 0, 625, 3512, 4166, 5197, 6431, 7694, 8957, 10394 };
    vLines(gh, columns, 1931, 2186);

    ReportSection* det = section(QStringLiteral("Det"));
    det->setVisible(true);
    det->setHeight(255);
    field(det, "txtDet_numSrNo", 50, 0, 563, ReportControl::AlignCenter);
    field(det, "txtDet_strItemName", 704, 0, 2738);
    field(det, "txtDet_strUnit", 3591, 0, 534);
    field(det, "txtDet_numTotalQuantity", 4216, 0, 940, ReportControl::AlignRight, Amount);
    field(det, "txtDet_numRate", 5189, 0, 1201, ReportControl::AlignRight, Amount);
    field(det, "txtDet_numFreight", 6452, 0, 1201, ReportControl::AlignRight, Amount);
    field(det, "txtDet_numNetRate", 7715, 0, 1201, ReportControl::AlignRight, Amount);
    field(det, "txtDet_numAmount", 8949, 0, 1375, ReportControl::AlignRight, Amount);
    vLines(det, columns, 0, 255);
    hLine(det, 248);

    ReportSection* gf = section(QStringLiteral("GF"));
    gf->setVisible(true);
    gf->setHeight(1680);
    caption(gf, "Label1", 2985, 0, 505, QStringLiteral("Total"));
    total(gf, "funGF_numTotalQuantity", 3897, 0, 1230);
    total(gf, "funGF_numAmount", 9094, 0, 1230);
    caption(gf, "lblGF_GrossAmount", 288, 374, 1230, QStringLiteral("Gross Amount"), false);
    field(gf, "txtGF_numGrossAmount", 1584, 403, 1230, ReportControl::AlignRight, Amount);
    caption(gf, "lblGF_FreightAmount", 288, 661, 1230, QStringLiteral("Freight Amount"), false);
    field(gf, "txtGF_numFreightAmount", 1584, 661, 1230, ReportControl::AlignRight, Amount);
    caption(gf, "lblGF_Tax", 6970, 461, 418, QStringLiteral("Tax"), false);
    field(gf, "txtGF_strTaxType", 7425, 461, 870);
    field(gf, "txtGF_numTaxRate", 8347, 461, 795, ReportControl::AlignRight, Amount);
    field(gf, "txtGF_numTaxAmount", 9130, 461, 1230, ReportControl::AlignRight, Amount);
    caption(gf, "lblGF_Discount", 6970, 835, 1230, QStringLiteral("Discount"), false);
    field(gf, "txtGF_numDiscount", 9130, 806, 1230, ReportControl::AlignRight, Amount);
    caption(gf, "lblGH_strNaration", 288, 922, 853, QStringLiteral("Narration:"), false);
    // Room for more than one line: from 922 the text ends at 1438, just above the balance line at
    // 1444.
    caption(gf, "lblGF_strNaration", 1158, 922, 5204, {}, false)->setHeight(516);
    caption(gf, "lblGF_NetAmount", 6970, 1210, 1230, QStringLiteral("Net Amount"));
    field(gf, "txtGF_numNetAmount", 9158, 1181, 1230, ReportControl::AlignRight, Amount, true);
    caption(gf, "lblCurrentBalance", 259, 1444, 6103, {}, false)->setHeight(197);
    vLines(gf, { 0, 5197, 10394 }, 0, 255);
    hLine(gf, 255);
    hLine(gf, 1676);
}

// Lays out the copies of a bill for the formats other than Format1; f3 adds the rate and freight
// columns and the gross and freight amounts. All of a copy, company heading included, sits in the
// group's head, lines and foot, so each group that GroupSaleBill() makes prints as a full copy.
void SaleBillReport::buildCopies()
{
    const bool f3 = m_format == SaleBillFormat::Format3;
    setObjectName(f3 ? QStringLiteral("rptSaleBill4") : QStringLiteral("rptSaleBill3"));
    const int frameRight = 10394;

    ReportSection* gh = section(QStringLiteral("GH"));
    gh->setVisible(true);
    gh->setHeight(4335);
    caption(gh, "lblVatNo", 173, 26, 3658, {}, false);
    field(gh, "txtGH_strGroup", 4090, 29, 2325, ReportControl::AlignCenter)->setFont(arialFont(9.75, true));
    caption(gh, "lblPhoneNo", 6727, 26, 3600, {}, false, ReportControl::AlignRight);
    caption(gh, "lblReportTitle", 28, 578, 10308, QStringLiteral("Sale Invoice"), true, ReportControl::AlignCenter)
        ->setFont(arialFont(11.25, true));
    caption(gh, "lblCompanyName", 25, 943, 10332, {}, true, ReportControl::AlignCenter)
        ->setFont(arialFont(12, true, true));
    caption(gh, "lblAddress", 25, 1318, 10332, {}, false, ReportControl::AlignCenter);
    gh->addImage(QStringLiteral("imgCompanyLogo"), 9367, 1131, 944, 1270);
    caption(gh, "lblGH_VoucherNo", 50, 2465, 1230, QStringLiteral("Voucher No"));
    field(gh, "txtGH_numSaleVoucherNo", f3 ? 1373 : 1344, 2465, 1230);
    caption(gh, "lblGH_Date", 7242, 2475, 1230, QStringLiteral("Bill Date"));
    field(gh, "txtGH_datDate", 8275, 2475, 2100);
    // The tops 2717 here and 2978 for the party row are repeated in fill(), which moves this
    // caption between the two rows, so they must change together.
    caption(gh, "lblGH_LedgerName", 50, 2717, 1230, QStringLiteral("Ledger Name"));
    field(gh, "txtGH_strLedgerName", 1344, 2717, 8882);
    // Label3 captions the party name in this layout but the address in Format1; fill() hides or
    // shows it only for the copies.
    caption(gh, "Label3", 50, 2978, 1230, QStringLiteral("Party Name"));
    field(gh, "txtGH_strPartyName", 1344, 2978, 8908);
    caption(gh, "Label5", 50, 3208, 1230, QStringLiteral("Address"));
    field(gh, "txtGH_strPartyAddress", 1344, 3208, 8908);
    caption(gh, "lblGH_Village", 50, 3453, 1230, QStringLiteral("Village"));
    field(gh, "txtGH_strVillage", 1344, 3453, 2854);
    caption(gh, "lblGH_City", 4255, 3434, 389, QStringLiteral("City"));
    field(gh, "txtGH_strCity", 4708, 3434, 2448);
    caption(gh, "lblGH_ContactNo", 7242, 3443, 1027, QStringLiteral("Contact No"));
    field(gh, "txtGH_strContactNos", 8275, 3443, 2100);
    caption(gh, "lblGH_Distance_Km_", 50, 3792, 1288, QStringLiteral("Distance (Km)"));
    field(gh, "txtGH_numDistance", 1402, 3792, 824);
    caption(gh, "lblGH_OrderNo", 3646, 3792, 882, QStringLiteral("Order No"));
    field(gh, "txtGH_numOrderNo", 4679, 3792, 1230);
    caption(gh, "lblGH_GPNo", 7242, 3792, 708, QStringLiteral("G P No"));
    field(gh, "txtGH_strGatePassPrefix", 8275, 3792, 708);
    field(gh, "txtGH_numGatePassNo", 9029, 3792, 824);

    // One column of the line grid: its heading, then the box in the line rows. The amount flag
    // picks the number format that leaves zeros blank.
    struct Column {
        const char* head;
        const char* text;
        int headLeft, headWidth;
        const char* field;
        int left, width, alignment;
        bool amount;
    };
    // Rate means different columns in the two layouts: with f3 it is numRate, with freight and the
    // net rate beside it, and otherwise it is numNetRate alone. The heading is named lblGH_NetRate
    // in both.
    const std::vector<Column> columns = f3 ? std::
                                            vector<Column> { { "lblGH_SrNo", "Sr No", 50, 563, "txtDet_numSrNo", 50,
                                                                 563, ReportControl::AlignCenter, false },
                                                { "lblGH_ItemName", "Item Name", 704, 2825, "txtDet_strItemName", 704,
                                                    2767, ReportControl::AlignLeft, false },
                                                { "lblGH_Unit", "Unit", 3562, 795, "txtDet_strUnit", 3542, 795,
                                                    ReportControl::AlignCenter, false },
                                                { "lblGH_Quantity", "Quantity", 4419, 1143, "txtDet_numTotalQuantity",
                                                    4419, 1143, ReportControl::AlignRight, true },
                                                { "lblGH_NetRate", "Rate", 5685, 853, "txtDet_numRate", 5685, 853,
                                                    ReportControl::AlignRight, true },
                                                { "lblGH_FrRate", "Fr. Rate", 6674, 960, "txtDet_numFreight", 6654, 968,
                                                    ReportControl::AlignRight, true },
                                                { "Label7", "Net Rate", 7744, 1201, "txtDet_numNetRate", 7715, 1201,
                                                    ReportControl::AlignRight, true },
                                                { "lblGH_Amount", "Amount", 9355, 998, "txtDet_numAmount", 9355,
                                                    969, ReportControl::AlignRight, true } }
                                           : std::vector<Column> { { "lblGH_SrNo", "Sr No", 50, 563, "txtDet_numSrNo",
                                                                       50, 563, ReportControl::AlignCenter, false },
                                                 { "lblGH_ItemName", "Item Name", 646, 3492, "txtDet_strItemName", 704,
                                                     3405, ReportControl::AlignLeft, false },
                                                 { "lblGH_Unit", "Unit", 4200, 1404, "txtDet_strUnit", 4209, 1414,
                                                     ReportControl::AlignCenter, false },
                                                 { "lblGH_Quantity", "Quantity", 5724, 1868, "txtDet_numTotalQuantity",
                                                     5724, 1868, ReportControl::AlignRight, true },
                                                 { "lblGH_NetRate", "Rate", 7715, 1230, "txtDet_numNetRate", 7715, 1201,
                                                     ReportControl::AlignRight, true },
                                                 { "lblGH_Amount", "Amount", 8949, 1433, "txtDet_numAmount", 8949, 1375,
                                                     ReportControl::AlignRight, true } };
    const std::vector<int> separators = f3 ? std::vector<int> { 625, 3512, 4398, 5632, 6608, 7681, 8957 }
                                           : std::vector<int> { 625, 4179, 5674, 7662, 8957 };

    ReportSection* det = section(QStringLiteral("Det"));
    det->setVisible(true);
    det->setHeight(255);
    for (const Column& c : columns) {
        caption(gh, c.head, c.headLeft, 4077, c.headWidth, QLatin1String(c.text), true, ReportControl::AlignCenter);
        field(det, c.field, c.left, 0, c.width, c.alignment, c.amount ? Amount : QString());
    }
    for (int top : { 0, 3729, 4077, 4332 })
        hLine(gh, top);
    vLines(gh, { 0, frameRight }, 0, 4335);
    vLines(gh, separators, 4077, 4332);
    vLines(det, { 0, frameRight }, 0, 255);
    vLines(det, separators, 0, 255);

    const int footer = f3 ? 3540 : 3580;
    ReportSection* gf = section(QStringLiteral("GF"));
    gf->setVisible(true);
    gf->setHeight(footer);
    if (f3) {
        caption(gf, "Label1", 3885, 58, 539, QStringLiteral("Total"));
        total(gf, "funGF_numTotalQuantity", 4506, 29, 1085);
        total(gf, "funGF_numAmount", 8949, 29, 1375);
        caption(gf, "lblGF_GrossAmount", 27, 374, 1230, QStringLiteral("Gross Amount"));
        field(gf, "txtGF_numGrossAmount", 1323, 374, 1230, ReportControl::AlignRight, Amount);
        caption(gf, "lblGF_FreightAmount", 2649, 374, 1230, QStringLiteral("Freight Amount"));
        field(gf, "txtGF_numFreightAmount", 3392, 374, 1230, ReportControl::AlignRight, Amount);
    } else {
        caption(gf, "Label1", 5016, 58, 539, QStringLiteral("Total"));
        total(gf, "funGF_numTotalQuantity", 5724, 29, 1868);
        total(gf, "funGF_numAmount", 8949, 29, 1375);
    }
    // With f3 the gross and freight amounts take the row at 374, 240 high, so the narration starts
    // below them at 636.
    const int narrationTop = f3 ? 636 : 375;
    caption(gf, "lblGH_strNaration", 28, narrationTop, 910, QStringLiteral("Narration :"), false);
    caption(gf, "lblGF_strNaration", 955, narrationTop, f3 ? 5668 : 5204, {}, false)->setHeight(f3 ? 545 : 632);
    caption(gf, "lblGF_Tax", 6709, 374, 418, QStringLiteral("Tax"), false);
    field(gf, "txtGF_strTaxType", 7164, 374, 870);
    field(gf, "txtGF_numTaxRate", 8086, 374, 795, ReportControl::AlignRight, Amount);
    field(gf, "txtGF_numTaxAmount", 8949, 374, 1375, ReportControl::AlignRight, Amount);
    caption(gf, "lblGF_Discount", 6709, 748, 1230, QStringLiteral("Discount"), false);
    field(gf, "txtGF_numDiscount", 8949, 719, 1375, ReportControl::AlignRight, Amount);
    caption(gf, "lblGF_NetAmount", 6709, 1123, 1230, QStringLiteral("Net Amount"));
    field(gf, "txtGF_numNetAmount", 8949, 1094, 1375, ReportControl::AlignRight, Amount, true);
    if (f3)
        caption(gf, "lblCurrBal", 45, 1179, 6583, {}, false);
    else
        caption(gf, "lblCurrBal", 103, 1150, 5626, {}, false);
    caption(gf, "Label2", 86, 1476, 2391, QStringLiteral("Term And Conditions :"));
    caption(gf, "lblFor", 6019, 1498, 4350, {}, true, ReportControl::AlignRight);
    // The terms print whole: a text longer than its area makes the footer taller.
    ReportLabel* terms = caption(gf, "lblTerms", 86, 1760, 5640, {}, false);
    terms->setHeight(1494);
    terms->setCanGrow(true);
    caption(gf, "Label4", 7488, f3 ? 2922 : 2951, 2857, QStringLiteral("Authorized Signatory"), true,
        ReportControl::AlignRight);
    for (int top : { 0, 313, 1444 })
        hLine(gf, top);
    hLine(gf, f3 ? 3242 : 3300);
    // The outer frame carries on from the line rows through the foot; the border beside the total
    // quantity ends at 313, under the total row, and the one before the amounts at 1444.
    vLines(gf, { 0, frameRight }, 0, footer);
    vLines(gf, { f3 ? 7681 : 7662 }, 0, 313);
    vLines(gf, { 8957 }, 0, 1444);
}

// Builds the report on first use and hands out the same one afterwards. The caller gets a
// reference it does not own, dead once releaseShared() has run for the format.
SaleBillReport& SaleBillReport::shared(SaleBillFormat format)
{
    auto& instance = instances()[size_t(format)];
    if (!instance) {
        instance = std::make_unique<SaleBillReport>(format);
        // The slots are statics and could otherwise be destroyed after the application object is
        // gone; this empties the slot while it still exists. A rebuilt report connects again, and
        // a second release of an empty slot does nothing.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [format] { releaseShared(format); });
    }
    return *instance;
}

SaleBillReport* SaleBillReport::loaded(SaleBillFormat format) { return instances()[size_t(format)].get(); }

// Unloads the report before destroying it; an empty slot is left as it is.
void SaleBillReport::releaseShared(SaleBillFormat format)
{
    auto& instance = instances()[size_t(format)];
    if (instance)
        instance->unload();
    instance.reset();
}

// Puts one grouped bill set into the layout and lays out its pages. The set must hold at least one
// record, because the head values are read from the first one; PrintSaleBillReport() checks this
// before calling. The set stays the caller's and is needed only until this returns.
void SaleBillReport::fill(db::Recordset& bill, const SaleBillOptions& options, const QString& balanceLine)
{
    // The report is shared between prints, so what the last bill hid, moved or captioned must be
    // undone first.
    restoreDesign();
    const bool copies = m_format != SaleBillFormat::Format1;
    bill.moveFirst();
    const CompanyHeading company = CurrentCompanyHeading();
    setDataMember(QString());
    setDataSource(&bill);

    label(QStringLiteral("lblCompanyName"))->setCaption(company.nameLine());
    label(QStringLiteral("lblAddress"))
        ->setCaption(vb::trim(company.strAddress) + QStringLiteral(", Distt. ") + vb::trim(company.strDistrict));
    label(QStringLiteral("lblGH_VoucherNo"))
        ->setCaption(options.manualBilling ? QStringLiteral("Bill No") : QStringLiteral("Voucher No"));
    label(copies ? QStringLiteral("lblCurrBal") : QStringLiteral("lblCurrentBalance"))->setCaption(balanceLine);

    if (copies) {
        ReportLabel* vat = label(QStringLiteral("lblVatNo"));
        vat->setCaption(QStringLiteral("VAT No.: ") + vb::trim(company.strVAT));
        vat->setVisible(options.showVat);
        label(QStringLiteral("lblPhoneNo"))->setCaption(QStringLiteral("Ph. ") + vb::trim(company.strPhoneOff));
        // An empty head value leaves its caption out; the value's own box prints nothing anyway.
        label(QStringLiteral("lblGH_Distance_Km_"))->setVisible(!blank(bill.value(QStringLiteral("numDistance"))));
        label(QStringLiteral("lblGH_GPNo"))->setVisible(!blank(bill.value(QStringLiteral("numGatePassNo"))));
        label(QStringLiteral("lblGH_OrderNo"))->setVisible(!blank(bill.value(QStringLiteral("numOrderNo"))));

        ReportImage* logo = image(QStringLiteral("imgCompanyLogo"));
        // Cleared first so that a logo from an earlier print cannot stay. No path or no such file
        // prints without a logo; a file that is there but does not load fails the print with error
        // 481.
        logo->setPicture(QImage());
        const QString path = options.logoPath.trimmed();
        if (!path.isEmpty() && QFileInfo(path).isFile() && !logo->loadPicture(path))
            throw vb::Error(481, QStringLiteral("SaleBill"), QStringLiteral("Invalid picture"));

        // 0 shows the ledger row alone, 2 shows ledger and party. With 1 only the party's box is
        // shown, and the ledger caption stands in for Label3: it is reworded to Party Name and
        // moved down to 2978, beside that box.
        const int detail = options.partyDetail;
        ReportLabel* ledgerCaption = label(QStringLiteral("lblGH_LedgerName"));
        ledgerCaption->setCaption(detail == 1 ? QStringLiteral("Party Name") : QStringLiteral("Ledger Name"));
        ledgerCaption->setTop(detail == 1 ? 2978 : 2717);
        textBox(QStringLiteral("txtGH_strLedgerName"))->setVisible(detail != 1);
        label(QStringLiteral("Label3"))->setVisible(detail == 2);
        textBox(QStringLiteral("txtGH_strPartyName"))->setVisible(detail != 0);

        QString terms = GetOption(m_format == SaleBillFormat::Format3 ? QStringLiteral("strTermCondition3")
                                                                      : QStringLiteral("strTermCondition"));
        terms.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        label(QStringLiteral("lblTerms"))->setCaption(terms);
        label(QStringLiteral("lblFor"))->setCaption(QStringLiteral("For ") + company.nameLine());
    }

    const QString narration = bill.value(QStringLiteral("strNaration")).toString().trimmed();
    ReportLabel* narrationText = label(QStringLiteral("lblGF_strNaration"));
    narrationText->setCaption(narration);
    narrationText->setVisible(!narration.isEmpty());
    label(QStringLiteral("lblGH_strNaration"))->setVisible(!narration.isEmpty());

    // Every field reads the column its name ends with: head and footer fields the group's row,
    // line fields and the two totals the lines.
    for (const ReportSection& s : sections()) {
        for (const auto& c : s.controls()) {
            auto* box = dynamic_cast<ReportTextBox*>(c.get());
            if (!box)
                continue;
            const QString name = box->name();
            // Cuts at the first underscore: txtGH_numGatePassNo reads numGatePassNo. A new box
            // needs a name of this form whose ending is a column of the grouped set; a misspelt
            // name asks for a column that is not there.
            const int cut = name.indexOf(QLatin1Char('_'));
            box->setDataField(name.mid(cut + 1));
            // The funGF_ totals stand in the foot but add up the lines, so they bind to the child
            // set; the txtGF_ boxes beside them take the amounts stored on the bill itself.
            const bool line = name.startsWith(QLatin1String("txtDet_")) || name.startsWith(QLatin1String("funGF_"));
            box->setDataMember(line ? Grouped : QString());
        }
    }
    refresh();
    // The pages hold what they print; the rows may go once they are laid out.
    setDataSource(nullptr);
}

// ------------------------------------------------------------------------------------ data

QString SaleBillQuery(SaleBillFormat format, int partyDetail)
{
    // Format1 ignores partyDetail. The copies come from one of two queries: 0 takes the first, any
    // other value the party one.
    if (format == SaleBillFormat::Format1)
        return QStringLiteral("SaleBillPrinting");
    return partyDetail == 0 ? QStringLiteral("SaleBillPrinting3Copy") : QStringLiteral("SaleBillPrinting3PartyCopy");
}

std::unique_ptr<db::Recordset> OpenSaleBill(SaleBillFormat format, int partyDetail, int voucherNo)
{
    QList<db::QueryParameter> params;
    params << db::QueryParameter { QStringLiteral("numVouchNo"), 5, 0, double(voucherNo) };
    params << db::QueryParameter();
    // The parameters are set on the shared objADO, so the query that uses them must follow
    // directly.
    objADO->SetQueryParameters(params);
    auto rows = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + SaleBillQuery(format, partyDetail),
        clsADO::CursorType::Static, clsADO::LockType::BatchOptimistic);
    // No record set at all counts as a closed database; a voucher that is not found comes back as
    // an empty set instead and is handled by PrintSaleBillReport().
    if (!rows)
        throw vb::Error(3704, QStringLiteral("SaleBill"), QStringLiteral("The company database is not open."));
    // The ungrouped rows are destroyed when this returns, so the grouped set must stand on its
    // own.
    return GroupSaleBill(format, *rows);
}

std::unique_ptr<db::Recordset> GroupSaleBill(SaleBillFormat format, db::Recordset& rows)
{
    // Lines with the same head values become one record, with those lines in the child set. No
    // blank rows are added for this format.
    if (format == SaleBillFormat::Format1)
        return std::make_unique<db::Recordset>(rows.groupBy(HeadFields, Grouped));

    // Copies in their order, each filled up with blank line rows; the blank rows exist only here.
    db::Recordset all = db::Recordset::inMemory();
    const int fields = rows.fieldCount();
    // Variant columns take whatever type the query returns and may stay unset, as the line columns
    // of the blank rows do.
    for (int i = 0; i < fields; ++i)
        all.appendField(rows.fieldName(i), db::FieldType::Variant);
    all.open();
    // The loop below spots a new copy by a change in this column, so a copy's rows must be
    // adjacent.
    rows.setSort(QStringLiteral("sort"));
    // The columns a blank row repeats from its copy. They must cover all the grouping fields
    // below: a blank row differing in one of them would form a group, and so a printed copy, of
    // its own.
    QStringList copyFields = { QStringLiteral("sort"), QStringLiteral("strGroup") };
    copyFields += HeadFields;
    std::vector<int> keep;
    for (const QString& f : copyFields) {
        const int i = rows.fieldIndex(f);
        if (i < 0)
            throw vb::Error(
                3265, QStringLiteral("SaleBill"), QStringLiteral("Item not found in this collection: ") + f);
        keep.push_back(i);
    }
    const int sortField = rows.fieldIndex(QStringLiteral("sort"));
    std::vector<QVariant> head;
    int lines = 0;
    // Adds blank rows until the copy has CopyRows lines: 3 lines get CopyRows - 3 blanks, and a
    // copy with CopyRows lines or more gets none. Nothing is added when lines is 0, as there is
    // then no head to repeat.
    const auto fillUp = [&] {
        for (; lines > 0 && lines < SaleBillReport::CopyRows; ++lines) {
            all.addNew();
            for (size_t k = 0; k < keep.size(); ++k)
                all.setValue(keep[k], head[k]);
            all.update();
        }
    };
    if (rows.recordCount() > 0) {
        QVariant copy;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            // Skipped on the first row, when copy holds no value yet. Otherwise the finished copy
            // is filled up before the first line of the next one is added, which keeps the blanks
            // after their own lines.
            if (lines > 0 && rows.value(sortField) != copy) {
                fillUp();
                lines = 0;
            }
            copy = rows.value(sortField);
            head.clear();
            for (int k : keep)
                head.push_back(rows.value(k));
            all.addNew();
            for (int i = 0; i < fields; ++i)
                all.setValue(i, rows.value(i));
            all.update();
            ++lines;
        }
        // The last copy has no following one to trigger its filling.
        fillUp();
    }
    // The same fields as copyFields, with strGroup moved to just before strCity. strCity must stay
    // in HeadFields, because its position is looked up here.
    QStringList by = { QStringLiteral("sort") };
    by += HeadFields;
    by.insert(by.indexOf(QStringLiteral("strCity")), QStringLiteral("strGroup"));
    return std::make_unique<db::Recordset>(all.groupBy(by, Grouped));
}

QString SaleBillBalanceLine(const QString& ledgerName)
{
    // The match is exact, so only the name Cash, written just so, or no name at all skips the
    // query; the bill then prints without a balance line, as it does when the query finds nothing.
    if (ledgerName == QLatin1String("Cash") || ledgerName.isEmpty())
        return QString();
    QList<db::QueryParameter> params;
    params << db::QueryParameter { QStringLiteral("strLedgerName"), 8, 0, ledgerName };
    params << db::QueryParameter();
    objADO->SetQueryParameters(params);
    auto rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT ClosingBalance FROM SaleBillPrintingBalance"),
        clsADO::CursorType::Static, clsADO::LockType::BatchOptimistic);
    if (!rst || rst->recordCount() == 0)
        return QString();
    rst->moveFirst();
    return QStringLiteral("Party Current Balance: ") + rst->value(0).toString();
}

// ------------------------------------------------------------------------------------ print

bool PrintSaleBillReport(SaleBillFormat format, int voucherNo, bool preview, const SaleBillOptions& options)
{
    // Puts the pointer back on every way out, the early return and the one after an error
    // included.
    struct PointerBack {
        ~PointerBack() { ui::MousePointer::set(vbDefault); }
    } pointerBack;
    ui::MousePointer::set(vbHourglass);

    // Set by whichever handler catches the error, so that the release and the message are written
    // once; errors that carry no number get -1.
    Failure failure;
    try {
        auto bill = OpenSaleBill(format, options.partyDetail, voucherNo);
        if (bill->recordCount() == 0) {
            // A voucher without rows is a plain message in Format1. The other formats raise error
            // 3021, which is caught below and shown with the numbered title, after the shared
            // report is released.
            if (format == SaleBillFormat::Format1) {
                // The guard acts only on leaving, so the hourglass is taken off by hand before the
                // box waits for the user.
                ui::MousePointer::set(vbDefault);
                ui::MsgBox::show(QStringLiteral("Invalid Voucher No."), vbInformation | vbOKOnly);
                return false;
            }
            throw vb::Error(3021, QStringLiteral("SaleBill"),
                QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested "
                               "operation requires a current record."));
        }
        bill->moveFirst();
        const QString balance = SaleBillBalanceLine(bill->value(QStringLiteral("strLedgerName")).toString());
        SaleBillReport& rpt = SaleBillReport::shared(format);
        rpt.fill(*bill, options, balance);
        if (preview) {
            // The report outlives this call in its shared slot, and fill() has already let go of
            // bill, so the preview can stay open after bill is destroyed.
            rpt.showPreview();
        } else if (!rpt.printReport()) {
            throw vb::Error(482, QStringLiteral("SaleBill"), rpt.printFailure());
        }
        return true;
    } catch (const vb::Error& e) {
        failure = { e.number, e.description };
    } catch (const db::DbError& e) {
        failure = { e.sqliteCode, e.message };
    } catch (const std::exception& e) {
        failure = { -1, QString::fromLocal8Bit(e.what()) };
    }
    // A report that failed partway is thrown away, and the next print builds a new one. References
    // to it taken from shared() are dead from here on.
    SaleBillReport::releaseShared(format);
    ui::MousePointer::set(vbDefault);
    ui::MsgBox::show(failure.description, vbOKOnly, ui::MsgBox::errorTitle(failure.number));
    return false;
}
