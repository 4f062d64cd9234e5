/*
 * Edits the firing lines of one day in a grid and stores the day as a whole, by deleting its rows
 * and inserting the grid's lines again. loadDay fills the grid from Jalai, GI_AddText checks
 * entries and finds the fuel batch, and writeDay replaces the rows. Voucher and batch numbers
 * travel in two zero-width columns, so a loaded line keeps both when it is written back. Saving
 * and deleting both gather the batches of the stored rows before those rows go, and hand them to
 * FuelBatches::remark afterwards.
 */
#include "production/frmJalaiVoucherNew.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/clsGridInputs.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "production/FuelBatches.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

namespace {

const QString kFormat = QStringLiteral("< Line/Pawa Type |> Quantity |> Gher No |> Burn Item |> Stock Location |> "
                                       "Stock Status |< Remarks |< VoucherNo |< StockVoucherNo");
// One width per column in the order of the enum from cLineType to cBatch. The two zeros keep
// voucher and batch number out of sight, while cell() can still read them.
const QList<double> kWidths = { 15, 10, 10, 10, 10, 10, 20, 0, 0 };
// A text of its own and not a blank, so a line without a remark or a stock state still counts as
// complete in lineGap.
const QString kNA = QStringLiteral("NA");

// The day's firing rows; rows of the single voucher carry no line type.
const QString kDayRows = QStringLiteral("datDate >= ? AND datDate < ? AND IFNULL(strLineType, '') <> ''");

db::Connection& cn() { return objADO->CmnConection(); }

}

frmJalaiVoucherNew::frmJalaiVoucherNew(QWidget* parent)
    : DayEntryForm(
        // Open to every user: the day asks no entry right.
        { .formName = QStringLiteral("frmJalaiVoucherNew"),
            .caption = QStringLiteral("Jalai Voucher"),
            .checkRights = false,
            // Leaving the date box always shows the day as stored; so a later activation leaves
            // the box on the day the grid holds, else leaving it would load the working date's day
            // in place of the lines typed.
            .leaveReloads = true,
            .presetDateOnce = true },
        parent)
{
    buildUi();
    Form_Load();
}

frmJalaiVoucherNew::~frmJalaiVoucherNew() = default;

