#pragma once
// The user accounts of Config.mdb: the administrators' window pages through every user, finds,
// adds, renames, sets passwords and rights, and deletes. The restricted window
// (frmManageUsersRestricted) is this window cut down to the logged-in user's own name and password.
//
// Passwords are stored as salted hashes and never shown; the administrator flag is never
// written from the window, so an administrator can be neither deleted nor demoted here.

#include "core/KeyFieldHost.h"
#include "core/RecordButtons.h"
#include "core/clsADO.h"

#include <QWidget>
#include <memory>

class Nedo;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

class frmManageUsers : public QWidget, public KeyFieldHost, public RecordButtons {
    Q_OBJECT
public:
    explicit frmManageUsers(QWidget* parent = nullptr);
    ~frmManageUsers() override;

    Nedo* strUserName = nullptr;
    QGroupBox* framePassword = nullptr;
    QLineEdit* txtOldPassword = nullptr; // restricted window only
    QLineEdit* strPassword = nullptr;
    QLineEdit* strConfirmPassword = nullptr;
    QGroupBox* frameRights = nullptr;
    QCheckBox* chkViewReports = nullptr;
    QCheckBox* chkDeleteEntries = nullptr;
    QCheckBox* chkModifyEntries = nullptr;
    QCheckBox* chkMakeEntries = nullptr;
    QCheckBox* chkAddModiDelMasters = nullptr;
    QCheckBox* chkAdmin = nullptr;

    // Both windows open by name, and the Manage Users command opens the one the user's rights allow.
    static void RegisterWindows();

    bool isRestricted() const { return m_restricted; }
    // True while a user is shown (view and modify states).
    bool userShown() const { return blnUserShown; }
    QString shownUserName() const { return strShownUserName; }

    void FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr) override;

public slots:
    // Callable by name: the Manage Users command opens the restricted window on the user.
    void findUser(const QString& name) { FindKeyFieldOfMaster(name); }
    void cmdSave_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdReturn_Click();
    void cmdFirst_Click() { MoveToRecord(0); }
    void cmdNext_Click() { MoveToRecord(1); }
    void cmdPrevious_Click() { MoveToRecord(2); }
    void cmdLast_Click() { MoveToRecord(3); }
    void cmdFindKeyFieldOfMaster_Click();
    void chkAdmin_Click();

protected:
    // The restricted window passes true.
    frmManageUsers(bool restricted, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void Form_Load();
    void unloadSelf();
    bool Form_KeyDown(QWidget* target, QKeyEvent* event);
    void ClearEntryFields();
    void DisplayRecord();
    void LockDataControls(bool lock);
    void MoveToRecord(int action);
    void SetEntryMode(const QString& mode);
    void SaveRecord(int mode);
    void WriteMasterRecord(int mode);
    bool ValidateRecord();
    bool OldPasswordAccepted();
    bool mayWrite();
    bool locateShownUser();
    QWidget* lockedBoxOf(QWidget* focus) const;

    const bool m_restricted;
    bool m_centred = false;
    clsADO m_ado;
    std::unique_ptr<db::Recordset> rstUsers;
    QString strShownUserName;
    bool blnUserShown = false;
};
