/*
 * Builds and runs one vehicle entry window in two variants; the Variant given to the constructor
 * picks the configuration, captions and checks. vehicleConfig tells the shared base which table,
 * list query and rules to use, buildUi creates the controls, and the overrides add the hire frame,
 * the rate grid and the reserved vehicle. Loading and clearing a record both end by refreshing the
 * frame and the buttons, because these depend on the hired tick and the vehicle number. On saving,
 * two validation steps check the entry, and writeDetails passes the rates to VehicleRates with the
 * old and new vehicle numbers.
 */
#include "masters/frmVehicleMaster.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "masters/VehicleRates.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Code in other source files must not read this from its own static initialisers: the order of
// initialisation between source files is not fixed, so it might still be empty there.
const QString VehicleMasterForm::kSelf = QStringLiteral("Self");

namespace {

using Variant = VehicleMasterForm::Variant;

// Settings common to both variants stand outside the branches. A flag missing from a branch keeps
// the value that forTable gave it. Both variants name the table VehicleMaster and the key
// strVehicleNo, so they edit the same rows.
MasterEntryConfig vehicleConfig(Variant variant)
{
    const bool master = variant == Variant::VehicleMaster;
    MasterEntryConfig c
        = MasterEntryConfig::forTable(master ? QStringLiteral("frmVehicleMaster") : QStringLiteral("frmAddVehicle"),
            master ? QStringLiteral("VehicleMaster") : QStringLiteral("Add Vehicle"), QStringLiteral("VehicleMaster"),
            QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle No"));
    c.namedMaster = QStringLiteral("VehicleMaster");
    // The vehicle master checks no entry right of its own; the vehicle added from a bill does.
    c.checkRights = !master;
    c.requeryBeforeDuplicateCheck = true;
    c.designCode = 2; // both laid out for 1024 by 768
    if (master) {
        c.filterFields = { { QStringLiteral("Vehicle No"), 0 }, { QStringLiteral("Nick Name"), 1 },
            { QStringLiteral("Type"), 2 }, { QStringLiteral("Driver Name"), 3 },
            { QStringLiteral("Insurance Date"), 6 }, { QStringLiteral("Service Date"), 7 },
            { QStringLiteral("Opening Reading"), 9 }, { QStringLiteral("Remarks"), 10 },
            { QStringLiteral("Hired Ledger Name"), 11 }, { QStringLiteral("Hired Owner Name"), 12 },
            { QStringLiteral("Capacity"), 13 }, { QStringLiteral("Hour Rate"), 8 } };
        c.listTitle = QStringLiteral("List Of Vehicles");
        // Every column behind a filter caption above is read here; the hired tick is read as well
        // but has no filter.
        c.listQuery = QStringLiteral(
            "Select '' as strSrNo, VehicleMaster.strVehicleNo as strVehicleNo, VehicleMaster.strNickName as "
            "strNickName, VehicleMaster.strType as strType, VehicleMaster.strDriverName as strDriverName, "
            "VehicleMaster.datInsuranceDate as datInsuranceDate, VehicleMaster.datServiceDate as datServiceDate, "
            "VehicleMaster.numOpeningReading as numOpeningReading, VehicleMaster.strRemarks as strRemarks, "
            "VehicleMaster.chkThisVehicleisHired as chkThisVehicleisHired, VehicleMaster.strHiredVehicleLedger as "
            "strHiredVehicleLedger, VehicleMaster.strHiredOwnerName as strHiredOwnerName, VehicleMaster.numCapacity "
            "as numCapacity, VehicleMaster.numHourRate as numHourRate From VehicleMaster Order By strVehicleNo");
        c.requiredFields = { QStringLiteral("strVehicleNo"), QStringLiteral("strType") };
        c.saveLock = true;
        c.refusedSaveKeepsNotice = true;
        c.duplicateKeyHidesNotice = true;
        c.freesAnyLock = true;
        c.searchErrorKeepsLock = true;
        c.pageKeys = true;
        c.clearChecksAndDates = true;
        c.filterDialogBase = { 105, 228, 191 };
    } else {
        c.lockedBoxPlainFAsks = true;
        c.filterFields = { { QStringLiteral("Vehicle No"), 0 }, { QStringLiteral("Nick Name"), 1 },
            { QStringLiteral("Vechicle Type"), 2 }, { QStringLiteral("Driver Name"), 3 } };
        c.listTitle = QStringLiteral("List Of Vehicles");
        // Reads just the four stored columns that the filter captions above offer.
        c.listQuery = QStringLiteral(
            "SELECT '' AS strSrNo, VehicleMaster.strVehicleNo, VehicleMaster.strNickName, VehicleMaster.strType, "
            "VehicleMaster.strDriverName FROM VehicleMaster ORDER BY VehicleMaster.strVehicleNo");
        c.requiredFields
            = { QStringLiteral("strVehicleNo"), QStringLiteral("strType"), QStringLiteral("strDriverName") };
        c.enterOnlyWhenFilled = { QStringLiteral("strDriverName") };
    }
    c.fixedFrame = true;
    return c;
}

// The buddy link lets a caption's access key move the focus to its control; a caption without an
// ampersand gets the link but no key.
QLabel* frameRow(QGridLayout* layout, int row, QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    layout->addWidget(label, row, 0);
    layout->addWidget(control, row, 1);
    return label;
}

}

// Virtual calls made during this constructor reach the overrides of VehicleMasterForm, not those
// of a derived class, whose part does not exist yet.
VehicleMasterForm::VehicleMasterForm(Variant variant, QWidget* parent)
    : MasterEntryForm(vehicleConfig(variant), parent)
    , m_variant(variant)
{
    // Must come first: the control pointers are null until buildUi fills them, and both calls
    // below work on the controls.
    buildUi();
    Form_Load();
    // A box that starts unticked sends no toggled signal, so the frame's first visibility is set
    // by a direct call.
    chkThisVehicleisHired_Click();
}

VehicleMasterForm::~VehicleMasterForm() = default;

void VehicleMasterForm::buildUi()
{
    const bool master = m_variant == Variant::VehicleMaster;
    // The field name passed for a control is its column name in VehicleMaster; keep the two the
    // same.
    strVehicleNo = addNedoField(
        0, QStringLiteral("&0 Vehicle No *"), QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle No"), 200);
    // Each change of the number sets the buttons anew: in the older form Self disables all three,
    // and going on to Self1 enables them again as far as the user's rights allow.
    connect(strVehicleNo, &Nedo::change, this, &VehicleMasterForm::strVehicleNo_Change);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    strType = addListField(2, master ? QStringLiteral("&2 Type *") : QStringLiteral("&2 Vechicle Type *"),
        QStringLiteral("strType"), master ? QStringLiteral("Type") : QStringLiteral("Vechicle Type"),
        master ? QStringList { QStringLiteral("Truck"), QStringLiteral("Tractor"), QStringLiteral("JCB"),
            QStringLiteral("Other") }
               // The older form knows no JCB: such a vehicle shows no type here until one is chosen.
               : QStringList { QStringLiteral("Truck"), QStringLiteral("Tractor"), QStringLiteral("Other") });
    // Index 0 is Truck in both lists, so the two variants start alike.
    strType->setCurrentIndex(0);

    strDriverName = newPikro(this, QStringLiteral("strDriverName"), QStringLiteral("Driver Name"));
    // Empty is allowed in both variants; the older form's demand for a driver comes from
    // requiredFields, not from this control.
    strDriverName->setAllowZeroLengthString(true);
    addFieldRow(3, master ? QStringLiteral("&3 Driver Ledger") : QStringLiteral("&3 Driver Ledger *"), strDriverName);
    // In the older form the driver list drops each nick name beside its ledger name; the next
    // activation's refill hides the ledger names again.
    if (!master)
        connect(strDriverName, &Pikro::gotFocus, this, [this] {
            // The two columns take 1700 + 2000 = 3700 of the list's width of 4000.
            strDriverName->setListWidth(4000);
            strDriverName->setColWidth(0, 1700);
            strDriverName->setColWidth(1, 2000);
            strDriverName->setColAlignment(1, 1);
        });

    // Shared by both date fields; dd-MM-yyyy takes ten characters, matching the 10 passed on.
    auto dateBox = [&](int index, const QString& caption, const QString& name, const QString& tag) {
        Nedo* box = addNedoField(index, caption, name, tag, 10, false, Nedo::dtDate);
        box->setDataFormat(QStringLiteral("dd-MM-yyyy"));
        return box;
    };
    datInsuranceDate = dateBox(4, QStringLiteral("&4 Insurance Date"), QStringLiteral("datInsuranceDate"),
        master ? QStringLiteral("Insurance Date") : QStringLiteral("Date"));
    datServiceDate = dateBox(5, QStringLiteral("&5 Service Date"), QStringLiteral("datServiceDate"),
        master ? QStringLiteral("Service Date") : QStringLiteral("Date"));
    numOpeningReading
        = addNumberField(6, master ? QStringLiteral("&6 Opening Reading") : QStringLiteral("&6 Opnening Reading"),
            QStringLiteral("numOpeningReading"), QStringLiteral("Opening Reading"));
    strRemarks
        = addNedoField(7, QStringLiteral("&7 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);
    chkThisVehicleisHired = new QCheckBox(
        master ? QStringLiteral("&8 This Vehicleis Hired") : QStringLiteral("&8 This Vehicle is Hired"), this);
    chkThisVehicleisHired->setObjectName(QStringLiteral("chkThisVehicleisHired"));
    // toggled also fires when code changes the tick, where clicked would answer the user alone; it
    // stays silent when the tick keeps its value.
    connect(chkThisVehicleisHired, &QCheckBox::toggled, this, &VehicleMasterForm::chkThisVehicleisHired_Click);
    addFieldRow(8, QString(), chkThisVehicleisHired);

    // Parent of the hire controls, so hiding this one widget hides them together.
    FrameHire = new QFrame(this);
    FrameHire->setObjectName(master ? QStringLiteral("FrameHire") : QStringLiteral("FrameHired"));
    FrameHire->setFrameShape(QFrame::StyledPanel);
    auto* hire = new QGridLayout(FrameHire);
    // The older form's hire captions carry no access keys.
    strHiredVehicleLedger
        = newPikro(FrameHire, QStringLiteral("strHiredVehicleLedger"), QStringLiteral("Hired Ledger Name"));
    strHiredVehicleLedger->setAllowZeroLengthString(true);
    frameRow(hire, 0, makeCaption(9, master ? QStringLiteral("&9 Ledger Name") : QStringLiteral("Ledger Name")),
        strHiredVehicleLedger);
    strHiredOwnerName = newNedo(FrameHire, QStringLiteral("strHiredOwnerName"));
    strHiredOwnerName->setMaxLength(255);
    strHiredOwnerName->setProperty("Tag", QStringLiteral("Hired Owner Name"));
    frameRow(hire, 1, makeCaption(10, master ? QStringLiteral("&A Owner Name") : QStringLiteral("Owner Name")),
        strHiredOwnerName);
    numCapacity = newNedo(FrameHire, QStringLiteral("numCapacity"));
    makeNumberBox(numCapacity);
    numCapacity->setProperty("Tag", QStringLiteral("Capacity"));
    frameRow(
        hire, 2, makeCaption(11, master ? QStringLiteral("&B Capacity") : QStringLiteral("Capacity")), numCapacity);
    numHourRate = newNedo(FrameHire, QStringLiteral("numHourRate"));
    makeNumberBox(numHourRate);
    numHourRate->setProperty("Tag", QStringLiteral("Hour Rate"));
    // Caption index 13 follows 11 because 12 belongs to the rates caption below.
    frameRow(
        hire, 3, makeCaption(13, master ? QStringLiteral("&E Hour Rate") : QStringLiteral("Hour Rate")), numHourRate);
    addTabStop(strHiredVehicleLedger);
    addTabStop(strHiredOwnerName);
    addTabStop(numCapacity);
    addTabStop(numHourRate);
    extraLayout()->addWidget(FrameHire);

    QLabel* ratesCaption = makeCaption(12, QStringLiteral("Raw Material Location Charges"));
    rates = addDetailGrid(VehicleRates::gridSetup());
    VehicleRates::dress(rates);
    if (master) {
        // The vehicle master keeps the rates with the hire details: shown only for a hired vehicle.
        auto* ratesBox = new QVBoxLayout;
        // Row 4 lies below the four hire rows (0 to 3) and spans both the caption and the control
        // column.
        hire->addLayout(ratesBox, 4, 0, 1, 2);
        VehicleRates::place(rates, ratesCaption, ratesBox);
        // The one row with a stretch factor, so spare height goes to the rate grid and not between
        // the entry rows.
        hire->setRowStretch(4, 1);
    } else {
        VehicleRates::place(rates, ratesCaption, extraLayout());
    }
}

// Run by the toggled signal and also directly after construction, loading and clearing, since the
// signal is not sent when the tick does not change.
void VehicleMasterForm::chkThisVehicleisHired_Click()
{
    // Unticking hides the hire details but keeps them: they are saved as they stand.
    FrameHire->setVisible(chkThisVehicleisHired->isChecked());
}

// DISTINCT works on the pair of names: two ledgers that share a nick name stay two rows, told
// apart by column 1.
void VehicleMasterForm::FillLookupLists()
{
    // Both lists show nick names and stand for the ledger's name (column 1): hourly work credits
    // the hire ledger by its name.
    FillLookupList(strDriverName,
        QStringLiteral("SELECT DISTINCT strNickName, strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName = "
                       "'Driver' ORDER BY strNickName"),
        { .dataCol = 1 });
    // Unlike the driver list, this one takes ledgers of every group.
    FillLookupList(strHiredVehicleLedger,
        QStringLiteral("SELECT DISTINCT strNickName, strLedgerName FROM Src_LedgerMaster ORDER BY strNickName"),
        { .dataCol = 1 });
    VehicleRates::fillLocations(rates);
}

void VehicleMasterForm::DisplayRecord()
{
    // The stored ledger names are shown as they are: the lists are searched by nick name.
    const bool showList = strDriverName->showList();
    // The limit has to be off before the base fills the controls, as a ledger name need not occur
    // among the nick names.
    for (Pikro* list : { strDriverName, strHiredVehicleLedger }) {
        list->setShowList(false);
        list->setShowTip(false);
        list->setLimitToList(false);
    }
    MasterEntryForm::DisplayRecord();
    // Limit and tip are switched on whatever they were before; showList returns to the value read
    // from the driver list, which serves for both.
    for (Pikro* list : { strDriverName, strHiredVehicleLedger }) {
        list->setLimitToList(true);
        list->setShowTip(true);
        list->setShowList(showList);
    }
    // Needed even though signals are connected: a record with the same tick as the last one sends
    // no toggled.
    chkThisVehicleisHired_Click();
    strVehicleNo_Change();
}

// The frame follows whatever tick the base leaves: the vehicle master clears it and the frame
// closes, while the older form keeps it and the frame stays open.
void VehicleMasterForm::ClearEntryFields()
{
    MasterEntryForm::ClearEntryFields();
    chkThisVehicleisHired_Click();
    strVehicleNo_Change();
}

// The number check runs after the base, so that the reserved vehicle has the last word on the
// three buttons.
void VehicleMasterForm::applyRights()
{
    MasterEntryForm::applyRights();
    strVehicleNo_Change();
}

// In the older form "Self", the vehicle of the kiln's own deliveries, can be seen, not changed or
// deleted; the vehicle master treats it as any other vehicle (company opening restores it).
void VehicleMasterForm::strVehicleNo_Change()
{
    // Always false in the vehicle master, where the buttons depend on the user's rights alone.
    const bool self = m_variant == Variant::AddVehicle && strVehicleNo->text() == kSelf;
    cmdSave->setEnabled(!self && userHas("chkMakeEntries"));
    cmdModify->setEnabled(!self && userHas("chkModifyEntries"));
    cmdDelete->setEnabled(!self && userHas("chkDeleteEntries"));
}

bool VehicleMasterForm::validateBeforeKeyCheck()
{
    // Looks at the key of the record shown, not at the typed number, so retyping the number does
    // not get past it.
    if (m_variant == Variant::AddVehicle && recordShown() && keyValue().compare(kSelf, Qt::CaseInsensitive) == 0) {
        ui::MsgBox::show(QStringLiteral("The vehicle Self is reserved: it can not be changed or deleted."), vbOKOnly,
            QStringLiteral("Error!"));
        return false;
    }
    return true;
}

bool VehicleMasterForm::validateFields()
{
    if (!MasterEntryForm::validateFields())
        return false;
    // A ledger of blanks counts as none. The base checks have already passed here, so the user
    // sees one message at a time.
    if (m_variant == Variant::AddVehicle && chkThisVehicleisHired->isChecked()
        && strHiredVehicleLedger->text().trimmed().isEmpty()) {
        ui::MsgBox::show(
            QStringLiteral("Please Select any Ledger for Hired Vehicle"), vbOKOnly, QStringLiteral("Validation"));
        if (strHiredVehicleLedger->isVisible())
            strHiredVehicleLedger->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void VehicleMasterForm::writeDetails(SaveMode mode)
{
    // Old and new number of the vehicle: adding has no old one, deleting uses the old one for
    // both, and modifying A1 into A2 gives A1 and A2.
    const QString shown = mode == SaveMode::Add ? QString() : keyValue();
    const QString typed = mode == SaveMode::Delete ? shown : strVehicleNo->text();
    // The last guard of the reserved row, whatever way the save came here.
    if (m_variant == Variant::AddVehicle && mode != SaveMode::Add
        && shown.trimmed().compare(kSelf, Qt::CaseInsensitive) == 0
        && (mode == SaveMode::Delete || typed.trimmed().compare(kSelf, Qt::CaseInsensitive) != 0))
        throw vb::Error(vb::objectError(1001), QString(),
            QStringLiteral("The vehicle Self is reserved: it can not be renamed or deleted."));
    // Reached only when the guard above has not thrown, so a refused rename or delete leaves the
    // rates untouched. In the older form, Self to Self1 throws, while Self saved as Self passes.
    VehicleRates::write(objADO->CmnConection(), *rates, mode, shown, typed, QStringLiteral("Mitti_Vehicle"));
}

frmVehicleMaster::frmVehicleMaster(QWidget* parent)
    : VehicleMasterForm(Variant::VehicleMaster, parent)
{
}

// This variant brings in the ledger check and the guards around Self.
frmAddVehicle::frmAddVehicle(QWidget* parent)
    : VehicleMasterForm(Variant::AddVehicle, parent)
{
}
