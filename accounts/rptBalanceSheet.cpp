#include "accounts/rptBalanceSheet.h"

#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"

#include <QCoreApplication>

namespace {

}

rptBalanceSheet::rptBalanceSheet(QObject* parent)
    : SharedBoundReport(parent)
{
    buildDesign();
    markDesigned();
}

rptBalanceSheet::~rptBalanceSheet() = default;

void rptBalanceSheet::buildDesign()
{
    // 800 + 15035 + 400 twips across a landscape A4 sheet of 16838.
    setUpLayout(
        *this, QStringLiteral("rptBalanceSheet"), QStringLiteral("Balance Sheet"), LayoutWidth, { 800, 400, 800, 400 });
    setOrientation(2);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(810);
    addCompanyBlock(rh, 2437, 10216);

    addStatementPageHeader(*this, 900, 2347, 636,
        { { "lblPH_DrParticulars", "Particulars", 50, 5652 }, { "lblPH_DrSummed", "Amount", 5811, 1530 },
            { "lblPH_CrParticulars", "Particulars", 7430, 5934 }, { "lblPH_CrSummed", "Amount", 13450, 1511 } },
        LayoutWidth, { "HLine0", "HLine8" },
        { { QStringLiteral("VLine1"), 0 }, { QStringLiteral("VLine3"), 5775 }, { QStringLiteral("VLine4"), 7386 },
            { QStringLiteral("VLine6"), 13406 }, { QStringLiteral("VLine7"), 15016 } });

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(255);
    // Main group, sub group and ledger of a side lie over one another at three indents; a line
    // of the sheet fills one of them.
    enum Style { Group, SubGroup, Item, Detail, Summed };
    const struct {
        const char* name;
        const char* field;
        int left, width;
        Style style;
    } boxes[] = {
        { "txtDet_DrGroup", "Dr_Group", 50, 4360, Group },
        { "txtDet_DrSubGroup", "Dr_SubGroup", 398, 4012, SubGroup },
        { "txtDet_DrItem", "Dr_Item", 635, 3777, Item },
        { "txtDet_DrDetail", "Dr_Detail", 4464, 1245, Detail },
        { "txtDet_DrSummed", "Dr_Summed", 5811, 1530, Summed },
        { "txtDet_CrGroup", "Cr_Group", 7459, 5905, Group },
        { "txtDet_CrSubGroup", "Cr_SubGroup", 7886, 4160, SubGroup },
        { "txtDet_CrItem", "Cr_Item", 8239, 3799, Item },
        { "txtDet_CrDetail", "Cr_Detail", 12125, 1230, Detail },
        { "txtDet_CrSummed", "Cr_Summed", 13450, 1540, Summed },
    };
    for (const auto& b : boxes) {
        const bool amount = b.style == Detail || b.style == Summed;
        ReportTextBox* box = det->addTextBox(QLatin1String(b.name), b.left, 0, b.width, 240, QLatin1String(b.field),
            amount ? QStringLiteral("0.00") : QString());
        switch (b.style) {
        case Group:
            box->setFont(arialFont(9, true, true));
            break;
        case SubGroup:
            box->setFont(arialFont(8.25, true, true, true));
            break;
        case Summed:
            box->setFont(arialFont(9, true));
            break;
        default:
            box->setFont(arialFont(9));
        }
        if (amount)
            box->setAlignment(ReportControl::AlignRight);
    }
    const std::pair<const char*, int> detRules[] = { { "VLine9", 0 }, { "Line3", 4441 }, { "VLine11", 5775 },
        { "VLine12", 7386 }, { "Line4", 12072 }, { "VLine14", 13406 }, { "VLine15", 15016 } };
    for (const auto& [name, left] : detRules)
        det->addLine(QLatin1String(name), left, 0, 0, 255);
    ReportLine* grey = det->addLine(QStringLiteral("HLine16"), 0, 0, LayoutWidth, 0);
    grey->setBorderColor(0xE0E0E0);
    grey->setVisible(false);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(255);
    addPageOfPagesFooter(pf);

    ReportSection* rf = section(QStringLiteral("RF"));
    rf->setHeight(195);
    rf->addLine(QStringLiteral("Line1"), 0, 0, LayoutWidth, 0);

    section(QStringLiteral("GH"))->setVisible(false);
    section(QStringLiteral("GF"))->setVisible(false);
}
