// The printed sale bill in its three layouts against a company from the real schema: what the
// pages print (compared with stored listings), the copies and their blank rows, the balance line,
// the options, the failures, and the voucher's print and preview buttons.
#include "SalesEnv.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "controls/nedo/Nedo.h"
#include "core/CompanyHeading.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "sales/SaleBillPrint.h"
#include "sales/frmSaleVoucher.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

// One sale bill to be stored by addBill(), with defaults that give a complete head and two lines.
// The tests fill it with designated initializers such as { .no = 7, .narration = ..., .order = 12
// }, which C++ accepts only in the order of declaration, so moving a field here breaks those
// calls.
struct PrintBill {
    int no = 1;
    QString ledger = QStringLiteral("Ram Traders");
    QString party = QStringLiteral("Ram Traders");
    QString address = QStringLiteral("Model Town");
    QString contact = QStringLiteral("98140 11111");
    QString village = QStringLiteral("Dugri");
    QString narration;
    // Distance, gate pass and order number are QVariants so that a test can store NULL. A null
    // value is what hides the caption beside it on the bill.
    QVariant distance = 15;
    QVariant gatePass = 41;
    // Goes into the strGatePassPrefix column, whose field stands to the left of the gate pass
    // number in the three layouts.
    QString gatePassSuffix = QStringLiteral("A");
    // Null unless a test sets it, so by default the bill has no order number and its "Order No"
    // caption is not printed.
    QVariant order;
    // With "NA" addBill() stores no tax amount, whatever taxRate holds.
    QString taxType = QStringLiteral("NA");
    // An amount per unit of quantity and not a percentage: 0.5 on a total quantity of 3000 gives a
    // tax of 1500.
    double taxRate = 0;
    double discount = 0;
    double freightRate = 100; // per 1000 on every line
    int lines = 2;
    QString billNo; // empty: the voucher number
};

void logIn()
{
    testsupport::logInWithEntryRights();
}

// Reads the instance that the last print left loaded and does not print by itself. Without a
// loaded report the result is an empty string, which looks the same as a bill that prints nothing,
// so the tests check that the print succeeded before they look for absent controls.
QString listing(SaleBillFormat format)
{
    SaleBillReport* rpt = SaleBillReport::loaded(format);
    return rpt ? rpt->textListing() : QString();
}

