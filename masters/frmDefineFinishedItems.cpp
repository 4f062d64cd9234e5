#include "masters/frmDefineFinishedItems.h"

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
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

MasterEntryConfig finishedItemsConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmDefineFinishedItems");
    c.caption = QStringLiteral("Define Finished Items");
    c.recordSource = QStringLiteral("Select * from FinishedItems_Master order by strItemName");
    c.keyField = QStringLiteral("strItemName");
    c.keyCaption = QStringLiteral("Item Name");
    c.filterFields = { { QStringLiteral("Item Name"), 0 }, { QStringLiteral("Category"), 1 },
        { QStringLiteral("Nick Name"), 5 }, { QStringLiteral("Unit"), 4 }, { QStringLiteral("Sale Rate"), 2 },
        { QStringLiteral("Sale Rate Per Units"), 3 } };
    c.requiredFields = { QStringLiteral("strItemName"), QStringLiteral("strCategory"), QStringLiteral("strUoM") };
    c.listTitle = QStringLiteral("List Of Finished Items");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, FinishedItems_Master.strItemName, FinishedItems_Master.strNickName, "
        "FinishedItems_Master.strCategory, FinishedItems_Master.numSaleRate, FinishedItems_Master.numSaleRatePerUnits, "
        "FinishedItems_Master.strUoM AS strUnit, FinishedItems_Master.numValuationRatePerItem FROM "
        "FinishedItems_Master ORDER BY FinishedItems_Master.strItemName");
    return c;
}

Nedo* newNedo(QWidget* parent, const QString& name) { return NamedNedo(parent, name); }
}

frmDefineFinishedItems::frmDefineFinishedItems(QWidget* parent)
    : MasterEntryForm(finishedItemsConfig(), parent)
{
    strItemName = addNedoField(
        0, QStringLiteral("&0 Item Name *"), QStringLiteral("strItemName"), QStringLiteral("Item Name"), 100);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    strCategory = addListField(2, QStringLiteral("&2 Category *"), QStringLiteral("strCategory"),
        QStringLiteral("Category"), { QStringLiteral("Brik"), QStringLiteral("Tile"), QStringLiteral("Other") });
    strCategory->setCurrentIndex(0);
    strUoM = new Pikro(this);
    strUoM->setObjectName(QStringLiteral("strUoM"));
    strUoM->initProperties();
    strUoM->setLimitToList(true);
    strUoM->setSpaceSensitive(true);
    strUoM->setProperty("Tag", QStringLiteral("Unit"));
    addFieldRow(3, QStringLiteral("&3 Unit *"), strUoM);
    numSaleRate = addNedoField(
        4, QStringLiteral("&4 Sale Rate (Rs)"), QStringLiteral("numSaleRate"), QStringLiteral("Sale Rate"));
    makeNumberBox(numSaleRate);
    // The rate is for this many items of the unit shown behind the box.
    numSaleRatePerUnits = newNedo(this, QStringLiteral("numSaleRatePerUnits"));
    numSaleRatePerUnits->setProperty("Tag", QStringLiteral("Sale Rate Per Units"));
    makeNumberBox(numSaleRatePerUnits);
    auto* perRow = new QWidget(this);
    auto* perLayout = new QHBoxLayout(perRow);
    perLayout->setContentsMargins(0, 0, 0, 0);
    perLayout->addWidget(numSaleRatePerUnits);
    QLabel* unitLabel = makeCaption(6, QStringLiteral("Items"));
    unitLabel->setParent(perRow);
    perLayout->addWidget(unitLabel);
    addFieldRow(5, QStringLiteral("&5 Per"), perRow);
    lblCaption(5)->setBuddy(numSaleRatePerUnits);
    numValuationRatePerItem = addNedoField(7, QStringLiteral("&6 Valuation Rate"),
        QStringLiteral("numValuationRatePerItem"), QStringLiteral("Valuation Rate"));
    makeNumberBox(numValuationRatePerItem);
    chkAddNikasiPer = new QCheckBox(QStringLiteral("Add to Nikasi %age"), this);
    chkAddNikasiPer->setObjectName(QStringLiteral("chkAddNikasiPer"));
    addFieldRow(8, QString(), chkAddNikasiPer);

    auto* gridCaption = makeCaption(9, QStringLiteral("&5  Opening Stock"));
    fGrid_DSFOE = new FlexGrid(this);
    fGrid_DSFOE->setObjectName(QStringLiteral("fGrid_DSFOE"));
    fGrid_DSFOE->setFixedCols(0);
    fGrid_DSFOE->setLeftCol(0); // no fixed column: the first column is the first one shown
    fGrid_DSFOE->setMinimumHeight(120);
    gridCaption->setBuddy(fGrid_DSFOE);
    nedoGrdSrc_DSFOE = newNedo(fGrid_DSFOE, QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtWholeNumber);
    nedoGrdSrc_DSFOE->setDataFormat(QStringLiteral("#,###"));
    nedoGrdSrc_DSFOE->setAlignment(1);
    nedoGrdSrc_DSFOE->setMaxLength(50);
    extraLayout()->addWidget(gridCaption);
    extraLayout()->addWidget(fGrid_DSFOE);
    addTabStop(fGrid_DSFOE);

    // An empty chakka number ends the grid entry (connected before the editor takes the box).
    connect(nedoGrdSrc_DSFOE, &Nedo::keyDown, this, [this](int& keyCode, int&) {
        if (keyCode == vbKeyReturn && GI->Col() == 0 && nedoGrdSrc_DSFOE->text().isEmpty()) {
            keyCode = 0;
            GI->HideControls();
            focusNextChild();
        }
    });
    connect(numSaleRatePerUnits, &Nedo::gotFocus, this, [this] {
        if (numSaleRatePerUnits->text().isEmpty())
            numSaleRatePerUnits->setText(QStringLiteral("1000"));
    });
    connect(strUoM, &Pikro::change, this, [this, unitLabel] { unitLabel->setText(strUoM->text()); });

    GI = std::make_unique<clsGridInputs>();
    GI->setGrid(fGrid_DSFOE);
    FormatEntryGrid();
    Form_Load();
}

