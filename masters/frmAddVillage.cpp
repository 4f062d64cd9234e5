/*
 * Builds the entry form for a Village record on top of FreightPlaceForm and keeps part of the
 * inherited freight fields out of sight. The constructor creates the name box and the freight
 * boxes, loads, and then hides what the load may have shown. DisplayRecord hides the distance
 * again after the base has filled the form, and validateFields refuses an empty name.
 */
#include "masters/frmAddVillage.h"

#include "controls/nedo/Nedo.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

MasterEntryConfig villageConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAddVillage"), QStringLiteral("Add Village / Area"),
            QStringLiteral("Village"), QStringLiteral("strAreaName"), QStringLiteral("Village"));
    c.filterFields = { { QStringLiteral("Village"), 0 }, { QStringLiteral("Nick Name"), 1 } };
    c.listTitle = QStringLiteral("List Of Village");
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, Village.strAreaName, Village.strNickName FROM Village "
                                 "ORDER BY Village.strAreaName");
    c.fixedFrame = true;
    return c;
}

}

frmAddVillage::frmAddVillage(QWidget* parent)
    : FreightPlaceForm(villageConfig(), parent)
{
    strAreaName = addNedoField(0, QStringLiteral("&0 Village / Area * ........"), QStringLiteral("strAreaName"),
        QStringLiteral("Village"), 50);
    addFreightFields(false);
    // The list is kept as data of the row only; nothing ever shows it.
    strFreightBase->hide();
    lblCaption(12)->hide();
    loadWithFirstFreightBase();
    // The rate is hidden after the load because the load may bring it into view. DisplayRecord
    // hides only the distance again, so a record shown later can still display its rate.
    lblCaption(3)->hide();
    numFreightRate->hide();
    hideDistance();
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