// The texts a control prints, in page order.
QStringList printed(const QString& list, const QString& control)
{
    QStringList out;
    // A control's line in the listing is two spaces, its name, left and top, then the text in
    // quotes. The name is escaped and must be followed by a space, so "Label1" cannot match a
    // longer name that starts the same way. The text runs to the last quote on the line, so quotes
    // inside it survive. From a line reading Label3 50,3000 "Party Name" the capture is Party
    // Name.
    const QRegularExpression line(QStringLiteral("^  %1 \\d+,\\d+ \"(.*)\"$").arg(QRegularExpression::escape(control)),
        QRegularExpression::MultilineOption);
    // Each match is one printed occurrence, so a control printed on both copies of a bill appears
    // twice in the result.
    for (auto it = line.globalMatch(list); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// The top of a control's first print on the paper, -1 when it prints nothing.
int printedTop(const QString& list, const QString& control)
{
    // Only the second number is captured, and no quoted text is asked for, so this also finds a
    // control listed without text. The pattern takes digits alone, which keeps -1 free to mean
    // "not printed".
    const QRegularExpression line(QStringLiteral("^  %1 \\d+,(\\d+) ").arg(QRegularExpression::escape(control)),
        QRegularExpression::MultilineOption);
    const auto m = line.match(list);
    // Two controls that are both absent compare equal at -1, so a test that compares tops must
    // also show that at least one of them was printed.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Line rows per group (copy), in order.
QList<int> rowsPerGroup(const QString& list)
{
    // A "GH " line opens a copy with a count of 0 and every "Det " line after it adds one to the
    // last count: GH, Det, Det, GH, Det gives { 2, 1 }. A copy that runs on to another page has no
    // new "GH " line and stays one entry. Blank filler rows count like real ones.
    QList<int> out;
    // The lines of controls are indented, so a section can be told by the start of its line. A
    // "Det " line before the first group is skipped, since last() must not be called on an empty
    // list.
    for (const QString& l : list.split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("GH ")))
            out << 0;
        else if (l.startsWith(QLatin1String("Det ")) && !out.isEmpty())
            ++out.last();
    }
    return out;
}

// One control of a bill layout as designed: place and size in twips (-1 where the design leaves
// it open), alignment ('L', 'C', 'R'; 0 open), font ("9", "9B", "12BU"; nullptr for a picture),
// the caption of a label or the column a field reads (nullptr: set from the bill), the format.
struct Designed {
    // The key of the section that holds the control, as ReportSection::key() returns it. The top
    // is measured from the start of that section.
    const char* section;
    const char* name;
    int left, top, width, height;
    char align;
    // The size comes first and the letters after it, with B before U, because describe() builds
    // the control's text in that order and compares plain strings.
    const char* font;
    // Whether this is a caption or a column follows from the control's name: names that start with
    // "txt" or "fun" are fields, the others are labels.
    const char* text;
    // An empty string and nullptr differ here: "" demands that the field has no format, while
    // nullptr leaves the format unchecked.
    const char* format;
};

// The third part is the one for zero, and it is a single space, so a zero amount prints as blank.
const char* const Money = "#0.00;; ";
// With one part only, zero takes the same pattern and prints 0.00. The two footer sums use this,
// and zeroValuesPrintBlank() checks the difference.
const char* const Sum = "#0.00";

// The first layout is the one with a report header and a page header, which is how the company can
// stand on the first page only while the title repeats. The captions for company and address are
// the values that init() supplies, with the spaces around them trimmed and the district joined on,
// so a change to that heading must be made here as well.
std::vector<Designed> designedFormat1()
{
    std::vector<Designed> d = {
        { "RH", "lblCompanyName", 112, 44, 10274, -1, 'C', "12BU", "Shree Ram Bricks", nullptr },
        { "RH", "lblAddress", 112, 419, 10274, -1, 'C', "9", "G T Road, Distt. Ludhiana", nullptr },
        { "PH", "lblReportTitle", 0, 0, 10397, -1, 'C', "11.25B", "Sale Invoice", nullptr },
        { "GH", "lblGH_VoucherNo", 50, 0, 1230, -1, 'L', "9B", "Voucher No", nullptr },
        { "GH", "txtGH_numSaleVoucherNo", 1373, 7, 1230, -1, 'L', "9", "numSaleVoucherNo", "" },
        { "GH", "lblGH_Date", 7242, 10, 1230, -1, 'L', "9B", "Date", nullptr },
        { "GH", "txtGH_datDate", 8275, 17, 2100, -1, 'L', "9", "datDate", "" },
        { "GH", "lblGH_LedgerName", 50, 252, 1230, -1, 'L', "9B", "Ledger Name", nullptr },
        { "GH", "txtGH_strLedgerName", 1344, 259, 8882, -1, 'L', "9", "strLedgerName", "" },
        { "GH", "Label2", 50, 484, 1230, -1, 'L', "9B", "Party Name", nullptr },
        { "GH", "txtGH_strPartyName", 1344, 501, 8908, -1, 'L', "9", "strPartyName", "" },
        { "GH", "Label3", 50, 716, 1230, -1, 'L', "9B", "Address", nullptr },
        { "GH", "txtGH_strPartyAddress", 1344, 743, 8908, -1, 'L', "9", "strPartyAddress", "" },
        { "GH", "lblGH_Village", 50, 988, 1230, -1, 'L', "9B", "Village", nullptr },
        { "GH", "txtGH_strVillage", 1344, 995, 2854, -1, 'L', "9", "strVillage", "" },
        { "GH", "lblGH_City", 4255, 969, 389, -1, 'L', "9B", "City", nullptr },
        { "GH", "txtGH_strCity", 4708, 976, 2448, -1, 'L', "9", "strCity", "" },
        { "GH", "lblGH_ContactNo", 7242, 978, 1027, -1, 'L', "9B", "Contact No", nullptr },
        { "GH", "txtGH_strContactNos", 8275, 985, 2100, -1, 'L', "9", "strContactNos", "" },
        { "GH", "lblGH_Distance_Km_", 50, 1501, 1288, -1, 'L', "9B", "Distance (Km)", nullptr },
        { "GH", "txtGH_numDistance", 1402, 1501, 824, -1, 'L', "9", "numDistance", "" },
        { "GH", "lblGH_OrderNo", 3646, 1501, 882, -1, 'L', "9B", "Order No", nullptr },
        { "GH", "txtGH_numOrderNo", 4679, 1501, 1230, -1, 'L', "9", "numOrderNo", "" },
        { "GH", "lblGH_GPNo", 7242, 1501, 708, -1, 'L', "9B", "G P No", nullptr },
        { "GH", "txtGH_strGatePassPrefix", 8275, 1501, 708, -1, 'L', "9", "strGatePassPrefix", "" },
        { "GH", "txtGH_numGatePassNo", 9029, 1501, 824, -1, 'L', "9", "numGatePassNo", "" },
        { "GH", "lblGH_SrNo", 50, 1931, 563, -1, 'C', "9B", "Sr No", nullptr },
        { "GH", "lblGH_ItemName", 646, 1931, 2825, -1, 'C', "9B", "Item Name", nullptr },
        { "GH", "lblGH_Unit", 3620, 1931, 534, -1, 'C', "9B", "Unit", nullptr },
        { "GH", "lblGH_Quantity", 4187, 1931, 998, -1, 'C', "9B", "Quantity", nullptr },
        { "GH", "lblGH_Rate", 5189, 1931, 1230, -1, 'C', "9B", "Rate", nullptr },
        { "GH", "lblGH_FrRate", 6452, 1931, 1230, -1, 'C', "9B", "Fr. Rate", nullptr },
        { "GH", "lblGH_NetRate", 7715, 1931, 1230, -1, 'C', "9B", "Net Rate", nullptr },
        { "GH", "lblGH_Amount", 8949, 1931, 1433, -1, 'C', "9B", "Amount", nullptr },
        { "Det", "txtDet_numSrNo", 50, 0, 563, 240, 'C', "9", "numSrNo", "" },
        { "Det", "txtDet_strItemName", 704, 0, 2738, 240, 'L', "9", "strItemName", "" },
        { "Det", "txtDet_strUnit", 3591, 0, 534, 240, 'L', "9", "strUnit", "" },
        { "Det", "txtDet_numTotalQuantity", 4216, 0, 940, 240, 'R', "9", "numTotalQuantity", Money },
        { "Det", "txtDet_numRate", 5189, 0, 1201, 240, 'R', "9", "numRate", Money },
        { "Det", "txtDet_numFreight", 6452, 0, 1201, 240, 'R', "9", "numFreight", Money },
        { "Det", "txtDet_numNetRate", 7715, 0, 1201, 240, 'R', "9", "numNetRate", Money },
        { "Det", "txtDet_numAmount", 8949, 0, 1375, 240, 'R', "9", "numAmount", Money },
        { "GF", "Label1", 2985, 0, 505, -1, 0, "9B", "Total", nullptr },
        { "GF", "funGF_numTotalQuantity", 3897, 0, 1230, -1, 'R', "9B", "numTotalQuantity", Sum },
        { "GF", "funGF_numAmount", 9094, 0, 1230, -1, 'R', "9B", "numAmount", Sum },
        { "GF", "lblGF_GrossAmount", 288, 374, 1230, -1, 0, "9", "Gross Amount", nullptr },
        { "GF", "txtGF_numGrossAmount", 1584, 403, 1230, -1, 'R', "9", "numGrossAmount", Money },
        { "GF", "lblGF_FreightAmount", 288, 661, 1230, -1, 0, "9", "Freight Amount", nullptr },
        { "GF", "txtGF_numFreightAmount", 1584, 661, 1230, -1, 'R', "9", "numFreightAmount", Money },
        { "GF", "lblGF_Tax", 6970, 461, 418, -1, 0, "9", "Tax", nullptr },
        { "GF", "txtGF_strTaxType", 7425, 461, 870, -1, 0, "9", "strTaxType", "" },
        { "GF", "txtGF_numTaxRate", 8347, 461, 795, -1, 'R', "9", "numTaxRate", Money },
        { "GF", "txtGF_numTaxAmount", 9130, 461, 1230, -1, 'R', "9", "numTaxAmount", Money },
        { "GF", "lblGF_Discount", 6970, 835, 1230, -1, 0, "9", "Discount", nullptr },
        { "GF", "txtGF_numDiscount", 9130, 806, 1230, -1, 'R', "9", "numDiscount", Money },
        { "GF", "lblGH_strNaration", 288, 922, 853, -1, 0, "9", "Narration:", nullptr },
        { "GF", "lblGF_strNaration", 1158, 922, 5204, 516, 0, "9", nullptr, nullptr },
        { "GF", "lblGF_NetAmount", 6970, 1210, 1230, -1, 0, "9B", "Net Amount", nullptr },
        { "GF", "txtGF_numNetAmount", 9158, 1181, 1230, -1, 'R', "9B", "numNetAmount", Money },
        { "GF", "lblCurrentBalance", 259, 1444, 6103, 197, 0, "9", nullptr, nullptr },
    };
    return d;
}

// The second layout has no report or page header: company, title and logo sit in the group header
// and so print once for each copy. The logo row fixes place and size only. Captions with nullptr
// are filled from the bill or the options and are left to other tests.
std::vector<Designed> designedFormat2()
{
    return {
        { "GH", "lblVatNo", 173, 26, 3658, -1, 'L', "9", "VAT No.: 03ABC12345", nullptr },
        { "GH", "txtGH_strGroup", 4090, 29, 2325, -1, 'C', "9.75B", "strGroup", "" },
        { "GH", "lblPhoneNo", 6727, 26, 3600, -1, 'R', "9", "Ph. 0161-2500000", nullptr },
        { "GH", "lblReportTitle", 28, 578, 10308, -1, 'C', "11.25B", "Sale Invoice", nullptr },
        { "GH", "lblCompanyName", 25, 943, 10332, -1, 'C', "12BU", "Shree Ram Bricks", nullptr },
        { "GH", "lblAddress", 25, 1318, 10332, -1, 'C', "9", "G T Road, Distt. Ludhiana", nullptr },
        { "GH", "imgCompanyLogo", 9367, 1131, 944, 1270, 0, nullptr, nullptr, nullptr },
        { "GH", "lblGH_VoucherNo", 50, 2465, 1230, -1, 0, "9B", "Voucher No", nullptr },
        { "GH", "txtGH_numSaleVoucherNo", 1344, 2465, 1230, -1, 0, "9", "numSaleVoucherNo", "" },
        { "GH", "lblGH_Date", 7242, 2475, 1230, -1, 0, "9B", "Bill Date", nullptr },
        { "GH", "txtGH_datDate", 8275, 2475, 2100, -1, 0, "9", "datDate", "" },
        { "GH", "lblGH_LedgerName", 50, 2717, 1230, -1, 0, "9B", "Ledger Name", nullptr },
        { "GH", "txtGH_strLedgerName", 1344, 2717, 8882, -1, 0, "9", "strLedgerName", "" },
        { "GH", "Label3", 50, 2978, 1230, -1, 0, "9B", "Party Name", nullptr },
        { "GH", "txtGH_strPartyName", 1344, 2978, 8908, -1, 0, "9", "strPartyName", "" },
        { "GH", "Label5", 50, 3208, 1230, -1, 0, "9B", "Address", nullptr },
        { "GH", "txtGH_strPartyAddress", 1344, 3208, 8908, -1, 0, "9", "strPartyAddress", "" },
        { "GH", "lblGH_Village", 50, 3453, 1230, -1, 0, "9B", "Village", nullptr },
        { "GH", "txtGH_strVillage", 1344, 3453, 2854, -1, 0, "9", "strVillage", "" },
        { "GH", "lblGH_City", 4255, 3434, 389, -1, 0, "9B", "City", nullptr },
        { "GH", "txtGH_strCity", 4708, 3434, 2448, -1, 0, "9", "strCity", "" },
        { "GH", "lblGH_ContactNo", 7242, 3443, 1027, -1, 0, "9B", "Contact No", nullptr },
        { "GH", "txtGH_strContactNos", 8275, 3443, 2100, -1, 0, "9", "strContactNos", "" },
        { "GH", "lblGH_Distance_Km_", 50, 3792, 1288, -1, 0, "9B", "Distance (Km)", nullptr },
        { "GH", "txtGH_numDistance", 1402, 3792, 824, -1, 0, "9", "numDistance", "" },
        { "GH", "lblGH_OrderNo", 3646, 3792, 882, -1, 0, "9B", "Order No", nullptr },
        { "GH", "txtGH_numOrderNo", 4679, 3792, 1230, -1, 0, "9", "numOrderNo", "" },
        { "GH", "lblGH_GPNo", 7242, 3792, 708, -1, 0, "9B", "G P No", nullptr },
        { "GH", "txtGH_strGatePassPrefix", 8275, 3792, 708, -1, 0, "9", "strGatePassPrefix", "" },
        { "GH", "txtGH_numGatePassNo", 9029, 3792, 824, -1, 0, "9", "numGatePassNo", "" },
        { "GH", "lblGH_SrNo", 50, 4077, 563, -1, 'C', "9B", "Sr No", nullptr },
        { "GH", "lblGH_ItemName", 646, 4077, 3492, -1, 'C', "9B", "Item Name", nullptr },
        { "GH", "lblGH_Unit", 4200, 4077, 1404, -1, 'C', "9B", "Unit", nullptr },
        { "GH", "lblGH_Quantity", 5724, 4077, 1868, -1, 'C', "9B", "Quantity", nullptr },
        { "GH", "lblGH_NetRate", 7715, 4077, 1230, -1, 'C', "9B", "Rate", nullptr },
        { "GH", "lblGH_Amount", 8949, 4077, 1433, -1, 'C', "9B", "Amount", nullptr },
        { "Det", "txtDet_numSrNo", 50, 0, 563, 240, 'C', "9", "numSrNo", "" },
        { "Det", "txtDet_strItemName", 704, 0, 3405, 240, 'L', "9", "strItemName", "" },
        { "Det", "txtDet_strUnit", 4209, 0, 1414, 240, 'C', "9", "strUnit", "" },
        { "Det", "txtDet_numTotalQuantity", 5724, 0, 1868, 240, 'R', "9", "numTotalQuantity", Money },
        { "Det", "txtDet_numNetRate", 7715, 0, 1201, 240, 'R', "9", "numNetRate", Money },
        { "Det", "txtDet_numAmount", 8949, 0, 1375, 240, 'R', "9", "numAmount", Money },
        { "GF", "Label1", 5016, 58, 539, -1, 0, "9B", "Total", nullptr },
        { "GF", "funGF_numTotalQuantity", 5724, 29, 1868, -1, 'R', "9B", "numTotalQuantity", Sum },
        { "GF", "funGF_numAmount", 8949, 29, 1375, -1, 'R', "9B", "numAmount", Sum },
        { "GF", "lblGH_strNaration", 28, 375, 910, -1, 0, "9", "Narration :", nullptr },
        { "GF", "lblGF_strNaration", 955, 375, 5204, 632, 0, "9", nullptr, nullptr },
        { "GF", "lblGF_Tax", 6709, 374, 418, -1, 0, "9", "Tax", nullptr },
        { "GF", "txtGF_strTaxType", 7164, 374, 870, -1, 0, "9", "strTaxType", "" },
        { "GF", "txtGF_numTaxRate", 8086, 374, 795, -1, 'R', "9", "numTaxRate", Money },
        { "GF", "txtGF_numTaxAmount", 8949, 374, 1375, -1, 'R', "9", "numTaxAmount", Money },
        { "GF", "lblGF_Discount", 6709, 748, 1230, -1, 0, "9", "Discount", nullptr },
        { "GF", "txtGF_numDiscount", 8949, 719, 1375, -1, 'R', "9", "numDiscount", Money },
        { "GF", "lblGF_NetAmount", 6709, 1123, 1230, -1, 0, "9B", "Net Amount", nullptr },
        { "GF", "txtGF_numNetAmount", 8949, 1094, 1375, -1, 'R', "9B", "numNetAmount", Money },
        { "GF", "lblCurrBal", 103, 1150, 5626, -1, 0, "9", nullptr, nullptr },
        { "GF", "Label2", 86, 1476, 2391, -1, 0, "9B", "Term And Conditions :", nullptr },
        { "GF", "lblFor", 6019, 1498, 4350, -1, 'R', "9B", "For Shree Ram Bricks", nullptr },
        { "GF", "lblTerms", 86, 1760, 5640, 1494, 0, "9", nullptr, nullptr },
        { "GF", "Label4", 7488, 2951, 2857, -1, 'R', "9B", "Authorized Signatory", nullptr },
    };
}

// Format 3 is format 2 with its own columns and footer rows.
std::vector<Designed> designedFormat3()
{
    // The third layout starts as a full copy of the second, so a change to a shared row in
    // designedFormat2() reaches both layouts.
    std::vector<Designed> d = designedFormat2();
    // A row whose name the second layout knows replaces that row as a whole, so it must repeat the
    // values that stay the same. A new name, such as Label7 or txtDet_numRate, adds a control.
    // Nothing here can remove one.
    const std::vector<Designed> changes = {
        { "GH", "txtGH_numSaleVoucherNo", 1373, 2465, 1230, -1, 0, "9", "numSaleVoucherNo", "" },
        { "GH", "lblGH_ItemName", 704, 4077, 2825, -1, 'C', "9B", "Item Name", nullptr },
        { "GH", "lblGH_Unit", 3562, 4077, 795, -1, 'C', "9B", "Unit", nullptr },
        { "GH", "lblGH_Quantity", 4419, 4077, 1143, -1, 'C', "9B", "Quantity", nullptr },
        { "GH", "lblGH_NetRate", 5685, 4077, 853, -1, 'C', "9B", "Rate", nullptr },
        { "GH", "lblGH_FrRate", 6674, 4077, 960, -1, 'C', "9B", "Fr. Rate", nullptr },
        { "GH", "Label7", 7744, 4077, 1201, -1, 'C', "9B", "Net Rate", nullptr },
        { "GH", "lblGH_Amount", 9355, 4077, 998, -1, 'C', "9B", "Amount", nullptr },
        { "Det", "txtDet_strItemName", 704, 0, 2767, 240, 'L', "9", "strItemName", "" },
        { "Det", "txtDet_strUnit", 3542, 0, 795, 240, 'C', "9", "strUnit", "" },
        { "Det", "txtDet_numTotalQuantity", 4419, 0, 1143, 240, 'R', "9", "numTotalQuantity", Money },
        { "Det", "txtDet_numRate", 5685, 0, 853, 240, 'R', "9", "numRate", Money },
        { "Det", "txtDet_numFreight", 6654, 0, 968, 240, 'R', "9", "numFreight", Money },
        { "Det", "txtDet_numAmount", 9355, 0, 969, 240, 'R', "9", "numAmount", Money },
        { "GF", "Label1", 3885, 58, 539, -1, 0, "9B", "Total", nullptr },
        { "GF", "funGF_numTotalQuantity", 4506, 29, 1085, -1, 'R', "9B", "numTotalQuantity", Sum },
        { "GF", "lblGF_GrossAmount", 27, 374, -1, -1, 0, "9B", "Gross Amount", nullptr },
        { "GF", "txtGF_numGrossAmount", 1323, 374, 1230, -1, 'R', "9", "numGrossAmount", Money },
        { "GF", "lblGF_FreightAmount", 2649, 374, -1, -1, 0, "9B", "Freight Amount", nullptr },
        { "GF", "txtGF_numFreightAmount", 3392, 374, 1230, -1, 'R', "9", "numFreightAmount", Money },
        { "GF", "lblGH_strNaration", 28, 636, 910, -1, 0, "9", "Narration :", nullptr },
        { "GF", "lblGF_strNaration", 955, 636, 5668, 545, 0, "9", nullptr, nullptr },
        { "GF", "lblCurrBal", 45, 1179, 6583, -1, 0, "9", nullptr, nullptr },
        { "GF", "Label4", 7488, 2922, 2857, -1, 'R', "9B", "Authorized Signatory", nullptr },
    };
    // Rows are matched by name alone, without the section, so a name may occur only once in a
    // layout. qstrcmp() compares the characters; comparing the pointers would depend on whether
    // equal literals share storage.
    for (const Designed& c : changes) {
        auto it = std::find_if(d.begin(), d.end(), [&](const Designed& e) { return qstrcmp(e.name, c.name) == 0; });
        if (it != d.end())
            *it = c;
        else
            d.push_back(c);
    }
    return d;
}

// Takes the same zero-based number that the tests cast to SaleBillFormat: 0 is the first layout, 1
// the second, and any other value gives the third.
std::vector<Designed> designed(int format)
{
    return format == 0 ? designedFormat1() : format == 1 ? designedFormat2() : designedFormat3();
}

// The control described in the terms of its design row: only what the row fixes.
QString describe(const ReportControl& c, const Designed& d)
{
    // Must build its text in the same order and wording as the overload for a design row below,
    // because the test compares the two strings. In return a failure shows the whole control in
    // words, for example a different top or font, instead of a bare mismatch.
    QString s = QStringLiteral("%1 at %2,%3").arg(c.name()).arg(c.left()).arg(c.top());
    if (d.width >= 0)
        s += QStringLiteral(" width %1").arg(c.width());
    if (d.height >= 0)
        s += QStringLiteral(" height %1").arg(c.height());
    // Any alignment other than right or centre reads as 'L', so a control with a further kind of
    // alignment would pass as left-aligned.
    if (d.align)
        s += QStringLiteral(" align ")
            + QLatin1Char(c.alignment() == ReportControl::AlignRight ? 'R'
                    : c.alignment() == ReportControl::AlignCenter    ? 'C'
                                                                     : 'L');
    // The family is taken from the control, whereas the design side always writes Arial, so a font
    // that falls back to another family fails the comparison.
    if (d.font) {
        const QFont f = c.font();
        s += QStringLiteral(" %1 %2%3%4")
                 .arg(f.family())
                 .arg(f.pointSizeF())
                 .arg(f.bold() ? QStringLiteral("B") : QString())
                 .arg(f.underline() ? QStringLiteral("U") : QString());
    }
    // The kind of control is checked along the way: where the design names a column but the
    // control is a label, this side writes a quoted caption and the design side writes "reads", so
    // the strings differ.
    if (d.text) {
        if (auto* l = dynamic_cast<const ReportLabel*>(&c))
            s += QStringLiteral(" \"%1\"").arg(l->caption());
        if (auto* t = dynamic_cast<const ReportTextBox*>(&c))
            s += QStringLiteral(" reads %1.%2").arg(t->dataMember(), t->dataField());
    }
    // A control that is no text box adds nothing here, while the design side still writes its
    // format, so the mismatch shows.
    if (d.format)
        if (auto* t = dynamic_cast<const ReportTextBox*>(&c))
            s += QStringLiteral(" format \"%1\"").arg(t->dataFormat());
    return s;
}

// The expected half of the comparison. Every part is guarded by the same condition as in the
// overload above, so what a row leaves open is missing from both strings.
QString describe(const Designed& d)
{
    QString s = QStringLiteral("%1 at %2,%3").arg(QLatin1String(d.name)).arg(d.left).arg(d.top);
    if (d.width >= 0)
        s += QStringLiteral(" width %1").arg(d.width);
    if (d.height >= 0)
        s += QStringLiteral(" height %1").arg(d.height);
    if (d.align)
        s += QStringLiteral(" align ") + QLatin1Char(d.align);
    if (d.font) {
        const QString f = QLatin1String(d.font);
        // Splits the font at its first letter: "11.25B" gives 11.25 and "B", "12BU" gives 12 and
        // "BU". A plain "9" has no letter, so the index is -1 and the whole string is the size.
        const qsizetype letters = f.indexOf(QRegularExpression(QStringLiteral("[BU]")));
        // The size goes through a double so that it is written the same way as the control's
        // pointSizeF(). Copying the text of the row could differ in form for an equal number.
        s += QStringLiteral(" Arial %1%2")
                 .arg(f.left(letters < 0 ? f.size() : letters).toDouble())
                 .arg(letters < 0 ? QString() : f.mid(letters));
    }
    if (d.text) {
        const QString name = QLatin1String(d.name);
        // The name decides how the text is read. "txtDet_numRate" gives "reads
        // rstGrouped.numRate", "txtGH_datDate" gives "reads .datDate" with an empty member, and
        // "lblGH_Date" gives its caption in quotes.
        if (name.startsWith(QLatin1String("txt")) || name.startsWith(QLatin1String("fun"))) {
            // Line fields and the two sums read the copy's lines, the rest its head row.
            const bool line = name.startsWith(QLatin1String("txtDet_")) || name.startsWith(QLatin1String("funGF_"));
            s += QStringLiteral(" reads %1.%2")
                     .arg(line ? QStringLiteral("rstGrouped") : QString(), QLatin1String(d.text));
        } else {
            s += QStringLiteral(" \"%1\"").arg(QLatin1String(d.text));
        }
    }
    // The test is for the pointer and not for the text, so a "" in the row still writes format ""
    // and the field must then have none.
    if (d.format)
        s += QStringLiteral(" format \"%1\"").arg(QLatin1String(d.format));
    return s;
}

// The stored listings lie in the source tree, so renewing them changes files that belong to the
// sources and not to the test output.
QString goldenPath(const QString& name)
{
    return testsupport::sourcePath(QStringLiteral("tests/sales/golden/") + name + QStringLiteral(".txt"));
}

}

