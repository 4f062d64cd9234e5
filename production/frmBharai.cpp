#include "production/frmBharai.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString kChakkaOption = QStringLiteral("strCurrentChakkaInBharai");

MasterEntryConfig bharaiConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmBharai"), QStringLiteral("Bharai"),
        QStringLiteral("Bharai"), QStringLiteral("numBharaiVno"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Date"), 1 }, { QStringLiteral("Lifted From"), 2 },
        { QStringLiteral("Total Briks Filled"), 3 }, { QStringLiteral("Total Tiles Filled"), 4 },
        { QStringLiteral("Total Large Pawe"), 6 }, { QStringLiteral("Total Small Pawe"), 7 },
        { QStringLiteral("Chakkar No"), 8 }, { QStringLiteral("Remarks"), 5 } };
    c.listTitle = QStringLiteral("List Of Bharai Vouchers");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, Bharai.numBharaiVno AS numVoucherNo, Bharai.datDate, Bharai.strRawStorageLocationID AS "
        "strLocation, Bharai.strChakkarNo, Bharai.numLargePawe, Bharai.numSmallPawe, Bharai.numTotalBriksFilled, "
        "Bharai.numTotalTilesFilled, Bharai.strRemarks FROM Bharai ORDER BY Bharai.numBharaiVno");
    c.requiredFields
        = { QStringLiteral("numBharaiVno"), QStringLiteral("datDate"), QStringLiteral("strRawStorageLocationID") };
    c.enterOnlyWhenFilled = { QStringLiteral("strRawStorageLocationID"), QStringLiteral("datDate") };
    c.noTipWhileDisplaying = { QStringLiteral("strRawStorageLocationID"), QStringLiteral("strCarrierName") };
    c.dateCheckedByForm = true; // after the quantities
    c.lockedBoxPlainFAsks = true;
    return c;
}

Nedo* countBox(Nedo* box)
{
    box->setDataType(Nedo::dtWholeNumber);
    box->setDataFormat(QStringLiteral("#,###"));
    box->setAlignment(1);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return box;
}

}

frmBharai::frmBharai(QWidget* parent)
    : VoucherEntryForm(bharaiConfig(), QStringLiteral("Bharai"), parent)
{
    buildUi();
    Form_Load();
}

frmBharai::~frmBharai() = default;

void frmBharai::buildUi()
{
    numBharaiVno = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strCarrierName = newPikro(this, QStringLiteral("strCarrierName"));
    strCarrierName->setAllowZeroLengthString(true);
    QLabel* carrierCaption = addFieldRow(2, QStringLiteral("&2 Carrier Name "), strCarrierName);
    carrierCaption->setObjectName(QStringLiteral("Label2"));
    strRawStorageLocationID = newPikro(this, QStringLiteral("strRawStorageLocationID"), QStringLiteral("Lifted From"));
    addFieldRow(3, QStringLiteral("&3 Lifted From *"), strRawStorageLocationID);

    // Bricks and tiles share a line.
    numTotalBriksFilled = countBox(newNedo(this, QStringLiteral("numTotalBriksFilled")));
    numTotalBriksFilled->setProperty("Tag", QStringLiteral("Total Briks Filled"));
    numTotalTilesFilled = countBox(newNedo(this, QStringLiteral("numTotalTilesFilled")));
    numTotalTilesFilled->setProperty("Tag", QStringLiteral("Total Tiles Filled"));
    QLabel* tilesCaption = makeCaption(5, QStringLiteral("&5 Total Tiles Filled"));
    tilesCaption->setBuddy(numTotalTilesFilled);
    QWidget* counts = sideBySide({ numTotalBriksFilled, tilesCaption, numTotalTilesFilled });
    addFieldRow(4, QStringLiteral("&4 Total Briks Filled"), nullptr)->setBuddy(numTotalBriksFilled);
    fieldsLayout()->addWidget(counts, fieldsLayout()->rowCount() - 1, 1);
    addTabStop(numTotalBriksFilled);
    addTabStop(numTotalTilesFilled);

    strChakkarNo = addNedoField(6, QStringLiteral("&6 Chakkar No"), QStringLiteral("strChakkarNo"),
        QStringLiteral("Chakkar No"), 50, false, Nedo::dtNoneButUpperCase);
    connect(strChakkarNo, &Nedo::lostFocus, this, &frmBharai::strChakkarNo_LostFocus);
    strRemarks
        = addNedoField(7, QStringLiteral("&7 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);

    // Pawe counts of old vouchers: bound, never shown.
    numLargePawe = countBox(newNedo(this, QStringLiteral("numLargePawe")));
    numLargePawe->setProperty("Tag", QStringLiteral("Total Large Pawe"));
    numSmallPawe = countBox(newNedo(this, QStringLiteral("numSmallPawe")));
    numSmallPawe->setProperty("Tag", QStringLiteral("Total Small Pawe"));
    numLargePawe->hide();
    numSmallPawe->hide();
}

void frmBharai::loadStep()
{
    strCurrentChakka = GetOption(kChakkaOption, false);
    strChakkarNo->setText(strCurrentChakka);
}

void frmBharai::unloadStep() { SaveOption(kChakkaOption, strCurrentChakka, false); }

// Only a chakkar typed into a new voucher becomes the current one.
void frmBharai::strChakkarNo_LostFocus()
{
    if (!recordShown())
        strCurrentChakka = strChakkarNo->text();
}

void frmBharai::ClearEntryFields()
{
    VoucherEntryForm::ClearEntryFields();
    strChakkarNo->setText(strCurrentChakka);
}

void frmBharai::FillLookupLists()
{
    FillLookupList(strRawStorageLocationID,
        QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor = 'Kachi Bharai' "
                       "ORDER BY strLocationName"));
    // The box holds the ledger name (column 1): it is kept while a listed carrier has it.
    FillLookupList(strCarrierName,
        QStringLiteral("SELECT strNickName, strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName = "
                       "'Carrier' ORDER BY strNickName"),
        { .dataCol = 1 });
}

bool frmBharai::validateFields()
{
    if (!VoucherEntryForm::validateFields())
        return false;
    if (vb::val(numTotalBriksFilled->text()) == 0 && vb::val(numTotalTilesFilled->text()) == 0) {
        ui::MsgBox::show(QStringLiteral("Either of 'Total Briks Filled' or 'Total Tiles Filled' must be entered."),
            vbOKOnly | vbCritical, QStringLiteral("Error!"));
        numTotalBriksFilled->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return voucherDateValid();
}
