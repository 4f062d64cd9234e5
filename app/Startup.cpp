#include "app/Startup.h"

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/BackupRestore.h"
#include "app/CompanyIndex.h"
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/FolderLock.h"
#include "app/InstallationKey.h"
#include "app/TemplateDatabase.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/mdiMain.h"
#include "core/InstallationSettings.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::unique_ptr<clsADO> configInstance;
// The configuration database holds the logged-in user's row: it ends with the whole session.
const bool configInstanceResets = AddSessionResetStep(SessionScope::All, [] { configInstance.reset(); });

// The data folder LData.mdb names, without its trailing separator; "" when the installation's
// key does not open LData.mdb (yet) or none is stored.
QString storedDataFolder()
{
    const QString local = Startup::localDatabasePath();
    if (!QFileInfo::exists(local))
        return QString();
    try {
        db::Connection c;
        c.open(local, InstallationSettings::databasePassword());
        const QString folder
            = c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString().trimmed();
        return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    } catch (const db::DbError&) {
        return QString();
    }
}

// The folders of backups made by this installation: the one last chosen, and the data folder's own.
QStringList backupRoots(const QString& folder)
{
    const QString name = frmBackupAndRestore::defaultFolderName();
    QStringList roots { folder + QLatin1Char('/') + name };
    const QString record = folder + QStringLiteral("/DefBackPath.001");
    if (QFileInfo::exists(record)) {
        const QString chosen = backup::LoadDefaultBackupFolder(record);
        if (!chosen.isEmpty()) {
            const QString root = QDir::cleanPath(chosen + QLatin1Char('/') + name);
            if (!roots.contains(root))
                roots << root;
        }
    }
    return roots;
}

// Before the login: no restore or change of the key runs on the data folder elsewhere (its
// databases would be read half-changed), and a restore or backup cut short is finished or
// undone, saying which. From here to the end of the run the data folder is held shared, so that
// no such work begins elsewhere while this Tejora works on it. False when the program is to end.
bool prepareDataFolder(const QString& folder)
{
    const auto refused = [](const QString& why) {
        ui::MsgBox::show(why + QStringLiteral(" Start Tejora again once it has ended."), vbExclamation,
            QStringLiteral("Error!"));
        return false;
    };
    // Where no lock can be held the clerk is told so, naming the file, and works on.
    const auto warned = [](const QString& warning) {
        if (!warning.isEmpty())
            ui::MsgBox::show(warning, vbExclamation, QStringLiteral("Warning!"));
    };
    QString refusal;
    QString warning;
    if (QFileInfo(folder).isDir() && !SessionLocks::holdDataFolder(folder, &refusal, &warning))
        return refused(refusal);
    warned(warning);
    QStringList said;
    try {
        for (const backup::Settled& s : backup::SettleRestore(folder, frmBackupAndRestore::defaultFolderName()))
            said << s.text;
    } catch (const backup::Failure& f) {
        if (f.number == backup::InUse)
            ui::MsgBox::show(f.text + QStringLiteral(" Start Tejora again once it has ended."), vbExclamation,
                QStringLiteral("Error!"));
        else
            ui::MsgBox::show(QStringLiteral("The interrupted restore of the data folder %1 cannot be finished: %2")
                                 .arg(QDir::toNativeSeparators(folder), f.text),
                vbCritical, QStringLiteral("Error!"));
        return false;
    }
    // A backup folder out of reach (a disk not plugged in) waits for the next start.
    for (const QString& root : backupRoots(folder)) {
        try {
            for (const backup::Settled& s : backup::SettleBackups(root))
                said << s.text;
        } catch (const backup::Failure& f) {
            said << QStringLiteral("An interrupted backup in %1 cannot be finished: %2")
                        .arg(QDir::toNativeSeparators(root), f.text);
        }
    }
    if (!said.isEmpty())
        ui::MsgBox::show(said.join(QStringLiteral("\n\n")), vbInformation, QStringLiteral("Information!"));
    // A data folder a restore cut short had taken away is back now.
    if (QFileInfo(folder).isDir() && !SessionLocks::holdDataFolder(folder, &refusal, &warning))
        return refused(refusal);
    warned(warning);
    return true;
}
}

namespace Startup {

QString localDatabasePath()
{
    return InstallationSettings::programFolder() + QStringLiteral("/LData.mdb");
}

void createLocalDatabase(const QString &path, const QString &password)
{
    SchemaManager::prepareDatabaseFile(path, password, SchemaManager::Kind::Local);
}

void prepareConfigDatabase(const QString &path, const QString &password)
{
    SchemaManager::prepareDatabaseFile(path, password, SchemaManager::Kind::Config);
    // A file stamped with the current schema is not compared table by table: a Defs table lost
    // since then is made again from the schema's own statements (they keep what exists).
    db::Connection c;
    c.open(path, password);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'Defs' "
                                "COLLATE NOCASE"))
            .toInt()
        == 0) {
        for (const QString &file : SchemaManager::schemaFiles(SchemaManager::Kind::Config)) {
            QFile script(file);
            if (!script.open(QIODevice::ReadOnly))
                throw std::runtime_error("The schema of the configuration database cannot be read.");
            for (const QString &statement : SchemaManager::statements(QString::fromUtf8(script.readAll())))
                c.execute(statement);
        }
    }
    c.close();
}

