#include "sales/frmViewPerchaPart1.h"

#include "core/FlexPrinter.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QHash>
#include <QScopeGuard>
#include <cmath>
#include <limits>

namespace {

// Block colours (&HBBGGRR).
constexpr quint32 kCashSale = 0xE4FBFE;
constexpr quint32 kReceipts = 0xE4FEEA;
constexpr quint32 kOpening = 0xE3EBFF;
constexpr quint32 kPayments = 0xECF9CA;
constexpr quint32 kCredit = 0xFDDFFA;
constexpr quint32 kChallan = 0xAFFCFA;
constexpr quint32 kChakka = 0xFEEAE4;
// Black as a look writes it (a look's 0 is the window's own colour), and the white text that
// keeps the cash in hand readable on it.
constexpr quint32 kBlack = 0x010101;
constexpr quint32 kWhite = 0xFFFFFF;

constexpr double kNarrow = 40.0 / 1160.0;
constexpr int kOpeningColumns = 50;

QString amountText(double value) { return vb::format(value, QStringLiteral("#0.00")); }
qint64 paise(double value) { return std::llround(value * 100.0); }

// One chakka line of a bill: the quantity (as stored) and the bill's rate of each item on it.
struct ChallanItem {
    QString item;
    QString qty; // as stored, empty when none
    double qtyValue = 0;
    QString rate; // as stored, empty when none
};

// A chakka's few items in a plain list: a map per line cost more to make and free than the
// sheet's whole filling.
struct ChallanLine {
    QString chakka;
    QList<ChallanItem> items;

    const ChallanItem* find(const QString& item) const
    {
        for (const ChallanItem& i : items)
            if (i.item == item)
                return &i;
        return nullptr;
    }
};

// The sheet in memory: every block keeps its own next row, so a label never takes the place of
// an entry whose key text is empty (a cash sale without a party name, a receipt without a ledger).
class Sheet {
public:
    explicit Sheet(int cols)
        : m_cols(cols)
    {
    }
    QString& cell(int row, int col)
    {
        while (m_rows.size() <= row)
            m_rows << QStringList(m_cols);
        return m_rows[row][col];
    }
    int rows() const { return int(m_rows.size()); }
    const QList<QStringList>& all() const { return m_rows; }
    struct Look {
        int row, lastRow, first, last;
        ReportViewConfig::RowLook look;
    };
    void look(int row, int first, int last, quint32 back, bool bold = false, quint32 fore = 0)
    {
        cell(row, 0);
        m_looks << Look { row, row, first, last, { back, fore, bold } };
    }
    void tint(int fromRow, int toRow, int first, int last, quint32 back)
    {
        if (fromRow <= toRow)
            m_looks << Look { fromRow, toRow, first, last, { back, 0, false } };
    }
    const QList<Look>& looks() const { return m_looks; }

private:
    int m_cols;
    QList<QStringList> m_rows;
    QList<Look> m_looks;
};

std::unique_ptr<db::Recordset> openQuery(const QString& name, const QList<db::QueryParameter>& params)
{
    QList<db::QueryParameter> all = params;
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    return objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + name);
}

}

ReportViewConfig frmViewPerchaPart1::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewPerchaPart1"), QStringLiteral("Percha Part 1"));
    c.totalRows = false;
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    // Preview (the common report) has no button; the current row shows in red text over the
    // blocks' own colours; the columns stay where the sheet lays them.
    c.buttons = ReportViewConfig::standardButtons(false);
    c.buttons.removeIf([](const ReportButton& b) { return b.name == QLatin1String("cmdPreview"); });
    c.rowMarkFore = 0x0000FF;
    c.bookmarksClearTextOnly = true;
    c.columnsMove = false;
    // Every format starts on the sheet's first cell; a rebuild by Auto Refresh then goes back to
    // the row the clerk was on.
    c.formatGoesToFirstCell = true;
    c.reloadRowAfterFormat = true;
    // The last column (the empty sheet's spare one, then the record's strMiscInfo) is never shown.
    c.hiddenAfterFormat = { -1 };
    ReportViewConfig::RangeTotal clicked;
    clicked.column = -1;
    clicked.box = QStringLiteral("txtGrossAmount");
    clicked.caption = QStringLiteral("Gross Amount");
    clicked.clickedColumn = true;
    c.rangeTotals = { clicked };
    // The chakka number's column shows only where the company uses chakkas (applyColumnWidths).
    c.widthFactors = { 29 / 1160.0, 119 / 1160.0, 60 / 1160.0, 46 / 1160.0, 126 / 1160.0, 56 / 1160.0, 37 / 1160.0,
        77 / 1160.0, 129 / 1160.0, 48 / 1160.0, 0 };
    // The challan band runs to the last column, however many items the period sold.
    c.headerBands
        = { { QStringLiteral("Cash Sale"), CSVno, CSAmount }, { QStringLiteral("Credit Sale"), CrVNo, CrAmount },
              { QStringLiteral("Challan"), ChVNo, std::numeric_limits<int>::max() } };
    return c;
}

