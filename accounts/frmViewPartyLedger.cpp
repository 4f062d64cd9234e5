/*
 * Builds one party's statement and opens the document behind a row. The filter's party text is
 * resolved to a ledger name, then FillReportGrid reads the party's whole history, carries the
 * balance through it and keeps only the rows of the period for the grid. Everything meets in the
 * Col positions: the format string, the cells built here, the totals and the double-click all rely
 * on the same order of columns. The row's kind, written into cVoucherType while filling, is what
 * fGrid_DblClick later reads to choose a form.
 */
#include "accounts/frmViewPartyLedger.h"

#include "accounts/LedgerViewSupport.h"
#include "accounts/RunningBalance.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/OpenSourceDocument.h"
#include "core/ReportFilter.h"
#include "core/SummaryPane.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>

namespace {

const QString kFormName = QStringLiteral("frmViewPartyLedger");

// Every ledger but the cash ledgers, found by nick name in the order the box searches (upper-cased
// character codes); the box then holds the ledger's name.
const char* kPartyList
    = "SELECT DISTINCT S.strNickName AS strNickName, S.strLedgerName AS strLedgerName, "
      "CASE WHEN ifnull(L.numOpeningBalance, 0) = CAST(ifnull(L.numOpeningBalance, 0) AS INTEGER) "
      "THEN CAST(ifnull(L.numOpeningBalance, 0) AS INTEGER) ELSE printf('%.2f', L.numOpeningBalance) END "
      "|| ' ' || ifnull(L.strDrCr, '') AS Obal "
      "FROM Src_LedgerMaster AS S JOIN Ac_LedgerMaster AS L ON L.strLedgerName = S.strLedgerName "
      "WHERE ifnull(S.strSecondaryGroupName, '') <> 'Cash in Hand' ORDER BY S.strNickName COLLATE UPPERCODE";

// Turns a date into a number that sorts as the date does: 5 March 2024 becomes 20240305. It is
// compared with the query's numFilterDt.
qint64 filterNumber(const QDate& d) { return qint64(d.year()) * 10000 + d.month() * 100 + d.day(); }

// Asked before the order tables are queried, so that a database without them still gives a
// statement. The name matches in any letter case.
bool tableExists(const QString& name)
{
    return !objADO->CmnConection()
                .rows(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                    { name })
                .isEmpty();
}

}

ReportViewConfig frmViewPartyLedger::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(kFormName, QStringLiteral("Party Ledger"));
    c.filter = PeriodNameFilter::factory({ QStringLiteral("paramLedgerID"), QStringLiteral("Select Party"),
        QStringLiteral("Enter param Ledger I D"), QLatin1String(kPartyList), QStringLiteral(" of ") });
    // The headings stand in the order of the Col enum, one for each of its kCols entries. A column
    // added, removed or moved here must change there too, or figures land under the wrong heading.
    c.formatString = QStringLiteral(
        "<Date |< Bill No |< ---- |< GP No |< Item Name |> Quantity |> Rate |> Freight |> Net Rate |> Amount "
        "|> Freight  |> Debit |> Credit |> Balance |> --- |> ---|< Vehicle No |< City |< Area Name |< Phone No "
        "|< Order No |> Balance Quantity |> VoucheType |< Narration");
    c.rangeTotals = {
        { cQuantity, QStringLiteral("txtTotalQuantity"), QStringLiteral("Quantity") },
        { cAmount, QStringLiteral("txtAmount"), QStringLiteral("Amount") },
        { cFreightAmount, QStringLiteral("txtFreightAmount"), QStringLiteral("Freight") },
        { cDebit, QStringLiteral("txtDebit"), QStringLiteral("Debit") },
        { cCredit, QStringLiteral("txtCredit"), QStringLiteral("Credit") },
    };
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.chooserAsksToKeep = true;
    c.chooserKeepsCaption = false;
    // Hidden whatever a kept setting gives them.
    c.hiddenAfterFormat = { cAcNaration, cObal, cFilterDt };
    return c;
}

