/*
 * Sets up a voucher form from two descriptions: one for the header record, one for the columns of
 * its line grid. The constructor builds the boxes and then starts the form, because the overrides
 * below work on boxes and a grid that must already exist. Each line's editors are made by the grid
 * setup and fetched back by name, so those names tie the two halves together. Before a save, the
 * lines are checked and empty remarks are filled in.
 */
#include "purchases/frmIssueMiscItems.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

const QString kRemarks = QStringLiteral("strRemarks");

// Describes the header table AccessoryIssue, keyed by numEntryNo. The last argument lists the
// columns of the register, and the number beside each filter caption is a zero-based position in
// that list: 2 is strLedgerName, shown as "Issued To". Reordering the columns means renumbering
// the filters.
MasterEntryConfig accessoryConfig()
{
    MasterEntryConfig c
        = lineVoucherConfig(QStringLiteral("frmIssueMiscItems"), QStringLiteral("Issue Misc Items (Pathai Accessory)"),
            QStringLiteral("AccessoryIssue"), QStringLiteral("numEntryNo"), QStringLiteral("Entry No"),
            QStringLiteral("Issue Register"), QStringLiteral("numEntryNo, datDate, strLedgerName"));
    c.filterFields
        = { { QStringLiteral("Entry No"), 0 }, { QStringLiteral("Date"), 1 }, { QStringLiteral("Issued To"), 2 } };
    // A new voucher is saved under the next free number, whatever was typed into its box.
    c.renumberNewAtSave = true;
    c.requiredFields = { QStringLiteral("numEntryNo"), QStringLiteral("datDate"), QStringLiteral("strLedgerName") };
    c.noTipWhileDisplaying = { QStringLiteral("strLedgerName") };
    c.freesAnyLock = true;
    c.refusedSaveKeepsNotice = true;
    return c;
}

// Describes the line grid over AccessoryIssueDetail, tied to the header by numEntryNo and read in
// numSrNo order. Each editorName must equal the name buildUi asks for. Remarks is the one typed
// column not marked required, since validateBeforeKeyCheck completes it.
DetailGridSetup linesSetup()
{
    using C = DetailColumn;
    return lineGridSetup({ .table = QStringLiteral("AccessoryIssueDetail"),
        .keyField = QStringLiteral("numEntryNo"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            serialColumn(QStringLiteral(">Sr No"), 6.5),
            { .field = QStringLiteral("strAccessoryName"), .heading = QStringLiteral("<Item Name"), .width = 32,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strAccessoryName_DSFOE"), .required = true },
            { .field = QStringLiteral("numQuantity"), .heading = QStringLiteral(">Quantity"),
                .format = QStringLiteral("#0.00"), .width = 11.6626794258373, .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoGrdSrc_DSFOE"), .required = true },
            { .field = QStringLiteral("datIssueDate"), .heading = QStringLiteral("<Issue Date"),
                .format = QStringLiteral("dd/MM/yyyy"), .width = 12.5598086124402, .editor = C::NedoEditor,
                .editorName = QStringLiteral("datDate_DSFOE"), .required = true },
            { .field = kRemarks, .heading = QStringLiteral("<Remarks"), .width = 32.7950558213716,
                .editor = C::NedoEditor, .editorName = QStringLiteral("strText_DSFOE") },
        } });
}

}

frmIssueMiscItems::frmIssueMiscItems(QWidget* parent)
    : LineVoucherForm(accessoryConfig(), QStringLiteral("AccessoryIssue"), parent)
{
    // buildUi must run first, as the overrides in this class use the boxes it creates. Form_Load
    // is called here rather than from a base constructor, where C++ would not yet dispatch to
    // those overrides.
    buildUi();
    Form_Load();
}

frmIssueMiscItems::~frmIssueMiscItems() = default;

void frmIssueMiscItems::buildUi()
{
    numEntryNo = addVoucherNoField(0, QStringLiteral("&0 Entry No *"));
    datDate = addNedoField(1, QStringLiteral("&1 Entry Date *"), QStringLiteral("datDate"),
        QStringLiteral("Entry Date"), 10, true, Nedo::dtDate);
    datDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    // The working date when the form opens; clearing leaves the date as it stands.
    datDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    strLedgerName = newPikro(this, QStringLiteral("strLedgerName"), QStringLiteral("Issued To"));
    addFieldRow(2, QStringLiteral("&2 Issued To *"), strLedgerName);

    // Creates the grid and its editors, so the name lookups below and the use of fGrid_DSFOE have
    // to stay after it.
    addLines(linesSetup(), QSize(520, 220), 3, QStringLiteral("&3  Item Details"));
    strAccessoryName_DSFOE = lines->pikro(QStringLiteral("strAccessoryName_DSFOE"));
    strAccessoryName_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    makeNumberBox(nedoGrdSrc_DSFOE);
    datDate_DSFOE = lines->nedo(QStringLiteral("datDate_DSFOE"));
    datDate_DSFOE->setDataType(Nedo::dtDate);
    datDate_DSFOE->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    // Ten characters hold a full date in this pattern, such as 05-03-2024. The grid column shows
    // the same date with slashes, 05/03/2024.
    datDate_DSFOE->setMaxLength(10);
    strText_DSFOE = lines->nedo(QStringLiteral("strText_DSFOE"));
    strText_DSFOE->setMaxLength(10);

    // Remarks entered on an empty cell start as "NA".
    connect(strText_DSFOE, &Nedo::gotFocus, this, [this] {
        // The test reads the grid cell under the cursor, not the editor, so a remark already
        // stored is left alone. The lock test keeps a voucher that is merely being viewed from
        // gaining a remark.
        if (fGrid_DSFOE->textMatrix(fGrid_DSFOE->row(), lines->col(kRemarks)).isEmpty() && !lines->locked())
            strText_DSFOE->setText(QStringLiteral("NA"));
    });
}

QWidget* frmIssueMiscItems::keyFocusTarget() const { return datDate; }

void frmIssueMiscItems::FillLookupLists()
{
    // Both lists have a single column, so the text picked is also the value kept and no dataCol is
    // given.
    FillLookupList(strLedgerName,
        QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster ORDER BY strLedgerName COLLATE UPPERCODE"));
    FillLookupList(strAccessoryName_DSFOE,
        QStringLiteral(
            "SELECT DISTINCT strAccessoryName FROM AccessoryMaster ORDER BY strAccessoryName COLLATE UPPERCODE"),
        { .focusWhenCleared = false });
}

// After the grid dropped its empty lines (and the user let incomplete ones go).
bool frmIssueMiscItems::validateBeforeKeyCheck()
{
    // Comes before the loop so that a voucher refused here has no remarks written into its rows.
    if (!firstLineTyped())
        return false;
    // Starts below the heading rows. The focus handler in buildUi fills only a remarks cell the
    // user enters; this covers the lines where that cell was skipped.
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        remarksOrNA(r, kRemarks);
    return true;
}
