/*
 * Builds a two-sided balance sheet, liabilities in columns 0 to 4 and assets in 5 to 9, for a
 * period set from outside. FillSheet reads the ledgers, adds the gross profit, stock and profit
 * figures held in global variables, and keeps the result in m_last before writing it to the grid.
 * Those globals must therefore be current before the sheet is filled. Printing works from the
 * grid's rows, so the paper follows what the screen shows.
 */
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
    ReportViewConfig c = ReportViewConfig::firstGeneration(kFormName, QStringLiteral("Balance Sheet"));
    c.buttons = {
        { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") },
        { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} },
        { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, QStringLiteral("Cntrl  + P") },
        { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780, QStringLiteral("Cntrl + F2") },
        { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") },
    };
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    // The constructor fixes the orientation to landscape and hides its box, so there is no choice
    // to keep.
    c.print.keepOrientation = false;
    // The row under the cursor: the statement's rose across both sides.
    c.highlightColour = 0xF1D7F4;
    return c;
}

frmAc_ViewBalanceSheet::frmAc_ViewBalanceSheet(QWidget* parent)
    : StatementView(config(), parent)
{
    // The period comes from the profit and loss statement; the user never sees the filter.
    frameFilter->hide();
    chkOrientation->setChecked(true);
    chkOrientation->hide();
    fGrid->setCols(kCols);
    fGrid->setRows(kFixedRows + 1);
    fGrid->setFixedRows(kFixedRows);
    fGrid->setFixedCols(0);
    // FormatReportGrid returns at once until this flag is set and the grid has kCols columns;
    // hence the flag comes after the grid's dimensions and before the call.
    m_built = true;
    FormatReportGrid();
}

void frmAc_ViewBalanceSheet::resizeEvent(QResizeEvent* event)
{
    ReportView::resizeEvent(event);
    // Hidden again after the base has handled the resize, so that its arranging of the frames
    // cannot bring the filter back.
    frameFilter->hide();
}

void frmAc_ViewBalanceSheet::Form_Activate()
{
    rebuildWhenPosted([this] { FillSheet(); });
}

void frmAc_ViewBalanceSheet::FillSheet()
{
    if (!periodReady())
        return;
    ui::MousePointer::Busy busy;
    // Repainting is held until this object goes out of scope, which covers both the filling and
    // the formatting.
    RedrawHeld redraw(fGrid);
    BSInput in;
    in.ledgers = ReadStatementLedgers(datStartDate->text(), datEndDate->text(), true);
    in.manualGP = MANNUAL_GP;
    in.closingStock = CLOSING_STOCK;
    in.profitLoss = PROFIT_LOSS;
    in.profitLossAmount = PROFIT_LOSS_AMOUNT;
    const QString assets = clsAccounts::GetGroupName(3);
    // When no group name comes back, the default that BSInput carries stays in force.
    if (!assets.isEmpty())
        in.currentAssets = assets;
    m_last = BuildBalanceSheet(in);

    fGrid->setCols(kCols);
    fGrid->setFixedRows(kFixedRows);
    // Cutting back to the heading rows removes the previous sheet before the new rows are written.
    fGrid->setRows(kFixedRows);
    // A reference into the member m_last, not a copy; it holds as long as m_last is not assigned
    // again.
    const TwoSidedSheet& sheet = m_last.sheet;
    // Cell-entry handling is switched off while rows are written, so that it does not react to the
    // filling, and must be switched on again afterwards.
    blnEnterCellOn = false;
    showSheetRows(sheet.rows(), kFixedRows, [&sheet](int r, int c) { return sheet.isBold(r, c); });
    blnEnterCellOn = true;
    strReportTitle = QStringLiteral("Balance Sheet as on ") + datEndDate->text();
    setWindowTitle(strReportTitle);
    FormatReportGrid();
    fGrid->setFocus();
    // Records the transaction number at the end of the fill, as the mark of how recent the sheet
    // is.
    lngLastTransactionNo = objADO->CurrentTransactionNo();
}