// QtTest calls init() before and cleanup() after every test function, and again for each data row,
// so each of them starts with its own company data and no loaded report. A test stores bills with
// addBill(), prints them with print() in preview, and then reads the loaded report through
// listing() and printed(). The _data functions run before init() and must not use env or script.
class tst_SaleBillPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<SalesEnv> env;
    // Keeps the message boxes shown during a test, so their text, title, icon and buttons can be
    // checked. clearRecords() drops the ones seen so far.
    std::unique_ptr<ui::TestScript> script;

    // Stores the lines first, since the totals of the head are summed in that loop. The default
    // bill has 500 at 5000 and 1000 at 8000 per 1000: gross 2500 + 8000 = 10500, freight 50 + 100
    // = 150, net 10650. A bill with no lines still gets its head row, which the failure test
    // needs.
    void addBill(const PrintBill& b)
    {
        double gross = 0, freight = 0, quantity = 0;
        for (int i = 1; i <= b.lines; ++i) {
            // Odd lines are bricks at 5000 and even ones tiles at 8000, with quantities of 500,
            // 1000, 1500 and so on. copiesFillUpToTwentyOneRows() works out the total quantity
            // with the same 500 * i, so the two must change together.
            const double qty = 500.0 * i;
            const double rate = i % 2 ? 5000 : 8000;
            env->exec(
                QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                               "numTotalQuantity, strUnit, numRate, numRatePerItems, numFreight, numNetRate, "
                               "numAmount, strItemType_DontUse) VALUES (?, ?, ?, ?, ?, 'Nos', ?, 1000, ?, ?, ?, ?)"),
                { b.no, i, i % 2 ? QStringLiteral("Brick A") : QStringLiteral("Tile B"), qty, qty, rate,
                    b.freightRate == 0 ? QVariant() : QVariant(b.freightRate), rate + b.freightRate,
                    qty * (rate + b.freightRate) / 1000, i % 2 ? QStringLiteral("Brik") : QStringLiteral("Tile") });
            gross += qty * rate / 1000;
            freight += qty * b.freightRate / 1000;
            quantity += qty;
        }
        // For a bill of three lines with VAT at 0.5 and a discount of 25, the quantity is 3000 and
        // the tax 1500, so the net is 18000 + 300 + 1500 - 25 = 19775.
        const double tax = b.taxType == QLatin1String("NA") ? 0 : b.taxRate * quantity;
        const double net = gross + freight + tax - b.discount;
        // Zero amounts are stored as NULL. A test that needs a real 0 in the table has to write it
        // afterwards with an UPDATE.
        const auto nz = [](double v) { return v == 0 ? QVariant() : QVariant(v); };
        // The values are bound by position, so the list below must keep the order of the columns.
        // Date, city and target location are literals and take no value from it. The date is the
        // working date that init() sets and lies inside its financial year.
        env->exec(
            QStringLiteral(
                "INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, strPartyName, "
                "strPartyAddress, strContactNos, strVillage, strCity, numDistance, numGatePassNo, strGatePassPrefix, "
                "numOrderNo, numTotalQuantity, numGrossAmount, numFreightAmount, strTaxType, numTaxRate, numTaxAmount, "
                "numDiscount, numNetAmount, strNaration, strTargetLocation) VALUES (?, ?, '2024-05-10', ?, ?, ?, ?, ?, "
                "'Ludhiana', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Site')"),
            { b.no, b.billNo.isEmpty() ? QString::number(b.no) : b.billNo, b.ledger, b.party, b.address, b.contact,
                b.village, b.distance, b.gatePass, b.gatePassSuffix, b.order, quantity, nz(gross), nz(freight),
                b.taxType, nz(b.taxRate), nz(tax), nz(b.discount), nz(net),
                b.narration.isEmpty() ? QVariant() : QVariant(b.narration) });
    }
    // Replaces an option in the company's data and in the cached settings. Needs env, so init()
    // can call it only after creating that.
    void setOption(const QString& key, const QString& value)
    {
        // Deleting first leaves a single row for the option, whether or not the company already
        // had one.
        env->exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = ?"), { key });
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { key, value });
        GetOption(key, true); // the cached settings read afresh
    }
    // Shows the preview unless told otherwise, so the tests need no printer, and leaves the report
    // loaded for listing(). Note that preview comes before the options in the call below but after
    // them here. Returns false when the bill could not be printed.
    bool print(SaleBillFormat format, int no, const SaleBillOptions& options = {}, bool preview = true)
    {
        return PrintSaleBillReport(format, no, preview, options);
    }
    // Runs Form_Activate() itself, so the form is ready for use on return without waiting for the
    // window to be activated. The caller deletes the form.
    frmSaleVoucher* openForm()
    {
        auto* form = new frmSaleVoucher();
        form->resize(1000, 900);
        form->show();
        qApp->setActiveWindow(form);
        form->Form_Activate();
        return form;
    }

