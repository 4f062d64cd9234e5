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
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

MasterEntryConfig stockHeadsConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmAddStockHeads");
    c.caption = QStringLiteral("Add Stock Heads");
    c.recordSource = QStringLiteral("Select * from ItemMaster order by strItemNameOther");
    c.keyField = QStringLiteral("strItemNameOther");
    c.keyCaption = QStringLiteral("Item Name");
    c.filterFields = { { QStringLiteral("Item Name"), 0 }, { QStringLiteral("Nick Name"), 1 },
        { QStringLiteral("Opening Stock"), 2 }, { QStringLiteral("Measured In"), 3 } };
    c.requiredFields = { QStringLiteral("strItemNameOther"), QStringLiteral("strUoM") };
    c.listTitle = QStringLiteral("List Of Stock Heads");
    c.listQuery
        = QStringLiteral("SELECT '' AS strSrNo, ItemMaster.strItemNameOther AS strStockHead, "
                         "ItemMaster.strNickName, ItemMaster.numOpeningStock, ItemMaster.strUOM AS strUnit FROM "
                         "ItemMaster ORDER BY ItemMaster.strItemNameOther");
    return c;
}

Nedo* newNedo(QWidget* parent, const QString& name) { return NamedNedo(parent, name); }

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text) { return NamedLabel(parent, name, text); }
}

frmAddStockHeads::frmAddStockHeads(QWidget* parent)
    : MasterEntryForm(stockHeadsConfig(), parent)
{
    strItemNameOther = addNedoField(
        0, QStringLiteral("&0 Item Name *"), QStringLiteral("strItemNameOther"), QStringLiteral("Item Name"), 100);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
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
    auto* totals = new QWidget(this);
    auto* totalsLayout = new QHBoxLayout(totals);
    totalsLayout->setContentsMargins(0, 0, 0, 0);
    totalsLayout->addWidget(numOpeningStock);
    totalsLayout->addWidget(numStockValue);
    addFieldRow(2, QStringLiteral("&2 Opening Stock"), totals);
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

    strConsumptionMethod = addListField(5, QStringLiteral("&4 Consumption Method *"),
        QStringLiteral("strConsumptionMethod"), QStringLiteral("Consumption Method"),
        { QStringLiteral("Auto Consumption"), QStringLiteral("Material Issue Voucher") });

    FrameConsumption = new QFrame(this);
    FrameConsumption->setObjectName(QStringLiteral("FrameConsumption"));
    FrameConsumption->setFrameShape(QFrame::StyledPanel);
    auto* frame = new QGridLayout(FrameConsumption);
    strConsumptionBase = new QComboBox(FrameConsumption);
    strConsumptionBase->setObjectName(QStringLiteral("strConsumptionBase"));
    strConsumptionBase->addItems(
        { QStringLiteral("Pathai"), QStringLiteral("Nikasi"), QStringLiteral("Jalai"), QString() });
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
    fieldsLayout()->addWidget(FrameConsumption, fieldsLayout()->rowCount(), 0, 1, 2);
    for (QWidget* w : QList<QWidget*> { strConsumptionBase, numNumberOfItems, numQtyConsumed })
        addTabStop(w);

    fGrid_DSFOE = new FlexGrid(this);
    fGrid_DSFOE->setObjectName(QStringLiteral("fGrid_DSFOE"));
    fGrid_DSFOE->setFixedCols(0);
    fGrid_DSFOE->setLeftCol(0); // no fixed column: the first column is the first one shown
    fGrid_DSFOE->setMinimumHeight(120);
    fGrid_DSFOE->setCols(4);
    strLocation_DSFOE = new Pikro(fGrid_DSFOE);
    strLocation_DSFOE->setObjectName(QStringLiteral("strLocation_DSFOE"));
    strLocation_DSFOE->initProperties();
    nedoGrdSrc_DSFOE = newNedo(fGrid_DSFOE, QStringLiteral("nedoGrdSrc_DSFOE"));
    makeNumberBox(nedoGrdSrc_DSFOE);
    nedoGrdSrc_DSFOE->setMaxLength(50);
    extraLayout()->addWidget(fGrid_DSFOE);
    addTabStop(fGrid_DSFOE);

    connect(chkReserve, &QCheckBox::toggled, this, &frmAddStockHeads::chkReserve_Click);
    connect(strConsumptionMethod, &QComboBox::currentIndexChanged, this, &frmAddStockHeads::strConsumptionMethod_Click);
    connect(strConsumptionBase, &QComboBox::currentIndexChanged, this, &frmAddStockHeads::strConsumptionBase_Click);
    // An empty location ends the grid entry (connected before the editor takes the list).
    connect(strLocation_DSFOE, &Pikro::keyDown, this, [this](int& keyCode, int&) {
        if (keyCode == vbKeyReturn && GI->Col() == 0 && strLocation_DSFOE->text().isEmpty()) {
            keyCode = 0;
            GI->HideControls();
            focusNextChild();
        }
    });

    strConsumptionMethod->setCurrentIndex(0);
    strConsumptionMethod_Click();
    GI = std::make_unique<clsGridInputs>();
    GI->setGrid(fGrid_DSFOE);
    connect(GI.get(), &clsGridInputs::AddText, this, &frmAddStockHeads::GI_AddText);
    connect(GI.get(), &clsGridInputs::Change, this, &frmAddStockHeads::GI_Change);
    FormatEntryGrid();
    chkReserve_Click();
    Form_Load();
}

