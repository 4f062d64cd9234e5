/*
 * Checks before the login that the installation's key opens LData.mdb and then the Config.mdb of
 * the data folder it names, asking for a key where one fails. ensureOpens carries three values
 * through: the key from the settings, the key that opens LData.mdb and the key of the data folder.
 * When the last two differ, LData.mdb is re-keyed, and the settings file is written last. Faults
 * that are not a wrong key are mostly passed over with true, so that the login reports them.
 */
#include "app/InstallationKey.h"

#include "app/DatabaseCheck.h"
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <stdexcept>

namespace {

const QString Title = QStringLiteral("Database Key");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// SQLite keeps the primary code in the low byte and extended detail above it, so the mask lets
// extended forms match too: 282 & 0xff gives 26, SQLITE_NOTADB.
bool isWrongKey(const db::DbError& e) { return (e.sqliteCode & 0xff) == SQLITE_NOTADB; }

// Only a file the key does not decrypt counts: a busy, damaged or unreadable one is the
// login's to report.
enum class Opening { Opens, WrongKey, OtherFault };

// Only db::DbError is turned into a result; an exception of another type leaves this function.
Opening tryKey(const QString& path, const QString& key)
{
    try {
        db::Connection c;
        c.open(path, key);
        return Opening::Opens;
    } catch (const db::DbError& e) {
        return isWrongKey(e) ? Opening::WrongKey : Opening::OtherFault;
    }
}

// The data folder LData.mdb names, with its trailing separator ("" when none is stored);
// nothing when key does not open it (*wrongKey tells whether the key was the reason).
std::optional<QString> storedDataFolder(const QString& local, const QString& key, bool* wrongKey = nullptr)
{
    if (wrongKey)
        *wrongKey = false;
    try {
        db::Connection c;
        c.open(local, key);
        QString folder;
        // The file has already been opened here, so a failed query must not reach the outer catch:
        // that would return no value, and the caller would take the key as not opening the file.
        try {
            folder = c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'"))
                         .toString()
                         .trimmed();
        } catch (const db::DbError&) {
            return QString(); // no settings yet: the login asks for the folder
        }
        // Callers append a file name directly, so D:/Data becomes D:/Data/, while a folder ending
        // in either kind of slash stays as it is. An empty folder stays empty, since a lone slash
        // would mean the root.
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
            folder += QLatin1Char('/');
        return folder;
    } catch (const db::DbError& e) {
        if (wrongKey)
            *wrongKey = isWrongKey(e);
        return std::nullopt;
    }
}

// Always returns false, so that ensureOpens can show the message and end in one return statement.
bool refuseLocal(const QString& local, const QString& found)
{
    ui::MsgBox::show(DatabaseCheck::refusal(QStringLiteral("local settings database"), local, found)
            + QStringLiteral("\r\rRestore it from a copy of the program folder %1, or remove it: at its next start "
                             "Tejora asks for the data folder again and makes it anew (the companies and their "
                             "data are not in it).")
                  .arg(shown(InstallationSettings::programFolder())),
        vbCritical, QStringLiteral("Error!"));
    return false;
}

void refuseVariable()
{
    ui::MsgBox::show(QStringLiteral("The database key given by %1 does not open the databases of this installation. "
                                    "Correct it and start Tejora again.")
                         .arg(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable)),
        vbCritical, QStringLiteral("Error!"));
}

}

