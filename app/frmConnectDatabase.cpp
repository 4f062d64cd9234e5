/*
 * Lets the user say where the application's data folder is and keeps the answer in the local
 * database beside the program. The box is first filled with the program folder, then with the
 * stored path if one can be read, and Browse or typing changes it. OK tests the folder in two
 * stages, stores it, and only then closes the dialog and asks the program to end. A failed test or
 * a failed write shows a message and leaves the dialog open with nothing marked as stored.
 */
#include "app/frmConnectDatabase.h"

#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbFiles.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MsgBox.h"

#include <QDir>

// Empty unless a test sets it; showModal looks at it on each call, so it must be set before the
// dialog is shown.
std::function<void(frmConnectDatabase &)> frmConnectDatabase::testDriver;
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives the folder forward slashes and exactly one added slash if none ends it, because callers
// append file names directly: C:\Data becomes C:/Data/, and C:/Data/ stays as it is.
QString withSlash(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Form_Load and OK both build their access object here, so reading and writing address the same
// file with the same password. The caller owns the object.
std::unique_ptr<clsADO> localADO()
{
    auto ado = std::make_unique<clsADO>();
    ado->DBName = QStringLiteral("LData.mdb");
    ado->DBPath = InstallationSettings::programFolder();
    ado->DbPassword = InstallationSettings::databasePassword();
    return ado;
}

}

frmConnectDatabase::frmConnectDatabase(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConnectDatabase"));
    setWindowTitle(QStringLiteral("Connect to the Application"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setModal(true);
    auto *layout = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Application Path"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtDBPath = new QLineEdit(this);
    txtDBPath->setObjectName(QStringLiteral("txtDBPath"));
    txtDBPath->setMinimumWidth(320);
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    cmdBrowse->setAutoDefault(false);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(txtDBPath, 1, 0);
    layout->addWidget(cmdBrowse, 1, 1);
    layout->addWidget(cmdOK, 2, 1);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmConnectDatabase::cmdBrowse_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmConnectDatabase::cmdOK_Click);
    Form_Load();
}

// With a driver the result is whatever the driver left: accept() in OK makes it Accepted, and
// without it the dialog's result stays at its initial 0.
int frmConnectDatabase::showModal()
{
    if (testDriver) {
        testDriver(*this);
        return result();
    }
    return exec();
}

// The program folder goes in first as the fallback; the stored path replaces it only when Defs has
// rows and one of them is named Path.
void frmConnectDatabase::Form_Load()
{
    const QString programFolder = withSlash(InstallationSettings::programFolder());
    txtDBPath->setText(programFolder);
    try {
        auto ado = localADO();
        auto rst = ado->MakeRecordSet(QStringLiteral("Defs"));
        if (rst && rst->recordCount() > 0 && rst->findFirst(QStringLiteral("strOptionName"), QStringLiteral("="), QStringLiteral("Path")))
            txtDBPath->setText(rst->value(QStringLiteral("strValue")).toString());
    } catch (const std::exception &) {
        // An unreadable LData.mdb leaves the program folder proposed; OK reports the write.
    }
}

void frmConnectDatabase::cmdBrowse_Click()
{
    // A typed path that does not exist is not handed on as the starting folder; the dialog gets an
    // empty start instead.
    const QString start = vb::folderExists(txtDBPath->text()) ? txtDBPath->text() : QString();
    const QString chosen = ui::FileDialogs::folder(QStringLiteral("Select Application Path"), start);
    if (chosen.isEmpty())
        return;
    const QString folder = withSlash(chosen);
    txtDBPath->setText(folder);
    if (!vb::folderExists(folder)) {
        ui::MsgBox::show(QStringLiteral("Invalid Folder"), vbOKOnly, QStringLiteral("Error!"));
        txtDBPath->clear();
    }
    focusNextChild();
}

void frmConnectDatabase::cmdOK_Click()
{
    const QString folder = withSlash(txtDBPath->text());
    txtDBPath->setText(folder);
    // Either file is enough to recognise a data folder, so the user is refused only when both are
    // absent.
    if (!vb::fileExists(folder + QStringLiteral("cmp_Info.sys")) && !vb::fileExists(folder + QStringLiteral("Data.mdb"))) {
        ui::MsgBox::show(QStringLiteral("Application does not exist at the given path."), vbCritical, QStringLiteral("Error!"));
        return;
    }
    // A data folder whose databases another key locks would only fail at the next start: it
    // is refused now, and the path in use stays.
    const QString config = folder + QStringLiteral("Config.mdb");
    // A folder without Config.mdb skips this test and goes straight on to being stored.
    if (vb::fileExists(config)) {
        bool opens = true;
        try {
            db::Connection probe;
            probe.open(config, InstallationSettings::databasePassword());
        } catch (const db::DbError&) {
            opens = false;
        }
        if (!opens) {
            ui::MsgBox::show(QStringLiteral("The databases at the given path cannot be opened with this installation's "
                                            "database key. Give this installation the key of the machine that made "
                                            "them (Database Key), then choose the path again."),
                vbCritical, QStringLiteral("Error!"));
            return;
        }
    }
    try {
        const QString path = Startup::localDatabasePath();
        Startup::createLocalDatabase(path, InstallationSettings::databasePassword());
        auto ado = localADO();
        auto rst = ado->MakeRecordSet(QStringLiteral("Defs"));
        // An existing Path row is reused, since findFirst leaves the recordset on it; a new row is
        // added only when none is found, so repeated use does not pile up Path rows.
        if (!(rst->recordCount() > 0 && rst->findFirst(QStringLiteral("strOptionName"), QStringLiteral("="), QStringLiteral("Path"))))
            rst->addNew();
        rst->setValue(QStringLiteral("strOptionName"), QStringLiteral("Path"));
        rst->setValue(QStringLiteral("strValue"), folder);
        rst->update();
        rst->close();
    } catch (const std::exception &e) {
        ui::MsgBox::show(QStringLiteral("The application path cannot be stored: %1").arg(QString::fromUtf8(e.what())),
            vbCritical, QStringLiteral("Error!"));
        return;
    }
    // Set only after the row is written, so stored() cannot report a folder whose write threw.
    m_stored = true;
    ui::MsgBox::show(QStringLiteral("Please restart the application."), vbInformation, QStringLiteral("Information!"));
    accept();
    Startup::requestProgramEnd(0);
}
