/*
 * Sets up the form for stock items, their opening stock by location and the rule by which they are
 * consumed. Opening stock is entered as lots in a grid: GI_AddText gives a new lot its state, and
 * GI_Change carries the grid's totals into the two opening boxes. The consumption method shows or
 * hides the frame with the base and quantities. The reserve box locks the name, the unit and
 * deletion, and applyRights repeats the deletion rule. Handlers are connected and run once before
 * Form_Load, so the controls agree with each other from the start.
 */
#include "masters/frmAddStockHeads.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

MasterEntryConfig stockHeadsConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAddStockHeads"), QStringLiteral("Add Stock Heads"),
            QStringLiteral("ItemMaster"), QStringLiteral("strItemNameOther"), QStringLiteral("Item Name"));
    c.namedMaster = QStringLiteral("ItemMaster");
    // Positions in listQuery after strSrNo. The query renames two columns, strItemNameOther to
    // strStockHead and strUOM to strUnit, so Measured In is found as number 3 and not by the name
    // of its box.
    c.filterFields = { { QStringLiteral("Item Name"), 0 }, { QStringLiteral("Nick Name"), 1 },
        { QStringLiteral("Opening Stock"), 2 }, { QStringLiteral("Measured In"), 3 } };
    c.requiredFields = { QStringLiteral("strItemNameOther"), QStringLiteral("strUoM") };
    c.listTitle = QStringLiteral("List Of Stock Heads");
    c.listQuery
        = QStringLiteral("SELECT '' AS strSrNo, ItemMaster.strItemNameOther AS strStockHead, "
                         "ItemMaster.strNickName, ItemMaster.numOpeningStock, ItemMaster.strUOM AS strUnit FROM "
                         "ItemMaster ORDER BY ItemMaster.strItemNameOther");
    c.fixedFrame = true;
    return c;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text) { return NamedLabel(parent, name, text); }
}

