/*
 * Sets up the form for the places raw material is brought from. mittiLocationConfig starts from
 * the settings lockedMasterConfig returns and adds searches, required boxes and the list; the
 * constructor passes the result to MasterEntryForm, makes the five boxes and loads the form last.
 */
#include "masters/frmAddMittiLocation.h"

#include "controls/nedo/Nedo.h"
#include "masters/RawMaterialMasters.h"

namespace {

MasterEntryConfig mittiLocationConfig()
{
    MasterEntryConfig c = lockedMasterConfig(
        MasterEntryConfig::forTable(QStringLiteral("frmAddMittiLocation"), QStringLiteral("Add Raw Material Location"),
            QStringLiteral("Mitti_Location"), QStringLiteral("strLocationName"), QStringLiteral("Location Name")));
    c.namedMaster = QStringLiteral("Mitti_Location");
    // Column positions in listQuery after strSrNo: the name is 0, the address 1, and Lead K M is 3
    // because strLandLrdName stands before it at 2.
    c.filterFields = { { QStringLiteral("Location Name"), 0 }, { QStringLiteral("Address"), 1 },
        { QStringLiteral("Land Lrd Name"), 2 }, { QStringLiteral("Lead K M"), 3 }, { QStringLiteral("Remarks"), 4 } };
    // These are the box names given in the constructor, where the star in a caption marks the same
    // two boxes; another required box needs both its name here and its star there.
    c.requiredFields = { QStringLiteral("strLocationName"), QStringLiteral("strAddress") };
    c.listTitle = QStringLiteral("List Of Mitti Location");
    c.listQuery = QStringLiteral(
        "Select '' as strSrNo, Mitti_Location.strLocationName as strLocationName, Mitti_Location.strAddress as "
        "strAddress, Mitti_Location.strLandLrdName as strLandLrdName, Mitti_Location.numLeadKM as numLeadKM, "
        "Mitti_Location.strRemarks as strRemarks From Mitti_Location Order By strLocationName");
    return c;
}

}

frmAddMittiLocation::frmAddMittiLocation(QWidget* parent)
    : MasterEntryForm(mittiLocationConfig(), parent)
{
    strLocationName = addNedoField(0, QStringLiteral("&0 Location Name *"), QStringLiteral("strLocationName"),
        QStringLiteral("Location Name"), 255);
    strAddress
        = addNedoField(1, QStringLiteral("&1 Address *"), QStringLiteral("strAddress"), QStringLiteral("Address"), 255);
    strLandLrdName = addNedoField(
        2, QStringLiteral("&2 Land Lord Name"), QStringLiteral("strLandLrdName"), QStringLiteral("Land Lrd Name"), 255);
    numLeadKM
        = addNumberField(3, QStringLiteral("&3 Lead IN KM"), QStringLiteral("numLeadKM"), QStringLiteral("Lead K M"));
    strRemarks
        = addNedoField(4, QStringLiteral("&4 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);
    Form_Load();
}