frmAddStockHeads::~frmAddStockHeads() = default;

void frmAddStockHeads::FormatEntryGrid()
{
    GI->Clear_Cstm();
    fGrid_DSFOE->setFormatString(QStringLiteral("<Location|>Opening Qty|>Opening Value|>Finished"));
    GI->SetUnset_IC(0, 0, strLocation_DSFOE, true);
    GI->SetUnset_IC(0, 1, nedoGrdSrc_DSFOE, true);
    GI->SetUnset_IC(0, 2, nedoGrdSrc_DSFOE, true);
    if (fGrid_DSFOE->rows() == fGrid_DSFOE->fixedRows())
        fGrid_DSFOE->setRows(fGrid_DSFOE->rows() + 1);
    const double width = ui::twips::fromPixels(std::max(fGrid_DSFOE->width(), 300));
    fGrid_DSFOE->setColWidth(0, int(std::lround(width * 40 / 100)));
    fGrid_DSFOE->setColWidth(1, int(std::lround(width * 25 / 100)));
    fGrid_DSFOE->setColWidth(2, int(std::lround(width * 25 / 100)));
    fGrid_DSFOE->setColWidth(3, 0); // the lot's state, kept but not shown
}

void frmAddStockHeads::FillLookupLists()
{
    QCoreApplication::processEvents();
    FillLookupList(strUoM, QStringLiteral("SELECT DISTINCT strUoM FROM UOM ORDER BY strUoM"));
    FillLookupList(strLocation_DSFOE,
        QStringLiteral("SELECT DISTINCT strLocationName FROM LocationMaster ORDER BY strLocationName"));
}

void frmAddStockHeads::applyRights()
{
    MasterEntryForm::applyRights();
    cmdDelete->setEnabled(userHas("chkDeleteEntries") && !chkReserve->isChecked());
}

void frmAddStockHeads::chkReserve_Click()
{
    const bool reserved = chkReserve->isChecked();
    lblCaption(4)->setVisible(reserved);
    strItemNameOther->setEnabled(!reserved);
    strUoM->setEnabled(!reserved);
    cmdDelete->setEnabled(!reserved && userHas("chkDeleteEntries"));
}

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
    if (Col == 0 && !Text.isEmpty() && fGrid_DSFOE->textMatrix(Row, 3).isEmpty())
        fGrid_DSFOE->setTextMatrix(Row, 3, QStringLiteral("Stock"));
}