frmViewPartyLedger::frmViewPartyLedger(QWidget* parent)
    : ReportView(config(), parent)
{
    // The filter built by config() creates this box, so it is looked up by the name given there;
    // the two names must stay the same.
    paramLedgerID = frameFilter->findChild<Pikro*>(QStringLiteral("paramLedgerID"));
    paramLedgerID->setAutoTab(true);
    paramLedgerID->setSpaceSensitive(true);
    paramLedgerID->setAllowUserResizing(0);
    chkOrientation->setChecked(true);
    // Until this is set FormatReportGrid does nothing, so a call that comes while the constructor
    // is still at work leaves the grid alone.
    m_built = true;
    SummaryPane::Show();
}

// Resolves the box's text to a ledger name. The list holds nick names in column 0 and ledger names
// in column 1. Ledger names are searched first, so a text that is one party's name and another's
// nick name means the former. A text found in neither column comes back as typed, and
// ValidateFilter then decides whether it is a ledger.
QString frmViewPartyLedger::partyName() const
{
    const QString text = paramLedgerID->text();
    if (text.isEmpty())
        return {};
    for (int c : { 1, 0 })
        for (int r = 0; r < paramLedgerID->rows() && c < paramLedgerID->cols(); ++r)
            if (paramLedgerID->textMatrix(r, c).compare(text, Qt::CaseInsensitive) == 0)
                return paramLedgerID->textMatrix(r, 1 < paramLedgerID->cols() ? 1 : 0);
    return text;
}

bool frmViewPartyLedger::ValidateFilter()
{
    if (!ReportView::ValidateFilter())
        return false;
    // The opening balance is the named party's own, so a name must be a ledger.
    if (FindLedgerByName(partyName()))
        return true;
    ui::MsgBox::show(QStringLiteral("Ledger ") + paramLedgerID->text() + QStringLiteral(" not found."), vbOKOnly,
        QStringLiteral("Error!"));
    // The frame can be hidden when the check fails, and focus is moved only to a box that can be
    // seen.
    if (frameFilter->isVisible())
        paramLedgerID->setFocus();
    return false;
}

