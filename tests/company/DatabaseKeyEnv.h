#pragma once
// What the tests of the database key share: an installation with one company, its files under
// a key, and the login loaded as at start-up.
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/FolderLock.h"
#include "app/frmLogin.h"
#include "controls/pikro/Pikro.h"
#include "core/InstallationSettings.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace keytest {

inline const QString OldKey = QStringLiteral("old key 1234");
inline const QString NewKey = QStringLiteral("new key 5678");

inline bool opensWith(const QString& path, const QString& key) { return FirstStart::keyOpens(path, key); }

// An installation with one company holding a ledger, its files under oldKey.
struct Installation {
    testsupport::TempProgramFolder home;
    QTemporaryDir shared;
    QString folder;
    QString company;

    explicit Installation(const QString& oldKey)
    {
        folder = shared.path() + QLatin1Char('/');
        FirstStart::install(folder, oldKey);
        QDir().mkpath(folder + QStringLiteral("1000.CMP"));
        company = folder + QStringLiteral("1000.CMP/Data.mdb");
        QFile::copy(folder + QStringLiteral("Data.mdb"), company);
        db::Connection c;
        c.open(company, oldKey);
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName) VALUES ('Ram Lal')"));
        db::Connection config;
        config.open(folder + QStringLiteral("Config.mdb"), oldKey);
        config.execute(
            QStringLiteral("INSERT INTO Users (strUserName, strPassword, chkAdmin) VALUES ('Owner', 'x', -1)"));
        strApplicationPath = folder;
    }

    QStringList files() const { return DatabaseRekey::databaseFiles(folder); }

    // What a change leaves behind when it did not end whole, its lock files and the settings
    // writer's temporary files included.
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString& dir : { folder, home.path() }) {
            QDirIterator it(dir,
                { QStringLiteral("*.rekey"), QStringLiteral("*.oldkey"), QStringLiteral("*-journal"),
                    QStringLiteral("*.journal"), QStringLiteral("*.journal.new"), FolderLock::fileName(),
                    QStringLiteral("tejora.ini.lock"), QStringLiteral(".tejora.ini*") },
                QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // The lock of a folder this run alone holds while it runs is no leftover of a change.
                if (QFileInfo(path).fileName() == FolderLock::fileName()
                    && SessionLocks::holds(QFileInfo(path).absolutePath())
                    && FolderLock::holdersOf(QFileInfo(path).absolutePath()).isEmpty())
                    continue;
                found << path;
            }
        }
        return found;
    }

    // Every file of the data folder and the program folder with its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> out;
        for (const QString& dir : { folder, home.path() }) {
            QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                out.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
            }
        }
        return out;
    }
};

// The login window loaded as at start-up: true when it opened the installation's databases and
// offers its administrator.
inline bool loginOpens()
{
    auto* login = ui::FormRegistry::instance<frmLogin>();
    bool opened = login->Form_Load();
    bool offered = false;
    for (int r = 0; opened && r < login->strUserName->rows(); ++r)
        offered = offered || login->strUserName->textMatrix(r, 0) == QStringLiteral("Owner");
    ui::FormRegistry::unload(login);
    return opened && offered;
}

// Every test starts and ends with no key given by the environment and no session.
inline void resetAfterTest()
{
    qunsetenv(InstallationSettings::DatabasePasswordVariable);
    ClearProgramEndRequest();
    ResetSession();
    strApplicationPath.clear();
}

}
