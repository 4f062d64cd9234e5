#include "masters/frmAddCity.h"

#include "controls/nedo/Nedo.h"
#include "platform/ui/PropertyBag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

MasterEntryConfig cityConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmAddCity");
    c.caption = QStringLiteral("Add City / Area");
    c.recordSource = QStringLiteral("Select * from Cities order by strCity");
    c.keyField = QStringLiteral("strCity");
    c.keyCaption = QStringLiteral("City");
    c.filterFields = { { QStringLiteral("City"), 0 }, { QStringLiteral("Nick Name"), 1 },
        { QStringLiteral("Distance from Kiln (KM)"), 2 } };
    c.requiredFields = { QStringLiteral("strCity") };
    c.listTitle = QStringLiteral("List Of Cities");
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, Cities.strCity, Cities.strNickName, Cities.numDistance "
                                 "FROM Cities ORDER BY Cities.strCity");
    return c;
}

}

frmAddCity::frmAddCity(QWidget* parent)
    : MasterEntryForm(cityConfig(), parent)
{
    strCity = addNedoField(
        0, QStringLiteral("&0 City / Area * ........"), QStringLiteral("strCity"), QStringLiteral("City"), 50);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name ........"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    strFreightBase = addListField(12, QStringLiteral("&2 Calculate Freight By"), QStringLiteral("strFreightBase"),
        QStringLiteral("Freight Base"), { QStringLiteral("Kilometer"), QStringLiteral("Per Thousand") });
    numDistance = addNedoField(2, QStringLiteral("Distance from Kiln (KM)"), QStringLiteral("numDistance"),
        QStringLiteral("Distance from Kiln (KM)"));
    makeNumberBox(numDistance);
    // The freight rate stands where the distance stands; the freight base shows one of them.
    const int row = fieldsLayout()->rowCount() - 1;
    numFreightRate = new Nedo(this);
    numFreightRate->setObjectName(QStringLiteral("numFreightRate"));
    numFreightRate->readProperties(ui::PropertyBag());
    numFreightRate->setProperty("Tag", QStringLiteral("Freight Rate Per Thousand"));
    makeNumberBox(numFreightRate);
    QLabel* rateCaption = makeCaption(3, QStringLiteral("Freight Rate Per Thousand"));
    rateCaption->setBuddy(numFreightRate);
    fieldsLayout()->addWidget(rateCaption, row, 0);
    fieldsLayout()->addWidget(numFreightRate, row, 1);
    addTabStop(numFreightRate);
    connect(strFreightBase, &QComboBox::currentIndexChanged, this, &frmAddCity::strFreightBase_Click);
    Form_Load();
    if (strFreightBase->count() > 0) {
        strFreightBase->setCurrentIndex(0);
        strFreightBase_Click();
    }
}

void frmAddCity::strFreightBase_Click()
{
    const bool byDistance = strFreightBase->currentIndex() == 0;
    lblCaption(2)->setVisible(byDistance);
    numDistance->setVisible(byDistance);
    lblCaption(3)->setVisible(!byDistance);
    numFreightRate->setVisible(!byDistance);
}
