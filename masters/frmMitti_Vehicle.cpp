/*
 * Builds the raw-material vehicle form and combines the boxes of MasterEntryForm with a grid of
 * location charges handled by VehicleRates. The constructor creates the boxes and the grid in
 * buildUi and only then calls Form_Load. FillLookupLists supplies the company names and the grid's
 * locations. On saving, validateBeforeKeyCheck insists on a filled rate line, and writeDetails
 * hands the grid to VehicleRates together with the old and new vehicle number.
 */
#include "masters/frmMitti_Vehicle.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "masters/VehicleRates.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

MasterEntryConfig mittiVehicleConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmMitti_Vehicle"), QStringLiteral("Raw Material Vehicle"),
            QStringLiteral("Mitti_Vehicle"), QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle No"));
    c.namedMaster = QStringLiteral("Mitti_Vehicle");
    c.filterFields = { { QStringLiteral("Vehicle No"), 0 }, { QStringLiteral("Owner Name"), 1 },
        { QStringLiteral("Company Name"), 2 }, { QStringLiteral("Vehicle Type"), 3 },
        { QStringLiteral("Driver Name"), 4 }, { QStringLiteral("Capacity"), 5 }, { QStringLiteral("Remarks"), 6 } };
    c.listTitle = QStringLiteral("List Of Mitti Vehicles");
    c.listQuery = QStringLiteral(
        "Select '' as strSrNo, Mitti_Vehicle.strVehicleNo as strVehicleNo, Mitti_Vehicle.strOwnerName as "
        "strOwnerName, Mitti_Vehicle.strCompanyName as strCompanyName, Mitti_Vehicle.strVehicleType as "
        "strVehicleType, Mitti_Vehicle.strDriverName as strDriverName, Mitti_Vehicle.numCapacity as numCapacity, "
        "Mitti_Vehicle.strRemarks as strRemarks From Mitti_Vehicle Order By strVehicleNo");
    // Driver, capacity and remarks are left out, so this list does not demand them. The rate lines
    // are not a field of the vehicle and are checked separately in validateBeforeKeyCheck.
    c.requiredFields = { QStringLiteral("strVehicleNo"), QStringLiteral("strOwnerName"),
        QStringLiteral("strCompanyName"), QStringLiteral("strVehicleType") };
    c.checkRights = false;
    c.saveLock = true;
    c.refusedSaveKeepsNotice = true;
    c.duplicateKeyHidesNotice = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    c.pageKeys = true;
    c.clearChecksAndDates = true;
    c.requeryBeforeDuplicateCheck = true;
    c.fixedFrame = true;
    c.filterDialogBase = { 105, 228, 191 };
    return c;
}

}

frmMitti_Vehicle::frmMitti_Vehicle(QWidget* parent)
    : MasterEntryForm(mittiVehicleConfig(), parent)
{
    // The rate grid must exist before Form_Load, because FillLookupLists and the checks use the
    // rates pointer without testing it.
    buildUi();
    Form_Load();
}

frmMitti_Vehicle::~frmMitti_Vehicle() = default;

void frmMitti_Vehicle::buildUi()
{
    strVehicleNo = addNedoField(
        0, QStringLiteral("&0 Vehicle No *"), QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle No"), 255);
    strOwnerName = addNedoField(
        1, QStringLiteral("&1 Owner Name *"), QStringLiteral("strOwnerName"), QStringLiteral("Owner Name"), 255);
    // The company is picked from a list that FillLookupLists fills later, so it needs a Pikro and
    // an explicit row, unlike the plain text boxes around it.
    strCompanyName = newPikro(this, QStringLiteral("strCompanyName"), QStringLiteral("Company Name"));
    addFieldRow(2, QStringLiteral("&2 Company Name *"), strCompanyName);
    strVehicleType = addNedoField(
        3, QStringLiteral("&3 Vehicle Type *"), QStringLiteral("strVehicleType"), QStringLiteral("Vehicle Type"), 255);
    strDriverName = addNedoField(
        4, QStringLiteral("&4 Driver Name"), QStringLiteral("strDriverName"), QStringLiteral("Driver Name"), 255);
    numCapacity
        = addNumberField(5, QStringLiteral("&5 Capacity"), QStringLiteral("numCapacity"), QStringLiteral("Capacity"));
    // No column stores an hour rate of these vehicles: a box shown would take typing and lose it.
    numHourRate = newNedo(this, QStringLiteral("numHourRate"));
    makeNumberBox(numHourRate);
    numHourRate->setProperty("Tag", QStringLiteral("Capacity"));
    numHourRate->hide();
    strRemarks
        = addNedoField(6, QStringLiteral("&7 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);

    QLabel* ratesCaption = makeCaption(8, QStringLiteral("Raw Material Location Charges"));
    // The grid's columns and table come from VehicleRates, so a change to them belongs there. The
    // grid has to be created first, since dress and place work on the returned object.
    rates = addDetailGrid(VehicleRates::gridSetup());
    VehicleRates::dress(rates);
    VehicleRates::place(rates, ratesCaption, extraLayout());
}

void frmMitti_Vehicle::FillLookupLists()
{
    // The ledger names of the firms a vehicle may belong to, searched as listed.
    FillLookupList(strCompanyName,
        QStringLiteral("SELECT DISTINCT strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName IN ('Bank "
                       "Accounts', 'Sundry Debtors', 'Sundry Creditors', 'Agent Carriers', 'Agent Pathers', 'Agent "
                       "Sales', 'Capital Account', 'Carrier', 'Driver', 'Employee', 'Jalai Personnel', 'Muneem', "
                       "'Nikasi Personnel', 'Pather') ORDER BY strLedgerName"));
    // The locations belong to the grid's own editor rather than to a box of the form, so
    // VehicleRates refills them in the same step as the company names.
    VehicleRates::fillLocations(rates);
}

// A raw-material vehicle is kept for its rates: at least one complete rate line.
bool frmMitti_Vehicle::validateBeforeKeyCheck()
{
    // The search stops at the first line that is not empty. A grid with only its fixed rows, or
    // with nothing but empty lines, falls through to the message, and the focus goes to the grid
    // so the user can type a rate.
    for (int r = rates->grid()->fixedRows(); r < rates->grid()->rows(); ++r)
        if (!rates->lineEmpty(r))
            return true;
    ui::MsgBox::show(QStringLiteral("Incomplete Details."), vbOKOnly, QStringLiteral("Error!"));
    rates->grid()->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmMitti_Vehicle::writeDetails(SaveMode mode)
{
    // The two names tell VehicleRates::write which vehicle the lines belonged to and which they
    // belong to now. Adding A1 passes an empty name and A1, while renaming A1 to A2 passes A1 and
    // A2. Deleting A1 passes A1 twice, so text typed over the number but not saved cannot redirect
    // the deletion.
    const QString shown = mode == SaveMode::Add ? QString() : keyValue();
    const QString typed = mode == SaveMode::Delete ? shown : strVehicleNo->text();
    VehicleRates::write(objADO->CmnConection(), *rates, mode, shown, typed, QStringLiteral("VehicleMaster"));
}
