/*
 * Runs a voucher whose lines may each be an issue, a sale or a return, and keeps two rules in step
 * with what is typed. The type of a line decides its rate: issues and returns are held at zero,
 * other lines get quantity times rate. A diesel item on any line brings up the vehicle and meter
 * boxes and makes the vehicle compulsory. Both rules run while the grid is edited and again before
 * a save, so the stored rows do not depend on the order in which cells were filled.
 */
#include "purchases/frmMaterialIssueVoucher.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QGridLayout>

namespace {

const QString kType = QStringLiteral("strVchType");
const QString kItem = QStringLiteral("strItemNameOther");
const QString kQty = QStringLiteral("numActualSaleQuantity");
const QString kUnit = QStringLiteral("strUOM");
const QString kRate = QStringLiteral("numRate");
const QString kAmount = QStringLiteral("numAmount");
const QString kRemarks = QStringLiteral("strRemarks");
// Compared in exactly this spelling, apart from case and outer spaces, so it must agree with the
// item name kept in the item list.
const QString kDiesel = QStringLiteral("Deisel");

MasterEntryConfig issueConfig()
{
    // No save lock: two users' saves meet in the database's write lock, and the table's key
    // refuses a number saved twice.
    MasterEntryConfig c = lineVoucherConfig(QStringLiteral("frmMaterialIssueVoucher"),
        QStringLiteral("Material Issue/Sale/Return Voucher"), QStringLiteral("Issues_Master"),
        QStringLiteral("numSalVno"), QStringLiteral("Sal Vno"), QStringLiteral("List Of Material Issue Vouchers"),
        QStringLiteral("numSalVno AS numVoucherNo, datDate, strIssuedTo, strVehicleNo, strNaration"));
    c.duplicateCaption = QStringLiteral("Voucher No");
    // The numbers are zero-based positions in the column list above, not the order of the filters:
    // Naration comes third here but reads column 4, and Vehicle No reads column 3.
    c.filterFields = { { QStringLiteral("Sal Vno"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Issued To"), 2 }, { QStringLiteral("Naration"), 4 }, { QStringLiteral("Vehicle No"), 3 } };
    c.requiredFields = { QStringLiteral("numSalVno"), QStringLiteral("datDate"), QStringLiteral("strIssuedTo") };
    c.noTipWhileDisplaying = { QStringLiteral("strIssuedTo"), QStringLiteral("strVehicleNo") };
    c.saveLock = false;
    c.lockKeyOnlyFreed = true;
    c.saveLockKey = QStringLiteral("IN_SESSION_frmMaterialIssueVoucher1");
    c.checkRights = false;
    c.pageKeys = true;
    c.clearChecksAndDates = true;
    c.dateCheckedByForm = true; // after the vehicle of a diesel issue
    c.filterDialogBase = { 105, 228, 191 };
    return c;
}

// Describes the line grid over Issues_Details. Unit and Amount have no editor because code fills
// them: the unit when an item is picked, the amount from quantity and rate. Unit is still
// required, so a line needs an item that brings one.
DetailGridSetup linesSetup()
{
    using C = DetailColumn;
    // One editor serves both Quantity and Remarks, which is why buildUi gives it no data type: a
    // numeric one would not suit remarks.
    const QString text = QStringLiteral("nedoGrdSrc_DSFOE");
    return lineGridSetup({ .table = QStringLiteral("Issues_Details"),
        .keyField = QStringLiteral("numSalVno"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            serialColumn(QStringLiteral(">Sr No"), 7.7639751552795),
            { .field = kType, .heading = QStringLiteral("<Voucher Type"), .width = 16, .editor = C::PikroEditor,
                .editorName = QStringLiteral("strVchType_DSFOE"), .required = true },
            { .field = kItem, .heading = QStringLiteral("<Item Name"), .width = 13.3281573498965,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strItemNameOther_DSFOE"), .required = true },
            { .field = kQty, .heading = QStringLiteral(">Quantity"), .format = QStringLiteral("#0.00"),
                .width = 11.7753623188406, .editor = C::NedoEditor, .editorName = text, .required = true },
            { .field = kUnit, .heading = QStringLiteral("<Unit"), .width = 11.7753623188406, .required = true },
            { .field = kRate, .heading = QStringLiteral(">Rate"), .format = QStringLiteral("#0.00"),
                .width = 11.7753623188406, .editor = C::NedoEditor, .editorName = QStringLiteral("nedoRateGrdSrc_DSFOE"),
                .required = true },
            { .field = kAmount, .heading = QStringLiteral(">Amount"), .format = QStringLiteral("#0.00"),
                .width = 11.7753623188406 },
            { .field = kRemarks, .heading = QStringLiteral("<Remarks"), .width = 20, .editor = C::NedoEditor,
                .editorName = text },
        } });
}

// Matches case and spelling exactly, as offered by the type list in FillLookupLists. Anything
// else, an empty type included, is treated like a sale and keeps its rate.
bool isIssueOrReturn(const QString& type) { return type == QLatin1String("Issue") || type == QLatin1String("Return"); }

}

frmMaterialIssueVoucher::frmMaterialIssueVoucher(QWidget* parent)
    : LineVoucherForm(issueConfig(), QStringLiteral("Issues_Master"), parent)
{
    buildUi();
    Form_Load();
    // With no diesel line in the grid yet, this hides the vehicle and meter boxes on a freshly
    // opened form.
    ApplyDieselRule();
}

frmMaterialIssueVoucher::~frmMaterialIssueVoucher() = default;

// The number passed with each box is its row on the form, and it need not follow the order of the
// calls: the lines take row 5 before the narration takes row 3. ApplyDieselRule finds the captions
// of rows 4 and 6 by number, so moving the vehicle or meter box means changing it too.
void frmMaterialIssueVoucher::buildUi()
{
    numSalVno = addVoucherNoField(0);
    numSalVno->setProperty("Tag", QStringLiteral("Sal Vno"));
    // The working date when the form opens; clearing empties it with the other boxes.
    datDate = addVoucherDateField(1);
    strIssuedTo = newPikro(this, QStringLiteral("strIssuedTo"), QStringLiteral("Issued To"));
    addFieldRow(2, QStringLiteral("&2 Party *"), strIssuedTo);

    addLines(linesSetup(), QSize(560, 200), 5, QStringLiteral("&5  Item Details"));
    strVchType_DSFOE = lines->pikro(QStringLiteral("strVchType_DSFOE"));
    strItemNameOther_DSFOE = lines->pikro(QStringLiteral("strItemNameOther_DSFOE"));
    strItemNameOther_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtNone);
    nedoRateGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoRateGrdSrc_DSFOE"));
    nedoRateGrdSrc_DSFOE->setDataType(Nedo::dtNone);

    strNaration = addNedoField(
        3, QStringLiteral("&3 Naration"), QStringLiteral("strNaration"), QStringLiteral("Naration"), 255);
    strVehicleNo = newPikro(this, QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle No"));
    // An empty vehicle is allowed at the box itself, since validateFields demands one only when a
    // line holds diesel.
    strVehicleNo->setAllowZeroLengthString(true);
    addFieldRow(4, QStringLiteral("&4 Vehicle No *"), strVehicleNo);
    numMeterReading = addNedoField(6, QStringLiteral("Meter Reading"), QStringLiteral("numMeterReading"),
        QStringLiteral("Meter Reading"), 0, false, Nedo::dtNumberDecimal);
    makeNumberBox(numMeterReading);

    // This signal and AddText pass their arguments by reference. A direct connection runs the slot
    // before the emit returns, so a change made to an argument reaches the sender.
    connect(strItemNameOther_DSFOE, &Pikro::keyPress, this, &frmMaterialIssueVoucher::strItemNameOther_DSFOE_KeyPress,
        Qt::DirectConnection);
    connect(GI, &clsGridInputs::AddText, this, &frmMaterialIssueVoucher::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmMaterialIssueVoucher::GI_Change);
    connect(fGrid_DSFOE, &FlexGrid::rowColChange, this, &frmMaterialIssueVoucher::fGrid_DSFOE_EnterCell);
}

// Reads the grid itself rather than a kept flag, so the answer follows edits and removed lines.
// Case and outer spaces are ignored: " DEISEL" counts.
bool frmMaterialIssueVoucher::hasDieselLine() const
{
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        if (lines->cellText(r, kItem).trimmed().compare(kDiesel, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Changes visibility only and leaves the texts in place, so a vehicle typed earlier reappears if
// the diesel line comes back. validateFields is what empties it. A caption that is null is
// skipped.
void frmMaterialIssueVoucher::ApplyDieselRule()
{
    const bool diesel = hasDieselLine();
    for (QWidget* w : QList<QWidget*> { lblCaption(4), strVehicleNo, lblCaption(6), numMeterReading })
        if (w)
            w->setVisible(diesel);
}

// Takes the rate editor away for an issue or return and zeroes rate and amount; for other types it
// gives the editor back and leaves the figures alone. The editor belongs to the whole column, not
// to a row, so this must run again whenever the cursor reaches another row's rate.
void frmMaterialIssueVoucher::rateFollowsType(int row)
{
    const int rateCol = lines->col(kRate);
    if (isIssueOrReturn(lines->cellText(row, kType))) {
        GI->SetUnset_IC(1, rateCol, nullptr);
        fGrid_DSFOE->setTextMatrix(row, rateCol, QStringLiteral("0"));
        fGrid_DSFOE->setTextMatrix(row, lines->col(kAmount), QStringLiteral("0"));
    } else {
        GI->SetUnset_IC(0, rateCol, nedoRateGrdSrc_DSFOE);
    }
}

// Overwrites the row's amount with quantity times rate: 2.5 at 40.50 gives 101.25. It does not
// look at the type, so callers must settle the rate first.
void frmMaterialIssueVoucher::computeAmount(int row)
{
    // Money counts at paise: 3 x 0.333 is stored as 1.
    const double amount = vb::roundPaise(lines->cellValue(row, kQty) * lines->cellValue(row, kRate));
    fGrid_DSFOE->setTextMatrix(row, lines->col(kAmount), vb::cstr(amount));
}

void frmMaterialIssueVoucher::GI_AddText(int& Row, int& Col, QString& /*Text*/, bool& /*Cancel*/)
{
    // Choosing the type is the first entry on a line, so remarks are prefilled then; a remark
    // already there is kept.
    if (Col == lines->col(kType) && fGrid_DSFOE->textMatrix(Row, lines->col(kRemarks)).isEmpty())
        fGrid_DSFOE->setTextMatrix(Row, lines->col(kRemarks), QStringLiteral("NA"));
}

void frmMaterialIssueVoucher::GI_Change()
{
    const int row = fGrid_DSFOE->row();
    const int col = fGrid_DSFOE->col();
    if (col == lines->col(kItem)) {
        ApplyDieselRule();
    } else if (col == lines->col(kQty)) {
        // The order matters: for an issue the rate is zeroed first, so the amount worked out next
        // is 0 and not the quantity times an old rate. A changed type has no branch here; the row
        // is brought into line when its rate cell is entered or at the save.
        rateFollowsType(row);
        computeAmount(row);
    } else if (col == lines->col(kRate)) {
        computeAmount(row);
    }
}

void frmMaterialIssueVoucher::fGrid_DSFOE_EnterCell()
{
    // Moving the cursor must not alter a locked voucher, and rateFollowsType writes zeros into the
    // row. Heading rows are left out for the same reason.
    if (lines->locked() || fGrid_DSFOE->col() != lines->col(kRate) || fGrid_DSFOE->row() < fGrid_DSFOE->fixedRows())
        return;
    rateFollowsType(fGrid_DSFOE->row());
}

void frmMaterialIssueVoucher::strItemNameOther_DSFOE_KeyPress(int& KeyAscii)
{
    unitFromItem(KeyAscii, strItemNameOther_DSFOE, kUnit);
}

void frmMaterialIssueVoucher::FillLookupLists()
{
    // The lists that give dataCol 1 are sorted by nick name in column 0 and take their value from
    // column 1, the full name. The item list carries the unit as a third column for unitFromItem.
    FillLookupList(strIssuedTo,
        QStringLiteral(
            "SELECT strNickName, strLedgerName FROM Src_LedgerMaster ORDER BY strNickName COLLATE UPPERCODE"),
        { .dataCol = 1 });
    FillLookupList(strVehicleNo,
        QStringLiteral(
            "SELECT DISTINCT strNickName, strVehicleNo FROM Src_Vehicles ORDER BY strNickName COLLATE UPPERCODE"),
        { .dataCol = 1, .focusWhenCleared = false });
    FillLookupList(strItemNameOther_DSFOE,
        QStringLiteral("SELECT DISTINCT strNickName, strItemNameOther, strUOM FROM Src_ItemNameOther ORDER BY "
                       "strNickName COLLATE UPPERCODE"),
        { .dataCol = 1, .focusWhenCleared = false });
    // These spellings are the ones isIssueOrReturn compares with, so change both together.
    FillLookupList(strVchType_DSFOE,
        QStringLiteral("SELECT 'Issue' AS strVchType UNION ALL SELECT 'Sale' UNION ALL SELECT 'Return'"),
        { .focusWhenCleared = false });
}

void frmMaterialIssueVoucher::DisplayRecord()
{
    // The base call comes first because the diesel rule reads the grid lines of the record being
    // displayed.
    VoucherEntryForm::DisplayRecord();
    ApplyDieselRule();
}

// After the grid dropped its empty lines (and the user let incomplete ones go).
bool frmMaterialIssueVoucher::validateBeforeKeyCheck()
{
    if (!firstLineTyped())
        return false;
    const int first = fGrid_DSFOE->fixedRows();
    // What is stored follows the type: an issue or a return has no rate and no amount, a sale
    // the amount of its quantity and rate; remarks left out read "NA".
    for (int r = first; r < fGrid_DSFOE->rows(); ++r) {
        if (isIssueOrReturn(lines->cellText(r, kType))) {
            fGrid_DSFOE->setTextMatrix(r, lines->col(kRate), QStringLiteral("0"));
            fGrid_DSFOE->setTextMatrix(r, lines->col(kAmount), QStringLiteral("0"));
        } else {
            // Worked out again even if the cells look settled, which covers a row whose type was
            // changed after its quantity and rate were typed.
            computeAmount(r);
        }
        remarksOrNA(r, kRemarks);
    }
    return true;
}

bool frmMaterialIssueVoucher::validateFields()
{
    if (!VoucherEntryForm::validateFields())
        return false;
    // Judged over all lines at once: one diesel line is enough to require a vehicle for the whole
    // voucher.
    if (!hasDieselLine()) {
        // No diesel: no vehicle; the meter reading is stored as its box holds it.
        strVehicleNo->setText(QString());
    } else {
        // Makes the vehicle box visible before the test, so that the focus set after the message
        // lands on a box the user can see. A vehicle of spaces alone counts as empty.
        ApplyDieselRule();
        if (strVehicleNo->text().trimmed().isEmpty()) {
            ui::MsgBox::show(QStringLiteral("Enter Vehicle No"), vbOKOnly, QStringLiteral("Error!"));
            strVehicleNo->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return voucherDateValid();
}