clsADO &configDatabase()
{
    if (!configInstance)
        configInstance = std::make_unique<clsADO>();
    QString folder = strApplicationPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (configInstance->DBPath != folder) {
        configInstance->CloseConnection();
        configInstance->DBPath = folder;
    }
    configInstance->DBName = QStringLiteral("Config.mdb");
    configInstance->DbPassword = InstallationSettings::databasePassword();
    return *configInstance;
}

bool prepareNewInstallation()
{
    const QString local = localDatabasePath();
    if (QFileInfo::exists(local))
        return false;
    const QString password = InstallationSettings::databasePassword();
    const QString dataFolder = InstallationSettings::programFolder() + QStringLiteral("/Data/");
    if (!vb::makeDataFolder(dataFolder))
        throw std::runtime_error("The data folder cannot be made.");
    prepareConfigDatabase(dataFolder + QStringLiteral("Config.mdb"), password);
    RecreateTemplateDatabase(dataFolder, password);
    CompanyIndex(dataFolder).ensureExists();
    createLocalDatabase(local, password);
    db::Connection connection;
    connection.open(local, password);
    connection.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Path', ?)"), { dataFolder });
    connection.close();
    return true;
}

void requestProgramEnd(int exitCode)
{
    try {
        EndProgram(exitCode);
    } catch (const ProgramEnd &) {
    }
}

QString productName()
{
    return QStringLiteral("Tejora");
}

bool prepare()
{
    // First of all: a change of the database key cut short leaves files under two keys, and
    // LData.mdb may be set aside.
    try {
        QString running;
        const auto recovery = DatabaseRekey::recoverInterruptedChange(&running);
        if (recovery == DatabaseRekey::Recovery::Running) {
            // Another Tejora of this machine is changing the key now: its files are not to be touched.
            ui::MsgBox::show(running + QStringLiteral(" Start Tejora again once it has ended."), vbExclamation,
                QStringLiteral("Error!"));
            return false;
        }
        if (recovery == DatabaseRekey::Recovery::Completed)
            ui::MsgBox::show(QStringLiteral("The change of the database key was interrupted; it has now been "
                                            "completed. Copy the file %1 to the program folder of Tejora on each "
                                            "other machine that works on the same data folder.")
                                 .arg(QDir::toNativeSeparators(InstallationSettings::settingsFilePath())),
                vbInformation, QStringLiteral("Information!"));
        else if (recovery == DatabaseRekey::Recovery::Undone)
            ui::MsgBox::show(QStringLiteral("The change of the database key was interrupted; it has been undone. "
                                            "The databases keep their previous key."),
                vbInformation, QStringLiteral("Information!"));
    } catch (const std::exception &e) {
        ui::MsgBox::show(QStringLiteral("The interrupted change of the database key cannot be finished: %1")
                             .arg(QString::fromUtf8(e.what())),
            vbCritical, QStringLiteral("Error!"));
        return false;
    }
    if (FirstStart::needed() && !FirstStart::run())
        return false;
    try {
        prepareNewInstallation();
    } catch (const std::exception &e) {
        ui::MsgBox::show(QStringLiteral("The program folder cannot be prepared: %1").arg(QString::fromUtf8(e.what())),
            vbCritical, QStringLiteral("Error!"));
        return false;
    }
    // The data folder is looked at before its databases are opened with the key; when the key
    // does not open LData.mdb yet, once the key is settled.
    QString folder = storedDataFolder();
    if (!folder.isEmpty() && !prepareDataFolder(folder))
        return false;
    if (!InstallationKey::ensureOpens())
        return false;
    if (folder.isEmpty()) {
        folder = storedDataFolder();
        if (!folder.isEmpty() && !prepareDataFolder(folder))
            return false;
    }
    return true;
}

int run(QApplication &app)
{
    if (!ui::FormRegistry::isRegistered(QStringLiteral("mdiMain")))
        ui::FormRegistry::registerForm<mdiMain>();
    RegisterAreaWindows();
    InstallBalanceRefresh();
    if (!prepare())
        return 1;
    auto *login = ui::FormRegistry::instance<frmLogin>();
    if (!login->Form_Load() || ProgramEndRequested()) {
        ui::FormRegistry::unload(login);
        return 1;
    }
    login->show();
    return app.exec();
}

} // namespace Startup

void PrepareCompanySelection()
{
    auto *form = ui::FormRegistry::instance<frmCreateSelectCompany>();
    form->CallForm = ui::FormRegistry::open(QStringLiteral("mdiMain"));
    form->FilesRequired2CreateCmp.append(QStringLiteral("Data.mdb"));
    form->AddDatesToDatesTable = true;
    form->DEDsNotRequired = true; // the one connection to re-point is objADO's
    form->CallPublicProc_of_mdiMain = QStringLiteral("OpenNeccessaryAccounts");
}

bool CurrentUserIsAdmin() { return UserHasRight("chkAdmin"); }

void ShowNotAuthorized()
{
    ui::MsgBox::show(CurrentUserRowName() + QStringLiteral(" is not authorized to use this option."), vbInformation,
        QStringLiteral("Information!"));
}
