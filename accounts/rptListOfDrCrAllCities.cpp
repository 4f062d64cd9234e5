#include "accounts/rptListOfDrCrAllCities.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"

namespace {

// The column rules: left edge, after the party's name, right edge.
constexpr int Rules[] = { 0, 8060, 10400 };

}

rptListOfDrCrAllCities::rptListOfDrCrAllCities(QObject* parent)
    : SharedBoundReport(parent)
{
    buildDesign();
    markDesigned();
}

rptListOfDrCrAllCities::~rptListOfDrCrAllCities() = default;

std::unique_ptr<db::Recordset> rptListOfDrCrAllCities::citySet(db::Connection& cn)
{
    db::Recordset flat;
    flat.open(QStringLiteral("ListOfDrCrAllCities"), &cn, 3, 4);
    return std::make_unique<db::Recordset>(flat.groupBy({ QStringLiteral("strCity") }, QStringLiteral("rstGrouped")));
}

void rptListOfDrCrAllCities::buildDesign()
{
    // A4 portrait is 11906 twips across: the layout and its margins fit.
    setUpLayout(
        *this, QStringLiteral("rptListOfDrCrAllCities"), QStringLiteral("List Of Debtors And Creditors"), 10400);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(780);
    addCompanyBlock(rh, 25, 10361);

    ReportSection* ph = section(QStringLiteral("PH"));
    ph->setHeight(375);
    ReportLabel* title = ph->addLabel(QStringLiteral("lblReportTitle"), 0, 0, 10397, 314);
    title->setFont(arialFont(11.25, true));
    title->setAlignment(ReportControl::AlignCenter);
    ph->addLine(QStringLiteral("Line2"), 0, 371, 10400, 0);

    ReportSection* gh = section(QStringLiteral("GH"));
    gh->setHeight(720);
    ReportLabel* city = gh->addLabel(QStringLiteral("lblGH_City"), 50, 58, 1065, 300, QStringLiteral("City"));
    city->setFont(arialFont(11.25, true));
    ReportTextBox* cityName
        = gh->addTextBox(QStringLiteral("txtGH_strCity"), 1170, 65, 8850, 315, QStringLiteral("strCity"));
    cityName->setFont(arialFont(11.25, true));
    const struct {
        const char* name;
        const char* caption;
        int left, width;
    } heads[]
        = { { "lblGH_PartyName", "Party Name", 50, 7928 }, { "lblGH_ClosingBalance", "Closing Balance", 8122, 2197 } };
    for (const auto& h : heads) {
        ReportLabel* l = gh->addLabel(QLatin1String(h.name), h.left, 458, h.width, 255, QLatin1String(h.caption));
        l->setFont(arialFont(9, true));
        l->setAlignment(ReportControl::AlignCenter);
    }
    gh->addLine(QStringLiteral("HLine0"), 0, 458, 10400, 0);
    gh->addLine(QStringLiteral("HLine5"), 0, 713, 10400, 0);
    const char* ghRules[] = { "VLine1", "VLine2", "VLine4" };
    for (int k = 0; k < 3; ++k)
        gh->addLine(QLatin1String(ghRules[k]), Rules[k], 458, 0, 255);

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(255);
    addGroupedDetailBox(det, QStringLiteral("txtDet_strLedgerName"), 50, 7928, QStringLiteral("strLedgerName"));
    addGroupedDetailBox(det, QStringLiteral("txtDet_ClosingBalance"), 8122, 2197, QStringLiteral("ClosingBalance"),
        QStringLiteral("#0.00;; "));
    addGroupedDetailBox(
        det, QStringLiteral("txtDet_Cbal"), 2750, 1230, QStringLiteral("Cbal"), QStringLiteral("#0.00;; "))
        ->setVisible(false);
    const char* detRules[] = { "VLine6", "VLine7", "VLine9" };
    for (int k = 0; k < 3; ++k)
        det->addLine(QLatin1String(detRules[k]), Rules[k], 0, 0, 255);
    det->addLine(QStringLiteral("HLine10"), 0, 255, 10400, 0);

    ReportSection* gf = section(QStringLiteral("GF"));
    gf->setHeight(255);
    ReportLabel* total = gf->addLabel(QStringLiteral("Label1"), 5818, 0, 2190, 255, QStringLiteral("Total"));
    total->setFont(arialFont(9, true));
    total->setAlignment(ReportControl::AlignCenter);
    ReportFunction* sum = gf->addFunction(
        QStringLiteral("funGF_Cbal"), 8093, 0, 1965, 240, QStringLiteral("Cbal"), QStringLiteral("#0.00"));
    sum->setFont(arialFont(9, true));
    sum->setAlignment(ReportControl::AlignRight);
    sum->setDataMember(QStringLiteral("rstGrouped"));
    const char* gfRules[] = { "VLine11", "Line1", "VLine12" };
    for (int k = 0; k < 3; ++k)
        gf->addLine(QLatin1String(gfRules[k]), Rules[k], 0, 0, 255);
    gf->addLine(QStringLiteral("HLine13"), 0, 255, 10400, 0);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(255);
    addPageOfPagesFooter(pf);

    section(QStringLiteral("RF"))->setHeight(0);
}