private slots:
    // The environment comes first because the login and setOption() work on the company it
    // provides. The script is created last, once the options are stored.
    void init()
    {
        env = std::make_unique<SalesEnv>();
        // The bills of addBill() are dated 10 May 2024, so the year set here has to contain that
        // day.
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
        logIn();
        // The values carry spaces at their ends on purpose: the design tables expect "Shree Ram
        // Bricks", "VAT No.: 03ABC12345" and "G T Road, Distt. Ludhiana", so the tests also show
        // that the heading is trimmed before it is printed.
        SetCompanyHeadingSource([] {
            CompanyHeading h;
            h.strCompName = QStringLiteral("  Shree Ram Bricks  ");
            h.strAddress = QStringLiteral("G T Road ");
            h.strDistrict = QStringLiteral(" Ludhiana");
            h.strPhoneOff = QStringLiteral(" 0161-2500000 ");
            h.strVAT = QStringLiteral(" 03ABC12345 ");
            return h;
        });
        // The design tables leave the caption of lblTerms open, so controlsFollowTheDesign() does
        // not compare this wording. The line break gives the text more than one line.
        setOption(QStringLiteral("strTermCondition"),
            QStringLiteral("1. Goods once sold will not be taken back.\r\n2. Subject to Ludhiana jurisdiction."));
        setOption(QStringLiteral("strTermCondition3"), QStringLiteral("Freight is paid by the buyer."));
        script = std::make_unique<ui::TestScript>();
    }
    // Runs after a failed test too. The environment goes last, after the reports, the heading
    // source and the script that were set up on top of it.
    void cleanup()
    {
        // A report stays loaded after its print and is shared by format. Without this the next
        // test would find the old bill through loaded(), and its checks that nothing is loaded
        // would fail.
        for (auto f : { SaleBillFormat::Format1, SaleBillFormat::Format2, SaleBillFormat::Format3 })
            SaleBillReport::releaseShared(f);
        SetCompanyHeadingSource({});
        script.reset();
        env.reset();
    }

    // A fixture bill in each layout, as the pages print it, byte for byte; and its PDF.
    void goldenListings_data()
    {
        // The layout travels as an int, with 0 for the first, and is cast to SaleBillFormat in the
        // test. The name is used for the stored listing, for the listing written on a mismatch and
        // for the PDF.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("format 1, narration and balance") << 0 << QStringLiteral("format1");
        QTest::newRow("format 2, two copies and VAT") << 1 << QStringLiteral("format2");
        QTest::newRow("format 3, gross and freight") << 2 << QStringLiteral("format3");
    }
    // Prints one bill, compares the whole listing with the stored one and then exports the same
    // loaded report as a PDF. Any change in the text or place of a control shows up as a
    // difference in the listing.
    void goldenListings()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        PrintBill b;
        b.no = 7;
        b.lines = 3;
        b.narration = QStringLiteral("Delivered at the site gate");
        // Only the second layout gets tax, discount and an order number, which makes its net
        // 19775. The other two print the plain bill of 18000 gross and 300 freight with a net of
        // 18300.
        if (format == 1) {
            b.taxType = QStringLiteral("VAT");
            b.taxRate = 0.5;
            b.discount = 25;
            b.order = 12;
        }
        addBill(b);
        SaleBillOptions options;
        options.showVat = format == 1;
        QVERIFY(print(SaleBillFormat(format), 7, options));
        QVERIFY(script->shown().isEmpty());
        const QString actual = listing(SaleBillFormat(format));
        QFile golden(goldenPath(name));
        // With this variable set, the listing just printed becomes the stored one, so the
        // comparison below passes by construction. Such a run proves nothing about the layout; the
        // changed listings have to be read before they are kept.
        if (qEnvironmentVariableIsSet("TEJORA_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(golden).path());
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(actual.toUtf8());
            // The same QFile is opened again for reading, and open() fails on a file that is still
            // open.
            golden.close();
        }
        // Passing the file name as the message tells which stored listing is absent when it cannot
        // be opened.
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QByteArray expected = golden.readAll();
        // The listing has to be written out before QCOMPARE, since a failing QCOMPARE returns from
        // the function at once. It goes to the output folder, so the stored file stays as it was.
        if (actual.toUtf8() != expected) {
            QFile out(QDir(testsupport::outputDir()).filePath(name + QStringLiteral(".actual.txt")));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual.toUtf8());
        }
        QCOMPARE(actual.toUtf8(), expected);

        const QString pdf = QDir(testsupport::outputDir()).filePath(QStringLiteral("sale-bill-") + name + ".pdf");
        // Only the signature at the start of the PDF is checked, which shows that a PDF was
        // written but says nothing about what its pages hold.
        QVERIFY(SaleBillReport::loaded(SaleBillFormat(format))->exportPdf(pdf));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
    }

    // Every control of each layout where its design puts it, in its size, alignment and font,
    // with its caption or the column it reads and its format.
    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("control");
        // Makes one row for each control, named like "format 2, GH lblVatNo", so a failure names
        // the control and the others are still checked. The row carries an index into the table,
        // which the test looks up again.
        for (int format = 0; format < 3; ++format) {
            const std::vector<Designed> d = designed(format);
            for (int i = 0; i < int(d.size()); ++i)
                QTest::addRow("format %d, %s %s", format + 1, d[size_t(i)].section, d[size_t(i)].name) << format << i;
        }
    }
    void controlsFollowTheDesign()
    {
        QFETCH(int, format);
        QFETCH(int, control);
        // Copied by value because the vector is a temporary that ends with this statement. The
        // pointers inside the row stay valid, as they point to string literals.
        const Designed d = designed(format)[size_t(control)];
        // Narration and order number are filled so that the bill has values beside those captions
        // too.
        addBill({ .no = 7, .narration = QStringLiteral("Delivered at the site gate"), .order = 12 });
        SaleBillOptions options;
        // A party detail of 2 shows both the ledger and the party row at their designed places.
        // With 1 the ledger caption is renamed and the party row moves up, so the comparison with
        // the design would fail.
        options.partyDetail = 2;
        options.showVat = true;
        QVERIFY(print(SaleBillFormat(format), 7, options));
        SaleBillReport* rpt = SaleBillReport::loaded(SaleBillFormat(format));
        const ReportSection* section = nullptr;
        for (const ReportSection& s : rpt->sections())
            if (s.key() == QLatin1String(d.section))
                section = &s;
        // The null check comes first and guards the call after it: the pointer stays null when no
        // section has the key.
        QVERIFY(section && section->isVisible());
        const ReportControl* c = section->control(QLatin1String(d.name));
        QVERIFY2(c, d.name);
        QCOMPARE(describe(*c, d), describe(d));
    }

    // The sections' heights, and no control on the bill that its design does not hold.
    void sectionsHoldTheDesignOnly_data()
    {
        // The heights are listed in the order of the sections and compared unsorted, so the order
        // of the sections on the bill is tested as well. Hidden sections and those of height 0 are
        // left out of the list.
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("heights");
        QTest::newRow("format 1") << 0 << QStringList { "RH 705", "PH 314", "GH 2191", "Det 255", "GF 1680" };
        QTest::newRow("format 2") << 1 << QStringList { "GH 4335", "Det 255", "GF 3580" };
        QTest::newRow("format 3") << 2 << QStringList { "GH 4335", "Det 255", "GF 3540" };
    }
    void sectionsHoldTheDesignOnly()
    {
        QFETCH(int, format);
        QFETCH(QStringList, heights);
        addBill({ .no = 7 });
        QVERIFY(print(SaleBillFormat(format), 7));
        SaleBillReport* rpt = SaleBillReport::loaded(SaleBillFormat(format));
        QStringList shown, names;
        for (const ReportSection& s : rpt->sections()) {
            if (!s.isVisible() || s.height() == 0)
                continue;
            shown << QStringLiteral("%1 %2").arg(s.key()).arg(s.height());
            // Controls are counted whether they print or not, so one that is hidden for this bill
            // must still be in the design table. Lines are left out here because
            // rulingFollowsTheDesign() checks them.
            for (const auto& c : s.controls())
                if (c->kind() != ReportControl::Kind::Line)
                    names << s.key() + QLatin1Char(' ') + c->name();
        }
        QCOMPARE(shown, heights);
        QStringList expected;
        for (const Designed& d : designed(format))
            expected << QLatin1String(d.section) + QLatin1Char(' ') + QLatin1String(d.name);
        // The order in which a section holds its controls is not part of the design, so both lists
        // are sorted. A name that occurs twice still stands out, since duplicates are kept.
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    // The ruling of each layout: horizontal lines across the width ("H top"), vertical ones as
    // "V left top-bottom"; the frame's right edge reads "V edge"; under a line row "H under".
    void rulingFollowsTheDesign_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("lines");
        // Writes one vertical line for each position over the same span: { 0, 5197, 10394 } with
        // "0-255" gives "V 0 0-255", "V 5197 0-255" and "V 10394 0-255".
        const auto columns = [](const QList<int>& lefts, const QString& span) {
            QStringList out;
            for (int x : lefts)
                out << QStringLiteral("V %1 %2").arg(x).arg(span);
            return out;
        };
        // The positions serve both the caption band of the header, from 1931 to 2186, and the line
        // row, so the columns run on without a step. The row's span of 0-255 is its full height,
        // which joins the lines from one row to the next.
        const QList<int> one = { 0, 625, 3512, 4166, 5197, 6431, 7694, 8957, 10394 };
        QTest::newRow("format 1, group header")
            << 0 << "GH" << QStringList { "H 0", "H 1380", "H 1931", "H 2186" } + columns(one, "1931-2186");
        QTest::newRow("format 1, line row") << 0 << "Det" << QStringList { "H under" } + columns(one, "0-255");
        QTest::newRow("format 1, group footer")
            << 0 << "GF" << QStringList { "H 255", "H 1676" } + columns({ 0, 5197, 10394 }, "0-255");
        // Only the separators between columns; the left side and the right edge of the frame are
        // added to each row of data below.
        const QList<int> two = { 625, 4179, 5674, 7662, 8957 };
        const QList<int> three = { 625, 3512, 4398, 5632, 6608, 7681, 8957 };
        for (int format : { 1, 2 }) {
            const QList<int>& seps = format == 1 ? two : three;
            const QString f = QStringLiteral("format %1, ").arg(format + 1);
            // These are the footer heights that sectionsHoldTheDesignOnly() expects, so the frame
            // has to reach the bottom of the section. The two tables must be changed together.
            const int footer = format == 1 ? 3580 : 3540;
            QTest::newRow(qPrintable(f + "group header"))
                << format << "GH"
                << QStringList { "H 0", "H 3729", "H 4077", "H 4332", "V 0 0-4335", "V edge 0-4335" }
                    + columns(seps, "4077-4332");
            QTest::newRow(qPrintable(f + "line row"))
                << format << "Det" << QStringList { "V 0 0-255", "V edge 0-255" } + columns(seps, "0-255");
            QTest::newRow(qPrintable(f + "group footer"))
                << format << "GF"
                << QStringList { "H 0", "H 313", "H 1444", QStringLiteral("H %1").arg(format == 1 ? 3300 : 3242),
                       QStringLiteral("V 0 0-%1").arg(footer), QStringLiteral("V edge 0-%1").arg(footer),
                       QStringLiteral("V %1 0-313").arg(format == 1 ? 7662 : 7681), "V 8957 0-1444" };
        }
    }
    void rulingFollowsTheDesign()
    {
        QFETCH(int, format);
        QFETCH(QString, section);
        QFETCH(QStringList, lines);
        addBill({ .no = 7 });
        QVERIFY(print(SaleBillFormat(format), 7));
        SaleBillReport* rpt = SaleBillReport::loaded(SaleBillFormat(format));
        // Turns each line of the section into the same short text that the data rows use, and then
        // compares the two lists as a whole, so both an absent and an additional line fail.
        const ReportSection* s = rpt->section(section);
        QStringList drawn;
        for (const auto& c : s->controls()) {
            if (c->kind() != ReportControl::Kind::Line)
                continue;
            // A height of 0 marks a horizontal line; every other line is read as vertical, with
            // its span written as top and bottom.
            if (c->height() == 0) {
                // A horizontal line must start at 0 and be 10400 wide. One that falls short is
                // written with its start and end, a form found in no data row, so it fails and
                // shows its extent.
                const bool across = c->left() == 0 && c->width() == 10400;
                // In a line row the exact top is left open: the fields are 240 high, and any line
                // from there to the bottom of the section reads "H under". In a row of 255, both
                // 245 and 255 pass.
                const bool under = section == QLatin1String("Det") && c->top() >= 240 && c->top() <= s->height();
                drawn << (!across
                        ? QStringLiteral("H %1 from %2 to %3").arg(c->top()).arg(c->left()).arg(c->left() + c->width())
                        : under ? QStringLiteral("H under")
                                : QStringLiteral("H %1").arg(c->top()));
            } else {
                // The second and third layouts accept a right edge anywhere above 10380 and up to
                // 10400, and write it as "edge". For the first layout the position is compared
                // exactly, so it must be 10394.
                const bool edge = format != 0 && c->left() > 10380 && c->left() <= 10400;
                drawn << QStringLiteral("V %1 %2-%3")
                             .arg(edge ? QStringLiteral("edge") : QString::number(c->left()))
                             .arg(c->top())
                             .arg(c->top() + c->height());
            }
        }
        drawn.sort();
        lines.sort();
        QCOMPARE(drawn, lines);
    }

    // Copies of 20 lines or fewer are filled to 21 rows; the totals count the real lines only.
    void copiesFillUpToTwentyOneRows_data()
    {
        // The rows lie around the limit: 20 lines get one blank row, 21 get none, and 30 stay 30
        // and are not cut. The first layout keeps its 5 lines and prints a single copy.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::newRow("format 2, 5 lines") << 1 << 5 << 21;
        QTest::newRow("format 2, 20 lines") << 1 << 20 << 21;
        QTest::newRow("format 2, 21 lines") << 1 << 21 << 21;
        QTest::newRow("format 3, 30 lines") << 2 << 30 << 30;
        QTest::newRow("format 1 adds none") << 0 << 5 << 5;
    }
    void copiesFillUpToTwentyOneRows()
    {
        QFETCH(int, format);
        QFETCH(int, lines);
        QFETCH(int, rows);
        addBill({ .no = 3, .lines = lines });
        QVERIFY(print(SaleBillFormat(format), 3));
        const QString list = listing(SaleBillFormat(format));
        const QList<int> copies = rowsPerGroup(list);
        // This checks the number of copies along with their rows, as the list has one entry for
        // the first layout and two for the others. The additional parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(copies, (format == 0 ? QList<int> { rows } : QList<int> { rows, rows }));
        // Serial numbers print for the real lines only.
        QCOMPARE(printed(list, QStringLiteral("txtDet_numSrNo")).size(), lines * int(copies.size()));
        // Works out what addBill() stored: 5 lines give 500 * 15 = 7500.00. Each copy has to show
        // this figure, so the total neither includes the filler rows nor adds up both copies.
        double quantity = 0;
        for (int i = 1; i <= lines; ++i)
            quantity += 500.0 * i;
        for (const QString& t : printed(list, QStringLiteral("funGF_numTotalQuantity")))
            QCOMPARE(t, vb::format(quantity, QStringLiteral("#0.00")));
        if (format != 0) {
            QCOMPARE(printed(list, QStringLiteral("txtGH_strGroup")), (QStringList { "Original", "Duplicate" }));
        }
    }

    // Zero quantities, rates and amounts print blank; the two sums print 0.00.
    void zeroValuesPrintBlank()
    {
        addBill({ .no = 4, .taxType = QStringLiteral("VAT"), .freightRate = 0, .lines = 1 });
        // addBill() would store NULL for most zero amounts, so real zeros are written here. The
        // freight fields are left as addBill() stored them, which is NULL, so the test covers both
        // a 0 and a NULL that must print blank.
        env->exec(QStringLiteral("UPDATE InvoiceDetails SET numTotalQuantity = 0, numRate = 0, numNetRate = 0, "
                                 "numAmount = 0 WHERE numSaleVoucherNo = 4"));
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numTaxRate = 0, numTaxAmount = 0, numDiscount = 0, "
                                 "numNetAmount = 0 WHERE numSaleVoucherNo = 4"));
        // These two layouts hold all the fields named below. The second has no rate or freight
        // column, so looking for blanks there would pass without showing anything.
        for (auto format : { SaleBillFormat::Format1, SaleBillFormat::Format3 }) {
            QVERIFY(print(format, 4));
            const QString list = listing(format);
            for (const char* blank : { "txtDet_numTotalQuantity", "txtDet_numRate", "txtDet_numFreight",
                     "txtDet_numNetRate", "txtDet_numAmount", "txtGF_numTaxRate", "txtGF_numTaxAmount",
                     "txtGF_numDiscount", "txtGF_numNetAmount", "txtGF_numFreightAmount" })
                QVERIFY2(printed(list, QLatin1String(blank)).isEmpty(), blank);
            // The loop below checks nothing when the lists are empty, so this line first makes
            // sure that the total was printed.
            QVERIFY(!printed(list, QStringLiteral("funGF_numTotalQuantity")).isEmpty());
            for (const QString& t : printed(list, QStringLiteral("funGF_numTotalQuantity"))
                    + printed(list, QStringLiteral("funGF_numAmount")))
                QCOMPARE(t, QStringLiteral("0.00"));
        }
    }

    // Format 1 over pages: the company on the first page only, the title on every page. A copy of
    // format 2 longer than a page goes on without a head.
    void longBillsRunOverPages()
    {
        // At 70 lines the bill is too long for one page in either layout, and it is above the
        // limit for filler rows, so each copy counts exactly 70.
        addBill({ .no = 5, .lines = 70 });
        QVERIFY(print(SaleBillFormat::Format1, 5));
        SaleBillReport* one = SaleBillReport::loaded(SaleBillFormat::Format1);
        QVERIFY(one->pageCount() >= 2);
        // Every page of the listing starts with "Page ", so each part begins with the rest of that
        // line. This works only while no text on the bill contains the same word and space, and
        // the count on the next line would show it.
        const QStringList pages = one->textListing().split(QStringLiteral("Page "), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), one->pageCount());
        for (int p = 0; p < pages.size(); ++p) {
            QCOMPARE(printed(pages[p], QStringLiteral("lblCompanyName")).size(), p == 0 ? 1 : 0);
            QCOMPARE(printed(pages[p], QStringLiteral("lblReportTitle")), QStringList { "Sale Invoice" });
        }

        QVERIFY(print(SaleBillFormat::Format2, 5));
        SaleBillReport* two = SaleBillReport::loaded(SaleBillFormat::Format2);
        const QStringList copyPages = two->textListing().split(QStringLiteral("Page "), Qt::SkipEmptyParts);
        QVERIFY(copyPages.size() >= 3);
        QVERIFY(copyPages[0].contains(QLatin1String("\nGH ")));
        // The second page carries on with the first copy's lines, with no head before them.
        QVERIFY(copyPages[1].section(QLatin1Char('\n'), 1, 1).startsWith(QLatin1String("Det ")));
        QCOMPARE(rowsPerGroup(two->textListing()), (QList<int> { 70, 70 }));
    }

    // The balance line: none for "Cash", looked up for any other spelling, none without a row.
    void balanceLine_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("line");
        // The default bill nets 10650, so the two balances expected here lie 1000 and 3000 above
        // it. A change to the amounts in addBill() changes both.
        QTest::newRow("party") << QStringLiteral("Ram Traders") << QStringLiteral("Party Current Balance: 11650.00 Dr");
        QTest::newRow("Cash") << QStringLiteral("Cash") << QString();
        QTest::newRow("cash") << QStringLiteral("cash") << QStringLiteral("Party Current Balance: 13650.00 Dr");
        QTest::newRow("no row") << QStringLiteral("Gone Traders") << QString();
    }
    void balanceLine()
    {
        QFETCH(QString, ledger);
        QFETCH(QString, line);
        // The ledger itself is renamed, so that the bill and the ledger table agree on the
        // spelling in lower case and a balance can be looked up.
        if (ledger == QLatin1String("cash"))
            env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET strLedgerName = 'cash' WHERE strLedgerName = 'Cash'"));
        if (ledger == QLatin1String("Gone Traders")) {
            // The ledger is added, named by the bill and then deleted. With SQLite's foreign key
            // checks switched off, the deletion goes through and leaves a bill whose ledger has no
            // row.
            env->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
            env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                     "numOpeningBalance, strDrCr) VALUES ('Gone Traders', 'Sundry Debtors', 0, 'Dr')"));
        }
        addBill({ .no = 6, .ledger = ledger, .party = QStringLiteral("Walk-in") });
        if (ledger == QLatin1String("Gone Traders"))
            env->exec(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Gone Traders'"));
        // Checks the function by itself first, so a wrong balance can be told from a label that
        // does not print it.
        QCOMPARE(SaleBillBalanceLine(ledger), line);
        for (auto format : { SaleBillFormat::Format1, SaleBillFormat::Format2 }) {
            QVERIFY(print(format, 6));
            const QStringList shown = printed(listing(format),
                format == SaleBillFormat::Format1 ? QStringLiteral("lblCurrentBalance") : QStringLiteral("lblCurrBal"));
            // An empty line means that the label is not printed at all. Otherwise it appears once
            // in the first layout and twice in the second, one time for each copy.
            QCOMPARE(
                shown, line.isEmpty() ? QStringList() : QStringList(format == SaleBillFormat::Format1 ? 1 : 2, line));
        }
    }

    // The party rows follow the party detail on every bill of the same instance; manual billing
    // captions the number "Bill No"; empty head values hide their captions only.
    void optionsAreSetAgainOnEveryBill()
    {
        // Distance and gate pass are stored as NULL, and the order number is null by default, so
        // the three captions checked further down must be absent.
        addBill(
            { .no = 8, .party = QStringLiteral("Ram Traders (Site)"), .distance = QVariant(), .gatePass = QVariant() });
        SaleBillOptions options;
        // With 1 the bill shows the party alone: the ledger's caption reads "Party Name", its
        // value and the caption of the party row are gone, and the party's name moves up to the
        // first row.
        options.partyDetail = 1;
        options.manualBilling = true;
        QVERIFY(print(SaleBillFormat::Format2, 8, options));
        QString list = listing(SaleBillFormat::Format2);
        QCOMPARE(printed(list, QStringLiteral("lblGH_LedgerName")), (QStringList { "Party Name", "Party Name" }));
        QVERIFY(printed(list, QStringLiteral("txtGH_strLedgerName")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("Label3")).isEmpty());
        // The caption was just found in the listing, so its top is a real position and the two
        // cannot be equal merely because both are -1.
        QCOMPARE(printedTop(list, QStringLiteral("lblGH_LedgerName")),
            printedTop(list, QStringLiteral("txtGH_strPartyName")));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strGroup")), (QStringList { "Party Copy", "Office Copy" }));
        QCOMPARE(printed(list, QStringLiteral("lblGH_VoucherNo")).value(0), QStringLiteral("Bill No"));
        QVERIFY(printed(list, QStringLiteral("lblGH_Distance_Km_")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("lblGH_GPNo")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("lblGH_OrderNo")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("lblVatNo")).isEmpty());
        QCOMPARE(printed(list, QStringLiteral("lblPhoneNo")).value(0), QStringLiteral("Ph. 0161-2500000"));
        QVERIFY(printed(list, QStringLiteral("lblGH_strNaration")).isEmpty());

        // The same loaded report prints again with both settings reversed. Caption, visibility and
        // place of the party rows have to be set back, or the moved row and "Bill No" from the
        // first print would remain.
        options.partyDetail = 2;
        options.manualBilling = false;
        QVERIFY(print(SaleBillFormat::Format2, 8, options));
        list = listing(SaleBillFormat::Format2);
        QCOMPARE(printed(list, QStringLiteral("lblGH_LedgerName")).value(0), QStringLiteral("Ledger Name"));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strLedgerName")).value(0), QStringLiteral("Ram Traders"));
        QCOMPARE(printed(list, QStringLiteral("Label3")).value(0), QStringLiteral("Party Name"));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strPartyName")).value(0), QStringLiteral("Ram Traders (Site)"));
        // Both captions were found just before, so neither top is -1 and the comparison shows that
        // the party row is back below the ledger row.
        QVERIFY(printedTop(list, QStringLiteral("lblGH_LedgerName")) < printedTop(list, QStringLiteral("Label3")));
        QCOMPARE(printed(list, QStringLiteral("lblGH_VoucherNo")).value(0), QStringLiteral("Voucher No"));

        // The third value shows the ledger without the party's name, and the copies are headed
        // "Original" and "Duplicate" again.
        options.partyDetail = 0;
        QVERIFY(print(SaleBillFormat::Format2, 8, options));
        list = listing(SaleBillFormat::Format2);
        QCOMPARE(printed(list, QStringLiteral("txtGH_strGroup")), (QStringList { "Original", "Duplicate" }));
        QVERIFY(printed(list, QStringLiteral("txtGH_strPartyName")).isEmpty());
    }

    // A bill typed by hand prints the number it was given.
    void handNumberedBillPrintsItsNumber()
    {
        // The bill is still looked up by its voucher number 9. Manual billing only changes what
        // the number field prints, which is the stored text "B/102", so the field cannot be
        // limited to digits.
        addBill({ .no = 9, .billNo = QStringLiteral("B/102") });
        SaleBillOptions options;
        options.manualBilling = true;
        QVERIFY(print(SaleBillFormat::Format1, 9, options));
        QCOMPARE(printed(listing(SaleBillFormat::Format1), QStringLiteral("txtGH_numSaleVoucherNo")),
            QStringList { "B/102" });
    }

    // Failures: a bill without lines, a logo that is no picture, no printer; a missing logo is none.
    void failuresAreReportedAndUnload()
    {
        // The head row is stored but it has no lines. The first layout answers with a plain
        // message, the other two with an error box that has the error number as its title.
        addBill({ .no = 10, .lines = 0 });
        QVERIFY(!print(SaleBillFormat::Format1, 10));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().last().text, QStringLiteral("Invalid Voucher No."));
        QCOMPARE(script->shown().last().icon, vbInformation);
        // The pointer is checked after each failure, since a print that ends early must not leave
        // the waiting pointer on the screen.
        QCOMPARE(ui::MousePointer::current(), vbDefault);

        for (auto format : { SaleBillFormat::Format2, SaleBillFormat::Format3 }) {
            SaleBillReport::shared(format); // loaded before: the failure unloads it
            QVERIFY(!print(format, 10));
            QCOMPARE(script->shown().last().title, QStringLiteral("3021"));
            QVERIFY(script->shown().last().text.contains(QLatin1String("current record")));
            QCOMPARE(script->shown().last().buttons, vbOKOnly);
            QVERIFY(!SaleBillReport::loaded(format));
            QCOMPARE(ui::MousePointer::current(), vbDefault);
        }

        // A good bill from here on, so that a failure below can come only from the logo or the
        // printer. The records are cleared so that the check for no message does not see the
        // earlier ones.
        addBill({ .no = 11 });
        script->clearRecords();
        SaleBillOptions options;
        // A path to a file that does not exist counts as no logo: the bill prints, without a
        // message and without the picture.
        options.logoPath = QDir(env->data.path()).filePath(QStringLiteral("missing.bmp"));
        QVERIFY(print(SaleBillFormat::Format2, 11, options));
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!listing(SaleBillFormat::Format2).contains(QLatin1String("imgCompanyLogo")));

        const QString logo = QDir(env->data.path()).filePath(QStringLiteral("logo.bmp"));
        QImage picture(40, 50, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QVERIFY(picture.save(logo, "BMP"));
        // The path is padded with spaces, so the picture is found only if the path is trimmed
        // first. It then has to appear once on each of the two copies.
        options.logoPath = QStringLiteral("  ") + logo + QStringLiteral(" ");
        QVERIFY(print(SaleBillFormat::Format3, 11, options));
        QCOMPARE(listing(SaleBillFormat::Format3).count(QStringLiteral("imgCompanyLogo")), 2);
        // The next bill without a logo does not keep the last one's.
        options.logoPath.clear();
        QVERIFY(print(SaleBillFormat::Format3, 11, options));
        QVERIFY(!listing(SaleBillFormat::Format3).contains(QLatin1String("imgCompanyLogo")));

        // This file exists but cannot be read as a picture. Unlike a missing logo it stops the
        // print, shows an error box and unloads the report.
        const QString notPicture = QDir(env->data.path()).filePath(QStringLiteral("notes.jpg"));
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        options.logoPath = notPicture;
        QVERIFY(!print(SaleBillFormat::Format2, 11, options));
        QCOMPARE(script->shown().last().title, QStringLiteral("481"));
        QVERIFY(!SaleBillReport::loaded(SaleBillFormat::Format2));
        QCOMPARE(ui::MousePointer::current(), vbDefault);

        // Runs only where no default printer is set up, because the call asks for a real print
        // with preview off and would otherwise send the bill to that printer.
        if (Printers::defaultPrinter().isEmpty()) {
            QVERIFY(!print(SaleBillFormat::Format1, 11, {}, false));
            QCOMPARE(script->shown().last().title, QStringLiteral("482"));
            QVERIFY(!SaleBillReport::loaded(SaleBillFormat::Format1));
            QCOMPARE(ui::MousePointer::current(), vbDefault);
        }
    }

    // The buttons print the bill on show as stored: not an unsaved narration, not a number typed
    // into the key box in modify mode. Without a bill on show both say so; no format does nothing.
    void buttonsPrintTheShownBillAsStored()
    {
        // The two bills differ in ledger and narration, so the listing shows which one was printed
        // and whether the stored or the typed words were used.
        addBill({ .no = 1, .narration = QStringLiteral("Stored words") });
        addBill({ .no = 2, .ledger = QStringLiteral("Sham & Co"), .party = QStringLiteral("Sham & Co") });
        frmSaleVoucher* form = openForm();
        // No bill has been searched yet. Both buttons must give the same message and leave no
        // report loaded.
        QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList(2, QStringLiteral("Search the Bill you want to Preview.")));
        QCOMPARE(script->shown().last().title, QStringLiteral("Print Bill"));
        QCOMPARE(script->shown().last().icon, 0);
        QVERIFY(!SaleBillReport::loaded(SaleBillFormat::Format1));

        script->clearRecords();
        form->FindKeyFieldOfMaster(1);
        QVERIFY(form->recordShown());
        // In modify mode the form now holds words that are not saved and a number that belongs to
        // the other bill. The preview must ignore both and print bill 1 from the data.
        form->cmdModify_Click();
        form->strNaration->setText(QStringLiteral("Unsaved words"));
        form->numSaleVoucherNo->setText(QStringLiteral("2"));
        // Entries of the list are counted from 0, so index 1 picks the second layout.
        form->CmbPrintFormat->setCurrentIndex(1);
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton);
        QVERIFY(script->shown().isEmpty());
        SaleBillReport* rpt = SaleBillReport::loaded(SaleBillFormat::Format2);
        QVERIFY(rpt && rpt->previewWindow() && rpt->previewWindow()->isVisible());
        QString list = rpt->textListing();
        QCOMPARE(printed(list, QStringLiteral("lblGF_strNaration")), QStringList(2, QStringLiteral("Stored words")));
        QCOMPARE(printed(list, QStringLiteral("txtGH_numSaleVoucherNo")).value(0), QStringLiteral("1"));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strLedgerName")).value(0), QStringLiteral("Ram Traders"));

        // The party detail and manual billing as the options frame shows them, read again at every print.
        form->CmbPartyDetail->setCurrentIndex(1);
        form->chkMannualBilling->setChecked(true);
        form->cmdPreview_Click();
        // Uses the pointer taken before, which is valid only because a further preview fills the
        // same loaded report and does not replace it. The comparison with loaded() further down
        // confirms this.
        list = rpt->textListing();
        QCOMPARE(printed(list, QStringLiteral("lblGH_LedgerName")).value(0), QStringLiteral("Party Name"));
        QCOMPARE(printed(list, QStringLiteral("lblGH_VoucherNo")).value(0), QStringLiteral("Bill No"));
        form->CmbPartyDetail->setCurrentIndex(2);
        form->cmdPreview_Click();
        QCOMPARE(
            printed(rpt->textListing(), QStringLiteral("lblGH_LedgerName")).value(0), QStringLiteral("Ledger Name"));

        // A second bill previewed goes into the same window.
        ReportPreviewWindow* window = rpt->previewWindow();
        // The form is cleared before the second bill is searched, so nothing typed for the first
        // one is left in it.
        form->cmdClear_Click();
        script->clearRecords();
        form->FindKeyFieldOfMaster(2);
        form->cmdPreview_Click();
        QCOMPARE(SaleBillReport::loaded(SaleBillFormat::Format2), rpt);
        QCOMPARE(rpt->previewWindow(), window);
        QCOMPARE(
            printed(rpt->textListing(), QStringLiteral("txtGH_strLedgerName")).value(0), QStringLiteral("Sham & Co"));

        // Index -1 means that no format is chosen. The second layout is still loaded from the
        // previews, so it is released first; otherwise the loop at the end could not show that the
        // buttons loaded nothing. From here rpt and window must not be used.
        form->CmbPrintFormat->setCurrentIndex(-1);
        SaleBillReport::releaseShared(SaleBillFormat::Format2);
        script->clearRecords();
        form->cmdPrint_Click();
        form->cmdPreview_Click();
        QVERIFY(script->shown().isEmpty());
        for (auto f : { SaleBillFormat::Format1, SaleBillFormat::Format2, SaleBillFormat::Format3 })
            QVERIFY(!SaleBillReport::loaded(f));
        // The form goes before cleanup() takes down the environment it was opened on.
        delete form;
    }

    // Saves a picture of the preview for viewing and compares it with nothing. It fails only when
    // the print, the window or the saving of the file fails.
    void screenshotOfTheFormat2Preview()
    {
        addBill({ .no = 12,
            .narration = QStringLiteral("Delivered at the site gate"),
            .taxType = QStringLiteral("VAT"),
            .taxRate = 0.5,
            .lines = 6 });
        SaleBillOptions options;
        options.showVat = true;
        QVERIFY(print(SaleBillFormat::Format2, 12, options));
        ReportPreviewWindow* window = SaleBillReport::loaded(SaleBillFormat::Format2)->previewWindow();
        QVERIFY(window);
        window->resize(900, 1000);
        // Lets the window handle the new size and paint itself before it is grabbed.
        QApplication::processEvents();
        QVERIFY(window->grab().save(testsupport::outputDir() + QStringLiteral("/rptSaleBill3-preview.png")));
    }
};

// The class is declared in a source and not in a header, so the moc output has to be included
// after it, as on the next line. Without that include the code moc generates for the class would
// not be compiled here.
TEJORA_TEST(tst_SaleBillPrint)
#include "tst_SaleBillPrint.moc"
