/*
 * Builds a two-sided sheet of a period's expenses and incomes and passes its outcome on to the
 * balance sheet. BuildStatement reads the ledgers for the two dates, adds the figures of the
 * closing stock and percentage boxes, lets BuildPLStatement work out the rows and keeps the
 * closing stock and result in members. cmdBalanceSheet_Click copies those members into the balance
 * sheet window, so a build has to come first; the button stays disabled until then. When an opener
 * has set the CLOSING_ members, the closing stock box fills itself from a query on entry, and two
 * flags keep that figure apart from a typed one. Printing reads the grid, so it shows the
 * statement built last.
 */
#include "accounts/frmAc_ViewPLStatement.h"

#include "accounts/StatementPrints.h"
#include "accounts/clsAccounts.h"
#include "accounts/frmAc_ViewBalanceSheet.h"
#include "accounts/rptPLStatement.h"
#include "controls/nedo/Nedo.h"
#include "core/CompanyHeading.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <stdexcept>

namespace {

const QString kFormName = QStringLiteral("frmAc_ViewPLStatement");

// The period and the two boxes of the statement: closing stock and gross-profit percentage.
class PLFilter : public PeriodFilter {
public:
    // The base class places its period controls first and returns the top below them. The two
    // number boxes then stack from there, each moving top on by 450: with 1000 returned by the
    // base they stand at 1000 and 1450, and the caller gets 1900.
    int build(QFrame* frame, int top, int width) override
    {
        top = PeriodFilter::build(frame, top, width);
        for (auto [name, caption] : { std::pair { "lbldatStartDate", "Start Date....................." },
                 { "lbldatEndDate", "End Date......................." } })
            if (auto* l = frame->findChild<QLabel*>(QLatin1String(name)))
                l->setText(QLatin1String(caption));
        auto number = [&](const char* name, const char* label, const QString& caption) {
            auto* box = reportui::labelledBox<Nedo>(
                frame, QLatin1String(name), QLatin1String(label), caption, 1500, top, 1500);
            box->setDataType(Nedo::dtNumberDecimal);
            box->setDataFormat(QStringLiteral("#,###.00"));
            box->setAlignment(1);
            box->setAutoTab(true);
            top += 450;
        };
        number("numClosingStock", "lblnumClosingStock", QStringLiteral("Closing Stock (Rs.)"));
        number("numGPPercentage", "lblnumGPPercentage", QStringLiteral("GP Percentage"));
        return top;
    }
    QString caption() const override { return {}; }
};

const QString kStockNotComputed = QStringLiteral(
    "Closing stock cannot be computed: this company has no stock summary yet. Type the closing stock.");

// Accepts the type by name or by number, whatever its case and the blanks around it: " adDouble "
// and "5" both give 5. A type not listed here is passed as 8, that is as text.
int parameterType(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("addate") || n == QLatin1String("7"))
        return 7;
    if (n == QLatin1String("addouble") || n == QLatin1String("5"))
        return 5;
    return 8;
}

// Text that does not parse as a date goes through unchanged.
QString dayFirst(const QString& text)
{
    const auto d = vb::parseDate(text);
    return d ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : text;
}

}

ReportViewConfig frmAc_ViewPLStatement::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(kFormName, QStringLiteral("Profit and Loss Statement"));
    c.filter = [] { return std::make_unique<PLFilter>(); };
    c.buttons = {
        { QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1365, {} },
        { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") },
        { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} },
        { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, {} },
        { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780, {} },
        { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") },
    };
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.filterSize = { 3750, 2900 };
    c.filterCaption = QStringLiteral(" Select ");
    return c;
}

