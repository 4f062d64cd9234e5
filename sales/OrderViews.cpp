/*
 * Sets up the pending orders, payment reminder and order register views, and loads, totals, opens
 * and prints the register. The first two are plain configurations, and a pending row leads on to
 * the register. The register loads a party's rows, then AddTotalRows() inserts the balance rows
 * and blanks the order number on bill rows, which fGrid_DblClick() relies on to tell an order from
 * a bill. Columns 0 and 1 hold the order and bill numbers, column 6 the balance caption and
 * columns 7 onward the figures, so a change in the query's column order affects totals, alignment
 * and double-click alike.
 */
#include "sales/OrderViews.h"

#include "controls/pikro/Pikro.h"
#include "core/FlexPrinter.h"
#include "core/ReportFilter.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "sales/frmBookOrders.h"
#include "sales/frmSaleVoucher.h"

#include <QApplication>
#include <QLineEdit>
#include <cmath>

// ---------------------------------------------------------------- pending orders

ReportViewConfig frmViewPendingOrders::config()
{
    // The union keeps duplicate lines, so two equal order lines both count, and bills enter with a
    // minus sign. An order of 100 with 60 billed leaves 40; one billed 100 or 120 sums to 0 or -20
    // and the HAVING clause drops it.
    ReportViewConfig c
        = ReportViewConfig::secondGeneration(QStringLiteral("frmViewPendingOrders"), QStringLiteral("Pending Orders"));
    // Ordered less billed, matched by party and item alone, whatever the order number or date.
    c.query = QStringLiteral(
        "SELECT u.strLedgerName, u.strItemName, Sum(u.numQuantity) AS numBalanceQuantity FROM (SELECT "
        "OrderMaster.strLedgerName, OrderDetail.strItemName, OrderDetail.numQuantity FROM OrderMaster INNER JOIN "
        "OrderDetail ON OrderMaster.numOrderNo = OrderDetail.numOrderNo union all SELECT InvoiceMaster.strLedgerName, "
        "InvoiceDetails.strItemName, 0-[InvoiceDetails].[numTotalQuantity] AS numQuantity FROM InvoiceMaster INNER "
        "JOIN InvoiceDetails ON InvoiceMaster.numSaleVoucherNo = InvoiceDetails.numSaleVoucherNo)  AS u GROUP BY "
        "u.strLedgerName, u.strItemName HAVING (((Sum(u.numQuantity))>0)) ORDER BY u.strLedgerName");
    c.formatString = QStringLiteral("< Party Name |< Item Name |> Balance Quantity");
    c.widthFactors = { 0.545789930555556, 0.161675347222222, 0.268012152777778 };
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewOrderRegister"), 0);
    return c;
}

// ---------------------------------------------------------------- payment reminder

ReportViewConfig frmViewPayment_Reminder::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewPayment_Reminder"), QStringLiteral("Payment Reminder"));
    c.loadedTitle = QStringLiteral("Payment Reminder Date : ");
    c.query = QStringLiteral("Payment_Reminder");
    // The unopened date dialog only completes the title.
    c.filter = OneDateFilter::factory();
    c.formatString = QStringLiteral("> Voucher No |< Date |< Ledger Name |< Party Name |< Contact Number|< Party "
                                    "Address |> Balance Amount |< Voucher Type");
    c.widthFactors
        = { 0.173776747989642, 0, 0.142088046885648, 0.127777020580619, 0.146176911544228, 0.135954749897778, -1, -1 };
    c.fixedWidths = { { 1, 1500 } };
    c.windowSize = QSize(18000, 7555);
    // Its find box and date dialog on the rose-grey face, not the dialog grey.
    c.dialogsOnRoseGrey();
    // Column 7 is the voucher type; its text picks the form a row opens, so the two choices below
    // must be spelt as the query returns them.
    c.drillDown.kindColumn = 7;
    c.drillDown.exactKind = true;
    c.drillDown.choices = {
        { QStringLiteral("Sale"), DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), 0) },
        { QStringLiteral("Receipts"), DrillTarget::entryForm(QStringLiteral("frmReceiptVoucher"), 0) },
    };
    // A voucher number that begins with none goes as 0, and the voucher form says it is not found.
    for (DrillTarget& target : c.drillDown.choices)
        target.everyKeyGoes = true;
    return c;
}

// ---------------------------------------------------------------- order register

