#pragma once
// "User Detail": the company's SMS gateway account (Defs keys portal, un, ps, si, txtAPI,
// txtBalanceCheck, chkTemplateBasedMessaging). The password is kept encrypted and shown masked.

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmUserDetail : public QWidget {
    Q_OBJECT
public:
    explicit frmUserDetail(QWidget* parent = nullptr);

    QLineEdit* strPortal = nullptr;
    QLineEdit* strUserName = nullptr;
    QLineEdit* strPassword = nullptr;
    QLineEdit* strSenderID = nullptr;
    QPlainTextEdit* txtAPI = nullptr;
    QPlainTextEdit* txtBalanceCheck = nullptr;
    QCheckBox* chkTemplateBasedMessaging = nullptr;
    QPushButton* cmdTemplates = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReturn = nullptr;
    QList<QLabel*> Label1;

public slots:
    void Form_Load();
    void cmdSave_Click();
    void cmdReturn_Click();
    void chkTemplateBasedMessaging_Click();
    void Label1_DblClick(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    QString m_storedApi;
    QString m_storedPassword; // as read, unprotected; empty when none or unreadable
    bool m_passwordUnreadable = false; // stored under another key: asked for again
};
