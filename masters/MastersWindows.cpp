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

namespace {

template <class T>
void add(const std::function<void(const QString&, ui::FormRegistry::Factory)>& registerWindow, const char* command)
{
    ui::FormRegistry::registerForm<T>();
    if (registerWindow)
        registerWindow(QString::fromLatin1(command), [] { return ui::FormRegistry::instance<T>(); });
}

}

void registerMastersWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory)>& registerWindow)
{
    add<frmCreateUnits>(registerWindow, "mnuDefineUnits");
    add<frmAddCity>(registerWindow, "mnuAddCities");
    add<frmAddVillage>(registerWindow, "mnuAddVillage");
    add<frmAddPathaiLocation>(registerWindow, "mnuAddPathaiLocation");
    add<frmAddPawaMaster>(registerWindow, "mnuAddPawa");
    add<frmAddMaterial_Type>(registerWindow, "mnuMaterialType");
    add<frmAddMittiLocation>(registerWindow, "mnuMittiLocation");
    add<frmDefineFinishedItems>(registerWindow, "mnuDefineFinishedItems");
    add<frmAddStockHeads>(registerWindow, "mnuAddStockHeads");
    add<frmListOfStates>(registerWindow, "mnuAddStates");
}
