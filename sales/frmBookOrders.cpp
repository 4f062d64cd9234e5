/*
 * Runs the order entry window: a party, a date and item lines whose amounts add up to the order's
 * totals. buildUi creates the controls and wires the grid's signals. Picking an item puts its
 * per-units on the line through GI_AddText, and GI_Change then renews the totals. Because sale
 * bills refer to an order by its number, renumbering is checked in validateFields and again while
 * saving, and deletion is checked while saving. DisplayRecord and FillLookupLists raise
 * m_quietParty so that loading does not fetch the party's address anew.
 */
#include "sales/frmBookOrders.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "sales/rptOrderBook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// kItem serves both the grid's setup and the check for an empty first line in
// validateBeforeKeyCheck, so the two cannot drift apart.
const QString kItem = QStringLiteral("strItemName");
const QString kQuantity = QStringLiteral("numQuantity");
const QString kRate = QStringLiteral("numCommittedRate");
const QString kPerUnits = QStringLiteral("PerUnits");

// The lines: item, quantity and committed rate typed; the amount divides by the per-units of
// the line's own item, carried in a hidden column.
DetailGridSetup linesSetup()
{
    using C = DetailColumn;
    // Quantity and rate give the same editor name, so one number box serves both columns; buildUi
    // looks it up by this very name.
    const QString numbers = QStringLiteral("nedoGrdSrc_DSFOE");
    // Quantities use this format as well, so 12.5 shows as 12.50.
    const QString money = QStringLiteral("#0.00");
    // The column order has to agree with colItem, colQuantity, colAmount and colPerUnits, which
    // address the grid by position. The last column has no field, so its value is not part of the
    // stored line and fillPerUnits must look it up for a loaded order. With a quantity of 5000, a
    // rate of 300 and per-units of 1000 the amount is 1500.
    return { .name = QStringLiteral("fGrid_DSFOE"),
        .table = QStringLiteral("OrderDetail"),
        .keyField = QStringLiteral("numOrderNo"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            // Shares of the grid's width out of 6270; the item name gives 300 twips to the amount.
            serialColumn(QStringLiteral(">Sr No"), 387.5 / 62.70),
            { .field = kItem, .heading = QStringLiteral("<Item Name"), .width = 3387.5 / 62.70,
                .widthTwips = -300, .editor = C::PikroEditor,
                .editorName = QStringLiteral("strItemName_DSFOE"), .required = true },
            { .field = kQuantity, .heading = QStringLiteral(">Quantity"), .format = money, .width = 650 / 62.70,
                .editor = C::NedoEditor, .editorName = numbers, .required = true },
            { .field = kRate, .heading = QStringLiteral(">Committed Rate"), .format = money,
                .width = 950 / 62.70,
                .editor = C::NedoEditor, .editorName = numbers, .required = true },
            { .field = QStringLiteral("numAmount"), .heading = QStringLiteral(">Amount"), .format = money,
                .width = 650 / 62.70,
                .widthTwips = 300,
                .formula = QStringLiteral("<numQuantity> * <numCommittedRate> / <PerUnits>") },
            { .heading = QStringLiteral(">PerUnits") },
        },
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine };
}

MasterEntryConfig ordersConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmBookOrders"), QStringLiteral("Book Orders"),
        QStringLiteral("OrderMaster"), QStringLiteral("numOrderNo"), QStringLiteral("Order No"));
    c.filterFields = { { QStringLiteral("Order No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Party Name"), 2 }, { QStringLiteral("Total Quantity"), 4 },
        { QStringLiteral("Total Amount"), 5 }, { QStringLiteral("Remarks"), 3 } };
    c.listTitle = QStringLiteral("List Of Orders");
    c.listQuery = QStringLiteral(
        "Select '' as strSrNo, OrderMaster.numOrderNo as numOrderNo, OrderMaster.datDate as datDate, "
        "OrderMaster.strLedgerName as strPartyName, OrderMaster.numTotalQuantity as numTotalQuantity, "
        "OrderMaster.numTotalAmount as numTotalAmount, OrderMaster.strRemarks as strRemarks From OrderMaster "
        "Order By numOrderNo");
    // The two totals are required although nobody can type into them; GI_Change fills them from
    // the lines.
    c.requiredFields = { QStringLiteral("numOrderNo"), QStringLiteral("datDate"), QStringLiteral("strLedgerName"),
        QStringLiteral("numTotalQuantity"), QStringLiteral("numTotalAmount") };
    c.noTipWhileDisplaying = { QStringLiteral("strLedgerName") };
    c.pageKeys = true;
    c.clearResetsDate = true;
    c.saveLock = true;
    c.refusedSaveKeepsLock = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    c.requeryBeforeDuplicateCheck = true;
    // A new order is saved under the next free number, whatever was typed into its box.
    c.renumberNewAtSave = true;
    return c;
}

}