frmViewPerchaPart1::frmViewPerchaPart1(QWidget* parent)
    : ReportView(config(), parent)
{
    chkOrientation->setChecked(true);
}

QString frmViewPerchaPart1::gridFormatString() const
{
    QStringList heads { QStringLiteral("Vno"), QStringLiteral("Party Name"), QStringLiteral(">Amount"),
        QStringLiteral("VNo"), QStringLiteral("Party Name"), QStringLiteral(">Amount"), QStringLiteral("VNo"),
        QStringLiteral("Vehicle No"), QStringLiteral("Party Name"), QStringLiteral(">Rate"), QStringLiteral("Chk No") };
    for (const QString& item : m_items)
        heads << QLatin1Char('>') + item;
    // Before the first build the empty sheet stands at its full width: items not yet named, the
    // total's column and a last one of no width.
    while (!m_built && heads.size() < kOpeningColumns - 2)
        heads << QString();
    heads << QStringLiteral(">Total Qty");
    // The sheet record's last field, never filled, closes the grid as a column of no width.
    heads << (m_built ? QStringLiteral(">strMiscInfo") : QString());
    return heads.join(QLatin1Char('|'));
}

// The find list names each column by its block, as the top heading row shows it.
void frmViewPerchaPart1::FormatReportGrid()
{
    ReportView::FormatReportGrid();
    for (int i = 0; i < lstFind->count(); ++i)
        lstFind->setItemText(i, fGrid->textMatrix(0, lstFind->itemData(i).toInt()));
}

void frmViewPerchaPart1::applyColumnWidths()
{
    ReportView::applyColumnWidths();
    if (!settingGivesWidths()) {
        // Every column its share of the grid's width, the items' and the total's 40/1160 each, as
        // given: a long item name or heading does not widen its column, only a figure would.
        const int narrow = int(std::lround(ui::twips::fromPixels(fGrid->width()) * kNarrow));
        for (int c = FirstItem; c < fGrid->cols(); ++c) {
            fGrid->setColWidth(c, narrow);
            fGrid->setColWidthGiven(c, true);
        }
        if (fGrid->cols() > ChChakkaNo) {
            fGrid->setColWidth(ChChakkaNo, blnUseChakka ? narrow : 0);
            fGrid->setColWidthGiven(ChChakkaNo, true);
        }
    }
}

void frmViewPerchaPart1::FillReportGrid()
{
    m_building = true;
    const auto reset = qScopeGuard([this] { m_building = false; });
    ReportView::FillReportGrid();
}

// Clear Bookmarks and the row mark give the text its colour back; the cells Find marked keep
// their blue back colour until the sheet is built again.
void frmViewPerchaPart1::paintRowLook(int row)
{
    constexpr quint32 foundBack = 0xFF0000;
    QList<int> found;
    const bool keep = !m_building && row >= fGrid->fixedRows() && row < fGrid->rows();
    const int r = fGrid->row(), c = fGrid->col();
    const bool was = blnEnterCellOn;
    blnEnterCellOn = false;
    if (keep) {
        fGrid->setRow(row);
        for (int col = 0; col < fGrid->cols(); ++col) {
            fGrid->setCol(col);
            if (fGrid->cellBackColor() == foundBack)
                found << col;
        }
        fGrid->setRow(r);
        fGrid->setCol(c);
    }
    ReportView::paintRowLook(row);
    if (!found.isEmpty()) {
        fGrid->setFillStyle(FlexGrid::FillRepeat);
        fGrid->setRow(row);
        for (int col : std::as_const(found)) {
            fGrid->setCol(col);
            fGrid->setCellBackColor(foundBack);
        }
        fGrid->setRow(r);
        fGrid->setCol(c);
    }
    blnEnterCellOn = was;
}

int frmViewPerchaPart1::cashAccountRow(const QString& label) const
{
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (fGrid->textMatrix(r, CSPartyName) == label)
            return r;
    return -1;
}

