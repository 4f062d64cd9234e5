/*
 * Builds the finished-item form from a configuration, a column of boxes and a detail grid for the
 * opening quantities, while MasterEntryForm does the loading and saving. The constructor creates
 * all widgets and connects their signals before it calls Form_Load, so the first load finds them
 * ready. The unit list is filled through FillLookupLists, and the chosen unit also labels the sale
 * rate's quantity box. That quantity falls back to 1000, both when the user enters the empty box
 * and when the record is checked.
 */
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
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The result is passed to the base constructor, so this runs before any box exists and must not
// depend on the form's members.
MasterEntryConfig finishedItemsConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmDefineFinishedItems"), QStringLiteral("Define Finished Items"),
            QStringLiteral("FinishedItems_Master"), QStringLiteral("strItemName"), QStringLiteral("Item Name"));
    c.namedMaster = QStringLiteral("FinishedItems_Master");
    c.filterFields = { { QStringLiteral("Item Name"), 0 }, { QStringLiteral("Category"), 1 },
        { QStringLiteral("Nick Name"), 5 }, { QStringLiteral("Unit"), 4 }, { QStringLiteral("Sale Rate"), 2 },
        { QStringLiteral("Sale Rate Per Units"), 3 } };
    // The quantity the rate applies to is not listed here, because validateFields fills it in when
    // it is empty or zero.
    c.requiredFields = { QStringLiteral("strItemName"), QStringLiteral("strCategory"), QStringLiteral("strUoM") };
    c.listTitle = QStringLiteral("List Of Finished Items");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, FinishedItems_Master.strItemName, FinishedItems_Master.strNickName, "
        "FinishedItems_Master.strCategory, FinishedItems_Master.numSaleRate, FinishedItems_Master.numSaleRatePerUnits, "
        "FinishedItems_Master.strUoM AS strUnit, FinishedItems_Master.numValuationRatePerItem FROM "
        "FinishedItems_Master ORDER BY FinishedItems_Master.strItemName");
    c.fixedFrame = true;
    return c;
}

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
    // A new form starts with the first category, Brik, so the required category is not blank at
    // the outset.
    strCategory->setCurrentIndex(0);
    strUoM = new Pikro(this);
    strUoM->setObjectName(QStringLiteral("strUoM"));
    strUoM->initProperties();
    strUoM->setLimitToList(true);
    strUoM->setSpaceSensitive(true);
    strUoM->setProperty("Tag", QStringLiteral("Unit"));
    addFieldRow(3, QStringLiteral("&3 Unit *"), strUoM);
    numSaleRate = addNumberField(
        4, QStringLiteral("&4 Sale Rate (Rs)"), QStringLiteral("numSaleRate"), QStringLiteral("Sale Rate"));
    // The rate is for this many items of the unit shown behind the box.
    numSaleRatePerUnits = newNedo(this, QStringLiteral("numSaleRatePerUnits"));
    numSaleRatePerUnits->setProperty("Tag", QStringLiteral("Sale Rate Per Units"));
    makeNumberBox(numSaleRatePerUnits);
    QLabel* unitLabel = makeCaption(6, QStringLiteral("Items"));
    addFieldRow(5, QStringLiteral("&5 Per"), sideBySide({ numSaleRatePerUnits, unitLabel }));
    // The row holds a container with the box and the unit label side by side. The caption's Alt
    // key must therefore be pointed at the box itself.
    lblCaption(5)->setBuddy(numSaleRatePerUnits);
    numValuationRatePerItem = addNumberField(7, QStringLiteral("&6 Valuation Rate"),
        QStringLiteral("numValuationRatePerItem"), QStringLiteral("Valuation Rate"));
    chkAddNikasiPer = new QCheckBox(QStringLiteral("Add to Nikasi %age"), this);
    chkAddNikasiPer->setObjectName(QStringLiteral("chkAddNikasiPer"));
    addFieldRow(8, QString(), chkAddNikasiPer);

    auto* gridCaption = makeCaption(9, QStringLiteral("&5  Opening Stock"));
    using C = DetailColumn;
    // Both columns name the same editor, so a single Nedo serves the chakka number and the
    // quantity. The widths are percentages: 4900.0 / 101 gives about 48.5 and 4000.0 / 101 about
    // 39.6, together about 88.1. The decimal point matters, since whole-number division would cut
    // them to 48 and 39.
    DetailGrid* opening = addDetailGrid({ .name = QStringLiteral("fGrid_DSFOE"),
        .table = QStringLiteral("FinishedItems_O_Bal"),
        .keyField = QStringLiteral("strItemName"),
        .columns = {
            { .field = QStringLiteral("strChakkaNo"),
                .heading = QStringLiteral("<Chakka No"),
                .width = 4900.0 / 101, // 49 and 40 parts of 101
                .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoGrdSrc_DSFOE"),
                .required = true },
            { .field = QStringLiteral("numOpeningQty"),
                .heading = QStringLiteral(">Opening Qty"),
                .format = QStringLiteral("0"),
                .width = 4000.0 / 101,
                .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoGrdSrc_DSFOE"),
                .required = true },
        } });
    fGrid_DSFOE = opening->grid();
    fGrid_DSFOE->setMinimumHeight(120);
    gridCaption->setBuddy(fGrid_DSFOE);
    GI = opening->inputs();
    nedoGrdSrc_DSFOE = opening->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    // These settings apply to both columns because they share this box, so the chakka number is
    // entered as a whole number too. A different type for one column would need an editor of its
    // own.
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtWholeNumber);
    nedoGrdSrc_DSFOE->setDataFormat(QStringLiteral("#,###"));
    nedoGrdSrc_DSFOE->setAlignment(1);
    nedoGrdSrc_DSFOE->setMaxLength(50);
    extraLayout()->addWidget(gridCaption);
    extraLayout()->addWidget(fGrid_DSFOE);
    addTabStop(fGrid_DSFOE);

    // The default appears as soon as the user enters the empty box, where it can be seen and
    // overtyped. A quantity already there is left alone.
    connect(numSaleRatePerUnits, &Nedo::gotFocus, this, [this] {
        if (numSaleRatePerUnits->text().isEmpty())
            numSaleRatePerUnits->setText(QStringLiteral("1000"));
    });
    // The label shows Items only until the unit first changes, then repeats the unit's text, even
    // when that is empty. Connecting before Form_Load lets a unit set during the load reach the
    // label as well.
    connect(strUoM, &Pikro::change, this, [this, unitLabel] { unitLabel->setText(strUoM->text()); });

    Form_Load();
}

frmDefineFinishedItems::~frmDefineFinishedItems() = default;

void frmDefineFinishedItems::FillLookupLists()
{
    // At every activation, before the window has put its focus.
    ui::letLayoutsRun();
    FillLookupList(strUoM, QStringLiteral("SELECT DISTINCT strUoM FROM UOM ORDER BY strUoM"));
}

void frmDefineFinishedItems::DisplayRecord()
{
    // The tip is off while the base writes the record into the boxes, so a unit set by code does
    // not raise it, and it is back on for the user's own typing.
    strUoM->setShowTip(false);
    MasterEntryForm::DisplayRecord();
    strUoM->setShowTip(true);
}

bool frmDefineFinishedItems::validateFields()
{
    // This catches a quantity box that was never entered, or was set to 0. It runs before the base
    // check, so that check already sees 1000.
    if (vb::val(numSaleRatePerUnits->text()) == 0)
        numSaleRatePerUnits->setText(QStringLiteral("1000"));
    return MasterEntryForm::validateFields();
}