ReportViewConfig frmViewOrderRegister::config()
{
    ReportViewConfig c
        = ReportViewConfig::secondGeneration(QStringLiteral("frmViewOrderRegister"), QStringLiteral("Order Register"));
    c.query = QStringLiteral("PartyWiseOrderBook");
    c.setUserFilter(NameFilter::factory(
        { QStringLiteral("strPartyName"), QStringLiteral("Party Name"), QStringLiteral("Enter Party Name"),
            QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster ORDER BY strLedgerName"),
            QStringLiteral(" of ") }));
    c.filterSize = QSize(5970, 2280);
    c.filterDrawing = { { QStringLiteral("lblstrPartyName"), { 390, 765, 825, 195 } },
        { QStringLiteral("strPartyName"), { 1350, 705, 4290, 315 } },
        { QStringLiteral("cmdOK"), { 3870, 1845, 960, 345 } },
        { QStringLiteral("cmdCancel"), { 4845, 1845, 870, 345 } } };
    c.currentRowBand = false;
    // Balance rows after each order and an overall one.
    c.totalRows = true;
    c.buttons = ReportViewConfig::secondGenerationButtons(true, false);
    // The third of the query's columns is never shown, whatever a kept setting gives it.
    c.hiddenAfterFormat = { 2 };
    return c;
}

frmViewOrderRegister::frmViewOrderRegister(QWidget* parent)
    : ReportView(config(), parent)
{
    fGrid->setCols(50);
}

namespace {

constexpr quint32 kBalanceBack = 0xE0E0E0;

// The row's look, set once over the whole row.
void dressRow(FlexGrid& g, int r, float size, bool bold, bool grey)
{
    // FillRepeat spreads the cell setters over the selection. Row and column are set first and the
    // selection is then widened to the last column; the grid's current cell moves here as a side
    // effect.
    g.setFillStyle(FlexGrid::FillRepeat);
    g.setRow(r);
    g.setCol(0);
    g.setColSel(g.cols() - 1);
    if (grey)
        g.setCellBackColor(kBalanceBack);
    g.setCellFontSize(size);
    g.setCellFontBold(bold);
}

QString plain(double v) { return vb::cstr(v); }

}

void frmViewOrderRegister::LoadRows(const QList<db::QueryParameter>& params)
{
    QList<db::QueryParameter> all = params;
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    std::unique_ptr<db::Recordset> rstReport
        = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);
    // The captions are the query's column names.
    objADO->PopulateGrid(*rstReport, *fGrid, true, true);
}

// The rows of each order (order row first, then its bills) are closed by a Balance row with
// the sums of columns 7 onward; an Overall Balance row adds the Balance rows up.
void frmViewOrderRegister::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    const int cols = g.cols();
    // With no data, one blank row is added because the loop below reads a row before it tests for
    // the end. The register then shows that blank row, a Balance row with empty figures and an
    // Overall Balance of 0.
    if (g.rows() == g.fixedRows())
        g.setRows(g.fixedRows() + 1);
    QStringList order(cols), overall(cols);
    auto closeOrder = [&](int r) {
        g.setTextMatrix(r, 6, QStringLiteral("Balance"));
        for (int c = 7; c < cols; ++c) {
            g.setTextMatrix(r, c, order.at(c));
            overall[c] = plain(vb::leadingNumber(overall.at(c)) + vb::leadingNumber(order.at(c)));
        }
        dressRow(g, r, 10, true, true);
    };
    QString previous;
    int r = g.fixedRows();
    for (;;) {
        const QString key = g.textMatrix(r, 0);
        if (key != previous || previous.isEmpty()) {
            if (!previous.isEmpty()) {
                // The key has changed, so the Balance row goes in at r and pushes the new order's
                // first row down to r + 1. The inserted row has an empty column 0, which makes
                // previous empty below, and the next pass therefore starts a new order with the
                // row that was pushed down.
                g.addItem(QString(), r);
                closeOrder(r);
            } else {
                // The first row of an order overwrites the old sums. Its text is taken as it
                // stands, so an order of one row shows its own figures unchanged in the Balance
                // row.
                for (int c = 7; c < cols; ++c)
                    order[c] = g.textMatrix(r, c);
            }
        } else {
            for (int c = 7; c < cols; ++c)
                order[c] = plain(vb::leadingNumber(g.textMatrix(r, c)) + vb::leadingNumber(order.at(c)));
        }
        // Read before column 0 is blanked on a bill row; otherwise the next bill of the same order
        // would look like a new order.
        previous = g.textMatrix(r, 0);
        // A row with a bill number is a bill: plain type, order number removed. A row with only an
        // order number is the order itself, in bold. A Balance row just inserted has neither and
        // keeps its look.
        if (!g.textMatrix(r, 1).isEmpty()) {
            dressRow(g, r, 12, false, false);
            g.setTextMatrix(r, 0, QString());
        } else if (!g.textMatrix(r, 0).isEmpty()) {
            dressRow(g, r, 12, true, false);
        }
        ++r;
        // No later key change closes the last order, so its Balance row is appended here.
        if (r >= g.rows()) {
            g.addItem(QString());
            closeOrder(g.rows() - 1);
            break;
        }
    }
    g.addItem(QString());
    const int last = g.rows() - 1;
    for (int c = 7; c < cols; ++c)
        g.setTextMatrix(last, c, plain(vb::leadingNumber(overall.at(c))));
    g.setTextMatrix(last, 6, QStringLiteral("Overall Balance"));
    dressRow(g, last, 10, true, true);
}

