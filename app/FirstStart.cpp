/*
 * Takes a machine from no installation to a finished one: run puts the questions in message and
 * input boxes, and install, which asks nothing, does the work on disk. The answers travel as two
 * plain strings, the folder in the form withSlash gives it and the key, where an empty key is a
 * real answer (no encryption) and Cancel is therefore reported separately. needed looks only for
 * the local database, so install publishes that file after everything else has succeeded; a
 * failure before then leaves the machine still counted as not installed.
 */
#include "app/FirstStart.h"
#include "platform/runtime/DiskPublish.h"

#include "app/CompanyIndex.h"
#include "app/Startup.h"
#include "app/TemplateDatabase.h"
#include "core/InstallationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

const QString Title = QStringLiteral("First Start");

// Brings a folder to one spelling, so that file names can be appended directly: " /srv/a/../Data//
// " becomes "/srv/Data/". An empty string would become "/", the root, so callers must deal with
// empty input first.
QString withSlash(QString folder)
{
    folder = QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed()));
    // cleanPath drops a trailing slash except on the root, which must not get a second one.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The data folder, or "" when the user cancelled.
QString askDataFolder()
{
    QString proposed = FirstStart::defaultDataFolder();
    for (;;) {
        const QString typed = ui::InputBox::ask(
            QStringLiteral("Data folder of Tejora: it holds the users, the companies and their databases.\n"
                           "Keep the folder offered when only this machine works on them; name a folder shared "
                           "with the other machines (one they can all write) when several do."),
            Title, proposed);
        // Tested on the typed text, before withSlash turns nothing into "/". Cancel and a box of
        // blanks therefore count the same.
        if (typed.trimmed().isEmpty())
            return QString();
        const QString folder = withSlash(typed);
        if (!QDir::isAbsolutePath(folder)) {
            ui::MsgBox::show(QStringLiteral("Please give the full path of the folder."), vbExclamation, Title);
        } else if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
            ui::MsgBox::show(QStringLiteral("Invalid Folder"), vbOKOnly, QStringLiteral("Error!"));
        } else {
            return folder;
        }
        // The refused answer is offered again in its cleaned form, so the user corrects it instead
        // of starting over.
        proposed = folder;
    }
}

// A new key typed twice, or "" for none; *cancelled when a question was left by Cancel.
QString askNewKey(bool* cancelled)
{
    *cancelled = false;
    const int protect = ui::MsgBox::show(
        QStringLiteral("Protect the databases of Tejora with a key?\n"
                       "Every database is then encrypted: without the key, its files cannot be read. "
                       "Tejora keeps the key in the file tejora.ini of its program folder, readable by you only.\n"
                       "Recommended."),
        vbYesNoCancel | vbQuestion, Title);
    if (protect == vbCancel) {
        *cancelled = true;
        return QString();
    }
    // No is the only way to an empty key with *cancelled false; an empty key box further down
    // counts as Cancel.
    if (protect == vbNo)
        return QString();
    for (;;) {
        const QString key = ui::InputBox::ask(
            QStringLiteral("Database key (at least %1 characters):").arg(FirstStart::MinimumKeyLength), Title, {},
            true);
        if (key.isEmpty()) {
            *cancelled = true;
            return QString();
        }
        // The key is measured and kept as typed, spaces included: 7 characters are refused, 8
        // pass.
        if (key.size() < FirstStart::MinimumKeyLength) {
            ui::MsgBox::show(
                QStringLiteral("The key must have at least %1 characters.").arg(FirstStart::MinimumKeyLength),
                vbExclamation, Title);
            continue;
        }
        const QString again = ui::InputBox::ask(QStringLiteral("The database key once more:"), Title, {}, true);
        // Cancel here gives an empty string, which can't equal a key of the minimum length, so it
        // leads back to the first key box; Cancel there ends the questions.
        if (again != key) {
            ui::MsgBox::show(QStringLiteral("The two keys differ. Please type the key again."), vbExclamation, Title);
            continue;
        }
        return key;
    }
}

// The key of a data folder another machine made: tried empty first, then asked for until it
// opens its Config.mdb.
QString askExistingKey(const QString& config, bool* cancelled)
{
    *cancelled = false;
    // An unencrypted data folder is joined without a question. This has to be tried here, since
    // askKey takes an empty entry as Cancel and never tests it.
    if (FirstStart::keyOpens(config, QString()))
        return QString();
    return FirstStart::askKey(
        QStringLiteral("This data folder is protected by a key. Type the database key that the machine which made "
                       "it was given:"),
        Title, QStringLiteral("This key does not open the databases of the data folder."),
        [&config](const QString& key) { return FirstStart::keyOpens(config, key); }, cancelled);
}

}