void frmJalaiVoucherNew::buildUi()
{
    fGrid_DSFOE = new FlexGrid(this);
    fGrid_DSFOE->setObjectName(QStringLiteral("fGrid_DSFOE"));
    fGrid_DSFOE->setCols(cCount);
    fGrid_DSFOE->setRows(2);
    fGrid_DSFOE->setFixedRows(1);
    fGrid_DSFOE->setFixedCols(0);
    fGrid_DSFOE->setMinimumSize(900, 320);

    auto list = [this](const QString& name) {
        Pikro* p = NamedPikro(this, name);
        p->setSpaceSensitive(true);
        p->setAutoTab(true);
        p->hide();
        return p;
    };
    strLineType = list(QStringLiteral("strLineType"));
    strGherNo = list(QStringLiteral("strGherNo"));
    strItemNameOther = list(QStringLiteral("strItemNameOther"));
    strStockLocation = list(QStringLiteral("strStockLocation"));
    numNumbers = NamedNedo(this, QStringLiteral("numNumbers"), Nedo::dtNumberDecimal);
    numNumbers->setDataFormat(QStringLiteral("#,###.00"));
    numNumbers->setAlignment(1);
    numNumbers->hide();
    cmbStockStatus = new QComboBox(this);
    cmbStockStatus->setObjectName(QStringLiteral("cmbStockStatus"));
    // The chosen word goes through the grid into Jalai.strStockStatus as it stands, so rewording
    // an entry here would no longer match the rows already stored.
    cmbStockStatus->addItems({ QStringLiteral("Running"), QStringLiteral("Finished"), kNA });
    cmbStockStatus->hide();
    strRemarks_DSFOE = NamedNedo(this, QStringLiteral("strRemarks_DSFOE"), Nedo::dtAlfaNumeric);
    strRemarks_DSFOE->setMaxLength(200);
    strRemarks_DSFOE->setText(kNA);
    strRemarks_DSFOE->hide();

    // Enter on an empty line type below the first row leaves the grid for the next control.
    connect(
        strLineType, &Pikro::keyDown, this,
        [this](int& keyCode, int&) {
            // Key 13 is Enter. With one fixed row, an empty line type in row 1 keeps the normal
            // handling, and from row 2 on it leaves the grid.
            if (keyCode != 13 || !strLineType->text().isEmpty() || fGrid_DSFOE->row() <= fGrid_DSFOE->fixedRows())
                return;
            // Setting the key to 0 uses it up, so the same Enter is not acted on again after the
            // focus has moved.
            keyCode = 0;
            GI->HideControls();
            fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
            ui::sendTab(fGrid_DSFOE);
        },
        Qt::DirectConnection);
    // A quantity cell entered empty starts at 0: a row may burn no line.
    connect(numNumbers, &Nedo::gotFocus, this, [this] {
        if (numNumbers->text().isEmpty())
            numNumbers->setText(QStringLiteral("0"));
    });

    GI = new clsGridInputs(this);
    // Text and Cancel come back by reference, so the handler must run before the signal returns; a
    // queued call could not refuse an entry.
    connect(GI, &clsGridInputs::AddText, this, &frmJalaiVoucherNew::GI_AddText, Qt::DirectConnection);
    GI->setGrid(fGrid_DSFOE);
    dayLayout()->addWidget(fGrid_DSFOE, 1);

    // Delete sits beside Save in the base's button row.
    cmdDelete = NamedButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    // The button row belongs to the base, so it is found by looking for the layout that holds
    // cmdClear. If none holds it, cmdDelete is not put into a layout.
    for (int i = 0; layout() && i < layout()->count(); ++i) {
        auto* row = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout());
        if (row && row->indexOf(cmdClear) >= 0) {
            row->insertWidget(row->indexOf(cmdClear) + 1, cmdDelete);
            break;
        }
    }
    connect(cmdDelete, &QPushButton::clicked, this, &frmJalaiVoucherNew::cmdDelete_Click);

    // Each call links one pair, so the chain has to be built from front to back: date, grid, Save,
    // Clear, Delete, Return.
    setTabOrder(datDate, fGrid_DSFOE);
    setTabOrder(fGrid_DSFOE, cmdSave);
    setTabOrder(cmdSave, cmdClear);
    setTabOrder(cmdClear, cmdDelete);
    setTabOrder(cmdDelete, cmdReturn);
}

void frmJalaiVoucherNew::FormatEntryGrid()
{
    fGrid_DSFOE->setRedraw(false);
    fGrid_DSFOE->setFormatString(kFormat);
    // The place in this list is the column number, from cLineType at 0 to cRemarks at 6, so it
    // must change together with the enum. cVno and cBatch get no editor; code fills them.
    const QList<QWidget*> editors
        = { strLineType, numNumbers, strGherNo, strItemNameOther, strStockLocation, cmbStockStatus, strRemarks_DSFOE };
    for (int c = 0; c < editors.size(); ++c)
        GI->SetUnset_IC(0, c, editors[c], true);
    applyWidths();
    fGrid_DSFOE->setCol(0);
    fGrid_DSFOE->setRedraw(true);
}

void frmJalaiVoucherNew::applyWidths()
{
    // The shares follow the grid's own width as its layout settles.
    clsGridFunctions().SpreadColumnWidths(*fGrid_DSFOE, kWidths);
}

void frmJalaiVoucherNew::resizeEvent(QResizeEvent* event)
{
    // The columns keep their shares of the grid's width.
    DayEntryForm::resizeEvent(event);
    applyWidths();
}

QString frmJalaiVoucherNew::cell(int r, int c) const { return fGrid_DSFOE->textMatrix(r, c); }

void frmJalaiVoucherNew::FillLookupLists()
{
    FillLookupList(strLineType, QStringLiteral("SELECT strPawaName FROM PawaMaster ORDER BY strPawaName"),
        { .clearMissing = false });
    FillLookupList(strGherNo,
        QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor = 'Kachi Bharai' "
                       "ORDER BY strLocationName"),
        { .clearMissing = false });
    FillLookupList(strItemNameOther,
        QStringLiteral("SELECT strItemNameOther FROM ItemMaster ORDER BY strItemNameOther"), { .clearMissing = false });
    FillLookupList(strStockLocation,
        QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor = 'Jalai Stock' "
                       "ORDER BY strLocationName"),
        { .clearMissing = false });
}

