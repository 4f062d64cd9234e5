#include "sales/frmViewPerchaPart1.h"

#include "core/FlexPrinter.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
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
#include <sqlite3.h>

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

// A stored query's rows handed one by one as the engine steps through them: the sheet reads a
// few columns of each row once, so no recordset is made of them.
void eachRow(const QString& name, const QList<db::QueryParameter>& params, const std::function<void(sqlite3_stmt*)>& row)
{
    objADO->OpenConnection();
    const db::QueryCatalog::Expanded e = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM ") + name);
    QVariantList values;
    for (const db::QueryParameter& p : params)
        values << p.boundValue();
    db::Connection& cn = objADO->CmnConection();
    if (e.parameterNames.isEmpty())
        cn.eachRow(e.sql, values, row);
    else
        cn.eachRowNamed(e.sql, e.parameterNames, values, row);
}

// A column of the statement's rows by its name, found at the first row.
class Field {
public:
    explicit Field(const char* name)
        : m_name(name)
    {
    }
    int at(sqlite3_stmt* st)
    {
        if (m_index < 0) {
            for (int i = 0, n = sqlite3_column_count(st); i < n && m_index < 0; ++i)
                if (qstricmp(sqlite3_column_name(st, i), m_name) == 0)
                    m_index = i;
            if (m_index < 0)
                throw vb::Error(3265, QStringLiteral("Recordset"),
                    QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                                   "ordinal (%1).")
                        .arg(QLatin1String(m_name)));
        }
        return m_index;
    }

private:
    const char* m_name;
    int m_index = -1;
};

// A cell as a recordset would hold it.
QVariant cellValue(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, i);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
    default:
        return {};
    }
}

bool isNull(sqlite3_stmt* st, int i) { return sqlite3_column_type(st, i) == SQLITE_NULL; }

// A whole number below 1e15 as its digits (what %.15g writes), without the general conversion.
bool wholeText(double value, double below, QString& text)
{
    if (!(std::abs(value) < below) || value != std::trunc(value))
        return false;
    text = QString::number(qint64(value));
    return true;
}

// The cell's text as a recordset's value gives it; a whole number below 100000 (as quantities
// are) reads the same in the shortest form as its digits.
QString cellText(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QString::number(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(st, i);
        QString text;
        if (wholeText(value, 1e5, text))
            return text;
        return QVariant(value).toString();
    }
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
    default:
        return cellValue(st, i).toString();
    }
}

double cellNumber(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, i);
    case SQLITE_NULL:
        return 0;
    default:
        return cellValue(st, i).toDouble();
    }
}

// A quantity's total as the sheet writes it (%.15g).
QString totalText(double value)
{
    QString text;
    if (wholeText(value, 1e15, text))
        return text;
    return QString::number(value, 'g', 15);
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
        Field billField("numSaleVoucherNo"), chakkaField("strChakkaNo"), itemField("strItemName"), qtyField("numQty"),
            rateField("numRate");
        eachRow(QStringLiteral("Percha_Sale_Chkka_Itms"), params, [&](sqlite3_stmt* st) {
            const int billAt = billField.at(st);
            const qint64 bill = sqlite3_column_type(st, billAt) == SQLITE_INTEGER ? sqlite3_column_int64(st, billAt)
                                                                                 : cellValue(st, billAt).toLongLong();
            const QString chakka = cellText(st, chakkaField.at(st));
            const QString item = cellText(st, itemField.at(st));
            QList<ChallanLine>& billLines = lines[bill];
            if (billLines.isEmpty() || billLines.last().chakka != chakka)
                billLines << ChallanLine { chakka, {} };
            const int qty = qtyField.at(st), rate = rateField.at(st);
            ChallanItem entry { item, isNull(st, qty) ? QString() : cellText(st, qty), cellNumber(st, qty),
                isNull(st, rate) ? QString() : cellText(st, rate) };
            // The item again in the same chakka: its last line stands.
            if (const ChallanItem* known = billLines.last().find(item))
                billLines.last().items[known - billLines.last().items.constData()] = std::move(entry);
            else
                billLines.last().items.append(std::move(entry));
            if (!items.contains(item, Qt::CaseInsensitive))
                items << item;
        });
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

    Field billField("numSvno"), partyField("strPartyName"), ledgerField("strLedgerName"),
        addressField("strPartyAddress"), vehicleField("strVehicleNumber"), netField("numNetAmount"),
        cashField("numCashReceived");
    eachRow(QStringLiteral("Percha_Sale_MasterDetails"), params, [&](sqlite3_stmt* sales) {
        anySale = true;
        const int billAt = billField.at(sales);
        const qint64 bill = sqlite3_column_type(sales, billAt) == SQLITE_INTEGER ? sqlite3_column_int64(sales, billAt)
                                                                                : cellValue(sales, billAt).toLongLong();
        const QString billText = cellText(sales, billAt);
        const QString party = cellText(sales, partyField.at(sales));
        const double cash = cellNumber(sales, cashField.at(sales));
        const double net = cellNumber(sales, netField.at(sales));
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
            credit(cellText(sales, ledgerField.at(sales)), net);
        }
        const QString address = cellText(sales, addressField.at(sales));
        const QString challanParty = address.isEmpty() ? party : party + QStringLiteral(", ") + address;
        const QString vehicle = cellText(sales, vehicleField.at(sales));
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
            sheet.cell(challanRow, totalQtyCol) = totalText(total);
            ++challanRow;
        }
    });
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
        bool any = false;
        QString text;
        double total = 0;
        Field chakkaField("strChakkaNo"), qtyField("numQty");
        eachRow(QStringLiteral("Percha_ChakkaSummary"), params, [&](sqlite3_stmt* st) {
            any = true;
            text += QLatin1Char(' ') + cellText(st, chakkaField.at(st)) + QLatin1Char('/')
                + cellText(st, qtyField.at(st)) + QLatin1Char(',');
            total += cellNumber(st, qtyField.at(st));
        });
        if (any) {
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
        Field amountField("numDrAmount"), ledgerField("strCrSideLgrID");
        eachRow(QStringLiteral("Percha_CashReceipts"), params, [&](sqlite3_stmt* st) {
            const double amount = cellNumber(st, amountField.at(st));
            receiptsPaise += paise(amount);
            label(cellText(st, ledgerField.at(st)), amount);
        });
        sheet.tint(receiptsHead + 1, cashRow - 1, CSPartyName, CSAmount, kReceipts);
    }
    const int receiptsTotal = label(QStringLiteral("Total Receipts"), receiptsPaise / 100.0);
    sheet.look(receiptsTotal, CSPartyName, CSAmount, kReceipts, true);
    double opening = 0;
    {
        QList<db::QueryParameter> day { params.value(0) };
        day[0].name = QStringLiteral("datDate");
        bool first = true;
        eachRow(QStringLiteral("Percha_OpeningCash"), day, [&](sqlite3_stmt* st) {
            if (first)
                opening = cellNumber(st, 0);
            first = false;
        });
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
        Field amountField("numDrAmount"), ledgerField("strDrSideLgrID");
        eachRow(QStringLiteral("Percha_CashPayments"), params, [&](sqlite3_stmt* st) {
            anyPayment = true;
            const double amount = cellNumber(st, amountField.at(st));
            paymentsPaise += paise(amount);
            label(cellText(st, ledgerField.at(st)), amount);
        });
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
