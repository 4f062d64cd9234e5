/*
 * Ties each master form class to the menu command that opens it, in one table handed out by
 * reference. A form gets its row here and needs its header above; frmAddVehicle has none under its
 * own name, so its declaration comes in through one of the others.
 */
#include "masters/MastersWindows.h"

#include "masters/frmAddCity.h"
#include "masters/frmAddLeaseAgreements.h"
#include "masters/frmAddMaterial_Type.h"
#include "masters/frmAddMiscItems.h"
#include "masters/frmAddMittiLocation.h"
#include "masters/frmAddPathaiLocation.h"
#include "masters/frmAddPawaMaster.h"
#include "masters/frmAddStockHeads.h"
#include "masters/frmAddVillage.h"
#include "masters/frmCreateUnits.h"
#include "masters/frmDefineFinishedItems.h"
#include "masters/frmDefineFreightStructure.h"
#include "masters/frmListOfStates.h"
#include "masters/frmMitti_Vehicle.h"
#include "masters/frmVehicleMaster.h"

const QList<WindowRow>& mastersWindows()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The command names are plain text the compiler can't check: a changed letter here still
    // builds but no longer names the same command.
    static const QList<WindowRow> rows = {
        WindowRow::form<frmCreateUnits>("mnuDefineUnits"), WindowRow::form<frmAddCity>("mnuAddCities"),
        WindowRow::form<frmAddVillage>("mnuAddVillage"), WindowRow::form<frmAddPathaiLocation>("mnuAddPathaiLocation"),
        WindowRow::form<frmAddPawaMaster>("mnuAddPawa"), WindowRow::form<frmAddMaterial_Type>("mnuMaterialType"),
        WindowRow::form<frmAddMittiLocation>("mnuMittiLocation"),
        WindowRow::form<frmDefineFinishedItems>("mnuDefineFinishedItems"),
        WindowRow::form<frmAddStockHeads>("mnuAddStockHeads"), WindowRow::form<frmListOfStates>("mnuAddStates"),
        WindowRow::form<frmVehicleMaster>("mnuAddVechicle"), WindowRow::form<frmMitti_Vehicle>("mnuMitti_Vehicle"),
        WindowRow::form<frmDefineFreightStructure>("mnuDefineFreight"),
        WindowRow::form<frmAddMiscItems>("mnuAddMiscItems"), WindowRow::form<frmAddLeaseAgreements>("mnuAddAgreements"),
        WindowRow::form<frmAddVehicle>(), // opened by name only
    };
    return rows;
}