frmBookOrders::frmBookOrders(QWidget* parent)
    : VoucherEntryForm(ordersConfig(), QStringLiteral("OrderMaster"), parent)
{
    // The controls have to exist before Form_Load, since overrides such as FillLookupLists use
    // them without checking. Called from this constructor's body, Form_Load also reaches this
    // class's overrides, which a call from the base constructor would not.
    buildUi();
    Form_Load();
}

frmBookOrders::~frmBookOrders() = default;

void frmBookOrders::buildUi()
{
    numOrderNo = addVoucherNoField(0, QStringLiteral("&0 Order No *"));
    strLedgerName = newPikro(this, QStringLiteral("strLedgerName"), QStringLiteral("Party Name"));
    strLedgerName->setLimitToList(true);
    strLedgerName->setSpaceSensitive(true);
    addFieldRow(2, QStringLiteral("&1 Party Name *"), strLedgerName);
    datDate = addVoucherDateField(1, QStringLiteral("&2 Date *"));
    strLedgerAddress = addNedoField(8, QStringLiteral("&3 Address"), QStringLiteral("strLedgerAddress"),
        QStringLiteral("Address"), 255, false, Nedo::dtNone);
    numTotalQuantity = addNedoField(3, QStringLiteral("Total Quantity *"), QStringLiteral("numTotalQuantity"),
        QStringLiteral("Total Quantity"), 0, true, Nedo::dtNumberDecimal);
    numTotalAmount = addNedoField(4, QStringLiteral("Total Amount *"), QStringLiteral("numTotalAmount"),
        QStringLiteral("Total Amount"), 0, true, Nedo::dtNumberDecimal);
    // Both totals are derived from the lines, so their boxes are disabled and cannot be made to
    // disagree with the grid by typing.
    for (Nedo* total : { numTotalQuantity, numTotalAmount }) {
        makeNumberBox(total);
        total->setEnabled(false);
    }
    strRemarks
        = addNedoField(5, QStringLiteral("&4 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);
    numAdvance = addNedoField(7, QStringLiteral("Advance (Rs.)"), QStringLiteral("numAdvance"),
        QStringLiteral("Advance"), 0, false, Nedo::dtNumberDecimal);
    makeNumberBox(numAdvance);
    // This fetches the address of a newly chosen party; the slot itself ignores changes made while
    // m_quietParty is set.
    connect(strLedgerName, &Pikro::change, this, &frmBookOrders::strLedgerName_Change);

    auto* gridCaption = new QLabel(QStringLiteral("&5  Item Details"), this);
    gridCaption->setObjectName(QStringLiteral("lblCaptions(6)"));
    // The grid, its input helper and the cell editors are all taken from this object, so it has to
    // be created before any of them is used.
    lines = addDetailGrid(linesSetup());
    fGrid_DSFOE = lines->grid();
    fGrid_DSFOE->setMinimumSize(620, 220);
    gridCaption->setBuddy(fGrid_DSFOE);
    GI = lines->inputs();
    // A line's amount is kept as computed (1 x 10 / 3 is 3.33333333333333); the totals round.
    GI->RoundCalculatedCellsTo = 0;
    // Editors are found by the names given in linesSetup; a name changed there has to be changed
    // here too.
    strItemName_DSFOE = lines->pikro(QStringLiteral("strItemName_DSFOE"));
    strItemName_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtNumberDecimal);
    nedoGrdSrc_DSFOE->setDataFormat(QStringLiteral("#,###.00"));
    nedoGrdSrc_DSFOE->setAlignment(1);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Prints Current Record"));
    cmdPreview = new QPushButton(QStringLiteral("Pr&eview"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setToolTip(QStringLiteral("Prints Current Record"));
    connect(cmdPrint, &QPushButton::clicked, this, &frmBookOrders::cmdPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmBookOrders::cmdPreview_Click);

    extraLayout()->addWidget(gridCaption);
    extraLayout()->addWidget(fGrid_DSFOE, 1);
    // The print buttons must have been created by now, because this call places them in the bottom
    // row with the others.
    arrangeButtonRows();

    // The slot receives references to the emitter's own values, which a queued call could not
    // carry. Run directly, it has filled the per-units cell before the emitter goes on.
    connect(GI, &clsGridInputs::AddText, this, &frmBookOrders::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmBookOrders::GI_Change);
}

// The navigation buttons head the window above a rule; the action buttons, the print pair among
// them, make one row at its foot.
void frmBookOrders::arrangeButtonRows()
{
    // With no layout, or one of another kind, the cast gives null and the buttons stay where they
    // are.
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    if (!outer)
        return;
    QList<QWidget*> navigation { cmdFirst, cmdNext, cmdPrevious, cmdLast, cmdFindKeyFieldOfMaster };
    // The list button may be null, so it joins the row only when it exists.
    if (cmdList)
        navigation.append(cmdList);
    QHBoxLayout* top = takeButtonsIntoRow(navigation);
    QHBoxLayout* bottom
        = takeButtonsIntoRow({ cmdSave, cmdModify, cmdDelete, cmdFilter, cmdPrint, cmdPreview, cmdClear, cmdReturn });
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1(0)"));
    rule->setFrameShape(QFrame::HLine);
    // The positions depend on this order: the navigation row takes place 0, the rule goes in at 1
    // right below it, and the fields already there move down. The action row is then added at the
    // end.
    outer->insertLayout(0, top);
    outer->insertWidget(1, rule);
    outer->addLayout(bottom);
}

void frmBookOrders::FillLookupLists()
{
    // Filling the box can change its text, and without this flag strLedgerName_Change could
    // overwrite the address on the form.
    m_quietParty = true;
    // NOT IN is not true for a null group, so ledgers without a secondary group are left out along
    // with the four listed ones.
    FillLookupList(strLedgerName,
        QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster Where strSecondaryGroupName not "
                       "in('Indirect Expenses','Direct Expenses','Indirect Income','Direct Income') ORDER BY "
                       "strLedgerName"));
    // The per-units must stay the second column, since GI_AddText reads it from the picked row at
    // index 1.
    FillLookupList(strItemName_DSFOE,
        QStringLiteral("SELECT DISTINCT strItemName, numSaleRatePerUnits FROM FinishedItems_Master ORDER BY "
                       "strItemName"));
    m_quietParty = false;
}

// ---------------------------------------------------------------------------------- the lines

void frmBookOrders::GI_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    // The item picked for a line brings its own per-units; the amount of every line divides by
    // the per-units of that line's item, whatever was picked on another line since.
    if (Col != colItem || Text.isEmpty())
        return;
    // Index 1 is numSaleRatePerUnits in the item list's query. The value is copied into the line,
    // so a later pick elsewhere cannot alter this line's divisor.
    fGrid_DSFOE->setTextMatrix(Row, colPerUnits, strItemName_DSFOE->textMatrix(strItemName_DSFOE->row(), 1));
}

void frmBookOrders::GI_Change()
{
    // Redrawing is held back until both totals are set. Besides answering the grid's change
    // signal, this method is called by validateFields.
    fGrid_DSFOE->setRedraw(false);
    numTotalQuantity->setText(vb::cstr(GI->Sum(colQuantity, 1, 2)));
    numTotalAmount->setText(vb::cstr(GI->Sum(colAmount, 1, 2)));
    fGrid_DSFOE->setRedraw(true);
}

void frmBookOrders::fillPerUnits()
{
    auto& cn = objADO->CmnConection();
    // Starts below the heading rows and runs one query for each line that has an item; blank lines
    // are skipped. The value is the item master's present one, not one kept from the day the order
    // was saved.
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r) {
        const QString item = fGrid_DSFOE->textMatrix(r, colItem);
        if (item.isEmpty())
            continue;
        const QVariant per = cn.scalar(
            QStringLiteral("SELECT numSaleRatePerUnits FROM FinishedItems_Master WHERE strItemName = ?"), { item });
        // A null per-units leaves the cell blank rather than writing a 0 into the divisor.
        fGrid_DSFOE->setTextMatrix(r, colPerUnits, per.isNull() ? QString() : vb::cstr(per.toDouble()));
    }
}

