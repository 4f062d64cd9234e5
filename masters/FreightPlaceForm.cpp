/*
 * Builds the freight rows of a place form and keeps one of two boxes in view, distance or rate,
 * according to the freight base. A derived form calls addFreightFields first, because
 * loadWithFirstFreightBase and the click handler use the boxes it creates. Caption numbers 2 and 3
 * tie each caption to its box when the two are swapped.
 */
#include "masters/FreightPlaceForm.h"

#include "controls/nedo/Nedo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

FreightPlaceForm::FreightPlaceForm(MasterEntryConfig config, QWidget* parent)
    : MasterEntryForm(std::move(config), parent)
{
}

void FreightPlaceForm::addFreightFields(bool rateBesideDistance)
{
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name ........"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    strFreightBase = addListField(12, QStringLiteral("&2 Calculate Freight By"), QStringLiteral("strFreightBase"),
        QStringLiteral("Freight Base"), { QStringLiteral("Kilometer"), QStringLiteral("Per Thousand") });
    numDistance = addNumberField(2, QStringLiteral("Distance from Kiln (KM)"), QStringLiteral("numDistance"),
        QStringLiteral("Distance from Kiln (KM)"));
    const QString rateCaption = QStringLiteral("Freight Rate Per Thousand");
    // The last grid row is the one numDistance has just filled, so nothing may be added between
    // the two.
    if (rateBesideDistance) {
        // The freight base shows one of the two on the same row.
        const int row = fieldsLayout()->rowCount() - 1;
        numFreightRate = newNedo(this, QStringLiteral("numFreightRate"));
        numFreightRate->setProperty("Tag", rateCaption);
        QLabel* caption = makeCaption(3, rateCaption);
        caption->setBuddy(numFreightRate);
        fieldsLayout()->addWidget(caption, row, 0);
        fieldsLayout()->addWidget(numFreightRate, row, 1);
        addTabStop(numFreightRate);
    } else {
        numFreightRate = addNedoField(3, rateCaption, QStringLiteral("numFreightRate"), rateCaption);
    }
    makeNumberBox(numFreightRate);
    // Connected last, since the handler touches both boxes and must not run before they exist.
    connect(strFreightBase, &QComboBox::currentIndexChanged, this, &FreightPlaceForm::strFreightBase_Click);
}

void FreightPlaceForm::loadWithFirstFreightBase()
{
    Form_Load();
    if (strFreightBase->count() > 0) {
        strFreightBase->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits nothing when index 0 is already current.
        strFreightBase_Click();
    }
}

void FreightPlaceForm::strFreightBase_Click()
{
    // Goes by position: Kilometer must stay first in the list. With no choice the index is -1 and
    // the rate is shown.
    const bool byDistance = strFreightBase->currentIndex() == 0;
    lblCaption(2)->setVisible(byDistance);
    numDistance->setVisible(byDistance);
    lblCaption(3)->setVisible(!byDistance);
    numFreightRate->setVisible(!byDistance);
}