namespace {
// One background per column, indexed by column number, so the ten entries must keep step with
// kCols. Both the formatting and the repainting of a single row use it.
const quint32 kSheetBack[]
    = { 0xDDFBF7, 0xDDFBEF, 0xDDFBEF, 0xDDFBF7, 0xC0FFFF, 0xC4F9EF, 0xC4F9EF, 0xC0FFFF, 0xC4F9EF, 0xC0FFFF };
}

void frmAc_ViewBalanceSheet::FormatReportGrid()
{
    if (!m_built || fGrid->cols() != kCols)
        return;
    // Three heading rows of kCols captions, read row by row: column 7 is headed Assets,
    // Particulars, Detail. The empty captions in the third row belong to columns 4 and 9, whose
    // second row says Amount.
    static const char* const heads[3 * kCols] = {
        "Liabilities", "Liabilities", "Liabilities", "Liabilities", "Liabilities", "Assets", "Assets", "Assets",
        "Assets", "Assets", //
        "Particulars", "Particulars", "Particulars", "Particulars", "Amount", "Particulars", "Particulars",
        "Particulars", "Particulars", "Amount", //
        "Main Group", "Sub Group", "Detail", "Amount", "", "Main Group", "Sub Group", "Detail", "Amount", "", //
    };
    // The shares add up to about 0.985, leaving roughly 1.5 percent of the width unused.
    static const double shares[kCols]
        = { 0.0904088050314465, 0.0904088050314465, 0.140723270440252, 0.0691823899371069, 0.0676100628930818,
              0.0864779874213836, 0.125786163522013, 0.172169811320755, 0.0715408805031447, 0.0707547169811321 };
    // Columns 3, 4, 8 and 9 are the amounts, two on each side.
    formatSheetGrid(
        heads, shares, [](int c) { return c == 3 || c == 4 || c == 8 || c == 9; }, kSheetBack);
}

// A row the current-row band leaves gets its columns' colours back.
void frmAc_ViewBalanceSheet::paintRowLook(int row) { paintColumnColours(row, kSheetBack); }

void frmAc_ViewBalanceSheet::fGrid_DblClick()
{
    const int r = fGrid->row(), c = fGrid->col();
    if (r < fGrid->fixedRows() || r >= fGrid->rows())
        return;
    const QString text = fGrid->textMatrix(r, c);
    if (!cellOpens(text))
        return;
    // Only a ledger's name leads anywhere: to that ledger for the sheet's period.
    if (c != 2 && c != 7)
        return;
    runGuarded([&] {
        OpenLedgerInView(QStringLiteral("frmAC_ViewLedgersNew"), text, datStartDate->text(), datEndDate->text());
    });
}

// Asks until the answer is usable, then prints in landscape. An empty answer counts as 0 and ends
// without printing; 3 brings the message and the question again.
void frmAc_ViewBalanceSheet::PrintBalanceSheet(bool Preview)
{
    bool summary = true;
    for (;;) {
        const QString answer = ui::InputBox::ask(QStringLiteral("1. Show Summary of Debtors and Creditor\r"
                                                                "2. Show Detail of Debtors and Creditor\r\r"
                                                                "Enter Choice:"),
            QStringLiteral("Balance Sheet"), QStringLiteral("1"));
        // Halves round to the even number: 1.5 and 2.5 both become 2, and 0.5 becomes 0, which
        // leaves.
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
    // The report takes over the rows here, before the headings are set and it is shown or printed.
    rpt.bind(std::move(source));
    headSheetPrint(rpt, QStringLiteral("Balance Sheet as on ") + datEndDate->text(), QStringLiteral("Liabilities"),
        QStringLiteral("Assets"), kBalanceSheetPrintFields);
    ShowOrPrintReport(rpt, Preview, &rptBalanceSheet::releaseShared, this);
}
