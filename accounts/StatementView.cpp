/*
 * Gives the statement windows their common grid work: filling rows, colouring columns, laying out
 * the two-sided heads and widths, and deciding when a statement must be built again. A ledger is
 * opened by filling another view's boxes and running its OK step. The grid methods work through
 * the grid's current cell, so those that colour or embolden whole areas put it back afterwards,
 * and cell entry is switched off while the layout runs. The filter at the end supplies the trial
 * balance's period and fills blank dates before checking them.
 */
#include "accounts/StatementView.h"

#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmViewPartyLedger.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

using reportui::px;

void OpenLedgerInView(const QString& viewForm, const QString& ledger, const QString& start, const QString& end)
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(viewForm));
    if (!view)
        return;
    // The view is shown and pending events are handled before its boxes are written; the load
    // comes last, so that it works with the new ledger and dates.
    ReportView::showForm(view);
    ui::focusForm(view);
    ui::doEvents();
    // The ledger box is a member of each of the two view types, not of their common base; a view
    // of another type gets just the dates and is loaded.
    Pikro* name = nullptr;
    if (auto* l = qobject_cast<frmAC_ViewLedgersNew*>(view))
        name = l->paramLedgerID;
    else if (auto* p = qobject_cast<frmViewPartyLedger*>(view))
        name = p->paramLedgerID;
    // Written as it stands: a ledger the list lacks is not cut to the start of another's name.
    if (name)
        name->showStoredText(ledger);
    view->datStartDate->setText(start);
    view->datEndDate->setText(end);
    view->cmdOK_Click();
}

void StatementView::paintColumnColours(int row, const quint32* back)
{
    fGrid->setRow(row);
    for (int col = 0; col < fGrid->cols(); ++col) {
        fGrid->setCol(col);
        fGrid->setColSel(col);
        fGrid->setCellBackColor(back[col]);
        fGrid->setCellForeColor(0x80000008);
    }
}

void StatementView::rebuildWhenPosted(const std::function<void()>& build)
{
    // The number is taken before the build, so a posting made while it runs still leads to another
    // build next time. If the build throws, the old number stays and the next call tries again.
    const int now = objADO->CurrentTransactionNo();
    if (lngLastTransactionNo != now)
        build();
    lngLastTransactionNo = now;
}

bool StatementView::periodReady()
{
    blnHighlightRow = true;
    blnEnterCellOn = true;
    return !datStartDate->text().isEmpty() && !datEndDate->text().isEmpty();
}

void StatementView::colourColumns(const quint32* back)
{
    if (fGrid->rows() <= fGrid->fixedRows())
        return;
    const int cols = fGrid->cols();
    const int r = fGrid->row(), c = fGrid->col();
    // With this fill style one colour assignment covers the whole selection, here a column from
    // the first data row to the last, instead of one assignment per cell.
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    for (int col = 0; col < cols; ++col) {
        fGrid->setRow(fGrid->fixedRows());
        fGrid->setCol(col);
        fGrid->setRowSel(fGrid->rows() - 1);
        fGrid->setColSel(col);
        fGrid->setCellBackColor(back[col]);
        fGrid->setCellForeColor(0x80000008);
    }
    // Keeps the cell inside the data rows: with 3 fixed rows and 10 rows in all, a current row of
    // 1 comes back as 3.
    fGrid->setRow(qMin(qMax(r, fGrid->fixedRows()), fGrid->rows() - 1));
    fGrid->setCol(qMin(c, cols - 1));
}

void StatementView::formatSheetGrid(
    const char* const* heads, const double* widthShares, const std::function<bool(int)>& amount, const quint32* back)
{
    const int cols = fGrid->cols();
    blnEnterCellOn = false;
    // This reads the grid's own hidden flag; the grid's isVisible would also be false while the
    // window around it is not shown yet, and the grid could then stay hidden.
    const bool wasVisible = !fGrid->isHidden();
    fGrid->setVisible(false);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < cols; ++c)
            fGrid->setTextMatrix(r, c, QLatin1String(heads[r * cols + c]));
    fGrid->setMergeCells(FlexGrid::MergeFree);
    fGrid->setMergeRow(0, true);
    fGrid->setMergeRow(1, true);
    // A kept setting gives the widths it names; one that shows no column is none, and the columns
    // it does not reach keep their shares. A setting of one element changes no width. Shares and
    // kept widths alike stand as given, narrower than a heading or name if so: only a figure they
    // would cut widens its column.
    const QStringList parts = strColSetting.split(QLatin1Char(','));
    // For 8 columns: an empty setting gives shares; "900" changes nothing; "900,600" gives shares
    // and then overwrites the first two; eight values that show a column are used alone.
    const bool listed = strColSetting.contains(QLatin1Char(','));
    const bool kept = listed && settingShowsAColumn(parts);
    if (strColSetting.isEmpty() || (listed && (!kept || parts.size() < cols))) {
        const double w = ui::twips::fromPixels(fGrid->width());
        for (int c = 0; c < cols; ++c)
            fGrid->setColWidth(c, int(std::lround(w * widthShares[c])));
    }
    if (kept)
        for (int k = 0; k < parts.size() && k < cols; ++k)
            fGrid->setColWidth(k, qMax(0, int(std::lround(settingWidth(parts.at(k))))));
    fGrid->setColWidthGiven(-1, true);
    for (int c = 0; c < cols; ++c) {
        fGrid->setFixedAlignment(c, FlexGrid::AlignCenterCenter);
        fGrid->setColAlignment(c, amount(c) ? FlexGrid::AlignRightCenter : FlexGrid::AlignLeftCenter);
    }
    colourColumns(back);
    lstFind->clear();
    // A column with an empty third head is listed as "Summed", since its label would otherwise end
    // at the dash.
    for (int c = 0; c < cols; ++c) {
        const QString sub = fGrid->textMatrix(2, c);
        lstFind->addItem(
            fGrid->textMatrix(0, c) + QStringLiteral(" - ") + (sub.isEmpty() ? QStringLiteral("Summed") : sub), c);
    }
    lstFind->setCurrentIndex(-1);
    fGrid->setVisible(wasVisible || isVisible());
    blnEnterCellOn = true;
}

