#include "masters/MastersWindows.h"

#include "masters/frmAddCity.h"
#include "masters/frmAddMaterial_Type.h"
#include "masters/frmAddMittiLocation.h"
#include "masters/frmAddPathaiLocation.h"
#include "masters/frmAddPawaMaster.h"
#include "masters/frmAddStockHeads.h"
#include "masters/frmAddVillage.h"
#include "masters/frmCreateUnits.h"
#include "masters/frmDefineFinishedItems.h"
#include "masters/frmListOfStates.h"

const QList<WindowRow>& mastersWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::form<frmCreateUnits>("mnuDefineUnits"),
        WindowRow::form<frmAddCity>("mnuAddCities"),
        WindowRow::form<frmAddVillage>("mnuAddVillage"),
        WindowRow::form<frmAddPathaiLocation>("mnuAddPathaiLocation"),
        WindowRow::form<frmAddPawaMaster>("mnuAddPawa"),
        WindowRow::form<frmAddMaterial_Type>("mnuMaterialType"),
        WindowRow::form<frmAddMittiLocation>("mnuMittiLocation"),
        WindowRow::form<frmDefineFinishedItems>("mnuDefineFinishedItems"),
        WindowRow::form<frmAddStockHeads>("mnuAddStockHeads"),
        WindowRow::form<frmListOfStates>("mnuAddStates"),
    };
    return rows;
}
