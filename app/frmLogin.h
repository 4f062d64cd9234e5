#pragma once
// The login: finds the data folder through LData.mdb, prepares Config.mdb, lists the users and
// checks a user's name and password. At start-up it hands over to the company window; opened
// by the main window (strCallForm "mdiMain") it changes the user of the running program.

#include "core/clsADO.h"

#include <QWidget>
#include <memory>

class Pikro;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget *parent = nullptr);
    ~frmLogin() override;

    QString strCallForm;

    Pikro *strUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdLogin = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Pause after each refused password, in milliseconds (slows guessing).
    static int failedAttemptDelayMs;

    // False when the load ended the program (ProgramEndRequested() then tells so).
    bool Form_Load();

public slots:
    void cmdLogin_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    bool CheckPassword(bool &rehash); // rehash: the stored value is to be replaced
    bool ensureFirstAdministrator();
    void fillUserList(const QString &preselect);
    void unloadSelf();

    clsADO *m_config = nullptr; // Startup::configDatabase()
    std::unique_ptr<db::Recordset> rstLoginUsers;
    bool m_unloading = false;
};
