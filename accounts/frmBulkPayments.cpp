/*
 * Lets the user enter, change and remove the payments of one day in a grid and writes them
 * together in one transaction. Leaving the date box runs loadDay, which fills the grid and keeps
 * two snapshots of the payments by number: m_loaded holds the cell texts as shown, m_stored the
 * complete stored rows. The first tells which rows the user changed, the second whether somebody
 * else changed a payment in the meantime. Removed rows are copied to the hidden grid fgDeleted and
 * leave the table only on saving. cmdSave_Click validates with checkRows, then saveDay compares,
 * writes, deletes and asks for the ledger balances to be refreshed.
 */
#include "accounts/frmBulkPayments.h"

#include "accounts/clsAccounts.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSource = QStringLiteral("Ac_Payments");
// Every column of a payment: a loaded payment is compared whole with its stored row.
const QString kStoredColumns = QStringLiteral("numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                              "strCrSideLgrID, strNaration, numDiscount, strVehicleNo");
// Zero-based position of numDiscount in kStoredColumns. It must move with the column list, because
// checkRows reads the discount out of an m_stored row by this index.
const int kStoredDiscount = 6;

// Two decimals without thousands separators, so 1234.5 becomes "1234.50". Cell texts are compared
// in this form, so the loading and comparing code must share it.
QString amountText(double v) { return QString::number(v, 'f', 2); }

// The ledgers the movement rows of these payments move, as stored now.
QStringList ledgersOf(db::Connection& cn, const QList<qint64>& numbers)
{
    // Collects names without repeats. With no numbers the loop does not run and the result is
    // empty.
    QStringList out;
    // SQLite binds at most 999 values in one statement.
    for (int from = 0; from < numbers.size(); from += 400) {
        // The last part is simply shorter: 900 numbers are read as 400, 400 and 100.
        const QList<qint64> part = numbers.mid(from, 400);
        QStringList marks;
        QVariantList values;
        // One placeholder is made for each number, so marks and values stay the same length.
        for (qint64 n : part) {
            marks << QStringLiteral("?");
            values << n;
        }
        // The payments' movement rows: the party, the cash or bank ledger, "Discount".
        const auto rows = cn.rows(QStringLiteral("SELECT strDrSideLgrID, strCrSideLgrID, ifnull(numDiscount, 0) FROM "
                                                 "Ac_Payments WHERE numPaymentVoucherNo IN (%1)")
                                      .arg(marks.join(QLatin1Char(','))),
            values);
        for (const QVariantList& row : rows) {
            // Columns 0 and 1 are the debit and the credit ledger. Names differing only in case
            // count as one ledger.
            for (int i = 0; i < 2; ++i)
                if (!row.at(i).toString().isEmpty() && !out.contains(row.at(i).toString(), Qt::CaseInsensitive))
                    out << row.at(i).toString();
            // A payment with a discount also moves the ledger "Discount", which is not named in
            // the row itself and so has to be added here.
            if (row.at(2).toDouble() != 0 && !out.contains(QStringLiteral("Discount"), Qt::CaseInsensitive))
                out << QStringLiteral("Discount");
        }
    }
    return out;
}

}