void frmAddStockHeads::GI_Change()
{
    numOpeningStock->setText(vb::cstr(GI->Sum(1, 1, 2)));
    numStockValue->setText(vb::cstr(GI->Sum(2, 1, 2)));
}

void frmAddStockHeads::DisplayRecord()
{
    MasterEntryForm::DisplayRecord();
    fGrid_DSFOE->setRedraw(false);
    fGrid_DSFOE->setRows(fGrid_DSFOE->fixedRows());
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral("SELECT strLocationName, numOpeningStock, numStockValue, strFinished FROM ItemMaster_OpnStock "
                       "WHERE strItemNameOther = ? ORDER BY rowid"),
        { keyValue() });
    for (const QVariantList& row : rows)
        fGrid_DSFOE->addItem(row.value(0).toString() + QLatin1Char('\t')
            + vb::format(row.value(1), QStringLiteral("0.00")) + QLatin1Char('\t')
            + vb::format(row.value(2), QStringLiteral("0.00")) + QLatin1Char('\t') + row.value(3).toString());
    fGrid_DSFOE->setRedraw(true);
}

void frmAddStockHeads::ClearEntryFields()
{
    MasterEntryForm::ClearEntryFields();
    chkReserve->setChecked(false);
    chkReserve_Click();
    GI->Clear_Cstm();
}

void frmAddStockHeads::LockDataControls(bool locked)
{
    MasterEntryForm::LockDataControls(locked);
    if (GI) {
        GI->setLocked(locked);
        if (locked)
            GI->HideControls();
    }
}

QWidget* frmAddStockHeads::keyFocusTarget() const
{
    return strItemNameOther->isEnabled() ? static_cast<QWidget*>(strItemNameOther) : strConsumptionMethod;
}

bool frmAddStockHeads::handleKey(int& keyCode, int /*shift*/)
{
    QWidget* focus = QApplication::focusWidget();
    bool inGrid = false;
    for (QWidget* p = focus; p && p != this; p = p->parentWidget())
        if (p->objectName().right(5).toUpper() == QLatin1String("DSFOE"))
            inGrid = true;
    if (keyCode == vbKeyReturn && inGrid && !GI->Locked())
        return true;
    if (keyCode == vbKeyEscape && GI->IC_R_Visible) {
        keyCode = 0;
        GI->HideControls();
        return true;
    }
    return false;
}

void frmAddStockHeads::afterModifyStarted()
{
    if (fGrid_DSFOE->rows() == fGrid_DSFOE->fixedRows())
        fGrid_DSFOE->setRows(fGrid_DSFOE->rows() + 1);
}

void frmAddStockHeads::writeDetails(int mode)
{
    db::Connection& cn = objADO->CmnConection();
    const QString name = strItemNameOther->text().trimmed();
    if (mode == 1 || mode == 2) {
        // The lots under the old name, and under the new one a rename has already carried them to.
        cn.execute(QStringLiteral("DELETE FROM ItemMaster_OpnStock WHERE strItemNameOther = ? OR strItemNameOther = ?"),
            { keyValue(), name });
    }
    if (mode != 0 && mode != 1)
        return;
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r) {
        const QString location = fGrid_DSFOE->textMatrix(r, 0).trimmed();
        if (location.isEmpty())
            continue;
        const QString state = fGrid_DSFOE->textMatrix(r, 3);
        cn.execute(QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, "
                                  "numOpeningStock, numStockValue, strFinished) VALUES (?, ?, ?, ?, ?)"),
            { name, location, vb::val(fGrid_DSFOE->textMatrix(r, 1)), vb::val(fGrid_DSFOE->textMatrix(r, 2)),
                state.isEmpty() ? QVariant() : QVariant(state) });
    }
}
