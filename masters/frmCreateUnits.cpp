/*
 * Describes the unit table to MasterEntryForm and adds two text boxes, leaving loading, searching
 * and saving to that base.
 */
#include "masters/frmCreateUnits.h"

#include "controls/nedo/Nedo.h"

namespace {

MasterEntryConfig unitsConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmCreateUnits"), QStringLiteral("Create Units"),
        QStringLiteral("UoM"), QStringLiteral("strUoM"), QStringLiteral("Unit"));
    c.filterFields = { { QStringLiteral("Unit"), 0 }, { QStringLiteral("Other Information"), 1 } };
    c.requiredFields = { QStringLiteral("strUoM") };
    c.namedMaster = QStringLiteral("UoM");
    c.fixedFrame = true;
    return c;
}

}

frmCreateUnits::frmCreateUnits(QWidget* parent)
    : MasterEntryForm(unitsConfig(), parent)
{
    strUoM = addNedoField(0, QStringLiteral("&0 Unit *"), QStringLiteral("strUoM"), QStringLiteral("Unit"), 100);
    strOtherInformation = addNedoField(1, QStringLiteral("&1 Other Information"), QStringLiteral("strOtherInformation"),
        QStringLiteral("Other Information"), 100);
    // This comes last because both boxes must exist before loading, and virtual calls reach this
    // class only after the base constructor has finished.
    Form_Load();
}
