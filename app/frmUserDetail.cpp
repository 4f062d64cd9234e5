#include "app/frmUserDetail.h"

#include "app/CommandRegistry.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlSms.h"
#include "core/mdlVariables.h"
#include "platform/ui/MsgBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmUserDetail::frmUserDetail(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUserDetail"));
    setWindowTitle(QStringLiteral("User Detail"));
    buildUi();
    Form_Load();
}

void frmUserDetail::buildUi()
{
    const char* captions[]
        = { "User Name", "Password", "Sender ID", "Portal", "API (Compose SMS)", "API (Balance Check)" };
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->installEventFilter(this);
        Label1.append(label);
    }
    auto line = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    strPortal = line("strPortal");
    strUserName = line("strUserName");
    strPassword = line("strPassword");
    strPassword->setEchoMode(QLineEdit::Password);
    strSenderID = line("strSenderID");
    auto multi = [this](const char* name) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setTabChangesFocus(true);
        box->setMinimumHeight(60);
        return box;
    };
    txtAPI = multi("txtAPI");
    txtBalanceCheck = multi("txtBalanceCheck");
    chkTemplateBasedMessaging = new QCheckBox(QStringLiteral("I am using Template Based SMS Service"), this);
    chkTemplateBasedMessaging->setObjectName(QStringLiteral("chkTemplateBasedMessaging"));
    chkTemplateBasedMessaging->setVisible(false);
    cmdTemplates = new QPushButton(QStringLiteral("Templates..."), this);
    cmdTemplates->setObjectName(QStringLiteral("cmdTemplates"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdReturn = new QPushButton(QStringLiteral("&Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1[3], 0, 0);
    grid->addWidget(strPortal, 0, 1, 1, 3);
    grid->addWidget(Label1[0], 1, 0);
    grid->addWidget(strUserName, 1, 1);
    grid->addWidget(Label1[1], 1, 2);
    grid->addWidget(strPassword, 1, 3);
    grid->addWidget(Label1[2], 2, 0);
    grid->addWidget(strSenderID, 2, 1);
    grid->addWidget(cmdTemplates, 2, 3, Qt::AlignRight);
    grid->addWidget(Label1[4], 3, 0, 1, 4);
    grid->addWidget(txtAPI, 4, 0, 1, 4);
    grid->addWidget(Label1[5], 5, 0, 1, 4);
    grid->addWidget(txtBalanceCheck, 6, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkTemplateBasedMessaging);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdReturn);
    grid->addLayout(buttons, 7, 0, 1, 4);
    resize(560, 380);

    // Given the focus, the window hands it to its first box.
    setFocusProxy(strUserName);

    connect(cmdSave, &QPushButton::clicked, this, &frmUserDetail::cmdSave_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmUserDetail::cmdReturn_Click);
    connect(chkTemplateBasedMessaging, &QCheckBox::toggled, this, &frmUserDetail::chkTemplateBasedMessaging_Click);
}

void frmUserDetail::Form_Load()
{
    if (parentWidget()) {
        const QWidget* area = parentWidget()->parentWidget() ? parentWidget()->parentWidget() : parentWidget();
        move((area->width() - width()) / 2, (area->height() - height()) / 2);
    }
    try {
        strPortal->setText(GetOption(QStringLiteral("portal")));
        strUserName->setText(GetOption(QStringLiteral("un")));
        // Shown masked; one saved under a key this machine lacks is asked for again.
        const QString stored = GetOption(QStringLiteral("ps"));
        m_passwordUnreadable = sms::IsUnreadable(stored);
        m_storedPassword = m_passwordUnreadable ? QString() : sms::UnprotectPassword(stored);
        strPassword->setText(m_storedPassword);
        strPassword->setPlaceholderText(
            m_passwordUnreadable ? QStringLiteral("(saved under another key: enter it again)") : QString());
        strSenderID->setText(GetOption(QStringLiteral("si")));
        m_storedApi = GetOption(QStringLiteral("txtAPI"));
        txtAPI->setPlainText(m_storedApi);
        txtBalanceCheck->setPlainText(GetOption(QStringLiteral("txtBalanceCheck")));
        chkTemplateBasedMessaging->setChecked(GetOption(QStringLiteral("chkTemplateBasedMessaging")).toDouble() != 0);
    } catch (const std::exception& e) {
        ShowErrorMessage();
    }
    chkTemplateBasedMessaging_Click();
    strPortal->setEnabled(false);
    Label1[3]->setEnabled(false);
    txtAPI->setEnabled(false);
    txtBalanceCheck->setEnabled(false);
}

void frmUserDetail::chkTemplateBasedMessaging_Click()
{
    const bool ticked = chkTemplateBasedMessaging->isChecked();
    Label1[2]->setEnabled(!ticked);
    cmdTemplates->setVisible(ticked);
}

void frmUserDetail::Label1_DblClick(int index)
{
    if (index != 2)
        return;
    txtAPI->setEnabled(true);
    txtBalanceCheck->setEnabled(true);
}

bool frmUserDetail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const int index = Label1.indexOf(qobject_cast<QLabel*>(watched));
        if (index >= 0)
            Label1_DblClick(index);
    }
    return QWidget::eventFilter(watched, event);
}