// The base constructor gets the filter from config(), so the two boxes exist when findChild looks
// for them; their names must match those given in PLFilter::build. m_built is set last, because
// resizeEvent and FormatStatementGrid do nothing until the button and the grid columns are ready.
frmAc_ViewPLStatement::frmAc_ViewPLStatement(QWidget* parent)
    : StatementView(config(), parent)
{
    numClosingStock = frameFilter->findChild<Nedo*>(QStringLiteral("numClosingStock"));
    numGPPercentage = frameFilter->findChild<Nedo*>(QStringLiteral("numGPPercentage"));
    chkOrientation->hide();
    cmdBalanceSheet
        = reportui::button(this, QStringLiteral("cmdBalanceSheet"), QStringLiteral("Balance Sheet"), 1365, 345);
    cmdBalanceSheet->setEnabled(false);
    connect(cmdBalanceSheet, &QPushButton::clicked, this, [this] { runGuarded([this] { cmdBalanceSheet_Click(); }); });
    // A change counts as typing only while the focus is in the box and no computed figure is being
    // written. Clearing the box or typing 0 sets the flag back to false, so the next entry may
    // compute the stock again.
    connect(numClosingStock, &Nedo::change, this, [this] {
        if (!m_computing && (numClosingStock->isAncestorOf(QApplication::focusWidget()) || numClosingStock->hasFocus()))
            blnClosingStockTyped = vb::val(numClosingStock->text()) != 0;
    });
    // The box's own focus events: focus that comes back from a message box or another window is
    // no new entry, so a message shown on entry can never bring itself back.
    connect(numClosingStock, &Nedo::gotFocus, this, [this] { runGuarded([this] { numClosingStock_GotFocus(); }); });
    connect(numClosingStock, &Nedo::lostFocus, this, [this] { runGuarded([this] { numClosingStock_LostFocus(); }); });
    fGrid->setCols(kCols);
    fGrid->setRows(kFixedRows + 1);
    fGrid->setFixedRows(kFixedRows);
    fGrid->setFixedCols(0);
    m_built = true;
    resizeEvent(nullptr);
}

void frmAc_ViewPLStatement::resizeEvent(QResizeEvent* event)
{
    // The constructor calls this with a null event for the first layout; there is nothing to hand
    // to the base class then.
    if (event)
        ReportView::resizeEvent(event);
    if (!m_built)
        return;
    cmdBalanceSheet->move(width() - cmdBalanceSheet->width(), 0);
    FormatStatementGrid();
}

void frmAc_ViewPLStatement::closeEvent(QCloseEvent* event)
{
    ReportView::closeEvent(event);
    // A refused close leaves the window in use, so its closing stock settings have to stay.
    if (!event->isAccepted())
        return;
    // The box is left while the opener's way of getting the closing stock still holds, before the
    // members are cleared: a worked-out figure is never kept, a typed one is kept as at any leave.
    if (QWidget* focus = QApplication::focusWidget(); focus && numClosingStock->isAncestorOf(focus))
        focus->clearFocus();
    // Should the window be shown again by an opener that sets none of these, the box then waits
    // for a typed figure and does not run the earlier opener's query.
    CLOSING_STOCK_AUTO_CALCULATE = false;
    CLOSING_STOCK_FIELD_NAME.clear();
    CLOSING_STOCK_QUERY_STRING.clear();
    CLOSING_ADDITIONAL_PARAMETERS.clear();
}

void frmAc_ViewPLStatement::Form_Activate()
{
    // Nothing is built for the year the boxes open on until the user's OK.
    rebuildWhenPosted([this] {
        if (filterConfirmed())
            BuildStatement();
    });
}

void frmAc_ViewPLStatement::BuildStatement()
{
    if (!periodReady())
        return;
    ui::MousePointer::Busy busy;
    RedrawHeld redraw(fGrid);

    PLInput in;
    in.ledgers = ReadStatementLedgers(datStartDate->text(), datEndDate->text(), false);
    in.gpPercentage = vb::val(numGPPercentage->text());
    in.closingStockBox = vb::val(numClosingStock->text());
    // The names already in PLInput are replaced only where GetGroupName returns one, so a group
    // without a configured name keeps the default.
    for (auto [index, name] :
        { std::pair { 13, &in.purchase }, { 15, &in.sale }, { 5, &in.directExpenses }, { 6, &in.directIncome } }) {
        const QString g = clsAccounts::GetGroupName(index);
        if (!g.isEmpty())
            *name = g;
    }
    const PLResult result = BuildPLStatement(in);

    fGrid->setCols(kCols);
    fGrid->setFixedRows(kFixedRows);
    // Wiped before the new rows go in, so that no text of the previous statement survives in a
    // cell the new one does not write.
    for (int r = kFixedRows; r < fGrid->rows(); ++r)
        for (int c = 0; c < kCols; ++c)
            fGrid->setTextMatrix(r, c, QString());
    showSheetRows(result.sheet.rows(), kFixedRows);
    // These three are what the balance sheet receives. strProfitLoss also serves as the sign that
    // a statement has been built.
    dblClosingStock = result.closingStock;
    strProfitLoss = result.profitLoss;
    dblProfitLossAmount = result.profitLossAmount;
    strReportTitle = QStringLiteral("Profit and Loss Statement as on ") + datEndDate->text();
    setWindowTitle(strReportTitle);
    FormatStatementGrid();
    fGrid->setFocus();
    cmdBalanceSheet->setEnabled(true);
}

