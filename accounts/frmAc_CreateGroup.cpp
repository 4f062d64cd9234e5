/*
 * Runs the account group master on top of MasterEntryForm: groupConfig names the table, its key
 * and the save lock, the constructor builds the boxes, and the base calls the overrides while
 * records are shown, cleared, checked and saved. The "Show In" choice decides which of two boxes
 * counts: the side for TA and PL, the primary group for BS. validateFields blanks the other one
 * before the save. Groups that isBuiltInGroup knows are held to their name in the box, in
 * validateFields and in writeDetails, and the ledger table is kept in step with renames and
 * deletes.
 */
#include "accounts/frmAc_CreateGroup.h"

#include "accounts/clsAccounts.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

MasterEntryConfig groupConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmAc_CreateGroup"),
        QStringLiteral("Create Group"), QStringLiteral("Ac_SecondaryGroups"), QStringLiteral("strSecondaryGroupName"),
        QStringLiteral("Group Name"));
    c.filterFields = { { QStringLiteral("Group Name"), 0 }, { QStringLiteral("Show In"), 1 },
        { QStringLiteral("Profit/Loss Side"), 2 }, { QStringLiteral("Primary Group Name"), 3 } };
    // Only what every group needs is listed here. The side and the primary group depend on "Show
    // In", so validateFields asks for them itself.
    c.requiredFields = { QStringLiteral("strSecondaryGroupName"), QStringLiteral("strShowIn") };
    c.saveRight = QStringLiteral("chkAddModiDelMasters");
    c.saveLock = true;
    c.refusedSaveKeepsLock = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    // The lock's key is the one every machine of the company uses for this form.
    c.saveLockKey = QStringLiteral("IN_SESSION_frmCreateGroup");
    // A save the database refused keeps the lock and its notice until the notice is clicked.
    c.refusedSaveKeepsLock = true;
    c.pageKeys = true;
    c.clearChecksAndDates = true;
    c.requeryBeforeDuplicateCheck = true;
    return c;
}

// Names compared beside the standard ones of clsAccounts. A name left out here and not among the
// standard groups can be renamed and, once no ledger uses it, deleted.
const char* const kSystemGroups[] = { "Agent Pathers", "Agent Carriers", "Agent Sales", "Agent Other Labour", "Carrier",
    "Driver", "Employee", "Jalai Personnel", "Muneem", "Nikasi Personnel", "Opening Stock", "Closing Stock" };

}