void frmViewPartyLedger::FillReportGrid()
{
    blnEnterCellOn = true;
    blnHighlightRow = true;
    // The row is noted before the load clears the grid, since afterwards it could no longer be
    // read.
    if (chkAutoRefresh->isChecked())
        lngKeptRow = fGrid->row();
    // The returns here and below come before the grid is touched, so with a missing box, an
    // unknown party or an unreadable date the earlier statement stays as it was.
    if (paramLedgerID->text().isEmpty() || datStartDate->text().isEmpty() || datEndDate->text().isEmpty())
        return;
    const std::optional<LedgerByName> party = FindLedgerByName(partyName());
    const QDate start = PeriodBoxDate(datStartDate->text());
    const QDate end = PeriodBoxDate(datEndDate->text());
    if (!party || !start.isValid() || !end.isValid())
        return;
    ui::MousePointer::Busy busy;

    // What each order of the party still has open, per item; lowered by every sale line against it.
    struct OrderLine {
        qint64 order;
        QString item;
        double balance;
    };
    QList<OrderLine> orders;
    if (tableExists(QStringLiteral("OrderMaster")) && tableExists(QStringLiteral("OrderDetail"))) {
        // One line per order and item, with the quantities of repeated lines added together. No
        // date limits it: orders are taken whole.
        const QList<QVariantList> rows = objADO->CmnConection().rows(
            QStringLiteral("SELECT D.numOrderNo, D.strItemName, sum(D.numQuantity) FROM OrderMaster AS M "
                           "JOIN OrderDetail AS D ON D.numOrderNo = M.numOrderNo WHERE M.strLedgerName = ? "
                           "GROUP BY D.numOrderNo, D.strItemName ORDER BY D.numOrderNo, D.strItemName"),
            { party->name });
        for (const QVariantList& r : rows)
            orders.append({ r.at(0).toLongLong(), r.at(1).toString(), vb::leadingNumber(r.at(2).toString()) });
    }

    // The query is given the party but not the period. Rows before the start are needed to work
    // out the opening and to lower the order balances, so the period is applied in the loop below.
    objADO->SetQueryParameters({ { QStringLiteral("paramLedgerID"), 8, 255, party->name }, {} });
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM PartyLedger_Cmbnd"));

    const qint64 first = filterNumber(start);
    const qint64 last = filterNumber(end);
    // A party opening at 0 carries the seed "0", which names no side: the first row counts on the
    // credit side, and an opening row taking that seed stands under Debit (only a text ending in
    // "Cr" goes under Credit). Without any row the listed opening text keeps its own side.
    const bool zeroOpening = RunningBalance::toPaise(party->opening) == 0;
    RunningBalance carried(party->opening, zeroOpening ? QStringLiteral("Cr") : party->side);
    // Holds the balance at the start of the period. It begins as the ledger's own opening and is
    // replaced by the carried balance after each earlier row.
    RunningBalance opening(party->opening, party->side);
    bool openingDebit = opening.isDebit();
    QStringList shown; // kCols cells per row of the period
    int periodRows = 0;
    if (rst && rst->recordCount() > 0) {
        const db::Recordset& r = *rst;
        auto idx = [&r](const char* name) { return r.fieldIndex(QLatin1String(name)); };
        // Field positions are looked up once, before the loop, instead of by name for every row.
        const int iDate = idx("datDate"), iFilter = idx("numFilterDt"), iNo = idx("numSaleVoucherNo"),
                  iType = idx("QueryType"), iKind = idx("VoucherName"), iAc = idx("strAcNaration"),
                  iGP = idx("strGPNo"), iItem = idx("strItemName"), iQty = idx("numTotalQuantity"),
                  iRate = idx("numRate"), iFreight = idx("numFreight"), iNet = idx("numNetRate"),
                  iAmount = idx("numAmount"), iFreightAmount = idx("numFreightAmount"), iDr = idx("numDebit"),
                  iCr = idx("numCredit"), iVehicle = idx("strVehicleNo"), iCity = idx("strCity"),
                  iArea = idx("strAreaName"), iPhone = idx("strPhone"), iOrder = idx("strOrderNo"),
                  iNar = idx("strNaration");
        const QString openingText = party->openingText();
        bool firstRow = true;
        QString previousDocument;
        for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
            QStringList row(kCols);
            const QDate d = StoredDate(r.value(iDate));
            row[cDate] = d.toString(QStringLiteral("dd/MM/yyyy"));
            row[cBillNo] = r.fieldText(iNo);
            row[cAcNaration] = r.fieldText(iAc);
            row[cGPNo] = r.fieldText(iGP);
            row[cItemName] = r.fieldText(iItem);
            row[cQuantity] = r.fieldText(iQty);
            row[cRate] = r.fieldText(iRate);
            row[cFreight] = r.fieldText(iFreight);
            row[cNetRate] = r.fieldText(iNet);
            row[cAmount] = r.fieldText(iAmount);
            const qint64 filterDt = r.value(iFilter).toLongLong();
            row[cFilterDt] = QString::number(filterDt);
            row[cVehicleNo] = r.fieldText(iVehicle);
            row[cCity] = r.fieldText(iCity);
            row[cAreaName] = r.fieldText(iArea);
            row[cPhone] = r.fieldText(iPhone);

            // A bill's freight and its debit or credit stand, and count, on its first line only.
            // Only a line of the same document continues it: another document bearing the same
            // number, or the bill's own cash row, keeps its amounts.
            const bool billLine = vb::leadingNumber(r.fieldText(iType)) == 0;
            // The document is recognised by its reference in strAcNaration, not by its bill
            // number.
            const QString document = r.fieldText(iAc);
            const bool furtherLine = billLine && !previousDocument.isEmpty() && document == previousDocument;
            // On a further line the three amount cells stay empty, so they read as 0 when the
            // balance is posted and the totals are summed. A bill of 1500 with two items, both
            // rows carrying 1500, thus raises the balance by 1500 and not by 3000.
            if (!furtherLine) {
                row[cFreightAmount] = r.fieldText(iFreightAmount);
                row[cDebit] = r.fieldText(iDr);
                row[cCredit] = r.fieldText(iCr);
            }
            // A row that is no bill line clears the memory, so the next bill line counts as a
            // first line and keeps its amounts.
            previousDocument = billLine ? document : QString();
            row[cOrderNo] = r.fieldText(iOrder);
            row[cVoucherType] = r.fieldText(iKind);
            row[cNaration] = r.fieldText(iNar);

            const double orderNo = vb::leadingNumber(row[cOrderNo]);
            if (!orders.isEmpty() && orderNo > 0) {
                // Runs for rows outside the period as well, so deliveries made before the start
                // are already taken off. With 100 ordered, sale lines of 30 and 20 show 70 and
                // then 50; delivering more than was ordered gives a negative figure. A row whose
                // order and item are not found leaves the cell empty.
                for (OrderLine& o : orders) {
                    if (double(o.order) == orderNo && o.item.compare(row[cItemName], Qt::CaseInsensitive) == 0) {
                        o.balance -= vb::leadingNumber(row[cQuantity]);
                        row[cBalQty] = vb::cstr(o.balance);
                        break;
                    }
                }
            }

            // The party's first row opens with its own opening as listed.
            if (firstRow)
                openingDebit = zeroOpening || carried.isDebit();
            // The hidden cObal column holds the balance before the row, so it must be set before
            // the post below; cBalance holds the balance after it.
            row[cObal] = firstRow ? openingText : carried.text();
            firstRow = false;
            // Posts what the row shows, not what the query returned, so the amounts blanked on
            // further bill lines are not counted twice.
            carried.post(vb::leadingNumber(row[cDebit]), vb::leadingNumber(row[cCredit]));
            row[cBalance] = carried.text();
            // The last row before the start leaves its balance here. An opening of 1000 Dr and an
            // earlier debit of 500 make the statement open at 1500 Dr. This relies on the query
            // returning rows in date order.
            if (filterDt < first) {
                opening = carried;
                openingDebit = carried.isDebit();
            }
            // Both end dates belong to the period. Later rows still pass through the loop but are
            // neither shown nor counted in the totals.
            if (filterDt >= first && filterDt <= last) {
                shown << row;
                ++periodRows;
            }
        }
    }
    rst.reset();

    // Opening row, the period's rows, separator, totals (the opening counted in).
    QStringList openingRow(kCols);
    openingRow[cItemName] = QStringLiteral("Opening Balane");
    // fGrid_DblClick compares with this exact spelling to open the ledger itself; change both
    // together.
    openingRow[cVoucherType] = QStringLiteral("OpeningBalane");
    openingRow[openingDebit ? cDebit : cCredit] = RunningBalance::formatPaise(opening.paise());
    QStringList cells;
    // The four rows beyond the period's own are the heading, the opening, the separator and the
    // totals.
    cells.reserve((periodRows + 4) * kCols);
    // The first row is left empty for the grid's heading, as the texts are written from cell 0 on.
    cells << QStringList(kCols) << openingRow << shown;
    double sums[3] = { 0, 0, 0 };
    // Debit and credit are summed in whole paise, so long statements gather no binary rounding
    // error.
    qint64 debit = 0, credit = 0;
    // Starts after the heading row and runs before the separator and totals are added, so it meets
    // only the opening and the period's rows. An opening of 1500 Dr with debits of 200 and credits
    // of 700 totals 1700 and 700, and their difference of 1000 is the closing balance.
    for (int k = kCols; k < cells.size(); k += kCols) {
        sums[0] += vb::leadingNumber(cells.at(k + cQuantity));
        sums[1] += vb::leadingNumber(cells.at(k + cAmount));
        sums[2] += vb::leadingNumber(cells.at(k + cFreightAmount));
        debit += RunningBalance::toPaise(vb::leadingNumber(cells.at(k + cDebit)));
        credit += RunningBalance::toPaise(vb::leadingNumber(cells.at(k + cCredit)));
    }
    cells << QStringList(kCols, QString(50, QLatin1Char('=')));
    QStringList totalRow(kCols);
    totalRow[cDate] = QStringLiteral("Total");
    totalRow[cQuantity] = vb::format(sums[0], QStringLiteral("#0.00"));
    totalRow[cAmount] = vb::format(sums[1], QStringLiteral("#0.00"));
    totalRow[cFreightAmount] = vb::format(sums[2], QStringLiteral("#0.00"));
    totalRow[cDebit] = vb::format(double(debit) / 100.0, QStringLiteral("#0.00"));
    totalRow[cCredit] = vb::format(double(credit) / 100.0, QStringLiteral("#0.00"));
    cells << totalRow;

    // Sizes the grid for the cells and must come before they are written. Its result tells
    // showLoadedGrid below how the grid stood before the load.
    const bool wasShown = clearGridForLoad(kCols, int(cells.size() / kCols));
    fGrid->setTextArrayRange(0, std::move(cells));

    strReportTitle = captionTitle() + QStringLiteral(" of ") + party->name + QStringLiteral(" From ")
        + datStartDate->text() + QStringLiteral(" To ") + datEndDate->text();
    setWindowTitle(strReportTitle);

    showLoadedGrid(wasShown);
    SummaryPane::FillData(datStartDate->text(), datEndDate->text(), party->name, QString());
}