void frmBookOrders::DisplayRecord()
{
    // An order keeps its own address. The flag stops the party's change signal from replacing it
    // with the ledger's present one while the record loads.
    m_quietParty = true;
    VoucherEntryForm::DisplayRecord();
    // Needs the item names in the grid, so it follows the base class's display.
    fillPerUnits();
    m_quietParty = false;
}

void frmBookOrders::strLedgerName_Change()
{
    // A locked party box is not being edited, so the address is left alone then too.
    if (m_quietParty || strLedgerName->locked())
        return;
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral("SELECT strAddress FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { strLedgerName->text() });
    // A name that matches no ledger leaves the address as it was, whereas a ledger with a null
    // address empties the box.
    if (!rows.isEmpty())
        strLedgerAddress->setText(rows.first().value(0).toString());
}

// ------------------------------------------------------------------------------ checks and save

bool frmBookOrders::validateBeforeKeyCheck()
{
    const int first = fGrid_DSFOE->fixedRows();
    // Only the first line is examined. The row count is tested first, so the cell is not read when
    // the grid has nothing but its headings, as with 1 row of which 1 is fixed.
    if (fGrid_DSFOE->rows() <= first || lines->cellText(first, kItem).isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Incomplete Details."), vbOKOnly, QStringLiteral("Error!"));
        fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool frmBookOrders::validateFields()
{
    // The totals as the lines stand now.
    GI_Change();
    if (!VoucherEntryForm::validateFields())
        return false;
    const int shown = currentVoucherNo();
    // If order 12 is shown and 15 is typed, the change is refused once a bill refers to 12, as
    // that bill would be left with a number no longer in use. With 12 unchanged the count query is
    // not even run.
    if (recordShown() && shown != 0 && enteredVoucherNo() != shown && billsAgainstOrder(shown) > 0) {
        ui::MsgBox::show(
            QStringLiteral("Order No %1 has sale bills against it: its number cannot be changed.").arg(shown), vbOKOnly,
            QStringLiteral("Error!"));
        numOrderNo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

int frmBookOrders::billsAgainstOrder(int orderNo)
{
    // Bills carry the order's number in InvoiceMaster; a result of 0 means the order may be
    // renumbered or deleted.
    return objADO->CmnConection()
        .scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster WHERE numOrderNo = ?"), { orderNo })
        .toInt();
}

// Throws instead of returning a result, so the calling save step is abandoned at that point. An
// order number of 0 stands for no order and passes without a query.
void frmBookOrders::refuseWhenBilled(int orderNo, const QString& what)
{
    // Read inside the save's transaction: a bill saved elsewhere since the checks counts too.
    if (orderNo != 0 && billsAgainstOrder(orderNo) > 0)
        throw db::DbError(db::DbError::RelatedRecords, 0, what);
}

void frmBookOrders::beforeWriteMaster(SaveMode mode)
{
    // Repeats the check of validateFields for a bill that arrived in between. It asks about the
    // number the order had, not the one typed, because existing bills hold the former.
    if (mode == SaveMode::Modify && enteredVoucherNo() != currentVoucherNo())
        refuseWhenBilled(currentVoucherNo(), QStringLiteral("order renumbered with bills against it"));
}

void frmBookOrders::writeDetails(SaveMode mode)
{
    // Goes by the shown record's number, so a different number typed into the box does not mislead
    // the check. In other modes this method does nothing.
    if (mode == SaveMode::Delete)
        refuseWhenBilled(currentVoucherNo(), QStringLiteral("order deleted with bills against it"));
}

// ------------------------------------------------------------------------------------ printing

void frmBookOrders::cmdPrint_Click()
{
    if (!recordShown()) {
        ui::MsgBox::show(QStringLiteral("Search the Bill you want to Print."), vbOKOnly, QStringLiteral("Print Bill"));
        return;
    }
    // Commas go first because val stops reading at one: 1,234 would otherwise become 1. They are
    // removed from a copy of the text, so the box keeps its look.
    PrintOrder(int(vb::roundHalfEven(vb::val(numOrderNo->text().remove(QLatin1Char(','))))), false);
}

void frmBookOrders::cmdPreview_Click()
{
    if (!recordShown()) {
        ui::MsgBox::show(
            QStringLiteral("Search the Bill you want to Preview."), vbOKOnly, QStringLiteral("Print Bill"));
        return;
    }
    // Reads the number the same way as cmdPrint_Click; only the last argument differs, asking for
    // a preview.
    PrintOrder(int(vb::roundHalfEven(vb::val(numOrderNo->text().remove(QLatin1Char(','))))), true);
}

void frmBookOrders::PrintOrder(int orderNo, bool preview)
{
    // The address is passed as it stands in the box, including an edit not yet saved.
    ShowOrderBook(orderNo, strLedgerAddress->text(), preview, this);
}
