#include "accounts/rptBreakups.h"

#include "accounts/StatementPrints.h"
#include "core/CompanyHeading.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportParts.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

namespace {

struct Column {
    const char* field;
    const char* caption;
    const char* headName; // the heading label's name
    int left;
    int width;
    const char* format;
};

struct Design {
    const char* name;
    const char* caption; // the preview window's
    int width;
    int rhHeight;
    int companyLeft;
    bool titleOnEveryPage; // the title in the page header, else in the report header
    int titleLeft, titleTop, titleWidth, titleHeight;
    const char* titleCaption;
    int phHeight;
    int headTop; // of the headings and their rules, in the page header
    int ruleLeft, ruleWidth;
    QList<int> rules; // the column rules' lefts
    QStringList headRuleNames; // rule above, rule below, then the column rules
    QStringList detailRuleNames; // the column rules, then the rule under the row
    int detailHeight;
    QList<Column> columns;
};

const Design& design(rptBreakup::Layout layout)
{
    // The ledger's two breakups rule their five balance columns alike.
    static const QStringList balanceHeadRules { "HLine0", "HLine7", "VLine1", "VLine2", "VLine3", "VLine4", "VLine5",
        "VLine6" };
    static const QStringList balanceDetailRules { "VLine8", "VLine9", "VLine10", "VLine11", "VLine12", "VLine13",
        "HLine14" };
    static const Design groupMonthWise { "rptAc_GroupSmryMonthWise", "Group Summary - Month Wise", 10320, 1170, 25,
        false, 1533, 765, 7200, 285, "Group Summary - Month Wise", 255, 0, 870, 8283,
        { 870, 2988, 5121, 7325, 9139 }, { "HLine0", "HLine5", "VLine1", "VLine2", "VLine3", "Line1", "VLine4" },
        { "VLine6", "VLine7", "VLine8", "Line2", "VLine9", "HLine10" }, 256,
        { { "Month", "Month", "lblPH_Month", 920, 1984, "" },
            { "DebitTotal", "Debit Total", "lblPH_DebitTotal", 3024, 2013, "#0.00;; " },
            { "CreditTotal", "Credit Total", "lblPH_CreditTotal", 5157, 2100, "#0.00;; " },
            { "Balance", "Balance", "Label1", 7361, 1723, "" } } };
    static const Design ledgerMonthly { "rptAC_MonthlyBrkUp", "Monthly Breakup", 10447, 1155, 25, false, 58, 765, 10137,
        285, "Monthly Breakup", 255, 0, 0, 8921, { 0, 1712, 3497, 5398, 7328, 8910 }, balanceHeadRules,
        balanceDetailRules, 255,
        { { "Month", "Month", "lblPH_Month", 50, 1607, "" },
            { "OpeningBalance", "Opening Balance", "lblPH_OpeningBalance", 1719, 1694, "" },
            { "DebitTotal", "Debit Total", "lblPH_DebitTotal", 3533, 1781, "" },
            { "CreditTotal", "Credit Total", "lblPH_CreditTotal", 5463, 1810, "" },
            { "ClosingBalance", "Closing Balance", "lblPH_ClosingBalance", 7393, 1462, "" } } };
    static const Design ledgerDaily { "rptAc_DailyBreakup", "Daily Breakup", 10441, 870, 112, true, 0, 0, 10397, 314,
        "", 900, 636, 0, 7906, { 0, 1335, 3207, 4702, 6226, 7895 }, balanceHeadRules, balanceDetailRules, 255,
        { { "Date", "Date", "lblPH_Date", 50, 1230, "" },
            { "OpeningBalance", "Opening Balance", "lblPH_OpeningBalance", 1487, 1636, "" },
            { "DebitAmount", "Debit Amount", "lblPH_DebitAmount", 3272, 1346, "" },
            { "CreditAmount", "Credit Amount", "lblPH_CreditAmount", 4738, 1404, "" },
            { "ClosingBalance", "Closing Balance", "lblPH_ClosingBalance", 6291, 1520, "" } } };
    switch (layout) {
    case rptBreakup::Layout::GroupMonthWise:
        return groupMonthWise;
    case rptBreakup::Layout::LedgerMonthly:
        return ledgerMonthly;
    case rptBreakup::Layout::LedgerDaily:
        break;
    }
    return ledgerDaily;
}

}

rptBreakup::rptBreakup(Layout layout, QObject* parent)
    : Report(parent)
    , m_layout(layout)
{
    buildDesign();
    markDesigned();
}

rptBreakup::~rptBreakup() = default;

QList<std::pair<QString, QString>> rptBreakup::detailFields() const
{
    QList<std::pair<QString, QString>> out;
    for (const Column& c : design(m_layout).columns)
        out << std::pair { QStringLiteral("txtDet_") + QLatin1String(c.field), QString::fromLatin1(c.field) };
    return out;
}

void rptBreakup::bind(std::unique_ptr<db::Recordset> source)
{
    setDataMember(QString());
    setDataSource(source.get());
    m_source = std::move(source);
}

