#pragma once
// The account groups: where each group's ledgers are reported (trading account, profit and loss
// account with its side, or balance sheet under a primary group) and whether ledgers of it ask
// for further details. Saves take the save lock "IN_SESSION_frmCreateGroup". The standard
// groups and those the system uses by name keep their names and cannot be deleted.

#include "core/MasterEntryForm.h"

class QCheckBox;

class frmAc_CreateGroup : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAc_CreateGroup(QWidget* parent = nullptr);

    // The standard groups and the groups the system looks up by name.
    static bool isBuiltInGroup(const QString& name);

    void strShowIn_Click();
    void chkDelOrNot_Click();

    Nedo* strSecondaryGroupName = nullptr;
    QComboBox* strShowIn = nullptr;
    QComboBox* strPL_TA_Side = nullptr;
    Pikro* strPrimaryGroupName = nullptr;
    QCheckBox* chkOtherDetailsRequired = nullptr;
    QCheckBox* chkDelOrNot = nullptr;

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateFields() override;
    void writeDetails(SaveMode mode) override;
    void applyRights() override;

private:
    bool builtInShown() const;
};
