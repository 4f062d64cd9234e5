/*
 * Sets up the form for cities and areas: cityConfig gives the base form its table, key, searches
 * and list query, and the constructor then adds the city box and the freight fields before
 * loading.
 */
#include "masters/frmAddCity.h"


namespace {

MasterEntryConfig cityConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmAddCity"), QStringLiteral("Add City / Area"),
        QStringLiteral("Cities"), QStringLiteral("strCity"), QStringLiteral("City"));
    // Each number is a column position in listQuery counted after strSrNo: City 0, Nick Name 1,
    // Distance 2.
    c.filterFields = { { QStringLiteral("City"), 0 }, { QStringLiteral("Nick Name"), 1 },
        { QStringLiteral("Distance from Kiln (KM)"), 2 } };
    c.requiredFields = { QStringLiteral("strCity") };
    c.listTitle = QStringLiteral("List Of Cities");
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, Cities.strCity, Cities.strNickName, Cities.numDistance "
                                 "FROM Cities ORDER BY Cities.strCity");
    c.fixedFrame = true;
    return c;
}

}

frmAddCity::frmAddCity(QWidget* parent)
    : FreightPlaceForm(cityConfig(), parent)
{
    strCity = addNedoField(
        0, QStringLiteral("&0 City / Area * ........"), QStringLiteral("strCity"), QStringLiteral("City"), 50);
    addFreightFields(true);
    loadWithFirstFreightBase();
}
