#include "masters/frmAddVillage.h"

#include "controls/nedo/Nedo.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

MasterEntryConfig villageConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmAddVillage");
    c.caption = QStringLiteral("Add Village / Area");
    c.recordSource = QStringLiteral("Select * from Village order by strAreaName");
    c.keyField = QStringLiteral("strAreaName");
    c.keyCaption = QStringLiteral("Village");
    c.filterFields = { { QStringLiteral("Village"), 0 }, { QStringLiteral("Nick Name"), 1 } };
    c.listTitle = QStringLiteral("List Of Village");
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, Village.strAreaName, Village.strNickName FROM Village "
                                 "ORDER BY Village.strAreaName");
    return c;
}

}

frmAddVillage::frmAddVillage(QWidget* parent)
    : MasterEntryForm(villageConfig(), parent)
{
    strAreaName = addNedoField(0, QStringLiteral("&0 Village / Area * ........"), QStringLiteral("strAreaName"),
        QStringLiteral("Village"), 50);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name ........"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    strFreightBase = addListField(12, QStringLiteral("&2 Calculate Freight By"), QStringLiteral("strFreightBase"),
        QStringLiteral("Freight Base"), { QStringLiteral("Kilometer"), QStringLiteral("Per Thousand") });
    numDistance = addNedoField(2, QStringLiteral("Distance from Kiln (KM)"), QStringLiteral("numDistance"),
        QStringLiteral("Distance from Kiln (KM)"));
    makeNumberBox(numDistance);
    numFreightRate = addNedoField(3, QStringLiteral("Freight Rate Per Thousand"), QStringLiteral("numFreightRate"),
        QStringLiteral("Freight Rate Per Thousand"));
    makeNumberBox(numFreightRate);
    // The list is kept as data of the row only; nothing ever shows it.
    strFreightBase->hide();
    lblCaption(12)->hide();
    connect(strFreightBase, &QComboBox::currentIndexChanged, this, &frmAddVillage::strFreightBase_Click);
    Form_Load();
    if (strFreightBase->count() > 0) {
        strFreightBase->setCurrentIndex(0);
        strFreightBase_Click();
    }
    lblCaption(3)->hide();
    numFreightRate->hide();
    hideDistance();
}

void frmAddVillage::strFreightBase_Click()
{
    const bool byDistance = strFreightBase->currentIndex() == 0;
    lblCaption(2)->setVisible(byDistance);
    numDistance->setVisible(byDistance);
    lblCaption(3)->setVisible(!byDistance);
    numFreightRate->setVisible(!byDistance);
}

void frmAddVillage::hideDistance()
{
    lblCaption(2)->hide();
    numDistance->hide();
}

void frmAddVillage::DisplayRecord()
{
    MasterEntryForm::DisplayRecord();
    hideDistance();
}

bool frmAddVillage::validateFields()
{
    if (strAreaName->text().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Village"), vbOKOnly | vbInformation, QStringLiteral("Information"));
        strAreaName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
