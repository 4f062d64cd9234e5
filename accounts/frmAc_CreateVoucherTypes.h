#pragma once
// The types of general vouchers: for each, the groups whose ledgers may be debited and credited
// (stored as group-list texts, "<Group> " per group) and the colour the voucher paints itself in.
// The seven built-in types keep their names and cannot be deleted.

#include "core/MasterEntryForm.h"

#include <QSet>

class FlexGrid;
class clsGridInputs;

class frmAc_CreateVoucherTypes : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAc_CreateVoucherTypes(QWidget* parent = nullptr);
    ~frmAc_CreateVoucherTypes() override;

    static bool isBuiltInType(const QString& name);
    // The group names of a group-list text, each once, in the order of first appearance. Text
    // without brackets holds no group.
    static QStringList groupsOf(const QString& groupList);
    // The group-list text of the names ("<A> <B> ").
    static QString groupListOf(const QStringList& groups);

    void FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr) override;
    void strVoucherTypeID_Change();
    void cmdColorCode_Click();
    void ApplyColorCode(quint32 colour);
    void BuildGroupDetails();
    void ShowGroupDetails();
    void HideGroupsInUse();

    Nedo* strVoucherTypeID = nullptr;
    Nedo* strDetailsDr = nullptr;
    Nedo* strDetailsCr = nullptr;
    Nedo* numColorCode = nullptr;
    FlexGrid* fgridDr_DSFOE = nullptr;
    FlexGrid* fgridCr_DSFOE = nullptr;
    Pikro* strSecondaryGroupName_DSFOE = nullptr;
    Pikro* strSecondaryGroupNameCR_DSFOE = nullptr;
    QPushButton* cmdColorCode = nullptr;

protected:
    void FillLookupLists() override;
    void afterRecordsetsOpened() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void LockDataControls(bool locked) override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void afterModifyStarted() override;
    void writeDetails(SaveMode mode) override;
    bool handleKey(int& keyCode, int shift) override;
    void applyRights() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static void fitGroupColumn(FlexGrid* grid);
    void formatGrid(FlexGrid* grid, clsGridInputs* gi, Pikro* editor, const QString& heading);
    QStringList gridGroups(FlexGrid* grid) const;
    void showGroups(FlexGrid* grid, const QString& text);

    std::unique_ptr<clsGridInputs> GiDr;
    std::unique_ptr<clsGridInputs> GiCr;
    // Groups in use by the vouchers of each type, per side ("type\ngroup", lower case).
    QSet<QString> m_usedDr;
    QSet<QString> m_usedCr;
};