void frmViewPerchaPart1::LoadRows(const QList<db::QueryParameter>& params)
{
    // The goods of each bill, chakka by chakka; the item columns are the items sold.
    QHash<qint64, QList<ChallanLine>> lines;
    QStringList items;
    {
        std::unique_ptr<db::Recordset> rst = openQuery(QStringLiteral("Percha_Sale_Chkka_Itms"), params);
        const int billField = rst->fieldIndex(QStringLiteral("numSaleVoucherNo"));
        const int chakkaField = rst->fieldIndex(QStringLiteral("strChakkaNo"));
        const int itemField = rst->fieldIndex(QStringLiteral("strItemName"));
        const int qtyField = rst->fieldIndex(QStringLiteral("numQty"));
        const int rateField = rst->fieldIndex(QStringLiteral("numRate"));
        for (; !rst->eof(); rst->moveNext()) {
            const qint64 bill = rst->value(billField).toLongLong();
            const QString chakka = rst->value(chakkaField).toString();
            const QString item = rst->value(itemField).toString();
            QList<ChallanLine>& billLines = lines[bill];
            if (billLines.isEmpty() || billLines.last().chakka != chakka)
                billLines << ChallanLine { chakka, {} };
            const QVariant qty = rst->value(qtyField);
            const QVariant rate = rst->value(rateField);
            ChallanItem entry { item, qty.isNull() ? QString() : qty.toString(), qty.toDouble(),
                rate.isNull() ? QString() : rate.toString() };
            // The item again in the same chakka: its last line stands.
            if (const ChallanItem* known = billLines.last().find(item))
                billLines.last().items[known - billLines.last().items.constData()] = std::move(entry);
            else
                billLines.last().items.append(std::move(entry));
            if (!items.contains(item, Qt::CaseInsensitive))
                items << item;
        }
    }
    std::sort(items.begin(), items.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_items = items;
    m_built = true;
    const int cols = FirstItem + int(items.size()) + 2; // the items, "Total Qty" and strMiscInfo
    const int totalQtyCol = cols - 2;
    Sheet sheet(cols);
    int cashRow = 0, creditRow = 0, challanRow = 0;
    double totalCashSale = 0, totalCreditSale = 0;
    bool anySale = false;

    std::unique_ptr<db::Recordset> sales = openQuery(QStringLiteral("Percha_Sale_MasterDetails"), params);
    const int billField = sales->fieldIndex(QStringLiteral("numSvno"));
    const int partyField = sales->fieldIndex(QStringLiteral("strPartyName"));
    const int ledgerField = sales->fieldIndex(QStringLiteral("strLedgerName"));
    const int addressField = sales->fieldIndex(QStringLiteral("strPartyAddress"));
    const int vehicleField = sales->fieldIndex(QStringLiteral("strVehicleNumber"));
    const int netField = sales->fieldIndex(QStringLiteral("numNetAmount"));
    const int cashField = sales->fieldIndex(QStringLiteral("numCashReceived"));
    for (; !sales->eof(); sales->moveNext()) {
        anySale = true;
        const QVariant billValue = sales->value(billField);
        const qint64 bill = billValue.toLongLong();
        const QString billText = billValue.toString();
        const QString party = sales->value(partyField).toString();
        const double cash = sales->value(cashField).toDouble();
        const double net = sales->value(netField).toDouble();
        auto credit = [&](const QString& ledger, double amount) {
            sheet.cell(creditRow, CrVNo) = billText;
            sheet.cell(creditRow, CrLedgerName) = ledger;
            sheet.cell(creditRow, CrAmount) = amountText(amount);
            ++creditRow;
            totalCreditSale += amount;
        };
        if (cash > 0) {
            sheet.cell(cashRow, CSVno) = billText;
            sheet.cell(cashRow, CSPartyName) = party;
            sheet.cell(cashRow, CSAmount) = amountText(cash);
            ++cashRow;
            totalCashSale += cash;
        }
        if (cash > 0) {
            // The rest of a bill paid in part in cash stands on credit under the party; money
            // received into a bank is no cash, so it stays in that rest.
            const qint64 rest = paise(net - cash);
            if (rest > 0)
                credit(party, rest / 100.0);
        } else if (paise(net) != paise(cash)) {
            credit(sales->value(ledgerField).toString(), net);
        }
        const QString address = sales->value(addressField).toString();
        const QString challanParty = address.isEmpty() ? party : party + QStringLiteral(", ") + address;
        const QString vehicle = sales->value(vehicleField).toString();
        for (const ChallanLine& line : lines.value(bill)) {
            sheet.cell(challanRow, ChVNo) = billText;
            sheet.cell(challanRow, ChVehicleNo) = vehicle;
            sheet.cell(challanRow, ChPartyName) = challanParty;
            sheet.cell(challanRow, ChChakkaNo) = line.chakka;
            QStringList rates;
            double total = 0;
            for (int k = 0; k < items.size(); ++k) {
                const ChallanItem* entry = line.find(items.at(k));
                if (!entry)
                    continue;
                const double q = entry->qtyValue;
                if (q > 0 && !entry->rate.isEmpty())
                    rates << entry->rate;
                total += q;
                sheet.cell(challanRow, FirstItem + k) = entry->qty;
            }
            sheet.cell(challanRow, ChRate) = rates.join(QLatin1Char('/'));
            sheet.cell(challanRow, totalQtyCol) = QString::number(total, 'g', 15);
            ++challanRow;
        }
    }
    if (anySale) {
        sheet.cell(cashRow, CSPartyName) = QStringLiteral("Total");
        sheet.cell(cashRow, CSAmount) = amountText(totalCashSale);
        sheet.tint(0, cashRow - 1, CSVno, CSAmount, kCashSale);
        sheet.look(cashRow, CSVno, CSAmount, kCashSale, true);
        ++cashRow;
        sheet.cell(creditRow, CrLedgerName) = QStringLiteral("Total");
        sheet.cell(creditRow, CrAmount) = amountText(totalCreditSale);
        sheet.tint(0, creditRow - 1, CrVNo, CrAmount, kCredit);
        sheet.look(creditRow, CrVNo, CrAmount, kCredit, true);
        ++creditRow;
    }

    // Under the challans: the quantity of each chakka in one line, and their total.
    sheet.cell(challanRow, ChPartyName) = QStringLiteral(".");
    sheet.tint(0, challanRow, ChVNo, cols - 1, kChallan);
    ++challanRow;
    const int summaryRow = challanRow++;
    sheet.cell(summaryRow, ChPartyName) = QStringLiteral("Chakka Summary");
    sheet.look(summaryRow, ChPartyName, ChPartyName, kChakka, true);
    {
        std::unique_ptr<db::Recordset> rst = openQuery(QStringLiteral("Percha_ChakkaSummary"), params);
        if (!rst->eof()) {
            QString text;
            double total = 0;
            for (; !rst->eof(); rst->moveNext()) {
                text += QLatin1Char(' ') + rst->value(QStringLiteral("strChakkaNo")).toString() + QLatin1Char('/')
                    + rst->value(QStringLiteral("numQty")).toString() + QLatin1Char(',');
                total += rst->value(QStringLiteral("numQty")).toDouble();
            }
            sheet.cell(challanRow, ChPartyName) = text;
            sheet.look(challanRow, ChPartyName, ChPartyName, kChakka);
            ++challanRow;
            sheet.cell(challanRow, ChPartyName) = QStringLiteral("Total: ") + QString::number(total, 'g', 15);
            sheet.look(challanRow, ChPartyName, ChPartyName, kChakka, true);
            ++challanRow;
        }
    }

    // Under the cash sales: the cash account, each part shaded in its party and amount columns.
    // The cash in hand is the opening balance, the receipts and the cash sales less the payments,
    // whether the period had receipts or not: the opening rows and their total always stand. A
    // period without payments ends at "Cash Payments", its "Total" being the cash in hand.
    // The account's amounts are the numbers' plain text (1500, 1250.5, -300), where the sale
    // blocks above keep two decimals.
    auto label = [&](const QString& text, double value, bool withValue = true) {
        sheet.cell(cashRow, CSPartyName) = text;
        if (withValue)
            sheet.cell(cashRow, CSAmount) = vb::cstr(value);
        return cashRow++;
    };
    label(QStringLiteral("."), 0, false);
    const int receiptsHead = label(QStringLiteral("Cash Receipts"), 0, false);
    sheet.look(receiptsHead, CSPartyName, CSAmount, kReceipts, true);
    qint64 receiptsPaise = 0;
    {
        std::unique_ptr<db::Recordset> rst = openQuery(QStringLiteral("Percha_CashReceipts"), params);
        for (; !rst->eof(); rst->moveNext()) {
            const double amount = rst->value(QStringLiteral("numDrAmount")).toDouble();
            receiptsPaise += paise(amount);
            label(rst->value(QStringLiteral("strCrSideLgrID")).toString(), amount);
        }
        sheet.tint(receiptsHead + 1, cashRow - 1, CSPartyName, CSAmount, kReceipts);
    }
    const int receiptsTotal = label(QStringLiteral("Total Receipts"), receiptsPaise / 100.0);
    sheet.look(receiptsTotal, CSPartyName, CSAmount, kReceipts, true);
    double opening = 0;
    {
        QList<db::QueryParameter> day { params.value(0) };
        day[0].name = QStringLiteral("datDate");
        std::unique_ptr<db::Recordset> rst = openQuery(QStringLiteral("Percha_OpeningCash"), day);
        if (!rst->eof())
            opening = rst->value(0).toDouble();
    }
    const qint64 cashSalePaise = paise(totalCashSale);
    const qint64 totalPaise = paise(opening) + receiptsPaise + cashSalePaise;
    sheet.look(label(QStringLiteral("Add Opening Balance"), opening), CSPartyName, CSAmount, kOpening);
    sheet.look(label(QStringLiteral("Add Total Cash Sale"), cashSalePaise / 100.0), CSPartyName, CSAmount, kOpening);
    sheet.look(label(QStringLiteral("Total"), totalPaise / 100.0), CSPartyName, CSAmount, kOpening, true);
    sheet.look(label(QStringLiteral("."), 0, false), CSPartyName, CSAmount, kPayments);
    const int paymentsHead = label(QStringLiteral("Cash Payments"), 0, false);
    sheet.look(paymentsHead, CSPartyName, CSAmount, kPayments, true);
    qint64 paymentsPaise = 0;
    bool anyPayment = false;
    {
        std::unique_ptr<db::Recordset> rst = openQuery(QStringLiteral("Percha_CashPayments"), params);
        for (; !rst->eof(); rst->moveNext()) {
            anyPayment = true;
            const double amount = rst->value(QStringLiteral("numDrAmount")).toDouble();
            paymentsPaise += paise(amount);
            label(rst->value(QStringLiteral("strDrSideLgrID")).toString(), amount);
        }
        sheet.tint(paymentsHead + 1, cashRow - 1, CSPartyName, CSAmount, kPayments);
    }
    m_cashInHand = (totalPaise - paymentsPaise) / 100.0;
    if (anyPayment) {
        sheet.look(
            label(QStringLiteral("Total Payments"), paymentsPaise / 100.0), CSPartyName, CSAmount, kPayments, true);
        sheet.look(label(QStringLiteral("Cash in Hand"), m_cashInHand), CSPartyName, CSAmount, kBlack, true, kWhite);
    }

    FlexGrid& g = *fGrid;
    g.setRedraw(false);
    const int top = g.fixedRows();
    g.setRows(top);
    g.setCols(cols);
    g.setRows(top + sheet.rows());
    QStringList flat;
    flat.reserve(sheet.rows() * cols);
    for (const QStringList& row : sheet.all())
        flat << row;
    g.setTextArrayRange(top * cols, std::move(flat));
    for (const Sheet::Look& l : sheet.looks())
        setCellLook(top + l.row, top + l.lastRow, l.first, l.last, l.look);
}

void frmViewPerchaPart1::cmdPrint_Click()
{
    PrinterCanvas printer;
    printSheet(printer);
}

void frmViewPerchaPart1::printSheet(PrinterCanvas& printer)
{
    ui::MousePointer::Busy busy;
    // The printer walks the cells; the current-row band must not follow it.
    blnEnterCellOn = false;
    blnHighlightRow = false;
    printer.setPaperA4();
    printer.setOrientation(chkOrientation->isChecked() ? 2 : 1);
    FlexPrinter fp;
    fp.setFlexName(fGrid);
    fp.setRowsFrom(0);
    fp.setRowsTo(fGrid->rows() - 1);
    const double pxW = printer.scaleWidth() / printer.twipsPerPixelX();
    const double pxH = printer.scaleHeight() / printer.twipsPerPixelY();
    fp.PosTop = int(std::lround((pxH - fp.GetHeight(printer)) / 2));
    fp.PosLeft = int(std::lround((pxW - fp.GetWidth(printer)) / 2));
    fp.PrintOut(printer);
    if (!printer.endDoc())
        ui::MsgBox::show(printer.failure(), vbOKOnly, ui::MsgBox::errorTitle(482));
    // The printer has walked to the sheet's last cell and leaves the cursor there; the row mark
    // follows at the next move.
    fGrid->setRow(fGrid->rows() - 1);
    fGrid->setCol(fGrid->cols() - 1);
    blnEnterCellOn = true;
    blnHighlightRow = true;
}
