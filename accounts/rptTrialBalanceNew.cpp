/*
 * Builds the print layout of the trial balance in the constructor, section by section from the
 * report header to the report footer. The column rules are drawn in pieces, one set per section,
 * from one table of positions, so that they line up down the page. A local helper lays out the
 * group totals and the grand totals alike, over the same two fields the detail rows print.
 */
#include "accounts/rptTrialBalanceNew.h"

#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"

#include <QCoreApplication>

namespace {

// The column rules: left edge, after the ledger name, after the debit, right edge.
constexpr int Rules[] = { 0, 6678, 8489, 10386 };
// Each amount box stays inside its rules: debit runs from 6739 to 8419, between 6678 and 8489, and
// credit from 8554 to 10316, short of 10386. Moving a rule means moving these too.
constexpr int DrLeft = 6739, DrWidth = 1680, CrLeft = 8554, CrWidth = 1762;

}

rptTrialBalanceNew::rptTrialBalanceNew(QObject* parent)
    : SharedBoundReport(parent)
{
    buildDesign();
    markDesigned();
}

rptTrialBalanceNew::~rptTrialBalanceNew() = default;

void rptTrialBalanceNew::buildDesign()
{
    // A4 portrait is 11906 twips across: the layout and its margins fit.
    setUpLayout(*this, QStringLiteral("rptTrialBalanceNew"), QStringLiteral("Tb"), LayoutWidth);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(825);
    addCompanyBlock(rh, 112, 10216);

    addStatementPageHeader(*this, 720, 0, 460,
        { { "lblGH_LedgerName", "Ledger Name", 1008, 5595 }, { "lblGH_Dr", "Dr", 6739, 1680 },
            { "lblGH_Cr", "Cr", 8554, 1770 } },
        10395, { "HLine0", "HLine5" },
        { { QStringLiteral("VLine1"), Rules[0] }, { QStringLiteral("VLine2"), Rules[1] },
            { QStringLiteral("VLine3"), Rules[2] }, { QStringLiteral("VLine4"), Rules[3] } });

    ReportSection* gh = section(QStringLiteral("GH"));
    gh->setHeight(255);
    // A group that goes on over a page break is named again on top of the next page.
    gh->setRepeatOnNewPage(true);
    ReportTextBox* group = gh->addTextBox(
        QStringLiteral("txtGH_strSecondaryGroupName"), 144, 0, 6134, 240, QStringLiteral("strSecondaryGroupName"));
    group->setFont(arialFont(9, true));
    // The pieces are as tall as the section, 255, so they meet those of the next section; a change
    // of height must be made in both places.
    for (int k = 0; k < 4; ++k)
        gh->addLine(QStringLiteral("Line%1").arg(k + 2), Rules[k], 0, 0, 255);

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(255);
    addGroupedDetailBox(det, QStringLiteral("txtDet_strLedgerName"), 1008, 5625, QStringLiteral("strLedgerName"));
    // The format's third part, for zero, is a blank: a ledger with Dr 1250.5 and Cr 0 prints
    // 1250.50 and an empty credit cell.
    addGroupedDetailBox(
        det, QStringLiteral("txtDet_Dr"), DrLeft, DrWidth, QStringLiteral("Dr"), QStringLiteral("#0.00;; "));
    addGroupedDetailBox(
        det, QStringLiteral("txtDet_Cr"), CrLeft, CrWidth, QStringLiteral("Cr"), QStringLiteral("#0.00;; "));
    for (int k = 0; k < 4; ++k)
        det->addLine(QStringLiteral("VLine%1").arg(k + 6), Rules[k], 0, 0, 255);

    auto totals = [](ReportSection* s, const char* label, const char* caption, const char* dr, const char* cr) {
        ReportLabel* l = s->addLabel(QLatin1String(label), 5069, 0, 1534, 240, QLatin1String(caption));
        l->setFont(arialFont(9, true));
        l->setAlignment(ReportControl::AlignRight);
        for (const auto& [name, field, left, width] :
            { std::tuple { dr, "Dr", DrLeft, DrWidth }, std::tuple { cr, "Cr", CrLeft, CrWidth } }) {
            ReportFunction* f = s->addFunction(
                QLatin1String(name), left, 0, width, 240, QLatin1String(field), QStringLiteral("#0.00"));
            f->setFont(arialFont(9, true));
            f->setAlignment(ReportControl::AlignRight);
            // Dr and Cr are fields of the child rows, so the function is pointed at that set and
            // not at the parent row that supplies the group name.
            f->setDataMember(QStringLiteral("rstGrouped"));
        }
    };
    ReportSection* gf = section(QStringLiteral("GF"));
    gf->setHeight(255);
    totals(gf, "Label2", "Total", "funGF_Dr", "funGF_Cr");
    const char* gfRules[] = { "VLine11", "Line1", "VLine12", "VLine13" };
    for (int k = 0; k < 4; ++k)
        gf->addLine(QLatin1String(gfRules[k]), Rules[k], 0, 0, 255);
    gf->addLine(QStringLiteral("HLine14"), 0, 255, 10400, 0);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(371);
    addPageOfPagesFooter(pf, 87);
    pf->addLine(QStringLiteral("Line6"), 0, 0, 10395, 0);

    ReportSection* rf = section(QStringLiteral("RF"));
    rf->setHeight(469);
    totals(rf, "Label1", "Grand Total", "funGrandTotalDr", "funGrandTotalCr");
    const char* rfRules[] = { "Line11", "Line9", "Line7", "Line8" };
    for (int k = 0; k < 4; ++k)
        rf->addLine(QLatin1String(rfRules[k]), Rules[k], 0, 0, 255);
    // The section is 469 high but its rules stop at 255, so the closing line sits just under them.
    rf->addLine(QStringLiteral("Line10"), 0, 257, 10395, 0);
}
