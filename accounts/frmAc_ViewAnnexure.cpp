/*
 * Shows the ledgers of one group for a period, with debit and credit totals, and prints them
 * graphically or as a text page. The configuration names the query, the group filter and the
 * columns; the base view fills the grid, and this class adds serial numbers and two closing rows.
 * Double-click relies on those two rows being the last. Both print paths read the finished grid
 * and use a company heading with a changed district line.
 */
#include "accounts/frmAc_ViewAnnexure.h"

#include "accounts/StatementPrints.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/TextPage.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"

#include <QCheckBox>
#include <QFrame>

namespace {

// The address line with the district named: "<address>, Distt. <district>".
CompanyHeading annexureHeading()
{
    // The heading is changed in a local copy, so the prefix reaches only this statement's prints.
    CompanyHeading company = CurrentCompanyHeading();
    company.strDistrict = QStringLiteral("Distt. ") + vb::trim(company.strDistrict);
    return company;
}

}

ReportViewConfig frmAc_ViewAnnexure::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmAc_ViewAnnexure"), QStringLiteral("Annexure"));
    c.query = QStringLiteral("Ac_qryAnnextures");
    // The field name given here is also the name under which the constructor looks up the filter
    // box; the two must agree.
    c.filter = PeriodNameFilter::factory(
        { QStringLiteral("strGroup"), QStringLiteral("Group"), QStringLiteral("Enter Group"),
            QStringLiteral("SELECT DISTINCT strSecondaryGroupName AS strName, strSecondaryGroupName FROM "
                           "Ac_SecondaryGroups ORDER BY strSecondaryGroupName"),
            QStringLiteral(" of ") });
    c.formatString = QStringLiteral("<Sr No |< Ledger Name |> Debit |> Crredit");
    // Widths are shares of 13550: the ledger name takes 7125 of it, about 53 percent, and the four
    // together 11750, about 87 percent.
    c.widthFactors = { 900.0 / 13550, 7125.0 / 13550, 1725.0 / 13550, 2000.0 / 13550 };
    // The 2 and 3 are the debit and credit columns counted from 0, the same ones AddTotalRows adds
    // up.
    c.rangeTotals = { { 2, QStringLiteral("txtDr"), QStringLiteral("Dr") },
        { 3, QStringLiteral("txtCr"), QStringLiteral("Cr") } };
    // The filter and find dialogs open near the top, clear of the schedule's first lines.
    c.dialogTop = 2000;
    return c;
}

frmAc_ViewAnnexure::frmAc_ViewAnnexure(QWidget* parent)
    : StatementView(config(), parent)
{
    // FillReportGrid reads this box without a null check, so the lookup has to succeed.
    strGroup = frameFilter->findChild<Pikro*>(QStringLiteral("strGroup"));
    strNameList = strGroup;
    fGrid->setGridLines(1);
    fGrid->setGridColor(0x80000000);
}

void frmAc_ViewAnnexure::Form_Activate()
{
    // No Auto Refresh box: a save elsewhere always reloads.
    rebuildWhenPosted([this] {
        FillReportGrid();
        FillFilterList();
    });
}

void frmAc_ViewAnnexure::FillReportGrid()
{
    ReportView::FillReportGrid();
    // A title needs the group and both dates; with one of them empty the previous title stays.
    if (strGroup->text().isEmpty() || datStartDate->text().isEmpty() || datEndDate->text().isEmpty())
        return;
    strReportTitle = QStringLiteral("Annexure of ") + strGroup->text() + QStringLiteral(" From ") + datStartDate->text()
        + QStringLiteral(" To ") + datEndDate->text();
    setWindowTitle(strReportTitle);
}