namespace InstallationKey {

bool ensureOpens()
{
    const QString local = Startup::localDatabasePath();
    if (!QFileInfo::exists(local))
        return true; // the login says so
    const QString key = InstallationSettings::databasePassword();
    // Being set is enough, even to an empty value. With the variable the user is never asked for a
    // key: a wrong one is refused, so localKey and dataKey both stay equal to key, and neither the
    // re-key nor the settings write below is reached.
    const bool byVariable = qEnvironmentVariableIsSet(InstallationSettings::DatabasePasswordVariable);
    const QString settingsFile = InstallationSettings::settingsFilePath();
    const bool settingsLost = !byVariable && !InstallationSettings::hasSettingsFile();

    // A link in its place is not opened at all (the data layer refuses it), nor an empty file.
    if (const QString found = DatabaseCheck::unfitFile(local); !found.isEmpty())
        return refuseLocal(local, found);

    // Stays equal to key unless the user has to type another one for LData.mdb; the comparisons
    // with key further down detect that case.
    QString localKey = key;
    // Left by a re-key of LData.mdb cut short.
    QFile::remove(local + QStringLiteral(".rekey"));
    // SQLite names a rollback journal after its database, so a leftover one could be taken for the
    // journal of a later .rekey file. Removing a file that is not there merely returns false,
    // which is ignored.
    QFile::remove(local + QStringLiteral(".rekey-journal"));
    bool wrongKey = false;
    std::optional<QString> folder = storedDataFolder(local, key, &wrongKey);
    if (!folder && !wrongKey)
        return true; // the login says what is wrong with the file
    // From here a missing folder can only mean a wrong key, as other faults have returned above.
    if (!folder) {
        if (byVariable) {
            refuseVariable();
            return false;
        }
        const QString prompt = settingsLost
            ? QStringLiteral("The key of this installation is missing: the file tejora.ini is not in the program "
                             "folder %1, and the databases are protected by a key.\n"
                             "Type the database key of the installation (or copy tejora.ini from another machine "
                             "that works on the same data folder):")
                  .arg(shown(InstallationSettings::programFolder()))
            : QStringLiteral("The database key in %1 does not open the databases of this installation (the local "
                             "settings database LData.mdb).\n"
                             "Type the database key of the installation. If the key was changed on another machine "
                             "and that tejora.ini copied here, type the key this machine had before the change, once:")
                  .arg(shown(settingsFile));
        bool cancelled = false;
        // The check also stores the folder it reads, so an accepted key leaves folder filled for
        // the dereference below. Cancel must return before that point.
        localKey = FirstStart::askKey(
            prompt, Title, QStringLiteral("This key does not open the databases of this installation."),
            [&](const QString& k) {
                folder = storedDataFolder(local, k);
                return folder.has_value();
            },
            &cancelled);
        if (cancelled)
            return false;
    }

    // Checked before anything is written to it in this run (its re-key, the settings of the day).
    if (const QString found = DatabaseCheck::damageIn(local, localKey, DatabaseCheck::localTables()); !found.isEmpty())
        return refuseLocal(local, found);

    // Remains the local key when no folder is stored yet or the folder has no Config.mdb, since
    // there is then nothing to compare it with.
    QString dataKey = localKey;
    const QString config = *folder + QStringLiteral("Config.mdb");
    if (!folder->isEmpty() && QFileInfo::exists(config)) {
        // Tried before asking, to spare the user a second question. Example: the settings hold B,
        // LData.mdb opens only with the typed A and Config.mdb opens with B; dataKey becomes B,
        // LData.mdb goes from A to B, and the settings file needs no change.
        if (localKey != key && FirstStart::keyOpens(config, key)) {
            dataKey = key; // the key changed elsewhere; LData.mdb still has the one before
        } else if (tryKey(config, localKey) == Opening::WrongKey) {
            // Reached only for a wrong key; with another fault dataKey keeps the local key and the
            // start goes on.
            if (byVariable) {
                refuseVariable();
                return false;
            }
            bool cancelled = false;
            dataKey = FirstStart::askKey(
                QStringLiteral("The key does not open the databases of the data folder %1; it may have been changed "
                               "on another machine.\n"
                               "Type the database key of the data folder (or copy tejora.ini from the machine where "
                               "it was changed):")
                    .arg(shown(*folder)),
                Title, QStringLiteral("This key does not open the databases of the data folder."),
                [&config](const QString& k) { return FirstStart::keyOpens(config, k); }, &cancelled);
            if (cancelled)
                return false;
        }
    }

    // Done before the settings file is written, so a failed re-key leaves the stored key as it
    // was.
    if (dataKey != localKey) {
        // This machine's local settings follow the installation's key.
        try {
            DatabaseRekey::rekeyFile(local, localKey, dataKey);
        } catch (const std::exception& e) {
            ui::MsgBox::show(QStringLiteral("The local settings database LData.mdb cannot be given the key of the "
                                            "installation: %1")
                                 .arg(QString::fromUtf8(e.what())),
                vbCritical, QStringLiteral("Error!"));
            return false;
        }
    }
    // A lost settings file is written even when dataKey equals key, because the file itself has to
    // exist again. The write is the last operand, so it runs only when the earlier conditions
    // hold.
    if (!byVariable && (settingsLost || dataKey != key) && !InstallationSettings::setDatabasePassword(dataKey)) {
        ui::MsgBox::show(
            QStringLiteral("The installation settings file %1 cannot be written.").arg(shown(settingsFile)), vbCritical,
            QStringLiteral("Error!"));
        return false;
    }
    return true;
}

}