// Builds the controls, attaches the cell editors to the grid and proposes the working date. No day
// is loaded yet: m_loadedDate stays invalid until the date box is left and loadDay succeeds.
frmBulkPayments::frmBulkPayments(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBulkPayments"));
    setWindowTitle(QStringLiteral("Bulk Payments"));
    auto* layout = new QVBoxLayout(this);
    auto* dateRow = new QHBoxLayout;
    auto* lblDate = new QLabel(QStringLiteral("Date"), this);
    datDate = NamedNedo(this, QStringLiteral("datDate"), Nedo::dtDate);
    datDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datDate->setMaxLength(10);
    datDate->setAutoTab(true);
    lblDate->setBuddy(datDate);
    dateRow->addWidget(lblDate);
    dateRow->addWidget(datDate);
    dateRow->addStretch();
    layout->addLayout(dateRow);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("Enter Payments"), this));
    totalRow->addStretch();
    lblTotal = new QLabel(QStringLiteral("Total Payments:"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    totalRow->addWidget(lblTotal);
    layout->addLayout(totalRow);
    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->installEventFilter(this);
    fGrid->setFixedCols(0);
    fGrid->setMinimumSize(640, 360);
    layout->addWidget(fGrid, 1);
    // Never shown to the user: it holds copies of the removed rows, with the same columns as
    // fGrid, until the save or the next load.
    fgDeleted = new FlexGrid(this);
    fgDeleted->setObjectName(QStringLiteral("fgDeleted"));
    fgDeleted->hide();

    // The four cell editors are children of the grid, so they are placed in its coordinates and
    // move with it.
    strLedgerName = NamedPikro(fGrid, QStringLiteral("strLedgerName"));
    strLedgerName->setSpaceSensitive(true);
    numAmount = NamedNedo(fGrid, QStringLiteral("numAmount"), Nedo::dtNumberDecimal);
    numAmount->setDataFormat(QStringLiteral("#,###.00"));
    numAmount->setAlignment(1);
    strNaration = NamedNedo(fGrid, QStringLiteral("strNaration"), Nedo::dtProperCase);
    strNaration->setMaxLength(255);
    strVehicleNo = NamedPikro(fGrid, QStringLiteral("strVehicleNo"));
    strVehicleNo->setSpaceSensitive(true);
    strVehicleNo->setToolTip(QStringLiteral("Vehicle Number"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdReturn = new QPushButton(QStringLiteral("&Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    for (QPushButton* b : { cmdSave, cmdReturn }) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    setTabOrder(datDate, fGrid);
    setTabOrder(fGrid, cmdSave);
    setTabOrder(cmdSave, cmdReturn);

    connect(cmdSave, &QPushButton::clicked, this, &frmBulkPayments::cmdSave_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmBulkPayments::cmdReturn_Click);
    connect(datDate, &Nedo::lostFocus, this, &frmBulkPayments::datDate_LostFocus);
    // Connected before the grid editor takes the list, so that this handler runs first.
    connect(strLedgerName, &Pikro::keyDown, this, &frmBulkPayments::strLedgerName_KeyDown);

    GI = std::make_unique<clsGridInputs>();
    connect(GI.get(), &clsGridInputs::AddText, this, &frmBulkPayments::GI_AddText);
    connect(GI.get(), &clsGridInputs::Change, this, &frmBulkPayments::GI_Change);
    connect(GI.get(), &clsGridInputs::OnHotKey, this, &frmBulkPayments::GI_OnHotKey);
    // The editors' slots follow the grid's columns when it is attached.
    fGrid->setCols(colCount);
    GI->setGrid(fGrid);
    datDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    FormatEntryGrid();
    lblTotal->setText(QStringLiteral("Total: 0.00"));
    resize(sizeHint());
    // The form sees each key before its controls, the grid included.
    new ui::KeyPreview(this, [this](QKeyEvent* key, QWidget* target) { return Form_KeyDown(key, target); });
}

frmBulkPayments::~frmBulkPayments() = default;

// Brings both grids back to their empty state and assigns an editor to each column the user can
// type in. The voucher number column gets none. It runs at the start, before a day is filled in
// and after a successful save.
void frmBulkPayments::FormatEntryGrid()
{
    m_loading = true;
    GI->AllowEmptyCells = true;
    fGrid->setCols(colCount);
    GI->SetUnset_IC(0, colParty, strLedgerName, true);
    GI->SetUnset_IC(0, colAmount, numAmount, true);
    GI->SetUnset_IC(0, colNaration, strNaration, true);
    GI->SetUnset_IC(0, colVehicle, strVehicleNo, true);
    fGrid->setFormatString(QStringLiteral("< Party Name |> Amount |< Naration |< Voucher No|< Map to Vehicle"));
    GI->Clear_Cstm();
    sizeColumns();
    fGrid->setCol(colParty);
    fgDeleted->setCols(fGrid->cols());
    // Cutting the grid down to its fixed rows forgets the pending removals, so those of one day
    // cannot be carried into the next load or repeated after a save.
    fgDeleted->setRows(fgDeleted->fixedRows());
    m_loading = false;
}

// The columns take their shares of the grid's width, also when the grid is laid out after the load.
void frmBulkPayments::sizeColumns()
{
    // Column widths are set in twips, so the pixel width is converted first. At 10000 twips the
    // columns take 3400, 1070, 3250 and 1850, which leaves 430 unused.
    const double width = ui::twips::fromPixels(fGrid->width());
    fGrid->setColWidth(colParty, int(std::lround(width * 0.34)));
    fGrid->setColWidth(colAmount, int(std::lround(width * 0.107)));
    fGrid->setColWidth(colNaration, int(std::lround(width * 0.325)));
    // Width zero hides the voucher number, but its text is still what ties a row to its stored
    // payment. A row without a number there is a new payment.
    fGrid->setColWidth(colVoucherNo, 0);
    fGrid->setColWidth(colVehicle, int(std::lround(width * 0.185)));
}

bool frmBulkPayments::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches the resize; the event still goes on to the grid through the base class result.
    if (watched == fGrid && event->type() == QEvent::Resize)
        sizeColumns();
    return QWidget::eventFilter(watched, event);
}

// Runs at each activation of the window, so ledgers and vehicles added elsewhere appear in the
// lists and a changed entry right shows on the Save button.
void frmBulkPayments::Form_Activate()
{
    cmdSave->setEnabled(UserHasRight("chkMakeEntries"));
    try {
        FillLookupLists();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

bool frmBulkPayments::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

// ifnull matters in the ledger query: comparing a null group name with <> gives null in SQL, so
// without it ledgers that have no secondary group would be missing from the list.
void frmBulkPayments::FillLookupLists()
{
    // The lists search in their own order, which ignores case: the rows come in that order.
    FillLookupList(strLedgerName,
        QStringLiteral("SELECT DISTINCT strNickName, strLedgerName FROM Src_LedgerMaster WHERE "
                       "ifnull(strSecondaryGroupName, '') <> 'Cash in Hand' ORDER BY strNickName COLLATE NOCASE"),
        { .dataCol = 1, .focusWhenCleared = false });
    FillLookupList(strVehicleNo,
        QStringLiteral("SELECT strNickName, strVehicleNo FROM Src_Vehicles ORDER BY strNickName COLLATE NOCASE"),
        { .dataCol = 1, .clearMissing = false, .focusWhenCleared = false });
    // A payment need not name a vehicle: the cell may be left empty.
    strVehicleNo->setAllowZeroLengthString(true);
}

void frmBulkPayments::showTotal()
{
    lblTotal->setText(QStringLiteral("Total: ") + amountText(GI->Sum(colAmount, 1, 2)));
}

// Loads the day typed in the date box. An empty box leaves the grid as it is, and an invalid date
// returns the focus to the box. cmdSave_Click also calls this when the date no longer matches the
// loaded day.
void frmBulkPayments::datDate_LostFocus()
{
    if (datDate->text().trimmed().isEmpty())
        return;
    if (objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), true, true)) {
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Converted only after DateIsInvalid has accepted the text.
    const QDate day = vb::cdate(datDate->text()).date();
    // Leaving the box shows the day afresh, the same day too, and forgets pending removals; rows
    // typed for the day shown are not dropped unasked.
    if (hasUnsavedRows()) {
        const QString shown
            = m_loadedDate.isValid() ? m_loadedDate.toString(QStringLiteral("dd-MM-yyyy")) : QStringLiteral("the grid");
        if (ui::MsgBox::show(QStringLiteral("The payments entered for %1 are not saved and will be lost. "
                                            "Show the payments of %2?")
                                 .arg(shown, day.toString(QStringLiteral("dd-MM-yyyy"))),
                vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Confirm!"))
            != vbYes) {
            // The old date goes back into the box so that it matches the rows kept on the grid. If
            // no day was loaded there is no date to restore and the typed one stays.
            if (m_loadedDate.isValid())
                datDate->setText(m_loadedDate.toString(QStringLiteral("dd-MM-yyyy")));
            fGrid->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    try {
        loadDay(day);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

// Fills the grid with the payments of the day and takes both snapshots. The caller must have
// settled what happens to unsaved rows, because they are discarded here without a question.
void frmBulkPayments::loadDay(const QDate& day)
{
    // Read before anything is cleared: if the query throws, the grid, the snapshots and
    // m_loadedDate still describe the previous day. The five columns for display come first and
    // the kStoredColumns follow them.
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral("SELECT strDrSideLgrID, numAmount, strNaration, numPaymentVoucherNo, strVehicleNo, %1 FROM "
                       "Ac_Payments WHERE date(datDate) = date(?) ORDER BY numPaymentVoucherNo")
            .arg(kStoredColumns),
        { day });
    FormatEntryGrid();
    // Set again because FormatEntryGrid ends by switching it off.
    m_loading = true;
    m_loaded.clear();
    m_stored.clear();
    // For a day without payments the empty grid left by FormatEntryGrid stands, ready for the
    // first entry.
    if (!rows.isEmpty()) {
        fGrid->setRedraw(false);
        fGrid->setRows(fGrid->fixedRows());
        for (const QVariantList& row : rows) {
            const int r = fGrid->rows();
            fGrid->setRows(r + 1);
            fGrid->setTextMatrix(r, colParty, row.at(0).toString());
            // A null amount is shown as an empty cell rather than as 0.00.
            fGrid->setTextMatrix(r, colAmount, row.at(1).isNull() ? QString() : amountText(row.at(1).toDouble()));
            fGrid->setTextMatrix(r, colNaration, row.at(2).toString());
            fGrid->setTextMatrix(r, colVoucherNo, row.at(3).toString());
            fGrid->setTextMatrix(r, colVehicle, row.at(4).toString());
            // Taken from the grid through rowCells rather than from the query, so that an
            // untouched row later compares equal to its snapshot.
            m_loaded.insert(row.at(3).toLongLong(), rowCells(r));
            // Skips the five display columns, which leaves exactly the kStoredColumns in their
            // order. saveDay compares this list with a fresh read of the same columns.
            m_stored.insert(row.at(3).toLongLong(), row.mid(5));
        }
        // One empty row is added below the payments for the next entry, and the cursor is put on
        // it and scrolled into view.
        fGrid->setRows(fGrid->rows() + 1);
        fGrid->setRow(fGrid->rows() - 1);
        fGrid->setCol(colParty);
        if (!fGrid->rowIsVisible(fGrid->row()))
            fGrid->setTopRow(fGrid->row());
        fGrid->setRedraw(true);
    }
    m_loading = false;
    m_loadedDate = day;
    showTotal();
}

// The row in the form used for comparison. The amount is normalised, so 1500 and 1500.00 both give
// "1500.00" and retyping the same amount is not a change. The voucher number is left out, being
// the key of the snapshot.
QStringList frmBulkPayments::rowCells(int r) const
{
    return { fGrid->textMatrix(r, colParty), amountText(vb::val(fGrid->textMatrix(r, colAmount))),
        fGrid->textMatrix(r, colNaration), fGrid->textMatrix(r, colVehicle) };
}

// Refuses typing into a cell while the date box is empty, since the payment would have no day.
void frmBulkPayments::GI_AddText(int& /*Row*/, int& /*Col*/, QString& /*Text*/, bool& Cancel)
{
    if (datDate->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Date"), vbOKOnly, QStringLiteral("Error!"));
        Cancel = true;
    }
}

void frmBulkPayments::GI_Change() { showTotal(); }

// A row with a voucher number is unsaved when its cells differ from those loaded, for example
// 600.00 where 500.00 was shown. A row without a number is unsaved as soon as it holds anything.
bool frmBulkPayments::hasUnsavedRows() const
{
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        const qint64 no = qint64(vb::val(fGrid->textMatrix(r, colVoucherNo)));
        if (no > 0 ? m_loaded.value(no) != rowCells(r) : !GI->RowIsEmpty(r))
            return true;
    }
    return false;
}

// Notes a row for deletion by copying it to fgDeleted; nothing is deleted from the table here.
void frmBulkPayments::GI_OnHotKey(bool& /*Delete*/, bool& /*Insert*/, int& HotKey)
{
    if (HotKey != 46)
        return;
    const int r = fGrid->row();
    if (r < fGrid->fixedRows() || fGrid->textMatrix(r, colParty).isEmpty())
        return;
    // The row count before growing is the index of the row added.
    const int d = fgDeleted->rows();
    fgDeleted->setRows(d + 1);
    // Copies the hidden voucher number column too, which is what the save later deletes by. A row
    // that was never stored has no number and is passed over there.
    for (int c = 0; c < fGrid->cols(); ++c)
        fgDeleted->setTextMatrix(d, c, fGrid->textMatrix(r, c));
}

// An empty party cell below the first data row ends the entry and leads to the Save button. On the
// first data row the key keeps its usual effect, as nothing has been entered above it.
void frmBulkPayments::strLedgerName_KeyDown(int& KeyCode, int& /*Shift*/)
{
    if (KeyCode != 13)
        return;
    if (fGrid->row() > fGrid->fixedRows() && fGrid->col() == colParty && strLedgerName->text().isEmpty()) {
        // Zeroing the code uses the key up, so the grid editor, which handles it after this, does
        // not also act on it.
        KeyCode = 0;
        GI->HideControls();
        cmdSave->setFocus(Qt::TabFocusReason);
    }
}

// Prepares the grid for saveDay: returns true only when the rows left all name a party and there
// is something to write or delete. The questions come first and rows are removed only after they
// have been answered with yes.
bool frmBulkPayments::checkRows()
{
    // The text still in an open editor must reach its cell before the rows are checked, otherwise
    // the last entry would be judged and saved without it.
    if (!clsGridInputs::CommitOpenControls(this))
        return false;
    GI->HideControls();
    const int first = fGrid->fixedRows();
    // A row with a party needs an amount; a row with anything else typed but no party is asked
    // about before it is left out; empty rows go.
    QList<int> incomplete;
    for (int r = first; r < fGrid->rows(); ++r) {
        const bool hasParty = !fGrid->textMatrix(r, colParty).isEmpty();
        // A stored payment of a discount alone (amount 0) stands, as the payment voucher allows.
        const qint64 no = qint64(vb::val(fGrid->textMatrix(r, colVoucherNo)));
        // New rows have no number and so no stored discount; for them an amount of zero is
        // refused.
        const bool discounted = no > 0 && m_stored.value(no).value(kStoredDiscount).toDouble() != 0;
        if (hasParty && vb::val(fGrid->textMatrix(r, colAmount)) == 0 && !discounted) {
            ui::MsgBox::show(QStringLiteral("Enter Amount"), vbOKOnly | vbCritical, QStringLiteral("Error!"));
            fGrid->setRow(r);
            fGrid->setCol(colAmount);
            fGrid->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!hasParty && !GI->RowIsEmpty(r))
            incomplete << r;
    }
    // Asks about each such row separately, counting data rows from one: with one fixed row, grid
    // row 3 is called row 3. The first refusal opens the party cell of that row and stops the
    // save.
    for (int r : std::as_const(incomplete)) {
        if (ui::MsgBox::show(IncompleteRowsQuestion({ r - first + 1 }, fGrid->textMatrix(0, colParty).trimmed()),
                vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Confirm"))
            != vbYes) {
            GI->OpenCell(r, colParty);
            return false;
        }
    }
    m_loading = true;
    fGrid->setRedraw(false);
    // Goes from the bottom up, because removing a row shifts those below it and an upward count
    // would skip one.
    for (int r = fGrid->rows() - 1; r >= first; --r) {
        if (!fGrid->textMatrix(r, colParty).isEmpty())
            continue;
        // The grid keeps at least one data row. With one fixed row, removal is allowed from three
        // rows on; the last data row is cleared instead.
        if (fGrid->rows() > first + 1)
            fGrid->removeItem(r);
        else
            GI->Clear_Cstm();
    }
    fGrid->setRedraw(true);
    m_loading = false;
    // Only copies with a voucher number count as removals to be saved. The rows without a party
    // are gone by now, so an empty party in the first data row means that the grid has no payment
    // at all.
    bool deletes = false;
    for (int r = fgDeleted->fixedRows(); r < fgDeleted->rows(); ++r)
        deletes = deletes || vb::val(fgDeleted->textMatrix(r, colVoucherNo)) > 0;
    // Nothing to write: a day whose payments were all removed still saves the removals.
    if (fGrid->textMatrix(first, colParty).isEmpty() && !deletes) {
        ui::MsgBox::show(QStringLiteral("Enter Particulars"), vbOKOnly | vbCritical, QStringLiteral("Error!"));
        fGrid->setRow(first);
        fGrid->setCol(colParty);
        fGrid->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Checks the right, the date and the rows in turn, and clears the form only after saveDay has
// returned. After a failure other than a payment changed elsewhere, the typed rows stay on the
// grid.
void frmBulkPayments::cmdSave_Click()
{
    if (!UserHasRight("chkMakeEntries")) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    if (datDate->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Date"), vbOKOnly, QStringLiteral("Error!"));
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), true, true)) {
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate day = vb::cdate(datDate->text()).date();
    // The rows on the grid belong to the day loaded: a date typed over it is not theirs.
    if (m_loadedDate.isValid() && day != m_loadedDate) {
        // This click saves nothing: the other day is loaded, after a question if there are unsaved
        // rows.
        datDate_LostFocus();
        return;
    }
    // The entry right alone covers changing and deleting the day's stored payments.
    if (!checkRows())
        return;
    ui::MousePointer::Busy busy;
    try {
        saveDay(day);
    } catch (const db::DbError& e) {
        // Only DbError tells the kinds of failure apart. By the time it arrives here, saveDay has
        // rolled the transaction back.
        switch (e.kind) {
        case db::DbError::DuplicateKey:
            ui::MsgBox::show(QStringLiteral("Duplicate Key Value."), vbOKOnly, QStringLiteral("Error!"));
            break;
        case db::DbError::RowGone:
            ui::MsgBox::show(QStringLiteral("A payment of this day was changed or removed by another user after it "
                                            "was shown. Nothing was saved; the day is shown as it is stored now."),
                vbOKOnly | vbExclamation, QStringLiteral("Error!"));
            try {
                loadDay(day);
            } catch (...) {
                m_loadedDate = QDate();
                ShowErrorMessage(std::current_exception());
            }
            break;
        default:
            ShowErrorMessage(std::current_exception());
            break;
        }
        return;
    } catch (...) {
        ShowErrorMessage(std::current_exception());
        return;
    }
    // Also empties fgDeleted, so removals already saved are not attempted again.
    FormatEntryGrid();
    m_loaded.clear();
    m_stored.clear();
    // Leaving the date box shows the day again with the saved rows.
    m_loadedDate = QDate();
    lblTotal->setText(QStringLiteral("Total: 0.00"));
    datDate->setFocus(Qt::OtherFocusReason);
}

// Writes, changes and deletes in one transaction: a failure leaves the day, the numbers and the
// balances as they were.
void frmBulkPayments::saveDay(const QDate& day)
{
    db::Connection& cn = objADO->CmnConection();
    const QString cash = clsAccounts::GetReservedAccounts(0);
    cn.beginTrans();
    try {
        // touched holds the stored payments still on the grid, deleted the numbers noted for
        // removal without repeats. A number may be in both lists, and the deleting loop settles
        // that.
        QList<qint64> touched;
        QList<qint64> deleted;
        for (int r = fgDeleted->fixedRows(); r < fgDeleted->rows(); ++r) {
            const qint64 no = qint64(vb::val(fgDeleted->textMatrix(r, colVoucherNo)));
            if (no > 0 && !deleted.contains(no))
                deleted << no;
        }
        for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
            const qint64 no = qint64(vb::val(fGrid->textMatrix(r, colVoucherNo)));
            if (no > 0)
                touched << no;
        }
        // Each payment as it was loaded must stand as stored now (the write lock is held): a
        // payment another user changed, moved or removed meanwhile is not written over.
        for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it) {
            // The comparison covers all loaded payments, also those the user did not touch, and
            // includes the date. No row means the payment was removed, a different one that it was
            // edited or moved to another day.
            const auto now = cn.rows(
                QStringLiteral("SELECT %1 FROM Ac_Payments WHERE numPaymentVoucherNo = ?").arg(kStoredColumns),
                { it.key() });
            if (now.size() != 1 || now.first() != it.value())
                throw db::DbError(
                    db::DbError::RowGone, 0, QStringLiteral("Payment %1 was changed by another user.").arg(it.key()));
        }
        // Read before the writes, while the old ledgers are still stored. If a payment moves from
        // ledger A to ledger B, this finds A and the second call further down finds B; both
        // balances need the refresh.
        QStringList ledgers = ledgersOf(cn, touched + deleted);
        // New numbers follow the highest stored now, whichever form or user stored it.
        qint64 next
            = cn.scalar(QStringLiteral("SELECT ifnull(max(numPaymentVoucherNo), 0) + 1 FROM Ac_Payments")).toLongLong();
        if (BalanceRefresh::installed()) {
            // Every payment the save writes, the new ones under the numbers they will take, noted
            // before the writes: the refresh after the commit adds the day's change to the
            // balances instead of reading the cash ledger's every line again.
            QStringList keys;
            for (qint64 no : touched + deleted)
                keys << QString::number(no);
            // A separate counter, so next is still unused when the inserts begin. This loop must
            // pick the same rows in the same order as the writing loop: with 120 as the highest
            // number, three new rows are noted as 121, 122 and 123 and stored under those numbers.
            qint64 number = next;
            for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
                if (!fGrid->textMatrix(r, colParty).isEmpty()
                    && qint64(vb::val(fGrid->textMatrix(r, colVoucherNo))) <= 0)
                    keys << QString::number(number++);
            }
            MovementLedgers(kSource, keys);
        }
        QList<qint64> written;
        for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
            const QString party = fGrid->textMatrix(r, colParty);
            if (party.isEmpty())
                continue;
            const double amount = vb::val(fGrid->textMatrix(r, colAmount));
            // A cell holding only an asterisk is stored as no narration.
            const QString naration = fGrid->textMatrix(r, colNaration) == QLatin1String("*")
                ? QString()
                : fGrid->textMatrix(r, colNaration);
            const QString vehicle = fGrid->textMatrix(r, colVehicle);
            // An empty cell is bound as null rather than as an empty text.
            const QVariant vehicleValue = vehicle.isEmpty() ? QVariant() : QVariant(vehicle);
            const qint64 no = qint64(vb::val(fGrid->textMatrix(r, colVoucherNo)));
            if (no > 0) {
                // An unchanged payment is not rewritten, but it still counts as written, so the
                // deleting loop below leaves it alone.
                if (m_loaded.value(no) == rowCells(r)) {
                    written << no;
                    continue;
                }
                // A payment entered with a bank or a discount keeps both: the grid shows neither.
                const qint64 n = cn.execute(
                    QStringLiteral("UPDATE Ac_Payments SET datDate = ?, strDrSideLgrID = ?, numAmount = ?, "
                                   "strNaration = ?, strVehicleNo = ? WHERE numPaymentVoucherNo = ?"),
                    { day, party, amount, naration, vehicleValue, no });
                // A count other than one means the payment is not there to update; throwing undoes
                // the whole save.
                if (n != 1)
                    throw db::DbError(db::DbError::RowGone, 0, QStringLiteral("Payment %1 is not stored.").arg(no));
                written << no;
            } else {
                // A new payment is credited to the reserved cash ledger with a discount of zero,
                // since the grid offers neither for entry.
                cn.execute(QStringLiteral("INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, "
                                          "numAmount, strCrSideLgrID, strNaration, numDiscount, strVehicleNo) "
                                          "VALUES (?, ?, ?, ?, ?, ?, 0, ?)"),
                    { next, day, party, amount, cash, naration, vehicleValue });
                written << next;
                // Advances only on an insert, which keeps the new numbers consecutive and equal to
                // those noted before.
                ++next;
            }
        }
        for (qint64 no : std::as_const(deleted)) {
            // A payment that is noted for removal but still stands on the grid is kept.
            if (written.contains(no))
                continue;
            if (cn.execute(QStringLiteral("DELETE FROM Ac_Payments WHERE numPaymentVoucherNo = ?"), { no }) != 1)
                throw db::DbError(db::DbError::RowGone, 0, QStringLiteral("Payment %1 is not stored.").arg(no));
        }
        // Adds the ledgers the written payments have now. Deleted ones are no longer found here,
        // so theirs come from the first reading alone.
        ledgers += ledgersOf(cn, written);
        BalanceRefresh::refreshAfterCommit(ledgers);
        cn.commitTrans();
    } catch (...) {
        // Also reached when the commit itself fails. The error is passed on so that cmdSave_Click
        // can choose the message.
        cn.rollbackIfOpenQuietly();
        throw;
    }
}

void frmBulkPayments::cmdReturn_Click() { close(); }

// Acts on Esc alone and returns false for other keys, so they go on to the control. Esc works in
// stages: first it closes an open list, then the cell editor, and only with neither open does it
// offer to close the form.
bool frmBulkPayments::Form_KeyDown(QKeyEvent* key, QWidget* target)
{
    if (key->key() != Qt::Key_Escape)
        return false;
    // Esc on an open drop-down list closes the list only; the list's box deals with it.
    for (QWidget* w = target; w && w != this; w = w->parentWidget())
        if (auto* list = qobject_cast<Pikro*>(w); list && list->listIsOpen())
            return false;
    // The focus goes back to the grid because the editor that held it is now hidden.
    if (GI->IC_R_Visible) {
        GI->HideControls();
        fGrid->setFocus(Qt::OtherFocusReason);
    } else if (ui::MsgBox::show(
                   QStringLiteral("Do you want to Close this form?"), vbYesNo | vbQuestion, QStringLiteral("Confirm!"))
        == vbYes) {
        close();
    }
    return true;
}

void frmBulkPayments::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