void rptBreakup::buildDesign()
{
    const Design& d = design(m_layout);
    setObjectName(QLatin1String(d.name));
    setTitle(QLatin1String(d.caption));
    setReportWidth(d.width);
    // A4 portrait is 11906 twips across: the layout and its margins fit.
    setLeftMargin(720);
    setRightMargin(720);
    setTopMargin(567);
    setBottomMargin(567);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(d.rhHeight);
    addCompanyBlock(rh, d.companyLeft, 10216);
    ReportSection* ph = section(QStringLiteral("PH"));
    ph->setHeight(d.phHeight);
    ReportLabel* title = (d.titleOnEveryPage ? ph : rh)
                             ->addLabel(QStringLiteral("lblReportTitle"), d.titleLeft, d.titleTop, d.titleWidth,
                                 d.titleHeight, QLatin1String(d.titleCaption));
    title->setFont(d.titleOnEveryPage ? arialFont(11.25, true) : arialFont(9, false, true, true));
    title->setAlignment(ReportControl::AlignCenter);

    for (const Column& c : d.columns) {
        ReportLabel* head
            = ph->addLabel(QLatin1String(c.headName), c.left, d.headTop, c.width, 255, QLatin1String(c.caption));
        head->setFont(arialFont(9, true));
        head->setAlignment(ReportControl::AlignCenter);
    }
    ph->addLine(d.headRuleNames.value(0), d.ruleLeft, d.headTop, d.ruleWidth, 0);
    ph->addLine(d.headRuleNames.value(1), d.ruleLeft, d.headTop + 255, d.ruleWidth, 0);
    for (int k = 0; k < d.rules.size(); ++k)
        ph->addLine(d.headRuleNames.value(k + 2), d.rules.at(k), d.headTop, 0, 255);

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(d.detailHeight);
    bool first = true;
    for (const Column& c : d.columns) {
        ReportTextBox* box = det->addTextBox(QStringLiteral("txtDet_") + QLatin1String(c.field), c.left, 0, c.width,
            240, QLatin1String(c.field), QLatin1String(c.format));
        box->setFont(arialFont(9));
        box->setAlignment(first ? ReportControl::AlignLeft : ReportControl::AlignRight);
        first = false;
    }
    for (int k = 0; k < d.rules.size(); ++k)
        det->addLine(d.detailRuleNames.value(k), d.rules.at(k), 0, 0, 255);
    det->addLine(d.detailRuleNames.last(), d.ruleLeft, 255, d.ruleWidth, 0);

    ReportSection* pf = section(QStringLiteral("PF"));
    pf->setHeight(255);
    addPageOfPagesFooter(pf, 0);
    section(QStringLiteral("RF"))->setHeight(0);
}

rptAc_GroupSmryMonthWise& rptAc_GroupSmryMonthWise::shared() { return SharedReport<rptAc_GroupSmryMonthWise>::get(); }
void rptAc_GroupSmryMonthWise::releaseShared() { SharedReport<rptAc_GroupSmryMonthWise>::release(); }
rptAC_MonthlyBrkUp& rptAC_MonthlyBrkUp::shared() { return SharedReport<rptAC_MonthlyBrkUp>::get(); }
void rptAC_MonthlyBrkUp::releaseShared() { SharedReport<rptAC_MonthlyBrkUp>::release(); }
rptAc_DailyBreakup& rptAc_DailyBreakup::shared() { return SharedReport<rptAc_DailyBreakup>::get(); }
void rptAc_DailyBreakup::releaseShared() { SharedReport<rptAc_DailyBreakup>::release(); }

QString MakeValidFieldName(const QString& caption)
{
    QString name = caption;
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    for (QChar c : { QLatin1Char('/'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('&') })
        name.replace(c, QLatin1Char('_'));
    for (QChar c : { QLatin1Char('@'), QLatin1Char('#'), QLatin1Char('$'), QLatin1Char('%'), QLatin1Char('*'),
             QLatin1Char('-'), QLatin1Char('\\'), QLatin1Char(',') })
        name.remove(c);
    return name;
}

std::unique_ptr<db::Recordset> GridPrintSet(
    const FlexGrid& grid, const std::function<QString(int row, int col, const QString& text)>& cellText)
{
    QList<int> columns;
    auto rs = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.colWidth(c) > 0) {
            rs->appendField(MakeValidFieldName(grid.textMatrix(0, c)), db::FieldType::Text, 0, true);
            columns << c;
        }
    rs->open();
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (grid.rowHeight(r) <= 0)
            continue;
        rs->addNew();
        for (int n = 0; n < columns.size(); ++n) {
            const QString text = grid.textMatrix(r, columns.at(n));
            rs->setValue(n, cellText ? cellText(r, columns.at(n), text) : text);
        }
        rs->update();
    }
    return rs;
}

void PrintGridToOwnReport(rptBreakup& rpt, void (*release)(), const FlexGrid& grid, const QString& title,
    bool preview, QWidget* view, const std::function<QString(int row, int col, const QString& text)>& cellText)
{
    ui::MousePointer::set(vbHourglass);
    std::unique_ptr<db::Recordset> source;
    try {
        source = GridPrintSet(grid, cellText);
    } catch (const vb::Error& e) {
        // Two headings giving one field name: reported as a failed print.
        ui::MousePointer::set(vbDefault);
        ui::MsgBox::show(e.description, vbOKOnly, ui::MsgBox::errorTitle(e.number));
        return;
    }
    ui::MousePointer::set(vbDefault);
    rpt.bind(std::move(source));
    const CompanyHeading company = CurrentCompanyHeading();
    rpt.label(QStringLiteral("lblCompanyName"))->setCaption(vb::trim(company.strCompName));
    rpt.label(QStringLiteral("lblAddress"))
        ->setCaption(vb::trim(company.strAddress) + QLatin1Char(',') + vb::trim(company.strDistrict));
    rpt.label(QStringLiteral("lblReportTitle"))->setCaption(title);
    for (const auto& [box, field] : rpt.detailFields()) {
        rpt.textBox(box)->setDataMember(QString());
        rpt.textBox(box)->setDataField(field);
    }
    ShowOrPrintReport(rpt, preview, release, view);
}