frmAddStockHeads::frmAddStockHeads(QWidget* parent)
    : MasterEntryForm(stockHeadsConfig(), parent)
{
    strItemNameOther = addNedoField(
        0, QStringLiteral("&0 Item Name *"), QStringLiteral("strItemNameOther"), QStringLiteral("Item Name"), 100);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    // The list is empty here; FillLookupLists fills it from the UOM table.
    strUoM = new Pikro(this);
    strUoM->setObjectName(QStringLiteral("strUoM"));
    strUoM->initProperties();
    strUoM->setLimitToList(true);
    strUoM->setProperty("Tag", QStringLiteral("Unit"));
    addFieldRow(3, QStringLiteral("&2 Unit *"), strUoM);

    // Opening quantity and value: the totals of the lots below.
    numOpeningStock = newNedo(this, QStringLiteral("numOpeningStock"));
    numStockValue = newNedo(this, QStringLiteral("numStockValue"));
    makeNumberBox(numOpeningStock);
    makeNumberBox(numStockValue);
    addFieldRow(2, QStringLiteral("&2 Opening Stock"), sideBySide({ numOpeningStock, numStockValue }));
    // The row holds two boxes side by side, so the caption is pointed at the quantity, and the
    // value box gets its own tab stop below.
    lblCaption(2)->setBuddy(numOpeningStock);
    addTabStop(numStockValue);

    chkReserve = new QCheckBox(QStringLiteral("&3 Reserve"), this);
    chkReserve->setObjectName(QStringLiteral("chkReserve"));
    QLabel* reserved = addFieldRow(4, QStringLiteral("Reserved Stock Head"), chkReserve);
    QFont bold = reserved->font();
    bold.setBold(true);
    reserved->setFont(bold);
    reserved->setBuddy(nullptr);
    // The label stands beside the box rather than as its caption.
    fieldsLayout()->removeWidget(reserved);
    // Taking widgets out of a grid layout does not lower its rowCount, so rowCount() - 1 below is
    // still the row just emptied. This has to happen before another field row is added.
    fieldsLayout()->removeWidget(chkReserve);
    auto* reserveRow = new QWidget(this);
    auto* reserveLayout = new QHBoxLayout(reserveRow);
    reserveLayout->setContentsMargins(0, 0, 0, 0);
    chkReserve->setParent(reserveRow);
    reserved->setParent(reserveRow);
    reserveLayout->addWidget(chkReserve);
    reserveLayout->addWidget(reserved);
    reserveLayout->addStretch();
    fieldsLayout()->addWidget(reserveRow, fieldsLayout()->rowCount() - 1, 1);

    // strConsumptionMethod_Click relies on this order: index 0, Auto Consumption, is the one
    // method that needs the frame below.
    strConsumptionMethod = addListField(5, QStringLiteral("&4 Consumption Method *"),
        QStringLiteral("strConsumptionMethod"), QStringLiteral("Consumption Method"),
        { QStringLiteral("Auto Consumption"), QStringLiteral("Material Issue Voucher") });

    FrameConsumption = new QFrame(this);
    FrameConsumption->setObjectName(QStringLiteral("FrameConsumption"));
    FrameConsumption->setFrameShape(QFrame::StyledPanel);
    auto* frame = new QGridLayout(FrameConsumption);
    strConsumptionBase = new QComboBox(FrameConsumption);
    strConsumptionBase->setObjectName(QStringLiteral("strConsumptionBase"));
    // The first three positions are the cases 0 to 2 of strConsumptionBase_Click; the last entry
    // is blank, for no base.
    strConsumptionBase->addItems(
        { QStringLiteral("Pathai"), QStringLiteral("Nikasi"), QStringLiteral("Jalai"), QString() });
    // Adding items to an empty combo box selects the first one, so the selection is taken back.
    // The handler is not connected yet and does not run.
    strConsumptionBase->setCurrentIndex(-1);
    QLabel* baseCaption = makeCaption(6, QStringLiteral("Consumption Base *"));
    baseCaption->setParent(FrameConsumption);
    lblProduce = newLabel(FrameConsumption, QStringLiteral("lblProduce"), QStringLiteral("Produce *"));
    lblItem = newLabel(FrameConsumption, QStringLiteral("lblItem"), QStringLiteral("Items"));
    lblConsumed = newLabel(FrameConsumption, QStringLiteral("lblConsumed"), QStringLiteral("Consume *"));
    lblUnit = newLabel(FrameConsumption, QStringLiteral("lblUnit"), QStringLiteral("Items"));
    numNumberOfItems = newNedo(FrameConsumption, QStringLiteral("numNumberOfItems"));
    makeNumberBox(numNumberOfItems, QStringLiteral("#,###.000"));
    numQtyConsumed = newNedo(FrameConsumption, QStringLiteral("numQtyConsumed"));
    makeNumberBox(numQtyConsumed);
    numQtyConsumed->setMaxLength(50);
    frame->addWidget(baseCaption, 0, 0);
    frame->addWidget(strConsumptionBase, 0, 1);
    frame->addWidget(lblProduce, 1, 0);
    frame->addWidget(numNumberOfItems, 1, 1);
    frame->addWidget(lblItem, 1, 2);
    frame->addWidget(lblConsumed, 2, 0);
    frame->addWidget(numQtyConsumed, 2, 1);
    frame->addWidget(lblUnit, 2, 2);
    // rowCount() is the first row number not in use, so the frame gets a new row of its own across
    // both columns.
    fieldsLayout()->addWidget(FrameConsumption, fieldsLayout()->rowCount(), 0, 1, 2);
    for (QWidget* w : QList<QWidget*> { strConsumptionBase, numNumberOfItems, numQtyConsumed })
        addTabStop(w);

    // The lots: the fourth column keeps a lot's state (in stock or used up), not shown.
    using C = DetailColumn;
    DetailGrid* lots = addDetailGrid({ .name = QStringLiteral("fGrid_DSFOE"),
        .table = QStringLiteral("ItemMaster_OpnStock"),
        .keyField = QStringLiteral("strItemNameOther"),
        .columns = {
            { .field = QStringLiteral("strLocationName"),
                .heading = QStringLiteral("<Location"),
                .width = 40,
                .editor = C::PikroEditor,
                .editorName = QStringLiteral("strLocation_DSFOE"),
                .required = true },
            { .field = QStringLiteral("numOpeningStock"),
                .heading = QStringLiteral(">Opening Qty"),
                .format = QStringLiteral("0.00"),
                .width = 25,
                .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoGrdSrc_DSFOE") },
            { .field = QStringLiteral("numStockValue"),
                .heading = QStringLiteral(">Opening Value"),
                .format = QStringLiteral("0.00"),
                .width = 25,
                .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoGrdSrc_DSFOE") },
            { .field = QStringLiteral("strFinished"), .heading = QStringLiteral(">Finished") },
        } });
    fGrid_DSFOE = lots->grid();
    fGrid_DSFOE->setMinimumHeight(120);
    strLocation_DSFOE = lots->pikro(QStringLiteral("strLocation_DSFOE"));
    nedoGrdSrc_DSFOE = lots->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    // The quantity and value columns name the same editor, so the number format and length limit
    // set here hold for both.
    makeNumberBox(nedoGrdSrc_DSFOE);
    nedoGrdSrc_DSFOE->setMaxLength(50);
    GI = lots->inputs();
    extraLayout()->addWidget(fGrid_DSFOE);
    addTabStop(fGrid_DSFOE);

    connect(chkReserve, &QCheckBox::toggled, this, &frmAddStockHeads::chkReserve_Click);
    connect(strConsumptionMethod, &QComboBox::currentIndexChanged, this, &frmAddStockHeads::strConsumptionMethod_Click);
    connect(strConsumptionBase, &QComboBox::currentIndexChanged, this, &frmAddStockHeads::strConsumptionBase_Click);
    strConsumptionMethod->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) sends no signal when the list already stands at
    // 0. The same goes for chkReserve_Click below: an unchecked box that stays unchecked does not
    // emit toggled.
    strConsumptionMethod_Click();
    connect(GI, &clsGridInputs::AddText, this, &frmAddStockHeads::GI_AddText);
    connect(GI, &clsGridInputs::Change, this, &frmAddStockHeads::GI_Change);
    chkReserve_Click();
    Form_Load();
}

frmAddStockHeads::~frmAddStockHeads() = default;

void frmAddStockHeads::FillLookupLists()
{
    // At every activation, before the window has put its focus.
    ui::letLayoutsRun();
    // Units come from UOM and lot locations from LocationMaster, the table of the location master,
    // so a place added there is offered here after the next activation.
    FillLookupList(strUoM, QStringLiteral("SELECT DISTINCT strUoM FROM UOM ORDER BY strUoM"));
    FillLookupList(strLocation_DSFOE,
        QStringLiteral("SELECT DISTINCT strLocationName FROM LocationMaster ORDER BY strLocationName"));
}

// The base goes first and the delete button is set again after it, since a reserved head may not
// be deleted even by a user with that right. chkReserve_Click uses the same condition; the two
// must stay alike.
void frmAddStockHeads::applyRights()
{
    MasterEntryForm::applyRights();
    cmdDelete->setEnabled(userHas("chkDeleteEntries") && !chkReserve->isChecked());
}

// A reserved head keeps its name and unit, but its nick name, consumption rule and lots stay open
// to change. Unchecking gives the name and unit back, while deletion still depends on the user's
// right.
void frmAddStockHeads::chkReserve_Click()
{
    const bool reserved = chkReserve->isChecked();
    lblCaption(4)->setVisible(reserved);
    strItemNameOther->setEnabled(!reserved);
    strUoM->setEnabled(!reserved);
    cmdDelete->setEnabled(!reserved && userHas("chkDeleteEntries"));
}

// Any index other than 0, also -1, hides the frame and sets both quantities to 0. Going back to
// Auto Consumption shows the frame again but does not bring the old figures back; the base keeps
// its choice.
void frmAddStockHeads::strConsumptionMethod_Click()
{
    if (strConsumptionMethod->currentIndex() == 0) {
        FrameConsumption->show();
        return;
    }
    FrameConsumption->hide();
    numNumberOfItems->setText(QStringLiteral("0"));
    numQtyConsumed->setText(QStringLiteral("0"));
}

// Words the frame as a sentence. With base Pathai, unit Kg and the figures 1000 and 2 it reads: On
// Pathai of 1000 Items, Consume 2 Kg. Jalai counts Lines instead of Items. The blank entry and no
// selection leave the last wording of the first line.
void frmAddStockHeads::strConsumptionBase_Click()
{
    lblUnit->setText(strUoM->text());
    switch (strConsumptionBase->currentIndex()) {
    case 0:
        lblProduce->setText(QStringLiteral("On Pathai of *"));
        lblItem->setText(QStringLiteral("Items"));
        break;
    case 1:
        lblProduce->setText(QStringLiteral("On Nikasi of *"));
        lblItem->setText(QStringLiteral("Items"));
        break;
    case 2:
        lblProduce->setText(QStringLiteral("On Jalai of *"));
        lblItem->setText(QStringLiteral("Lines"));
        break;
    default:
        break;
    }
}

void frmAddStockHeads::GI_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    // A new lot starts in stock; a lot moved to another location keeps its state.
    const DetailGrid* lots = detailGrid();
    const int state = lots->col(QStringLiteral("strFinished"));
    // The state is written only when a location is entered and the row has none yet: the first
    // location of a new row makes it "Stock", while a row that already holds a state is passed
    // over, as is an emptied location.
    if (Col == lots->col(QStringLiteral("strLocationName")) && !Text.isEmpty()
        && fGrid_DSFOE->textMatrix(Row, state).isEmpty())
        fGrid_DSFOE->setTextMatrix(Row, state, QStringLiteral("Stock"));
}

void frmAddStockHeads::GI_Change()
{
    const DetailGrid* lots = detailGrid();
    // Columns are looked up by field name, so reordering the grid does not mix up the totals. Lots
    // of 100 worth 500 and 50 worth 275 put 150 and 775 into the boxes, replacing whatever stood
    // there.
    numOpeningStock->setText(vb::cstr(GI->Sum(lots->col(QStringLiteral("numOpeningStock")), 1, 2)));
    numStockValue->setText(vb::cstr(GI->Sum(lots->col(QStringLiteral("numStockValue")), 1, 2)));
}

void frmAddStockHeads::ClearEntryFields()
{
    MasterEntryForm::ClearEntryFields();
    // Unchecking emits toggled only if the box was checked, so the handler is also called
    // directly; either way the name and unit are open again for the next entry.
    chkReserve->setChecked(false);
    chkReserve_Click();
}

QWidget* frmAddStockHeads::keyFocusTarget() const
{
    // A disabled box cannot take the focus, so a reserved head starts at the consumption method.
    // The cast gives both branches one pointer type, which the conditional operator needs.
    return strItemNameOther->isEnabled() ? static_cast<QWidget*>(strItemNameOther) : strConsumptionMethod;
}
