/*
 * Lays out the day book: a heading per voucher, its debit and credit lines, its narration and the
 * grand totals at the end. The constructor runs buildDesign once, which fills the seven sections
 * from the column constants and then leaves the layout to markDesigned. Voucher boxes in GH and GF
 * name only a field, while the detail boxes and the closing totals also name the data member
 * rstGrouped. Field and member names here must therefore match those of the data the report is
 * given.
 */
#include "accounts/rptAc_DayBookNew.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"

#include <QCoreApplication>
#include <memory>

namespace {

// Column places in twips: date, voucher number, type, side, particulars, debit, credit. The type
// column holds the longest type ("Payment Voucher") in its bold face; the particulars give up
// the room.
constexpr int DateLeft = 0, DateWidth = 900;
// Each column starts where the one before it ends: 900 + 700 = 1600, 1600 + 1800 = 3400, and so on
// to 8500 + 1500 = 10000. Widening one means moving every column to its right or narrowing
// another.
constexpr int NoLeft = 900, NoWidth = 700;
constexpr int TypeLeft = 1600, TypeWidth = 1800;
constexpr int SideLeft = 3400, SideWidth = 450;
constexpr int PartLeft = 3850, PartWidth = 3150;
constexpr int DrLeft = 7000, AmountWidth = 1500;
constexpr int CrLeft = 8500;
// Right edge for the rules, the centred titles, the narration and the page number; the amount
// columns are placed by their own constants and do not follow it.
constexpr int Right = rptAc_DayBookNew::LayoutWidth;

}

rptAc_DayBookNew::rptAc_DayBookNew(QObject* parent)
    : SharedBoundReport(parent)
{
    buildDesign();
    markDesigned();
}

rptAc_DayBookNew::~rptAc_DayBookNew() = default;

