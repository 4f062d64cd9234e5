/*
 * Builds a printable letterhead in two stages. LayOut sets the page, its sections and the fixed
 * captions, and creates three empty labels; Fill then finds those labels by name and writes the
 * company's texts into them. LayOut must therefore run first, and the label names must agree in
 * both.
 */
#include "app/rptLetterPad.h"

#include "app/CompanyIndex.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h"

namespace rptLetterPad {

// Sizes add up across calls: the report width and both side margins take 10429 + 600 + 600 = 11629
// twips of the paper's width.
void LayOut(Report& rpt)
{
    rpt.setTitle(QStringLiteral("Letter Pad"));
    rpt.setReportWidth(10429);
    rpt.setLeftMargin(600);
    rpt.setRightMargin(600);
    rpt.setTopMargin(800);
    rpt.setBottomMargin(800);

    // The key finds the section in the report, the name is what it is then called. PH must stay
    // tall enough for its lowest labels, which end at 1351 + 285 = 1636 of its 1725.
    const struct {
        const char* key;
        const char* name;
        int height;
    } sections[] = {
        { "RH", "Section4", 0 },
        { "PH", "PH", 1725 },
        { "Det", "Section1", 195 },
        { "PF", "Section3", 30 },
        { "RF", "Section5", 360 },
    };
    for (const auto& s : sections) {
        ReportSection* section = rpt.section(QString::fromLatin1(s.key));
        section->setName(QString::fromLatin1(s.name));
        section->setHeight(s.height);
    }

    ReportSection* ph = rpt.section(QStringLiteral("PH"));
    ReportLabel* name = ph->addLabel(QStringLiteral("lblCompanyName"), 23, 137, 10302, 315);
    name->setFont(arialFont(14.25, true));
    name->setAlignment(ReportControl::AlignCenter);
    ReportLabel* address = ph->addLabel(QStringLiteral("lblAddress"), 24, 505, 10303, 285);
    address->setFont(arialFont(9));
    address->setAlignment(ReportControl::AlignCenter);
    ReportLabel* phones = ph->addLabel(QStringLiteral("lblPhones"), 24, 882, 10303, 285);
    phones->setFont(arialFont(9));
    phones->setAlignment(ReportControl::AlignCenter);
    // The rule lies between the phones, which end at 882 + 285 = 1167, and the reference row
    // starting at 1351.
    ph->addLine(QStringLiteral("HLine0"), 0, 1274, 10400, 0);
    ReportLabel* ref = ph->addLabel(QStringLiteral("Label1"), 15, 1351, 1110, 285, QStringLiteral("Ref No. :"));
    ref->setFont(arialFont(9));
    ref->setAlignment(ReportControl::AlignLeft);
    ReportLabel* dated = ph->addLabel(QStringLiteral("Label2"), 8085, 1351, 1110, 285, QStringLiteral("Dated:"));
    dated->setFont(arialFont(9));
    dated->setAlignment(ReportControl::AlignRight);
    // At 27 the line just fits the section's height of 30.
    rpt.section(QStringLiteral("PF"))->addLine(QStringLiteral("Line1"), 0, 27, 10400, 0);
    rpt.markDesigned();
}

// Each part is trimmed before joining, so stored padding does not end up before a comma: "12 Mill
// Road ", "Agra" and "UP" give "12 Mill Road, Agra, UP".
QString AddressLine(const CompanyRecord& company)
{
    return company.strAddress.trimmed() + QStringLiteral(", ") + company.strDistrict.trimmed() + QStringLiteral(", ")
        + company.strState.trimmed();
}

// A residence number made only of spaces counts as none, since the test looks at the trimmed text.
QString PhoneLine(const CompanyRecord& company)
{
    QString line = QStringLiteral("Phone: (O) ") + company.strPhoneOff.trimmed();
    if (!company.strPhoneResi.trimmed().isEmpty())
        line += QStringLiteral(", (R) ") + company.strPhoneResi.trimmed();
    return line;
}

void Fill(Report& rpt, const CompanyRecord& company)
{
    rpt.label(QStringLiteral("lblCompanyName"))->setCaption(company.strCompName.trimmed());
    rpt.label(QStringLiteral("lblAddress"))->setCaption(AddressLine(company));
    rpt.label(QStringLiteral("lblPhones"))->setCaption(PhoneLine(company));
}

}