namespace {
// One background for each grid column, in column order. The grid's formatting and paintRowLook
// share the table, so a row the current-row band has left looks like its neighbours again.
const quint32 kStatementBack[] = { 0xDDFBF7, 0xDDFBEF, 0xDDFBEF, 0xDDFBF7, 0xC0FFFF, 0xC4F9EF, 0xC4F9EF, 0xC0FFFF };
}

void frmAc_ViewPLStatement::FormatStatementGrid()
{
    if (!m_built || fGrid->cols() != kCols)
        return;
    static const char* const heads[3 * kCols] = {
        "Expenses", "Expenses", "Expenses", "Expenses", "Incomes", "Incomes", "Incomes", "Incomes", //
        "Particulars", "Particulars", "Particulars", "Amount", "Particulars", "Particulars", "Particulars",
        "Amount", //
        "Group", "Detail", "Amount", "", "Group", "Detail", "Amount", "", //
    };
    // The shares add up to about 0.978, roughly 0.470 for the expense side and 0.508 for the
    // income side. The array must stay in step with the Col order.
    static const double shares[kCols] = { 0.10062893081761, 0.205974842767296, 0.089622641509434, 0.0738993710691824,
        0.102201257861635, 0.221698113207547, 0.0927672955974843, 0.0911949685534591 };
    // The test c % 4 >= 2 picks columns 2, 3, 6 and 7, the detail and summed amounts of either
    // side. It relies on both sides having four columns in the same order.
    formatSheetGrid(
        heads, shares, [](int c) { return c % 4 >= 2; }, kStatementBack);
}

// A row the current-row band leaves gets its columns' colours back.
void frmAc_ViewPLStatement::paintRowLook(int row) { paintColumnColours(row, kStatementBack); }

// The band is one row high. Heading rows return false and so get no band.
bool frmAc_ViewPLStatement::currentBand(int row, int& first, int& last, quint32& colour) const
{
    first = last = row;
    colour = 0xF1D7F4;
    return row >= fGrid->fixedRows();
}

// Only the two item columns, 1 and 5, lead to a ledger, and cellOpens decides from the text
// whether this cell does. The ledger opens for the period in the filter boxes.
void frmAc_ViewPLStatement::fGrid_DblClick()
{
    const int r = fGrid->row(), c = fGrid->col();
    if ((c != cDrItem && c != cCrItem) || r < fGrid->fixedRows() || r >= fGrid->rows())
        return;
    const QString text = fGrid->textMatrix(r, c);
    if (!cellOpens(text))
        return;
    runGuarded([&] {
        OpenLedgerInView(QStringLiteral("frmAC_ViewLedgersNew"), text, datStartDate->text(), datEndDate->text());
    });
}

void frmAc_ViewPLStatement::cmdBalanceSheet_Click()
{
    if (strProfitLoss.isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Make Profit and Loss Statement First."), vbOKOnly, QStringLiteral("Error!"));
        return;
    }
    auto* sheet
        = qobject_cast<frmAc_ViewBalanceSheet*>(ui::FormRegistry::open(QStringLiteral("frmAc_ViewBalanceSheet")));
    if (!sheet)
        return;
    // The values have to be in place before FillSheet runs, since the sheet is built from them and
    // not from the ledgers' period of its own window.
    sheet->datStartDate->setText(datStartDate->text());
    sheet->datEndDate->setText(datEndDate->text());
    sheet->CLOSING_STOCK = dblClosingStock;
    sheet->PROFIT_LOSS = strProfitLoss;
    sheet->PROFIT_LOSS_AMOUNT = dblProfitLossAmount;
    // A percentage above 0, say 12.5, tells the sheet that the gross profit was given by hand; an
    // empty box reads as 0 and gives false.
    sheet->MANNUAL_GP = vb::val(numGPPercentage->text()) > 0;
    // The sheet always shows what was handed over last.
    sheet->FillSheet();
    ReportView::showForm(sheet);
    sheet->setFocus();
}