void frmUserDetail::cmdSave_Click()
{
    if (strPortal->text().isEmpty())
        strPortal->setText(QStringLiteral("Portal Detail is embedded in APIs"));
    const UserRights rights = UserRights::current();
    if (!rights.ViewReports && !rights.Admin) {
        ui::MsgBox::show(rights.UserName + QStringLiteral(" is not authorized to use this option."), vbInformation,
            QStringLiteral("Information!"));
        return;
    }
    auto require = [](QLineEdit* box, const char* message) {
        if (!box->text().isEmpty())
            return true;
        ui::MsgBox::show(QString::fromLatin1(message), vbCritical, QStringLiteral("Error!"));
        box->setFocus();
        return false;
    };
    if (!require(strUserName, "Enter User Name."))
        return;
    if (!require(strPassword, "Enter Password."))
        return;
    if (!require(strSenderID, "Enter Sender ID."))
        return;
    // The compose address receives the password: while the stored one is kept, only an
    // administrator may point it elsewhere.
    const bool keepsStoredPassword = !m_storedPassword.isEmpty() && strPassword->text() == m_storedPassword;
    if (keepsStoredPassword && txtAPI->toPlainText() != m_storedApi && !rights.Admin) {
        ui::MsgBox::show(QStringLiteral("Only Administrator is authorized to change the API (Compose SMS) address."),
            vbInformation, QStringLiteral("Information!"));
        return;
    }

    db::Connection& cn = objADO->CmnConection();
    try {
        const QString storedPassword = sms::ProtectPassword(strPassword->text());
        if (storedPassword.isEmpty()) {
            ui::MsgBox::show(QStringLiteral("The password cannot be stored: the installation's key is not available."),
                vbCritical, QStringLiteral("Error!"));
            return;
        }
        objADO->OpenConnection();
        cn.beginTrans();
        SaveOption(QStringLiteral("portal"), strPortal->text());
        SaveOption(QStringLiteral("un"), strUserName->text());
        SaveOption(QStringLiteral("ps"), storedPassword);
        SaveOption(QStringLiteral("si"), strSenderID->text());
        SaveOption(QStringLiteral("txtAPI"), txtAPI->toPlainText());
        SaveOption(QStringLiteral("txtBalanceCheck"), txtBalanceCheck->toPlainText());
        SaveOption(QStringLiteral("chkTemplateBasedMessaging"),
            chkTemplateBasedMessaging->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        cn.commitTrans();
    } catch (const std::exception& e) {
        cn.rollbackIfOpen();
        ShowErrorMessage();
        return;
    }
    close();
}

void frmUserDetail::cmdReturn_Click() { close(); }