void rptAc_DayBookNew::buildDesign()
{
    setUpLayout(*this, QStringLiteral("rptAc_DayBookNew"), QStringLiteral("Day Book"), LayoutWidth);

    // The result of section() is used at once here and below, so each section name asked for must
    // exist in the layout.
    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(720);
    // Company name, address and report title are created with neither text nor field; the design
    // settles only their place and font. The first two may grow when their text needs more than
    // one line.
    ReportLabel* company = rh->addLabel(QStringLiteral("lblCompanyName"), 0, 0, Right, 360);
    company->setFont(arialFont(14, true));
    company->setAlignment(ReportControl::AlignCenter);
    company->setCanGrow(true);
    ReportLabel* address = rh->addLabel(QStringLiteral("lblAddress"), 0, 390, Right, 285);
    address->setFont(arialFont(9));
    address->setAlignment(ReportControl::AlignCenter);
    address->setCanGrow(true);

    ReportSection* ph = section(QStringLiteral("PH"));
    ph->setHeight(720);
    ReportLabel* title = ph->addLabel(QStringLiteral("lblReportTitle"), 0, 0, Right, 300);
    title->setFont(arialFont(11, true));
    title->setAlignment(ReportControl::AlignCenter);
    ph->addLine(QStringLiteral("HLine0"), 0, 360, Right, 0);
    // One row per column heading. The names and captions pass through QLatin1String, so they must
    // stay within Latin-1.
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
        int alignment;
    } headings[] = {
        { "lblGH_Date", "Date", DateLeft, DateWidth, ReportControl::AlignLeft },
        { "lblGH_VoucherNo", "V No", NoLeft, NoWidth, ReportControl::AlignLeft },
        { "lblGH_Type", "Type", TypeLeft, TypeWidth, ReportControl::AlignLeft },
        { "lblGH_Particulars", "Particulars", SideLeft, SideWidth + PartWidth, ReportControl::AlignLeft },
        { "lblGH_DrAmount", "Dr Amount", DrLeft, AmountWidth, ReportControl::AlignRight },
        { "lblGH_CrAmount", "Cr Amount", CrLeft, AmountWidth, ReportControl::AlignRight },
    };
    for (const auto& h : headings) {
        // Text is set in 45 twips on either side of its column, hence the width less 90. The date
        // heading runs from 45 to 855 and the number heading from 945, leaving 90 between them.
        // The boxes below use the same inset, which keeps them under their headings.
        ReportLabel* label
            = ph->addLabel(QLatin1String(h.name), h.left + 45, 405, h.width - 90, 255, QLatin1String(h.caption));
        label->setFont(arialFont(9, true));
        label->setAlignment(h.alignment);
    }
    ph->addLine(QStringLiteral("HLine1"), 0, 705, Right, 0);

    ReportSection* gh = section(QStringLiteral("GH"));
    gh->setHeight(255);
    // Printed once per voucher, above its lines. The date format has no leading zeros: 5 March
    // 2024 prints as 5/3/24.
    const struct {
        const char* name;
        const char* field;
        int left;
        int width;
        const char* format;
    } voucher[] = {
        { "txtGH_datVoucherDate", "datVoucherDate", DateLeft, DateWidth, "d/m/yy" },
        { "txtGH_numVoucherID", "numVoucherID", NoLeft, NoWidth, "" },
        { "txtGH_strVoucherTypeID", "strVoucherTypeID", TypeLeft, TypeWidth, "" },
    };
    for (const auto& v : voucher) {
        ReportTextBox* box = gh->addTextBox(
            QLatin1String(v.name), v.left + 45, 15, v.width - 90, 225, QLatin1String(v.field), QLatin1String(v.format));
        box->setFont(arialFont(9, true));
    }

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(240);
    // The amount flag picks both the number format and the right alignment; side and particulars
    // are plain text.
    const struct {
        const char* name;
        const char* field;
        int left;
        int width;
        bool amount;
    } line[] = {
        { "txtDet_Side", "Side", SideLeft, SideWidth, false },
        { "txtDet_Particulars", "Particulars", PartLeft, PartWidth, false },
        { "txtDet_DrAmount", "DrAmount", DrLeft, AmountWidth, true },
        { "txtDet_CrAmount", "CrAmount", CrLeft, AmountWidth, true },
    };
    for (const auto& l : line) {
        // The format's parts stand for positive, negative and zero, and the last is a single
        // space, so a zero amount prints blank. A line with 250 debit and 0 credit shows 250.00 in
        // the debit column only.
        ReportTextBox* box = det->addTextBox(QLatin1String(l.name), l.left + 45, 0, l.width - 90, 225,
            QLatin1String(l.field), l.amount ? QStringLiteral("#0.00;; ") : QString());
        // Without this the box would name a field but not the grouped lines it belongs to.
        box->setDataMember(QStringLiteral("rstGrouped"));
        box->setFont(arialFont(9));
        if (l.amount)
            box->setAlignment(ReportControl::AlignRight);
    }

    // Closes each voucher. The narration's controls carry the GH prefix although they sit in this
    // footer, which matters when looking them up by name.
    ReportSection* gf = section(QStringLiteral("GF"));
    gf->setHeight(330);
    ReportLabel* naration = gf->addLabel(
        QStringLiteral("lblGH_Naration"), TypeLeft + 45, 15, TypeWidth - 90, 225, QStringLiteral("Naration"));
    naration->setFont(arialFont(8, false));
    // Runs from the side column to the right edge, under particulars and amounts alike, and may
    // grow for a long narration.
    ReportTextBox* text = gf->addTextBox(QStringLiteral("txtGH_strNaration"), SideLeft + 45, 15, Right - SideLeft - 90,
        225, QStringLiteral("strNaration"));
    text->setFont(QFont(arialFont(8)));
    text->setCanGrow(true);
    gf->addLine(QStringLiteral("Line17"), 0, 315, Right, 0);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(300);
    ReportLabel* page = pf->addLabel(QStringLiteral("lblPage"), Right - 1200, 30, 500, 240, QStringLiteral("Page"));
    page->setFont(arialFont(8));
    // %p is the report's placeholder for the current page number. The word before it is 500 wide
    // and starts at Right - 1200, so it ends exactly where the number begins.
    ReportLabel* current = pf->addLabel(QStringLiteral("lblCurPage"), Right - 700, 30, 700, 240, QStringLiteral("%p"));
    current->setFont(arialFont(8));

    ReportSection* rf = section(QStringLiteral("RF"));
    rf->setHeight(360);
    rf->addLine(QStringLiteral("HLine2"), 0, 0, Right, 0);
    ReportLabel* total = rf->addLabel(QStringLiteral("Label1"), SideLeft + 45, 60, 2000, 255, QStringLiteral("Total"));
    total->setFont(arialFont(9, true));
    // Both totals take the left edge and width of their detail column, so the figures line up
    // beneath it. Their format has no zero part, so a nil total prints as 0.00 rather than blank.
    for (const auto& [name, field, left] :
        { std::tuple { "funRF_DrAmount", "DrAmount", DrLeft }, std::tuple { "funRF_CrAmount", "CrAmount", CrLeft } }) {
        ReportFunction* sum = rf->addFunction(
            QLatin1String(name), left + 45, 60, AmountWidth - 90, 255, QLatin1String(field), QStringLiteral("0.00"));
        sum->setDataMember(QStringLiteral("rstGrouped"));
        sum->setFont(arialFont(9, true));
        sum->setAlignment(ReportControl::AlignRight);
    }
    rf->addLine(QStringLiteral("HLine3"), 0, 345, Right, 0);
}