frmDefineFinishedItems::~frmDefineFinishedItems() = default;

void frmDefineFinishedItems::FormatEntryGrid()
{
    GI->Clear_Cstm();
    fGrid_DSFOE->setFormatString(QStringLiteral("<Chakka No|>Opening Qty"));
    GI->SetUnset_IC(0, 0, nedoGrdSrc_DSFOE, true);
    GI->SetUnset_IC(0, 1, nedoGrdSrc_DSFOE, true);
    if (fGrid_DSFOE->rows() == fGrid_DSFOE->fixedRows())
        fGrid_DSFOE->setRows(fGrid_DSFOE->rows() + 1);
    const double width = ui::twips::fromPixels(std::max(fGrid_DSFOE->width(), 300));
    fGrid_DSFOE->setColWidth(0, int(std::lround(width * 49 / 101)));
    fGrid_DSFOE->setColWidth(1, int(std::lround(width * 40 / 101)));
}

void frmDefineFinishedItems::FillLookupLists()
{
    QCoreApplication::processEvents();
    FillLookupList(strUoM, QStringLiteral("SELECT DISTINCT strUoM FROM UOM ORDER BY strUoM"));
}

void frmDefineFinishedItems::DisplayRecord()
{
    strUoM->setShowTip(false);
    MasterEntryForm::DisplayRecord();
    fGrid_DSFOE->setRedraw(false);
    fGrid_DSFOE->setRows(fGrid_DSFOE->fixedRows());
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral(
            "SELECT strChakkaNo, numOpeningQty FROM FinishedItems_O_Bal WHERE strItemName = ? ORDER BY rowid"),
        { keyValue() });
    for (const QVariantList& row : rows)
        fGrid_DSFOE->addItem(
            row.value(0).toString() + QLatin1Char('\t') + vb::format(row.value(1), QStringLiteral("0")));
    fGrid_DSFOE->setRedraw(true);
    strUoM->setShowTip(true);
}

void frmDefineFinishedItems::ClearEntryFields()
{
    FormatEntryGrid();
    MasterEntryForm::ClearEntryFields();
}

void frmDefineFinishedItems::LockDataControls(bool locked)
{
    MasterEntryForm::LockDataControls(locked);
    if (GI) {
        GI->setLocked(locked);
        if (locked)
            GI->HideControls();
    }
}

void frmDefineFinishedItems::afterModifyStarted()
{
    if (fGrid_DSFOE->rows() == fGrid_DSFOE->fixedRows())
        fGrid_DSFOE->setRows(fGrid_DSFOE->rows() + 1);
}

bool frmDefineFinishedItems::handleKey(int& keyCode, int /*shift*/)
{
    QWidget* focus = QApplication::focusWidget();
    bool inGrid = false;
    for (QWidget* p = focus; p && p != this; p = p->parentWidget())
        if (p->objectName().right(5).toUpper() == QLatin1String("DSFOE"))
            inGrid = true;
    if (keyCode == vbKeyReturn && inGrid && !GI->Locked())
        return true; // the grid's editor handles it
    if (keyCode == vbKeyEscape && GI->IC_R_Visible) {
        keyCode = 0;
        GI->HideControls();
        return true;
    }
    return false;
}

bool frmDefineFinishedItems::validateBeforeKeyCheck()
{
    GI->DeleteRows(0);
    return true;
}

bool frmDefineFinishedItems::validateFields()
{
    if (vb::val(numSaleRatePerUnits->text()) == 0)
        numSaleRatePerUnits->setText(QStringLiteral("1000"));
    return MasterEntryForm::validateFields();
}

void frmDefineFinishedItems::writeDetails(int mode)
{
    if (mode == 1 || mode == 2)
        DeleteDetailRows();
    if (mode == 0 || mode == 1)
        WriteDetailRows();
}

void frmDefineFinishedItems::WriteDetailRows()
{
    if (GI->GridHasEmptyCells())
        return;
    db::Connection& cn = objADO->CmnConection();
    const QString name = strItemName->text().trimmed();
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                  "VALUES (?, ?, ?)"),
            { name, fGrid_DSFOE->textMatrix(r, 0), vb::val(fGrid_DSFOE->textMatrix(r, 1)) });
}

void frmDefineFinishedItems::DeleteDetailRows()
{
    // The rows under the name the item had, and under a new name a rename has already carried them to.
    objADO->CmnConection().execute(
        QStringLiteral("DELETE FROM FinishedItems_O_Bal WHERE strItemName = ? OR strItemName = ?"),
        { keyValue(), strItemName->text().trimmed() });
}