void frmAc_ViewAnnexure::AddTotalRows()
{
    if (fGrid->cols() < 4)
        fGrid->setCols(4);
    // Amounts are added as whole hundredths so that binary fractions cannot pile up. 0.29 * 100
    // falls just short of 29, and rounding makes it 29 where cutting off would give 28; 1250.75
    // and 0.29 thus add to 125104 and show as 1251.04.
    qint64 dr = 0, cr = 0;
    // The count is taken before the closing rows are added, so they are neither numbered nor
    // summed.
    const int n = fGrid->rows();
    for (int r = fGrid->fixedRows(); r < n; ++r) {
        fGrid->setTextMatrix(r, 0, QString::number(r));
        dr += qint64(std::llround(vb::leadingNumber(fGrid->textMatrix(r, 2)) * 100));
        cr += qint64(std::llround(vb::leadingNumber(fGrid->textMatrix(r, 3)) * 100));
    }
    fGrid->addItem(QString());
    const int sep = fGrid->rows() - 1;
    for (int c = 0; c < fGrid->cols(); ++c)
        fGrid->setTextMatrix(sep, c, QString(50, QLatin1Char('=')));
    fGrid->addItem(QString());
    const int tot = fGrid->rows() - 1;
    fGrid->setTextMatrix(tot, 1, QStringLiteral("Total"));
    fGrid->setTextMatrix(tot, 2, vb::format(double(dr) / 100.0, QStringLiteral("#0.00")));
    fGrid->setTextMatrix(tot, 3, vb::format(double(cr) / 100.0, QStringLiteral("#0.00")));
}

void frmAc_ViewAnnexure::fGrid_DblClick()
{
    const int r = fGrid->row();
    // Leaves out the headings and the last two rows. With one heading row and ten ledgers the grid
    // has 13 rows, and rows 11 and 12, the rule and the total, open nothing.
    if (r < fGrid->fixedRows() || r >= fGrid->rows() - 2)
        return;
    const QString ledger = fGrid->textMatrix(r, 1);
    if (ledger.isEmpty())
        return;
    runGuarded([&] {
        OpenLedgerInView(QStringLiteral("frmAC_ViewLedgersNew"), ledger, datStartDate->text(), datEndDate->text());
    });
}

void frmAc_ViewAnnexure::PrintGridToCommonReport(bool Preview)
{
    ui::MousePointer::set(vbHourglass);
    rptCommon& rpt = rptCommon::shared();
    // The report object is shared between prints, so what an earlier one left loaded is dropped
    // before it is set up again.
    rpt.unload();
    std::unique_ptr<db::Recordset> source = rptCommon::MakeGridRecordset(*fGrid);
    rpt.setOrientation(chkOrientation->isChecked() ? 2 : 1);
    // This is the class's own static config(), which hides the base's function of the same name
    // and builds a new configuration; the test further down asks the base for its one.
    const int width = chkOrientation->isChecked() ? config().print.landscapeWidth : config().print.portraitWidth;
    ui::MousePointer::set(vbDefault);
    // Ownership of the rows passes to the report here; source is empty afterwards.
    rpt.bind(std::move(source), strReportTitle);
    rpt.LayOutCommonReport(*fGrid, strReportTitle, width, annexureHeading());
    if (ReportView::config().print.footerRuleToWidth)
        rpt.line(QStringLiteral("Line1"))->setWidth(rpt.line(QStringLiteral("HLine0"))->width());
    ShowOrPrintReport(rpt, Preview, &rptCommon::releaseShared, this);
}

void frmAc_ViewAnnexure::PrintPreviewToDos(bool Preview, int Output)
{
    clsZarelsReporting rpt;
    const bool landscape = chkOrientation->isChecked();
    rpt.setReportWidth(landscape ? 120 : 80);
    rpt.PageLength = landscape ? 35 : 70;
    rpt.setLeftMargin(2);
    rpt.setRightMargin(1);
    rpt.setTopMargin(5);
    rpt.setBottomMargin(5);
    rpt.OperatingSystem = strOperatingSystem;
    rpt.setReportNameAndPath(clsZarelsReporting::DefaultReportPath());
    int page = 1;

    const QList<int> printable = PrintableColumns(*fGrid);
    SetTextColumns(rpt, TextColumnShares(*fGrid, printable, rpt));
    // With no printable column the page is still given one, after SetTextColumns has had its turn.
    if (printable.isEmpty())
        rpt.setColumns(1);

    WriteTextPageHead(rpt, annexureHeading());
    {
        ui::MousePointer::Busy busy;
        const auto cellText = [this](int row, int col) { return fGrid->textMatrix(row, col); };
        const auto number = [](const QString& cell) {
            // The third part of the format makes a zero amount print as a blank. Text that is not
            // a number, such as the rule of equals signs, passes unchanged.
            return vb::isNumeric(cell) ? vb::format(vb::val(cell), QStringLiteral("#0.00;; ")) : cell;
        };
        for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
            WriteGridTextRow(rpt, *fGrid, r, printable, cellText, number);
            breakTextPageWhenFull(rpt, page);
        }
        rpt.DrawLine(QStringLiteral("-"));
    }
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}
