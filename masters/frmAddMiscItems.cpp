/*
 * Sets up the form for moulding accessories. miscItemsConfig describes the table, its searches,
 * list and save behaviour to MasterEntryForm, and the constructor adds one box for each stored
 * column it lists, then calls Form_Load once they exist.
 */
#include "masters/frmAddMiscItems.h"

#include "controls/nedo/Nedo.h"

namespace {

MasterEntryConfig miscItemsConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmAddMiscItems"),
        QStringLiteral("Add Misc Items (Pathai Accessory)"), QStringLiteral("AccessoryMaster"),
        QStringLiteral("strAccessoryName"), QStringLiteral("Item Name (Pathai Accessory)"));
    c.namedMaster = QStringLiteral("AccessoryMaster");
    // The numbers count the columns of listQuery after strSrNo, so the quantity is 1 and the
    // remarks 2; they have to move with the SELECT.
    c.filterFields = { { QStringLiteral("Item Name (Pathai Accessory)"), 0 },
        { QStringLiteral("Total Qty Available"), 1 }, { QStringLiteral("Remarks"), 2 } };
    c.requiredFields = { QStringLiteral("strAccessoryName") };
    c.listTitle = QStringLiteral("List Of Misc Items");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, AccessoryMaster.strAccessoryName, AccessoryMaster.numTotalQtyAvailable, "
        "AccessoryMaster.strRemarks FROM AccessoryMaster ORDER BY AccessoryMaster.strAccessoryName");
    c.checkRights = true;
    c.saveLock = true;
    c.refusedSaveKeepsLock = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    c.requeryBeforeDuplicateCheck = true;
    c.fixedFrame = true;
    c.lockedBoxPlainFAsks = true;
    return c;
}

}

frmAddMiscItems::frmAddMiscItems(QWidget* parent)
    : MasterEntryForm(miscItemsConfig(), parent)
{
    // The box is named after its column in AccessoryMaster, and requiredFields refers to it by
    // that name, so a rename has to reach the config, the query and this call.
    strAccessoryName = addNedoField(0, QStringLiteral("&0 Item Name (Pathai Accessory) *"),
        QStringLiteral("strAccessoryName"), QStringLiteral("Item Name (Pathai Accessory)"), 100);
    numTotalQtyAvailable = addNumberField(1, QStringLiteral("&1 Total Qty Available......................."),
        QStringLiteral("numTotalQtyAvailable"), QStringLiteral("Total Qty Available"));
    strRemarks = addNedoField(2, QStringLiteral("&2 Remarks......................................"),
        QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);
    Form_Load();
}