void frmAc_ViewPLStatement::numClosingStock_GotFocus()
{
    if (blnClosingStockTyped || !CLOSING_STOCK_AUTO_CALCULATE)
        return;
    if (!ValidateFilter())
        return;
    QList<db::QueryParameter> params;
    if (!CLOSING_ADDITIONAL_PARAMETERS.isEmpty()) {
        if (!CLOSING_ADDITIONAL_PARAMETERS.contains(QLatin1Char('|'))
            && !CLOSING_ADDITIONAL_PARAMETERS.contains(QLatin1Char('~')))
            throw std::runtime_error("Invalid value of CLOSING_ADDITIONAL_PARAMETERS.");
        // Entries are separated by "|" and their parts by "~", in the order name, value, type.
        // "numRate~2.5~adDouble" becomes the parameter numRate of type 5 with the value 2.5. An
        // entry with fewer than three parts stops the whole computation with an error.
        for (const QString& entry : CLOSING_ADDITIONAL_PARAMETERS.split(QLatin1Char('|'))) {
            const QStringList p = entry.split(QLatin1Char('~'));
            if (p.size() < 3)
                throw std::runtime_error("Invalid value of CLOSING_ADDITIONAL_PARAMETERS.");
            params << db::QueryParameter { p.at(0), parameterType(p.at(2)), 0, p.at(1) };
        }
    }
    params << db::QueryParameter { QStringLiteral("datStartDate"), 7, 0, dayFirst(datStartDate->text()) }
           << db::QueryParameter { QStringLiteral("datEndDate"), 7, 0, dayFirst(datEndDate->text()) }
           << db::QueryParameter {};
    objADO->SetQueryParameters(params);
    // A stock query over a stock summary this company does not keep yet cannot compute: the box
    // says so and takes the figure the user types; no database text reaches the user.
    std::unique_ptr<db::Recordset> rst;
    double sum = 0;
    try {
        rst = objADO->MakeRstFromParamQry(CLOSING_STOCK_QUERY_STRING);
        // With no rows the box keeps what it holds.
        if (!rst || rst->recordCount() <= 0)
            return;
        const int field = rst->fieldIndex(CLOSING_STOCK_FIELD_NAME);
        for (rst->moveFirst(); !rst->eof(); rst->moveNext())
            sum += field >= 0 ? vb::leadingNumber(rst->fieldText(field)) : 0.0;
    } catch (...) {
        // The parameters set above are taken off the shared objADO here, so a failed query does
        // not leave them behind.
        objADO->SetQueryParameters({});
        numClosingStock->setToolTip(kStockNotComputed);
        sBar->setText(kStockNotComputed);
        return;
    }
    numClosingStock->setToolTip(QString());
    // The computed amount is not the user's typing: the next entry computes again.
    m_computing = true;
    // The box has the focus at this moment, so without m_computing the change handler would take
    // this text for typing and block later computing.
    numClosingStock->setText(vb::cstr(sum));
    m_computing = false;
}

void frmAc_ViewPLStatement::numClosingStock_LostFocus()
{
    // A computed figure is not stored as the option; a typed one is, and an emptied box is stored
    // as 0.
    if (!CLOSING_STOCK_AUTO_CALCULATE)
        SaveOption(QStringLiteral("Stock_Closing_Balance"), vb::cstr(vb::val(numClosingStock->text())));
}

void frmAc_ViewPLStatement::PrintStatementReport(bool Preview)
{
    ui::MousePointer::set(vbHourglass);
    // Every row under the headings, hidden or not, all eight columns however narrow on screen.
    const QStringList fields = { QStringLiteral("Dr_Group"), QStringLiteral("Dr_Item"), QStringLiteral("Dr_Detail"),
        QStringLiteral("Dr_Summed"), QStringLiteral("Cr_Group"), QStringLiteral("Cr_Item"), QStringLiteral("Cr_Detail"),
        QStringLiteral("Cr_Summed") };
    // Names and cells are paired by position, so the list must follow the grid's columns from
    // Dr_Group in column 0 to Cr_Summed in column 7.
    std::unique_ptr<db::Recordset> source = TextRecordset(fields, GridDataRows(*fGrid));
    ui::MousePointer::set(vbDefault);
    rptPLStatement& rpt = rptPLStatement::shared();
    rpt.bind(std::move(source));
    headSheetPrint(rpt, QStringLiteral("Trading Profit and Loss Statement as on ") + datEndDate->text(),
        QStringLiteral("Expenses"), QStringLiteral("Incomes"), fields);
    ShowOrPrintReport(rpt, Preview, &rptPLStatement::releaseShared, this);
}
