/*
 * Describes the raw material type form to MasterEntryForm: lockedMasterConfig works on the basic
 * settings of the table, materialConfig adds the searches and the list, and the constructor makes
 * the two boxes before Form_Load.
 */
#include "masters/frmAddMaterial_Type.h"

#include "controls/nedo/Nedo.h"
#include "masters/RawMaterialMasters.h"

namespace {

MasterEntryConfig materialConfig()
{
    MasterEntryConfig c = lockedMasterConfig(
        MasterEntryConfig::forTable(QStringLiteral("frmAddMaterial_Type"), QStringLiteral("Add Raw Material Type"),
            QStringLiteral("Material_Type"), QStringLiteral("strMaterialType"), QStringLiteral("Material Type")));
    // Positions in listQuery after the empty strSrNo column: strMaterialType is 0 and strRemarks
    // 1. A column selected ahead of them would shift both numbers.
    c.filterFields = { { QStringLiteral("Material Type"), 0 }, { QStringLiteral("Remarks"), 1 } };
    c.requiredFields = { QStringLiteral("strMaterialType") };
    c.listTitle = QStringLiteral("List Of Material Type");
    c.listQuery = QStringLiteral("Select '' as strSrNo, Material_Type.strMaterialType as strMaterialType, "
                                 "Material_Type.strRemarks as strRemarks From Material_Type Order By strMaterialType");
    return c;
}

}

frmAddMaterial_Type::frmAddMaterial_Type(QWidget* parent)
    : MasterEntryForm(materialConfig(), parent)
{
    strMaterialType = addNedoField(0, QStringLiteral("&0 Raw Material Type *"), QStringLiteral("strMaterialType"),
        QStringLiteral("Material Type"), 255);
    strRemarks
        = addNedoField(1, QStringLiteral("&1 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);
    Form_Load();
}