void frmViewPartyLedger::applyColumnWidths()
{
    // No setting yet: every column as wide as its longest text.
    if (strColSetting.isEmpty()) {
        cmdAutoFit_Click();
        return;
    }
    ReportView::applyColumnWidths();
}

void frmViewPartyLedger::FormatReportGrid()
{
    if (!m_built)
        return;
    // Widths kept from an earlier statement stand as kept, but where a wider figure or date of
    // this one would be cut: its column widens as far as it needs.
    formatGridOfColumns(kCols);
}

void frmViewPartyLedger::fGrid_DblClick()
{
    // A grid that does not yet have the statement's columns, or a click on the heading, opens
    // nothing.
    const int r = fGrid->row();
    if (fGrid->cols() != kCols || r < fGrid->fixedRows() || r >= fGrid->rows())
        return;
    const QString kind = fGrid->textMatrix(r, cVoucherType);
    // Makes a key from a cell: the number at the start of its text, rounded with halves going to
    // the even neighbour. A number outside the signed 32-bit range gives an empty key, and no form
    // is opened.
    auto number = [&](int col) -> QString {
        const double n = vb::roundHalfEven(vb::leadingNumber(fGrid->textMatrix(r, col)));
        if (n < -2147483648.0 || n > 2147483647.0)
            return {};
        return QString::number(qint64(n));
    };
    // Ties a row's kind to the form that shows it and to the column holding that form's key.
    // Journal rows are found by their reference column, the others by bill number.
    struct Target {
        const char* kind;
        const char* form;
        int keyColumn;
    };
    static const Target targets[] = {
        { "Sale", "frmSaleVoucher", cBillNo },
        { "Receipts", "frmReceiptVoucher", cBillNo },
        { "Pathai", "frmRecordPathai", cBillNo },
        { "Payment", "frmPaymentVoucher", cBillNo },
        { "Receivable", "frmReceivables", cBillNo },
        { "Journal", "frmAc_Voucher", cAcNaration },
    };
    runGuarded([&] {
        if (kind == QLatin1String("OpeningBalane")) {
            OpenFormAtKey(QStringLiteral("frmAc_CreateLedger"), paramLedgerID->text());
            return;
        }
        // A waste row opens the document its own reference names.
        if (kind == QLatin1String("Kharaba")) {
            const QString reference = fGrid->textMatrix(r, cAcNaration);
            // Only a reference with this mark is passed on; a double-click on another waste row
            // does nothing.
            if (reference.contains(QLatin1String(",CUSTOM,")))
                OpenSourceDocument(reference);
            return;
        }
        // Kinds absent from the table fall through without opening anything. That covers the
        // separator and the total row, whose kind cell holds equals signs or nothing.
        for (const Target& t : targets) {
            if (kind != QLatin1String(t.kind))
                continue;
            const QString key = number(t.keyColumn);
            if (!key.isEmpty())
                OpenFormAtKey(QLatin1String(t.form), key);
            return;
        }
    });
}
