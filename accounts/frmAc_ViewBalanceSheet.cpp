#include "accounts/frmAc_ViewBalanceSheet.h"

#include "accounts/StatementPrints.h"
#include "accounts/clsAccounts.h"
#include "accounts/rptBalanceSheet.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

namespace {

const QString kFormName = QStringLiteral("frmAc_ViewBalanceSheet");

}

ReportViewConfig frmAc_ViewBalanceSheet::config()
{
    ReportViewConfig c;
    c.formName = kFormName;
    c.title = QStringLiteral("Balance Sheet");
    c.buttons = {
        { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") },
        { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} },
        { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, QStringLiteral("Cntrl  + P") },
        { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780, QStringLiteral("Cntrl + F2") },
        { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") },
    };
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.gridHintAlternates = false;
    c.print.keepOrientation = false;
    return c;
}

frmAc_ViewBalanceSheet::frmAc_ViewBalanceSheet(QWidget* parent)
    : StatementView(config(), parent)
{
    // The period comes from the profit and loss statement; the user never sees the filter.
    frameFilter->hide();
    chkOrientation->setChecked(true);
    chkOrientation->hide();
    chkAutoRefresh->hide();
    fGrid->setCols(kCols);
    fGrid->setRows(kFixedRows + 1);
    fGrid->setFixedRows(kFixedRows);
    fGrid->setFixedCols(0);
    m_built = true;
    FormatReportGrid();
}

void frmAc_ViewBalanceSheet::resizeEvent(QResizeEvent* event)
{
    ReportView::resizeEvent(event);
    frameFilter->hide();
}

void frmAc_ViewBalanceSheet::Form_Activate()
{
    if (lngLastTransactionNo != objADO->TRANSACTION_NO)
        FillSheet();
    lngLastTransactionNo = objADO->TRANSACTION_NO;
}

void frmAc_ViewBalanceSheet::FillSheet()
{
    blnHighlightRow = true;
    blnEnterCellOn = true;
    if (datStartDate->text().isEmpty() || datEndDate->text().isEmpty())
        return;
    ui::MousePointer::Busy busy;
    struct Redraw {
        FlexGrid* g;
        ~Redraw() { g->setRedraw(true); }
    } redraw { fGrid };
    fGrid->setRedraw(false);
    BSInput in;
    in.ledgers = ReadStatementLedgers(datStartDate->text(), datEndDate->text(), true);
    in.manualGP = MANNUAL_GP;
    in.closingStock = CLOSING_STOCK;
    in.profitLoss = PROFIT_LOSS;
    in.profitLossAmount = PROFIT_LOSS_AMOUNT;
    const QString assets = clsAccounts::GetGroupName(3);
    if (!assets.isEmpty())
        in.currentAssets = assets;
    m_last = BuildBalanceSheet(in);

    fGrid->setCols(kCols);
    fGrid->setFixedRows(kFixedRows);
    fGrid->setRows(kFixedRows);
    const TwoSidedSheet& sheet = m_last.sheet;
    blnEnterCellOn = false;
    showSheetRows(sheet.rows(), kFixedRows, [&sheet](int r, int c) { return sheet.isBold(r, c); });
    blnEnterCellOn = true;
    strReportTitle = QStringLiteral("Balance Sheet as on ") + datEndDate->text();
    setWindowTitle(strReportTitle);
    FormatReportGrid();
    fGrid->setFocus();
    lngLastTransactionNo = objADO->TRANSACTION_NO;
}

void frmAc_ViewBalanceSheet::FormatReportGrid()
{
    if (!m_built || fGrid->cols() != kCols)
        return;
    blnEnterCellOn = false;
    const bool wasVisible = !fGrid->isHidden();
    fGrid->setVisible(false);
    static const char* heads[3][kCols] = {
        { "Liabilities", "Liabilities", "Liabilities", "Liabilities", "Liabilities", "Assets", "Assets", "Assets",
            "Assets", "Assets" },
        { "Particulars", "Particulars", "Particulars", "Particulars", "Amount", "Particulars", "Particulars",
            "Particulars", "Particulars", "Amount" },
        { "Main Group", "Sub Group", "Detail", "Amount", "", "Main Group", "Sub Group", "Detail", "Amount", "" },
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kCols; ++c)
            fGrid->setTextMatrix(r, c, QLatin1String(heads[r][c]));
    fGrid->setMergeCells(FlexGrid::MergeFree);
    fGrid->setMergeRow(0, true);
    fGrid->setMergeRow(1, true);
    static const double factors[kCols]
        = { 0.0904088050314465, 0.0904088050314465, 0.140723270440252, 0.0691823899371069, 0.0676100628930818,
              0.0864779874213836, 0.125786163522013, 0.172169811320755, 0.0715408805031447, 0.0707547169811321 };
    if (strColSetting.isEmpty()) {
        const double w = ui::twips::fromPixels(fGrid->width());
        for (int c = 0; c < kCols; ++c)
            fGrid->setColWidth(c, int(std::lround(w * factors[c])));
    } else if (strColSetting.contains(QLatin1Char(','))) {
        const QStringList parts = strColSetting.split(QLatin1Char(','));
        for (int k = 0; k < parts.size() && k < kCols; ++k)
            fGrid->setColWidth(k, qMax(0, int(std::lround(vb::val(parts.at(k).section(QLatin1Char('-'), 1, 1))))));
    }
    for (int c = 0; c < kCols; ++c) {
        fGrid->setFixedAlignment(c, FlexGrid::AlignCenterCenter);
        const bool amount = c == 3 || c == 4 || c == 8 || c == 9;
        fGrid->setColAlignment(c, amount ? FlexGrid::AlignRightCenter : FlexGrid::AlignLeftCenter);
    }
    ColourColumns();
    lstFind->clear();
    for (int c = 0; c < kCols; ++c) {
        const QString sub = fGrid->textMatrix(2, c);
        lstFind->addItem(
            fGrid->textMatrix(0, c) + QStringLiteral(" - ") + (sub.isEmpty() ? QStringLiteral("Summed") : sub), c);
    }
    lstFind->setCurrentIndex(-1);
    fGrid->setVisible(wasVisible || isVisible());
    blnEnterCellOn = true;
}

namespace {
const quint32 kSheetBack[]
    = { 0xDDFBF7, 0xDDFBEF, 0xDDFBEF, 0xDDFBF7, 0xC0FFFF, 0xC4F9EF, 0xC4F9EF, 0xC0FFFF, 0xC4F9EF, 0xC0FFFF };
}

// A row the current-row band leaves gets its columns' colours back.
void frmAc_ViewBalanceSheet::paintRowLook(int row) { paintColumnColours(row, kSheetBack); }

void frmAc_ViewBalanceSheet::ColourColumns()
{
    if (fGrid->rows() <= fGrid->fixedRows())
        return;
    const quint32* back = kSheetBack;
    const int r = fGrid->row(), c = fGrid->col();
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    for (int col = 0; col < kCols; ++col) {
        fGrid->setRow(fGrid->fixedRows());
        fGrid->setCol(col);
        fGrid->setRowSel(fGrid->rows() - 1);
        fGrid->setColSel(col);
        fGrid->setCellBackColor(back[col]);
        fGrid->setCellForeColor(0x80000008);
    }
    fGrid->setRow(qMin(qMax(r, fGrid->fixedRows()), fGrid->rows() - 1));
    fGrid->setCol(qMin(c, kCols - 1));
}

void frmAc_ViewBalanceSheet::fGrid_DblClick()
{
    const int r = fGrid->row(), c = fGrid->col();
    if (r < fGrid->fixedRows() || r >= fGrid->rows())
        return;
    const QString text = fGrid->textMatrix(r, c);
    if (text.isEmpty() || text.contains(QLatin1String("__")) || text.contains(QString(2, QChar(0x00AF))))
        return;
    runGuarded([&] {
        if (c == 2 || c == 7) {
            OpenLedgerInView(QStringLiteral("frmAC_ViewLedgersNew"), text, datStartDate->text(), datEndDate->text());
        } else if ((c == 1 || c == 6) && !(c == 6 && fGrid->textMatrix(r, 5) == QLatin1String("."))) {
            // A sub group opens its annexure for the same period.
            auto* annexure = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAc_ViewAnnexure")));
            if (!annexure)
                return;
            ReportView::showForm(annexure);
            annexure->setFocus();
            ui::doEvents();
            annexure->setFilter(datStartDate->text(), datEndDate->text(), text);
            annexure->cmdOK_Click();
        }
    });
}

void frmAc_ViewBalanceSheet::PrintBalanceSheet(bool Preview)
{
    bool summary = true;
    for (;;) {
        const QString answer = ui::InputBox::ask(QStringLiteral("1. Show Summary of Debtors and Creditor\r"
                                                                "2. Show Detail of Debtors and Creditor\r\r"
                                                                "Enter Choice:"),
            QStringLiteral("Balance Sheet"), QStringLiteral("1"));
        const double choice = vb::roundHalfEven(vb::val(answer));
        if (choice == 0)
            return;
        if (choice == 1 || choice == 2) {
            summary = choice == 1;
            break;
        }
        ui::MsgBox::show(QStringLiteral("Invalid Choice"), vbOKOnly, QStringLiteral("Error!"));
    }
    ui::MousePointer::set(vbHourglass);
    // The lines the grid shows, the difference of the sides among them.
    std::unique_ptr<db::Recordset> source = TextRecordset(kBalanceSheetPrintFields,
        BalanceSheetPrintRecords(
            GridDataRows(*fGrid), summary, clsAccounts::GetGroupName(18), clsAccounts::GetGroupName(19)));
    ui::MousePointer::set(vbDefault);
    rptBalanceSheet& rpt = rptBalanceSheet::shared();
    rpt.setOrientation(2);
    rpt.bind(std::move(source));
    const CompanyHeading company = CurrentCompanyHeading();
    rpt.label(QStringLiteral("lblCompanyName"))->setCaption(vb::trim(company.strCompName));
    rpt.label(QStringLiteral("lblAddress"))
        ->setCaption(vb::trim(company.strAddress) + QLatin1Char(',') + vb::trim(company.strDistrict));
    rpt.label(QStringLiteral("lblReportTitle"))
        ->setCaption(QStringLiteral("Balance Sheet as on ") + datEndDate->text());
    rpt.label(QStringLiteral("lblPH_DrParticulars"))->setCaption(QStringLiteral("Liabilities"));
    rpt.label(QStringLiteral("lblPH_CrParticulars"))->setCaption(QStringLiteral("Assets"));
    for (const QString& field : kBalanceSheetPrintFields) {
        ReportTextBox* box = rpt.textBox(QStringLiteral("txtDet_") + QString(field).remove(QLatin1Char('_')));
        box->setDataMember(QString());
        box->setDataField(field);
    }
    ShowOrPrintReport(rpt, Preview, &rptBalanceSheet::releaseShared, this);
}
