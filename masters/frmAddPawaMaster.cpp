/*
 * Sets up the form for pawa types and their brick quantity: pawaConfig extends the settings from
 * lockedMasterConfig, and the constructor passes them to MasterEntryForm, adds the boxes and then
 * calls Form_Load.
 */
#include "masters/frmAddPawaMaster.h"

#include "controls/nedo/Nedo.h"
#include "masters/RawMaterialMasters.h"

namespace {

MasterEntryConfig pawaConfig()
{
    MasterEntryConfig c = lockedMasterConfig(
        MasterEntryConfig::forTable(QStringLiteral("frmAddPawaMaster"), QStringLiteral("Add PawaMaster"),
            QStringLiteral("PawaMaster"), QStringLiteral("strPawaName"), QStringLiteral("Pawa Name")));
    // Positions in listQuery after strSrNo, so the name is 0 and the quantity 1; strRemarks
    // follows them at 2.
    c.filterFields = { { QStringLiteral("Pawa Name"), 0 }, { QStringLiteral("Briks Qty"), 1 } };
    // Names of boxes made in the constructor; a renamed box or column has to be renamed here and
    // in listQuery as well.
    c.requiredFields = { QStringLiteral("strPawaName"), QStringLiteral("numBriksQty") };
    c.listTitle = QStringLiteral("List Of Pawa");
    c.listQuery = QStringLiteral("Select '' as strSrNo, PawaMaster.strPawaName as strPawaName, PawaMaster.numBriksQty "
                                 "as numBriksQty, PawaMaster.strRemarks as strRemarks From PawaMaster Order By "
                                 "strPawaName");
    return c;
}

}

frmAddPawaMaster::frmAddPawaMaster(QWidget* parent)
    : MasterEntryForm(pawaConfig(), parent)
{
    strPawaName = addNedoField(
        0, QStringLiteral("&0 Pawa Name *"), QStringLiteral("strPawaName"), QStringLiteral("Pawa Name"), 255);
    numBriksQty = addNumberField(
        1, QStringLiteral("&1 Briks Qty *"), QStringLiteral("numBriksQty"), QStringLiteral("Briks Qty"));
    strRemarks
        = addNedoField(2, QStringLiteral("&2 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);
    Form_Load();
}
