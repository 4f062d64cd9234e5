#include "app/Startup.h"

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/CompanyIndex.h"
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/InstallationKey.h"
#include "app/TemplateDatabase.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/mdiMain.h"
#include "core/InstallationSettings.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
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
        const auto recovery = DatabaseRekey::recoverInterruptedChange();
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
    return InstallationKey::ensureOpens();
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