bool StatementView::cellOpens(const QString& text)
{
    // A rule is known by two underscores or two overlines in a row, so a name with a single
    // underscore still opens.
    return !text.isEmpty() && !text.contains(QLatin1String("__")) && !text.contains(QString(2, QChar(0x00AF)));
}

void StatementView::headSheetPrint(
    Report& rpt, const QString& title, const QString& drCaption, const QString& crCaption, const QStringList& fields)
{
    const CompanyHeading company = CurrentCompanyHeading();
    rpt.label(QStringLiteral("lblCompanyName"))->setCaption(vb::trim(company.strCompName));
    rpt.label(QStringLiteral("lblAddress"))
        ->setCaption(vb::trim(company.strAddress) + QLatin1Char(',') + vb::trim(company.strDistrict));
    rpt.label(QStringLiteral("lblReportTitle"))->setCaption(title);
    rpt.label(QStringLiteral("lblPH_DrParticulars"))->setCaption(drCaption);
    rpt.label(QStringLiteral("lblPH_CrParticulars"))->setCaption(crCaption);
    for (const QString& field : fields) {
        // Dr_SubGroup is bound to the box txtDet_DrSubGroup: the underscore goes from the field's
        // part of the box name but stays in the field name itself.
        ReportTextBox* box = rpt.textBox(QStringLiteral("txtDet_") + QString(field).remove(QLatin1Char('_')));
        box->setDataMember(QString());
        box->setDataField(field);
    }
}

StatementView::RedrawHeld::RedrawHeld(FlexGrid* g)
    : grid(g)
{
    grid->setRedraw(false);
}

// Drawing goes back on whatever it was before, so a hold placed inside another ends both.
StatementView::RedrawHeld::~RedrawHeld() { grid->setRedraw(true); }

void StatementView::showSheetRows(
    const QList<QStringList>& rows, int fixedRows, const std::function<bool(int, int)>& bold)
{
    const int cols = fGrid->cols();
    QStringList cells;
    cells.reserve(rows.size() * cols);
    for (const QStringList& row : rows)
        for (int c = 0; c < cols; ++c)
            cells << (c < row.size() ? row.at(c) : QString());
    // The rows are made first so the text has cells to land in. The list is one run, row after
    // row: with 3 fixed rows and 8 columns it starts at cell 24, and a short row is padded to keep
    // the rows after it in their columns.
    fGrid->setRows(fixedRows + int(rows.size()));
    fGrid->setTextArrayRange(fixedRows * cols, std::move(cells));
    if (!bold)
        return;
    const int r0 = fGrid->row(), c0 = fGrid->col();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols; ++c)
            if (bold(r, c)) {
                fGrid->setRow(fixedRows + r);
                fGrid->setCol(c);
                fGrid->setCellFontBold(true);
            }
    fGrid->setRow(qMin(r0, fGrid->rows() - 1));
    fGrid->setCol(qMin(c0, cols - 1));
}

// ---------------------------------------------------------------- trial balance filter

int TrialBalanceFilter::build(QFrame* frame, int top, int width)
{
    m_period = reportui::labelledBox<Pikro>(frame, QStringLiteral("pikroOptions"), QStringLiteral("lblpikroOptions"),
        QStringLiteral("Perio&d"), 1400, top, 1500);
    top += 450;
    top = PeriodFilter::build(frame, top, width);
    for (auto [name, caption] : { std::pair { "lbldatStartDate", "&Start Date" }, { "lbldatEndDate", "E&nd Date" } })
        if (auto* l = frame->findChild<QLabel*>(QLatin1String(name)))
            l->setText(QLatin1String(caption));
    m_zero = new QCheckBox(QStringLiteral("Show Zero Balances"), frame);
    m_zero->setObjectName(QStringLiteral("chkShowZeroBalances"));
    m_zero->setGeometry(px(240), px(top), px(2400), px(255));
    return top + 360;
}

bool TrialBalanceFilter::validate(const Refuse& refuse)
{
    if (m_start->text().isEmpty())
        m_start->setText(datFinYearStart.toString(QStringLiteral("dd/MM/yyyy")));
    if (m_end->text().isEmpty())
        m_end->setText(datFinYearEnd.toString(QStringLiteral("dd/MM/yyyy")));
    // A text that is no date skips this comparison and is left to the checks below. Equal dates
    // pass, which allows a period of one day.
    const auto start = vb::parseDate(m_start->text());
    const auto end = vb::parseDate(m_end->text());
    if (start && end && start->date().daysTo(end->date()) < 0)
        return refuse(QStringLiteral("End Date cannot be less than Start Date."), nullptr);
    if (objADO->DateIsInvalid(m_start, QStringLiteral("Invalid Start Date."), true, true))
        return false;
    if (objADO->DateIsInvalid(m_end, QStringLiteral("Invalid End Date."), true, true))
        return false;
    return true;
}

QString TrialBalanceFilter::caption() const
{
    return QStringLiteral(" --- From ") + m_start->text() + QStringLiteral(" To ") + m_end->text();
}

QWidget* TrialBalanceFilter::firstBox() const { return m_period; }

std::function<std::unique_ptr<ReportFilter>()> TrialBalanceFilter::factory()
{
    return [] { return std::make_unique<TrialBalanceFilter>(); };
}
