#include "accounts/rptPLStatement.h"

#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"

#include <QCoreApplication>

namespace {

// The column rules: left edge, expenses' amount, middle, incomes' amount, right edge.
constexpr int Rules[] = { 0, 3961, 5137, 9055, 10405 };

}

rptPLStatement::rptPLStatement(QObject* parent)
    : SharedBoundReport(parent)
{
    buildDesign();
    markDesigned();
}

rptPLStatement::~rptPLStatement() = default;

void rptPLStatement::buildDesign()
{
    setUpLayout(*this, QStringLiteral("rptPLStatement"), QStringLiteral("Profit And Loss Statement"), LayoutWidth);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(825);
    addCompanyBlock(rh, 112, 10216);

    addStatementPageHeader(*this, 900, 0, 636,
        { { "lblPH_DrParticulars", "Particulars", 50, 3869 }, { "lblPH_DrSummed", "Amount", 3968, 1114 },
            { "lblPH_CrParticulars", "Particulars", 5173, 3840 }, { "lblPH_CrSummed", "Amount", 9091, 1230 } },
        10400, { "HLine0", "HLine8" },
        { { QStringLiteral("VLine1"), Rules[0] }, { QStringLiteral("VLine3"), Rules[1] },
            { QStringLiteral("VLine4"), Rules[2] }, { QStringLiteral("VLine6"), Rules[3] },
            { QStringLiteral("VLine7"), Rules[4] } });

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(255);
    // The caption box spans the side's particulars; item and detail lie inside it. A row fills
    // one or the other.
    const struct {
        const char* name;
        const char* field;
        int left, width;
        bool amount, bold;
    } boxes[] = {
        { "txtDet_DrGroup", "Dr_Group", 50, 3867, false, true },
        { "txtDet_DrItem", "Dr_Item", 432, 2472, false, false },
        { "txtDet_DrDetail", "Dr_Detail", 2966, 940, true, false },
        { "txtDet_DrSummed", "Dr_Summed", 3968, 1114, true, true },
        { "txtDet_CrGroup", "Cr_Group", 5173, 3841, false, true },
        { "txtDet_CrItem", "Cr_Item", 5558, 2498, false, false },
        { "txtDet_CrDetail", "Cr_Detail", 8089, 911, true, false },
        { "txtDet_CrSummed", "Cr_Summed", 9091, 1259, true, true },
    };
    for (const auto& b : boxes) {
        ReportTextBox* box = det->addTextBox(QLatin1String(b.name), b.left, 0, b.width, 240, QLatin1String(b.field),
            b.amount ? QStringLiteral("0.00") : QString());
        box->setFont(arialFont(9, b.bold));
        if (b.amount)
            box->setAlignment(ReportControl::AlignRight);
    }
    const char* detRules[] = { "VLine9", "VLine11", "VLine12", "VLine14", "VLine15" };
    for (int k = 0; k < 5; ++k)
        det->addLine(QLatin1String(detRules[k]), Rules[k], 0, 0, 255);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(255);
    addPageOfPagesFooter(pf);

    ReportSection* rf = section(QStringLiteral("RF"));
    rf->setHeight(285);
    rf->addLine(QStringLiteral("Line1"), 0, 0, 10400, 0);

    section(QStringLiteral("GH"))->setVisible(false);
    section(QStringLiteral("GF"))->setVisible(false);
}
