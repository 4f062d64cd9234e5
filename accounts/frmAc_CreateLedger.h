#pragma once
// The ledger master: ledgers of every group, and (preset and locked to one group) the party
// masters. Which boxes show follows the chosen group (the table kGroupLayouts in the .cpp); a
// carrier's carrying rates per location are its lines (KachiDhuhaiRates). Several windows of it
// may be open: the menu's "Create Ledger" opens further ones, each with its own recordsets.

#include "core/MasterEntryForm.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;

// The ledger name of the last committed save of the ledger master: the sale voucher takes it
// over into its party box.
extern QString strLastSavedLedger;

class frmAc_CreateLedger : public MasterEntryForm {
    Q_OBJECT
    // The main window's Create Ledger sets it on the windows already open, knowing them only by name.
    Q_PROPERTY(bool blnRefreshRst MEMBER blnRefreshRst)
public:
    explicit frmAc_CreateLedger(QWidget* parent = nullptr);
    ~frmAc_CreateLedger() override;

    // Set on every loaded window when a further one opens: the next activation reads the
    // ledgers and rates again.
    bool blnRefreshRst = false;
    bool ledgerSaved() const { return blnLedgerSaved; }

    // The group layout of the group box's text (also run by every change of it).
    void strSecondaryGroupName_Change();
    // The agent list of the group and, for a new ledger, the group's last labour rate.
    void strSecondaryGroupName_LostFocus();
    void cmdOptions_Click();
    void cmdOptOK_Click();

    Nedo* datDate = nullptr;
    Nedo* strLedgerName = nullptr;
    Nedo* strNickName = nullptr;
    Pikro* strSecondaryGroupName = nullptr;
    Nedo* numOpeningBalance = nullptr;
    QComboBox* strDrCr = nullptr;
    Nedo* numSalaryPerMonth = nullptr;
    Nedo* numDailyWageRate = nullptr;
    Nedo* strMiscInfo = nullptr;
    Pikro* strContracterName = nullptr;
    Nedo* datLeavingDate = nullptr;
    QFrame* frameContactDetails = nullptr;
    Nedo* strAddress = nullptr;
    Pikro* strState = nullptr;
    Pikro* strCity = nullptr;
    Pikro* strVillage = nullptr;
    Nedo* strContactPerson = nullptr;
    Nedo* strPhone = nullptr;
    Nedo* strVRN_No = nullptr;
    Nedo* strPANNo = nullptr;
    QGroupBox* framePahaiRates = nullptr;
    Nedo* numBrikP_Rate = nullptr;
    Nedo* numBrikP_RatePerItems = nullptr;
    Nedo* numTileP_Rate = nullptr;
    Nedo* numTileP_RatePerItems = nullptr;
    QGroupBox* frameKachiDhuhaiRates = nullptr;
    DetailGrid* rates = nullptr;
    Nedo* numKatPercent = nullptr;
    QCheckBox* chkAutoOpened = nullptr;
    QGroupBox* frameLabourRates = nullptr;
    QGroupBox* FrameBriks = nullptr;
    QGroupBox* FrameTiles = nullptr;
    Nedo* numLabourRate = nullptr;
    Nedo* numPerItems = nullptr;
    Nedo* numLabourRateTiles = nullptr;
    Nedo* numTilesPerItems = nullptr;
    QLabel* lblMessage = nullptr;
    QGroupBox* frameInformation = nullptr;
    QPushButton* cmdOptions = nullptr;
    QFrame* frameOptions = nullptr;
    QList<QLabel*> lblOptionsDlg; // the options frame's face, dressed " Options"
    QCheckBox* chkCityCompulsory = nullptr;
    QPushButton* cmdOptOK = nullptr;

protected:
    void FillLookupLists() override;
    void afterRecordsetsOpened() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    bool deleteAllowed() override;
    void writeDetails(SaveMode mode) override;
    void afterCommit(SaveMode mode) override;
    QWidget* keyFocusTarget() const override;
    bool handleKey(int& keyCode, int shift) override;
    void applyRights() override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    bool otherDetailsRequired() const;
    void clearContactDetails();
    bool isStandardGroup(int number) const;
    bool shown(const QWidget* w) const;
    bool requireNonZero(Nedo* box);
    void fillAgentList(const QString& agentGroup);
    void proposeThousand(Nedo* box);
    void ledgersSaved();
    bool reserved(const QString& name) const;
    QString reservedMessage(const QString& name) const;
    // Says so and returns true when the shown ledger is reserved and the save would rename it
    // (or it is being deleted).
    bool refusedAsReserved(bool deleting);

    QHash<QString, bool> m_otherDetails; // group (lower case) → further details asked
    bool blnLedgerSaved = false;
    bool m_reservedShown = false;
    QString m_savingName; // the name the running save began with
    QString m_savedFrom; // the name the modified ledger had
    double m_savingOpening = 0; // its opening balance, debit positive
};