namespace FirstStart {

bool keyOpens(const QString& path, const QString& key)
{
    try {
        db::Connection c;
        c.open(path, key);
        return true;
    } catch (const db::DbError&) {
        // Every DbError counts as a key that does not open, whatever its cause, so a file that
        // fails to open for another reason also leads to false. Other exceptions pass through to
        // the caller.
        return false;
    }
}

QString askKey(const QString& prompt, const QString& title, const QString& refusal,
    const std::function<bool(const QString&)>& opens, bool* cancelled)
{
    *cancelled = false;
    for (;;) {
        const QString key = ui::InputBox::ask(prompt, title, {}, true);
        if (key.isEmpty()) {
            *cancelled = true;
            return QString();
        }
        // The test belongs to the caller, so the same loop serves any database; there is no limit
        // on attempts.
        if (opens(key))
            return key;
        ui::MsgBox::show(refusal, vbExclamation, title);
    }
}

bool needed() { return !QFileInfo::exists(Startup::localDatabasePath()); }

QString defaultDataFolder() { return withSlash(InstallationSettings::programFolder() + QStringLiteral("/Data")); }

// Steps run in order and the first failure throws. Only the temporary local database is cleaned up
// then: the folder, the stored key and databases already made in the data folder stay.
void install(const QString& dataFolder, const QString& key)
{
    const QString folder = withSlash(dataFolder);
    // Rights are set only on a folder made here; one that exists, perhaps shared with other
    // machines, keeps its own.
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error(QStringLiteral("The data folder %1 cannot be made.").arg(folder).toStdString());
        // A folder made here serves this machine only until its owner shares it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        vb::syncFolderOf(folder);
    }
    if (!qEnvironmentVariableIsSet(InstallationSettings::DatabasePasswordVariable)
        && !InstallationSettings::setDatabasePassword(key))
        throw std::runtime_error("The installation settings file cannot be written.");
    // Read back instead of using the parameter, so that all the databases get the key in force:
    // when the environment variable is set, key is ignored.
    const QString password = InstallationSettings::databasePassword();
    Startup::prepareConfigDatabase(folder + QStringLiteral("Config.mdb"), password);
    RecreateTemplateDatabase(folder, password);
    CompanyIndex(folder).ensureExists();
    const QString local = Startup::localDatabasePath();
    if (!QFileInfo(InstallationSettings::programFolder()).isDir()
        && QDir().mkpath(InstallationSettings::programFolder()))
        vb::syncFolderOf(InstallationSettings::programFolder());
    // LData.mdb last: its row Path marks the installation as made.
    const QString temporary = local + QStringLiteral(".new");
    // Starts from no file, whatever an interrupted attempt left under this name.
    QFile::remove(temporary);
    try {
        Startup::createLocalDatabase(temporary, password);
        db::Connection connection;
        connection.open(temporary, password);
        connection.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Path', ?)"), { folder });
        // Closed before publishing, so that no connection is open on the temporary file when it is
        // put in place.
        connection.close();
        if (!vb::publish(temporary, local))
            throw std::runtime_error("The local settings database cannot be written.");
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

bool run()
{
    const QString folder = askDataFolder();
    if (folder.isEmpty())
        return false;
    const QString config = folder + QStringLiteral("Config.mdb");
    // Config.mdb alone decides this. After an attempt that failed once that file was made, the
    // next run counts as joining and asks for the existing key, not a new one.
    const bool joining = QFileInfo::exists(config);
    QString key;
    if (qEnvironmentVariableIsSet(InstallationSettings::DatabasePasswordVariable)) {
        key = InstallationSettings::databasePassword();
    } else {
        bool cancelled = false;
        key = joining ? askExistingKey(config, &cancelled) : askNewKey(&cancelled);
        // The flag decides, not the key: an empty key with cancelled false goes on to an
        // unencrypted installation.
        if (cancelled)
            return false;
    }
    try {
        install(folder, key);
    } catch (const std::exception& e) {
        ui::MsgBox::show(QStringLiteral("The installation cannot be made: %1").arg(QString::fromUtf8(e.what())),
            vbCritical, QStringLiteral("Error!"));
        return false;
    }
    if (!key.isEmpty() && !joining) {
        ui::MsgBox::show(
            QStringLiteral("The databases of this installation are encrypted with the key you gave; Tejora will not "
                           "show it again. Keep it safe: without it the data cannot be read.\n\n"
                           "For another machine that works on the same data folder, copy the file %1 to the program "
                           "folder of Tejora on that machine (keep it readable by its owner only), or type the key "
                           "there at its first start.")
                .arg(QDir::toNativeSeparators(InstallationSettings::settingsFilePath())),
            vbInformation, Title);
    }
    return true;
}

}