bool frmAc_CreateGroup::isBuiltInGroup(const QString& name)
{
    // Outer blanks and letter case do not matter: " driver " counts as "Driver".
    const QString n = name.trimmed();
    for (int i = 0; i <= 23; ++i)
        if (n.compare(clsAccounts::GetGroupName(i), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* g : kSystemGroups)
        if (n.compare(QLatin1String(g), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

frmAc_CreateGroup::frmAc_CreateGroup(QWidget* parent)
    : MasterEntryForm(groupConfig(), parent)
{
    strSecondaryGroupName = addNedoField(0, QStringLiteral("&0 Group Name *"), QStringLiteral("strSecondaryGroupName"),
        QStringLiteral("Group Name"), 100, true);
    strShowIn = addListField(1, QStringLiteral("&1 Show In *"), QStringLiteral("strShowIn"), QStringLiteral("Show In"),
        { QStringLiteral("TA"), QStringLiteral("PL"), QStringLiteral("BS") });
    // The empty first entry stands for no side. validateFields returns to it by index 0 for a
    // balance sheet group, so the order of the entries matters.
    strPL_TA_Side = addListField(2, QStringLiteral("&2 Profit/Loss Side *"), QStringLiteral("strPL_TA_Side"),
        QStringLiteral("Profit/Loss Side"), { QString(), QStringLiteral("Left"), QStringLiteral("Right") });
    strPrimaryGroupName = newPikro(this, QStringLiteral("strPrimaryGroupName"), QStringLiteral("Primary Group Name"));
    strPrimaryGroupName->setLimitToList(true);
    strPrimaryGroupName->setAllowZeroLengthString(true);
    addFieldRow(3, QStringLiteral("&2 Primary Group Name"), strPrimaryGroupName);
    chkOtherDetailsRequired
        = new QCheckBox(QStringLiteral("&4 Other Details Required (e.g. Address Tax Nos etc.)"), this);
    chkOtherDetailsRequired->setObjectName(QStringLiteral("chkOtherDetailsRequired"));
    chkOtherDetailsRequired->setProperty("Tag", QStringLiteral("Other Details Required"));
    addFieldRow(4, QString(), chkOtherDetailsRequired);
    // Hidden because the clerk does not set it: validateFields ticks it for a user's own group and
    // unticks it for a built-in one.
    chkDelOrNot = new QCheckBox(this);
    chkDelOrNot->setObjectName(QStringLiteral("chkDelOrNot"));
    chkDelOrNot->setProperty("Tag", QStringLiteral("Del Or Not"));
    chkDelOrNot->hide();
    connect(strShowIn, &QComboBox::currentIndexChanged, this, &frmAc_CreateGroup::strShowIn_Click);
    connect(chkDelOrNot, &QCheckBox::toggled, this, &frmAc_CreateGroup::chkDelOrNot_Click);
    // Called here and not left to the base's constructor: the overrides it may reach use the boxes
    // made above, and virtual calls reach this class only once the base is constructed.
    Form_Load();
    strShowIn->setCurrentIndex(0);
    // Called by hand as well, because currentIndexChanged stays silent when the index was 0
    // already, and both boxes would then remain visible.
    strShowIn_Click();
}

void frmAc_CreateGroup::strShowIn_Click()
{
    // Index 2 is "BS" in the list built by the constructor; TA is 0 and PL is 1. Reordering that
    // list means changing this test and the one in validateFields.
    const bool bs = strShowIn->currentIndex() == 2;
    lblCaption(2)->setVisible(!bs);
    strPL_TA_Side->setVisible(!bs);
    lblCaption(3)->setVisible(bs);
    strPrimaryGroupName->setVisible(bs);
}

void frmAc_CreateGroup::chkDelOrNot_Click()
{
    // The name can be edited only when the stored flag allows it and the name shown is not built
    // in, so a wrongly ticked flag does not open a built-in group.
    strSecondaryGroupName->setEnabled(chkDelOrNot->isChecked() && !builtInShown());
    if (chkDelOrNot->isChecked()) {
        strSecondaryGroupName->setForeColor(0);
        strSecondaryGroupName->setGotFocusForeColor(0xFFFFFF);
    }
}

// Judged by the stored key, not by the text in the box, which the clerk may have changed. A new
// entry is not built in at this point, whatever is typed.
bool frmAc_CreateGroup::builtInShown() const { return recordShown() && isBuiltInGroup(keyValue()); }

void frmAc_CreateGroup::FillLookupLists()
{
    // A primary group removed meanwhile goes from the group shown: the clerk chooses another.
    FillLookupList(strPrimaryGroupName,
        QStringLiteral("SELECT DISTINCT strPrimaryGroupName FROM Ac_PrimaryGroups ORDER BY strPrimaryGroupName"),
        { .clearStored = true });
}

void frmAc_CreateGroup::DisplayRecord()
{
    strPrimaryGroupName->setShowTip(false);
    MasterEntryForm::DisplayRecord();
    strPrimaryGroupName->setShowTip(true);
    // The signals fire only on a change. Going from one unticked or BS record to another sends
    // none, so both handlers are run for each record shown.
    strShowIn_Click();
    chkDelOrNot_Click();
    applyRights();
}

void frmAc_CreateGroup::applyRights()
{
    MasterEntryForm::applyRights();
    // Comes after the base, which sets the buttons by the user's rights and could enable Delete
    // again.
    if (builtInShown())
        cmdDelete->setEnabled(false);
}

void frmAc_CreateGroup::ClearEntryFields()
{
    MasterEntryForm::ClearEntryFields();
    // The record shown before may have left the name box disabled; a new group needs it open.
    strSecondaryGroupName->setEnabled(true);
    strSecondaryGroupName->setForeColor(0);
    strSecondaryGroupName->setGotFocusForeColor(0xFFFFFF);
    applyRights();
}

bool frmAc_CreateGroup::validateFields()
{
    // A group saved here is the user's own; a built-in one stays built in under its name.
    const bool builtIn = builtInShown();
    // The stored name is put back without a message, a changed letter case being let through. The
    // other fields of a built-in group are still saved.
    if (builtIn && strSecondaryGroupName->text().trimmed().compare(keyValue(), Qt::CaseInsensitive) != 0) {
        strSecondaryGroupName->setText(keyValue());
    }
    chkDelOrNot->setChecked(!builtIn && !isBuiltInGroup(strSecondaryGroupName->text()));
    if (!MasterEntryForm::validateFields())
        return false;
    if (strShowIn->currentIndex() != 2) {
        // A TA or PL group is saved without a primary group, even if one was chosen before "Show
        // In" was changed; it must have a side instead. For BS it is the reverse: the side goes to
        // its empty entry and the primary group is required.
        strPrimaryGroupName->setText(QString());
        if (binder.RequiredFieldsREmpty({ strPL_TA_Side }))
            return false;
    } else {
        strPL_TA_Side->setCurrentIndex(0);
        if (binder.RequiredFieldsREmpty({ strPrimaryGroupName }))
            return false;
    }
    return true;
}

void frmAc_CreateGroup::writeDetails(SaveMode mode)
{
    // Runs as part of the base's save: an exception thrown here refuses it. keyValue() still holds
    // the stored name, which the rename below needs to find the ledgers.
    db::Connection& cn = objADO->CmnConection();
    const QString group = keyValue();
    if (mode == SaveMode::Delete) {
        // The statements and the system look these groups up by name.
        if (isBuiltInGroup(group))
            throw vb::Error(5, {}, QStringLiteral("The group ") + group + QStringLiteral(" is built in and cannot be deleted."));
        // Ledgers name their group: one in use stays, as a ledger in use does.
        if (cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strSecondaryGroupName = ?"), { group })
                .toInt()
            > 0)
            throw db::DbError(db::DbError::RelatedRecords, 0, QStringLiteral("The group has related records."));
        return;
    }
    // A renamed group takes its ledgers along.
    const QString name = strSecondaryGroupName->text().trimmed();
    // Compared with letter case, so "driver" changed to "Driver" also updates the ledgers and both
    // tables keep the same spelling.
    if (mode == SaveMode::Modify && !group.isEmpty() && name != group)
        cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strSecondaryGroupName = ? WHERE strSecondaryGroupName = ?"),
            { name, group });
}