void frmViewOrderRegister::FormatReportGrid()
{
    // The captions are the query's column names; Auto Fit lays out a view without a setting.
    const bool wasVisible = !fGrid->isHidden();
    fGrid->setVisible(false);
    if (settingGivesWidths())
        applyColumnWidths();
    else
        cmdAutoFit_Click();
    lstFind->clear();
    for (int j = 0; j < fGrid->cols(); ++j) {
        lstFind->addItem(fGrid->textMatrix(0, j), j);
        fGrid->setColAlignment(j, j < 7 ? FlexGrid::AlignLeftCenter : FlexGrid::AlignRightCenter);
    }
    lstFind->setCurrentIndex(-1);
    // Done after the widths are laid out, since laying them out could open these columns again.
    for (int c : config().hiddenAfterFormat)
        if (c < fGrid->cols())
            fGrid->setColWidth(c, 0);
    fGrid->setRedraw(true);
    fGrid->setVisible(wasVisible || isVisible());
}

void frmViewOrderRegister::fGrid_DblClick()
{
    const int r = fGrid->row();
    if (r < fGrid->fixedRows())
        return;
    // AddTotalRows() blanked column 0 on bill rows, so a positive number there means an order.
    // With 12 in column 0 the order form opens at 12; with column 0 blank and 45 in column 1 the
    // sale voucher opens at 45. Balance rows have neither number and open nothing.
    const double order = vb::leadingNumber(fGrid->textMatrix(r, 0));
    const double bill = vb::leadingNumber(fGrid->textMatrix(r, 1));
    const char* form = order > 0 ? "frmBookOrders" : bill > 0 ? "frmSaleVoucher" : nullptr;
    if (!form)
        return;
    QWidget* w = ui::FormRegistry::open(QLatin1String(form));
    showForm(w);
    QApplication::processEvents();
    if (auto* voucher = qobject_cast<VoucherEntryForm*>(w))
        voucher->FindKeyFieldOfMaster(int(vb::roundHalfEven(order > 0 ? order : bill)));
}

QList<QPair<int, int>> frmViewOrderRegister::printPages(int pageHeight, int headerHeight) const
{
    // With 1000 left under the caption row and five data rows of 400 from row 1, the pages are
    // 1-2, 3-4 and 5-5. A row taller than the room gets a page to itself, since the r > first test
    // stops an empty page from being closed. A grid without data rows gives no pages.
    QList<QPair<int, int>> pages;
    const int room = qMax(1, pageHeight - headerHeight);
    int first = fGrid->fixedRows();
    int used = 0;
    for (int r = first; r < fGrid->rows(); ++r) {
        const int h = fGrid->rowHeight(r);
        if (used + h > room && r > first) {
            pages.append({ first, r - 1 });
            first = r;
            used = 0;
        }
        used += h;
    }
    if (first < fGrid->rows())
        pages.append({ first, fGrid->rows() - 1 });
    return pages;
}

// The grid as it stands, centred on A4; a grid taller than a page goes on as many pages as it
// needs, each headed by the caption row.
void frmViewOrderRegister::cmdPrint_Click()
{
    ui::MousePointer::Busy busy;
    PrinterCanvas printer;
    printer.setPaperA4();
    printer.setOrientation(chkOrientation->isChecked() ? 2 : 1);
    const int pageTwips = int(printer.scaleHeight()) - 600;
    const QList<QPair<int, int>> pages = printPages(pageTwips, fGrid->rowHeight(0));
    // Kept for all rows, captions included, so that the index is the row number; the pages above
    // are worked out before any height is set to 0.
    QList<int> heights;
    for (int r = 0; r < fGrid->rows(); ++r)
        heights << fGrid->rowHeight(r);
    fGrid->setRedraw(false);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        // Only this page's rows keep their height: the printer skips rows of height 0.
        for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
            fGrid->setRowHeight(r, r >= pages.at(p).first && r <= pages.at(p).second ? heights.at(r) : 0);
        FlexPrinter fp;
        fp.setFlexName(fGrid);
        // Starts at the caption row, so it heads each page; the rows of earlier pages lie in
        // between with height 0.
        fp.setRowsFrom(0);
        fp.setRowsTo(pages.at(p).second);
        const double pxW = printer.scaleWidth() / printer.twipsPerPixelX();
        const double pxH = printer.scaleHeight() / printer.twipsPerPixelY();
        fp.PosTop = qMax(0, int(std::lround((pxH - fp.GetHeight(printer)) / 2)));
        fp.PosLeft = qMax(0, int(std::lround((pxW - fp.GetWidth(printer)) / 2)));
        fp.PrintOut(printer);
    }
    // The screen grid itself was changed for printing, so its heights must be back before
    // redrawing resumes.
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        fGrid->setRowHeight(r, heights.at(r));
    fGrid->setRedraw(true);
    if (!printer.endDoc())
        ui::MsgBox::show(printer.failure(), vbOKOnly, ui::MsgBox::errorTitle(482));
}
