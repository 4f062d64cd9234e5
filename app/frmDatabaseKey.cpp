#include "app/frmDatabaseKey.h"

#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "core/LongOperation.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <stdexcept>

namespace {

const QString Title = QStringLiteral("Database Key");

}

frmDatabaseKey::frmDatabaseKey(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatabaseKey"));
    setWindowTitle(Title);
    setModal(true);
    auto* layout = new QGridLayout(this);
    lblInfo = new QLabel(
        QStringLiteral("Every database of the data folder and of this machine is encrypted again with the new key. "
                       "Close Tejora on every other machine first.\n"
                       "Afterwards copy the file %1 to the program folder of Tejora on each other machine that works "
                       "on the same data folder; at its next start Tejora there asks once for the key it had before.")
            .arg(QDir::toNativeSeparators(InstallationSettings::settingsFilePath())),
        this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    txtNewKey = new QLineEdit(this);
    txtNewKey->setObjectName(QStringLiteral("txtNewKey"));
    txtNewKey->setEchoMode(QLineEdit::Password);
    txtConfirmKey = new QLineEdit(this);
    txtConfirmKey->setObjectName(QStringLiteral("txtConfirmKey"));
    txtConfirmKey->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    layout->addWidget(lblInfo, 0, 0, 1, 3);
    // Each box and button its own access key.
    auto* lblNewKey = new QLabel(QStringLiteral("&New key"), this);
    lblNewKey->setObjectName(QStringLiteral("lblNewKey"));
    lblNewKey->setBuddy(txtNewKey);
    auto* lblConfirmKey = new QLabel(QStringLiteral("Once &more"), this);
    lblConfirmKey->setObjectName(QStringLiteral("lblConfirmKey"));
    lblConfirmKey->setBuddy(txtConfirmKey);
    layout->addWidget(lblNewKey, 1, 0);
    layout->addWidget(txtNewKey, 1, 1, 1, 2);
    layout->addWidget(lblConfirmKey, 2, 0);
    layout->addWidget(txtConfirmKey, 2, 1, 1, 2);
    layout->addWidget(cmdOK, 3, 1);
    layout->addWidget(cmdCancel, 3, 2);
    setMinimumWidth(420);
    connect(cmdOK, &QPushButton::clicked, this, &frmDatabaseKey::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDatabaseKey::cmdOK_Click()
{
    const QString key = txtNewKey->text();
    if (key.size() < FirstStart::MinimumKeyLength) {
        ui::MsgBox::show(QStringLiteral("The key must have at least %1 characters.").arg(FirstStart::MinimumKeyLength),
            vbExclamation, Title);
        txtNewKey->setFocus();
        return;
    }
    if (txtConfirmKey->text() != key) {
        ui::MsgBox::show(QStringLiteral("The two keys differ. Please type the key again."), vbExclamation, Title);
        txtConfirmKey->clear();
        txtConfirmKey->setFocus();
        return;
    }
    if (ui::MsgBox::show(QStringLiteral("Change the key of every database now? Tejora ends afterwards."),
            vbYesNo | vbQuestion | vbDefaultButton2, Title)
        != vbYes)
        return;
    bool swapping = false;
    bool running = false;
    QString failure;
    try {
        const QString oldKey = InstallationSettings::databasePassword();
        std::optional<LongOperation> named;
        DatabaseRekey::changeKey(
            strApplicationPath, oldKey, key,
            [&swapping] {
                // The session's own connections let go of the files before they are swapped.
                swapping = true;
                if (objADO.exists())
                    objADO->CloseConnection();
                Startup::configDatabase().CloseConnection();
            },
            {},
            [&] {
                // Named only once this change has the data folder: a change refused writes nothing.
                named.emplace(QStringLiteral("Database Key change"), DatabaseRekey::databaseFiles(strApplicationPath),
                    QStringList { oldKey, key });
            });
    } catch (const DatabaseRekey::Refused& e) {
        // Nothing done; while another change runs, the journal found is that change's.
        running = e.running;
        failure = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    txtNewKey->clear();
    txtConfirmKey->clear();
    if (!failure.isEmpty()) {
        // A change that could be neither finished nor undone here is, from its journal, at the next start.
        const QFileInfo journal(DatabaseRekey::journalPath()); // a link there is none, and goes at the start
        const QString outcome = !running && journal.exists() && !journal.isSymLink()
            ? QStringLiteral("Tejora finishes the change when it starts again.")
            : QStringLiteral("The databases keep their key.");
        ui::MsgBox::show(QStringLiteral("The database key cannot be changed: %1\n%2").arg(failure, outcome), vbCritical,
            QStringLiteral("Error!"));
        if (!swapping)
            return;
    } else {
        m_changed = true;
        ui::MsgBox::show(QStringLiteral("The database key has been changed. Please restart the application."),
            vbInformation, QStringLiteral("Information!"));
    }
    accept();
    Startup::requestProgramEnd(0);
}

void ShowDatabaseKeyWindow()
{
    if (!CurrentUserIsAdmin()) {
        ShowNotAuthorized();
        return;
    }
    auto* form = new frmDatabaseKey(QApplication::activeWindow());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->open();
}