void frmJalaiVoucherNew::activated()
{
    // The firing of a day asks for no entry right: Save and Delete are every user's.
    cmdSave->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void frmJalaiVoucherNew::clearDay()
{
    GI->Clear_Cstm();
    FormatEntryGrid();
    GI->Clear_Cstm();
    // With 0 here rewritesStored() answers false, so the cleared day no longer counts as one that
    // replaces stored rows.
    m_storedRows = 0;
}

bool frmJalaiVoucherNew::loadDay(const QDate& day)
{
    // The two date marks in kDayRows take the two values of dayRange. The lower bound is included
    // and the upper one is not, so a time of day stored in datDate does not drop a row.
    const auto rows = cn().rows(QStringLiteral("SELECT strLineType, numTotalLinesJalied, strGherNo, strItemName, "
                                               "strStockLocation, strStockStatus, strRemarks, numVoucherNo, "
                                               "numStockVoucherNo FROM Jalai WHERE ")
            + kDayRows + QStringLiteral(" ORDER BY numVoucherNo"),
        dayRange(day));
    // A day without rows leaves the grid and m_storedRows untouched.
    if (rows.isEmpty())
        return false;
    GI->HideControls();
    FlexGrid* g = fGrid_DSFOE;
    g->setRedraw(false);
    g->setRows(g->fixedRows() + int(rows.size()));
    int r = g->fixedRows();
    for (const QVariantList& row : rows) {
        // The select list stands in the order of the column enum, so value c belongs in column c.
        // A column added to one must be added at the same place in the other.
        for (int c = 0; c < cCount; ++c) {
            const QVariant v = row.value(c);
            // The three number columns pass through a double, so a null shows as 0, while a null
            // text stays blank and is then reported by lineGap.
            g->setTextMatrix(r, c, c == cQty || c == cVno || c == cBatch ? vb::cstr(v.toDouble()) : v.toString());
        }
        ++r;
    }
    g->setRow(g->fixedRows());
    g->setCol(0);
    g->setRedraw(true);
    m_storedRows = int(rows.size());
    return true;
}

// Looks at the seven columns with editors. The hidden numbers are left out, so a 0 set in cVno
// does not make a line count as filled.
bool frmJalaiVoucherNew::lineEmpty(int r) const
{
    for (int c = cLineType; c <= cRemarks; ++c)
        if (!cell(r, c).trimmed().isEmpty())
            return false;
    return true;
}

// Gives the first blank column, or -1 for a complete line. A line holding just its type and the
// remark NA gives 1, which is cQty.
int frmJalaiVoucherNew::lineGap(int r) const
{
    for (int c = cLineType; c <= cRemarks; ++c)
        if (cell(r, c).trimmed().isEmpty())
            return c;
    return -1;
}

QList<DayLines> frmJalaiVoucherNew::dayLines()
{
    return { { fGrid_DSFOE, GI, [this](int r) { return lineEmpty(r); }, [this](int r) { return lineGap(r); }, true } };
}

void frmJalaiVoucherNew::GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel)
{
    // Voucher number 0 marks a line as not yet stored, and writeDay gives such a line a new
    // number. A number already there is kept, so retyping the line type of a loaded row does not
    // renumber it.
    if (Col == cLineType && !Text.isEmpty()) {
        if (cell(Row, cVno).isEmpty())
            fGrid_DSFOE->setTextMatrix(Row, cVno, QStringLiteral("0"));
        if (cell(Row, cRemarks).isEmpty())
            fGrid_DSFOE->setTextMatrix(Row, cRemarks, kNA);
    } else if (Col == cLocation && !Text.isEmpty()) {
        // The batch is found once, here: a loaded row keeps its stored batch.
        int batch = -1;
        // A database error is shown and the entry refused here, because an exception must not
        // travel back through a Qt signal.
        try {
            // The item is read from the grid but the location from Text, since the grid has not
            // taken the new location yet. The item therefore has to be entered before the
            // location.
            batch = FuelBatches::openBatch(cn(), cell(Row, cItem), Text);
        } catch (...) {
            ShowErrorMessage(std::current_exception());
            Cancel = true;
            return;
        }
        if (batch < 0) {
            ui::MsgBox::show(QStringLiteral("Selected Item Do not have Stock at Selected Location."), vbCritical,
                QStringLiteral("Validation"));
            Cancel = true;
            setFocus(Qt::OtherFocusReason);
            return;
        }
        fGrid_DSFOE->setTextMatrix(Row, cBatch, QString::number(batch));
    }
    // Reached by accepted entries; the refused ones have returned above, so they do not mark the
    // day as edited.
    setDayEdited(true);
}

QList<QVariantList> frmJalaiVoucherNew::storedDay(const QDate& day) const
{
    return storedRows(QStringLiteral("Jalai"), kDayRows, dayRange(day));
}

// Opens no transaction itself, unlike cmdDelete_Click. The delete and the inserts belong together,
// so the caller has to hold one around this call.
void frmJalaiVoucherNew::writeDay(const QDate& day)
{
    db::Connection& c = cn();
    // Batches of the rows replaced and of the rows written: each gets its mark from all rows.
    QList<FuelBatches::Batch> batches = FuelBatches::namedBy(c, kDayRows, dayRange(day));
    // Read before the delete, so the numbers of the rows about to go still count. If the day holds
    // 40 and 41 as the highest, new lines start at 42; read after the delete, a new line could
    // take 40 while a stored line is written back under it.
    int next = c.scalar(QStringLiteral("SELECT IFNULL(MAX(numVoucherNo), 0) + 1 FROM Jalai")).toInt();
    c.execute(QStringLiteral("DELETE FROM Jalai WHERE ") + kDayRows, dayRange(day));
    for (int r : rowsToSave(fGrid_DSFOE)) {
        const int stored = int(vb::val(cell(r, cVno)));
        const int vno = stored > 0 ? stored : next++;
        const int batch = int(vb::val(cell(r, cBatch)));
        c.execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks, "
                                 "strLineType, strGherNo, strItemName, strStockLocation, strStockStatus, "
                                 "numStockVoucherNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { vno, day.toString(Qt::ISODate), vb::val(cell(r, cQty)), cell(r, cRemarks), cell(r, cLineType),
                cell(r, cGher), cell(r, cItem), cell(r, cLocation), cell(r, cStatus), batch });
        batches.append({ batch, cell(r, cItem), cell(r, cLocation) });
    }
    FuelBatches::remark(c, batches);
}

// Works from the date in the box and not from the grid's lines: the stored rows of that date go,
// whatever has been typed since.
void frmJalaiVoucherNew::cmdDelete_Click()
{
    if (datDate->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Date."), vbInformation, QStringLiteral("Information!"));
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto parsed = vb::parseDate(datDate->text());
    if (!parsed) {
        ui::MsgBox::show(QStringLiteral("Invalid Date"), vbCritical, QStringLiteral("Error!"));
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui::MsgBox::show(QStringLiteral("Are you Sure to Delete All entries of Selected Date?"), vbQuestion | vbYesNo)
        != vbYes)
        return;
    const QDate day = parsed->date();
    db::Connection& c = cn();
    {
        ui::MousePointer::Busy busy;
        try {
            c.beginTrans();
            // Read inside the transaction and ahead of the DELETE, while the rows still name their
            // batches.
            const QList<FuelBatches::Batch> batches = FuelBatches::namedBy(c, kDayRows, dayRange(day));
            c.execute(QStringLiteral("DELETE FROM Jalai WHERE ") + kDayRows, dayRange(day));
            FuelBatches::remark(c, batches);
            c.commitTrans();
        } catch (...) {
            // Rolled back before the message is shown, so the transaction does not stay open while
            // the box waits for an answer.
            c.rollbackIfOpenQuietly();
            ShowErrorMessage(std::current_exception());
            return;
        }
    }
    cmdClear_Click();
    takeStoredDayAsShown();
    datDate->setFocus(Qt::OtherFocusReason);
}
