#include "app/DatabaseRekey.h"
#include "platform/runtime/DiskPublish.h"

#include "app/FolderLock.h"
#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/ReplacingFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString CopySuffix = QStringLiteral(".rekey");
const QString KeptSuffix = QStringLiteral(".oldkey");

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QHash<QString, qint64> rowCounts(db::Connection& c, const QString& schema)
{
    QHash<QString, qint64> counts;
    const auto tables = c.rows(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite_%'")
                                   .arg(schema));
    for (const auto& row : tables) {
        const QString name = row.at(0).toString();
        // Names come from the file's own catalogue; quoted as identifiers with "" doubled.
        const QString quoted
            = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        counts.insert(name, c.scalar(QStringLiteral("SELECT count(*) FROM %1.%2").arg(schema, quoted)).toLongLong());
    }
    return counts;
}

// Writes file's copy under the new key and checks it.
void copyUnderNewKey(const QString& file, const QString& oldKey, const QString& newKey)
{
    const QString copy = file + CopySuffix;
    QFile::remove(copy);
    // The copy has the file's rights from its first moment, and so has its journal.
    struct stat st;
    const int mode = ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    QHash<QString, qint64> counts;
    {
        // Made first: a connection opened on an existing file cannot attach one that is not there.
        db::Connection made;
        made.create(copy, newKey, mode);
        made.close();
        db::Connection c;
        c.open(file, oldKey);
        c.execute(QStringLiteral("PRAGMA foreign_keys = OFF")); // tables are copied in catalogue order
        const int version = c.scalar(QStringLiteral("PRAGMA main.user_version")).toInt();
        const int application = c.scalar(QStringLiteral("PRAGMA main.application_id")).toInt();
        counts = rowCounts(c, QStringLiteral("main"));
        c.execute(QStringLiteral("ATTACH DATABASE ? AS rekeyed KEY ?"), { copy, newKey });
        c.execute(QStringLiteral("PRAGMA rekeyed.synchronous = EXTRA"));
        c.scalar(QStringLiteral("SELECT sqlcipher_export('rekeyed')"));
        // Both are integers read above.
        c.execute(QStringLiteral("PRAGMA rekeyed.user_version = %1").arg(version));
        c.execute(QStringLiteral("PRAGMA rekeyed.application_id = %1").arg(application));
        c.execute(QStringLiteral("DETACH DATABASE rekeyed"));
        c.close();
    }
    db::Connection check;
    check.open(copy, newKey);
    const QString quick = check.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (quick != QLatin1String("ok"))
        fail(QStringLiteral("The copy of %1 under the new key is damaged (%2).").arg(shown(file), quick));
    if (rowCounts(check, QStringLiteral("main")) != counts)
        fail(QStringLiteral("The copy of %1 under the new key differs from it.").arg(shown(file)));
    check.close();
}

using vb::syncFolderOf;
using vb::syncPath;

bool exists(const QString& path) { return QFileInfo::exists(path); }

struct Journal {
    QString stage; // StageCopying, StageSwapping
    QStringList files;
    QString key; // the new key; kept only once the swap begins
    QString folder; // the data folder, whose lock a live change holds
};

const QString StageCopying = QStringLiteral("copying");
const QString StageSwapping = QStringLiteral("swapping");

// Written in full to a private temporary file, synced, then renamed over the journal.
void writeJournal(const Journal& journal)
{
    QJsonObject o;
    o.insert(QStringLiteral("stage"), journal.stage);
    o.insert(QStringLiteral("files"), QJsonArray::fromStringList(journal.files));
    o.insert(QStringLiteral("folder"), journal.folder);
    if (journal.stage == StageSwapping)
        o.insert(QStringLiteral("key"), journal.key);
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Compact);
    const QString path = DatabaseRekey::journalPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    vb::ReplacingFile file(path);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.setTemporaryName(QFileInfo(path).fileName() + QStringLiteral(".new"));
    if (!file.open() || !file.write(text) || !file.commit()) {
        if (file.error() == ENOSPC || file.error() == EDQUOT)
            fail(QStringLiteral("The disk is full: the journal of the change %1 cannot be written.").arg(shown(path)));
        fail(QStringLiteral("The journal of the change %1 cannot be written.").arg(shown(path)));
    }
}

// A link in the journal's place is no journal of a change: it goes, unread (its target is
// neither read nor written). True when a journal of this program folder's own is there.
bool journalFound()
{
    const QString path = DatabaseRekey::journalPath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return false;
    if (!S_ISLNK(st.st_mode))
        return true;
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        fail(QStringLiteral("The link %1 in the place of the journal of a change cannot be removed.").arg(shown(path)));
    syncFolderOf(path);
    return false;
}

std::optional<Journal> readJournal()
{
    const QString path = DatabaseRekey::journalPath();
    if (!journalFound())
        return std::nullopt;
    int error = 0;
    const std::optional<QByteArray> text = vb::readOwnFile(path, &error);
    if (!text && error == ENOENT)
        return std::nullopt;
    if (!text && error == ELOOP && !journalFound())
        return std::nullopt; // a link put there just now
    if (!text)
        fail(QStringLiteral("The journal of the change %1 cannot be read.").arg(shown(path)));
    const QJsonObject o = QJsonDocument::fromJson(*text).object();
    Journal journal;
    journal.stage = o.value(QStringLiteral("stage")).toString();
    for (const auto& f : o.value(QStringLiteral("files")).toArray())
        journal.files.append(f.toString());
    journal.key = o.value(QStringLiteral("key")).toString();
    journal.folder = o.value(QStringLiteral("folder")).toString();
    if (journal.folder.isEmpty()) {
        // Written before the journal named it: the folder of its Config.mdb.
        for (const QString& f : std::as_const(journal.files))
            if (QFileInfo(f).fileName() == QLatin1String("Config.mdb"))
                journal.folder = QFileInfo(f).absolutePath();
    }
    if ((journal.stage != StageCopying && journal.stage != StageSwapping) || journal.files.isEmpty()
        || (journal.stage == StageSwapping && !o.value(QStringLiteral("key")).isString()))
        fail(QStringLiteral("The journal of the change %1 is damaged.").arg(shown(path)));
    return journal;
}

void removeJournal()
{
    const QString path = DatabaseRekey::journalPath();
    QFile::remove(path + QStringLiteral(".new"));
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        fail(QStringLiteral("The journal of the change %1 cannot be removed.").arg(shown(path)));
    syncFolderOf(path);
}

void removeCopy(const QString& f)
{
    QFile::remove(f + CopySuffix);
    QFile::remove(f + CopySuffix + QStringLiteral("-journal"));
}

// Every file back to its old self; tejora.ini was not touched before the swap ended. Before the
// swap began no file was set aside: only the copies go.
void undo(const QStringList& files, bool swapBegun)
{
    QStringList failed;
    for (const QString& f : files) {
        if (swapBegun && exists(f + KeptSuffix) && !vb::publish(f + KeptSuffix, f))
            failed << shown(f);
        removeCopy(f);
    }
    for (const QString& f : files)
        syncFolderOf(f);
    if (!failed.isEmpty())
        fail(QStringLiteral("%1 cannot be put back.").arg(failed.join(QStringLiteral(", "))));
}

// True when f's copy under the new key is at hand: waiting beside it, or already in its place.
bool newCopyAtHand(const QString& f) { return exists(f + CopySuffix) || (exists(f + KeptSuffix) && exists(f)); }

bool iniHoldsKey(const QString& key)
{
    return InstallationSettings::hasSettingsFile()
        && InstallationSettings::value(QString::fromLatin1(InstallationSettings::DatabasePasswordKey)) == key;
}

// The swap from wherever it stopped: each file set aside and its copy put in its place, then
// tejora.ini, then the old files removed.
void complete(const Journal& journal, const DatabaseRekey::StepHook& step)
{
    auto done = [&](const QString& what, const QString& f) {
        if (step)
            step(what + QStringLiteral(": ") + QFileInfo(f).fileName());
    };
    const bool committed = iniHoldsKey(journal.key);
    // Every new copy at hand before one more file is touched; once tejora.ini holds the new key,
    // each file is new whatever is beside it.
    if (!committed)
        for (const QString& f : journal.files)
            if (!newCopyAtHand(f))
                fail(QStringLiteral("The copy of %1 under the new key is missing.").arg(shown(f)));
    for (const QString& f : journal.files) {
        if (!exists(f + CopySuffix))
            continue;
        if (exists(f) && !exists(f + KeptSuffix)) {
            if (!vb::publish(f, f + KeptSuffix))
                fail(QStringLiteral("%1 cannot be replaced.").arg(shown(f)));
            done(QStringLiteral("old file set aside"), f);
        }
        if (!vb::publish(f + CopySuffix, f))
            fail(QStringLiteral("%1 cannot be replaced.").arg(shown(f)));
        done(QStringLiteral("new file in place"), f);
    }
    for (const QString& f : journal.files)
        syncFolderOf(f);
    if (!committed) {
        if (!InstallationSettings::setDatabasePassword(journal.key))
            fail(QStringLiteral("The installation settings file %1 cannot be written.")
                     .arg(shown(InstallationSettings::settingsFilePath())));
        syncFolderOf(InstallationSettings::settingsFilePath());
        if (step)
            step(QStringLiteral("tejora.ini holds the new key"));
    }
    for (const QString& f : journal.files) {
        if (!exists(f + KeptSuffix))
            continue;
        QFile::remove(f + KeptSuffix);
        done(QStringLiteral("old file removed"), f);
    }
    removeJournal();
}

}

namespace DatabaseRekey {

QStringList databaseFiles(const QString& dataFolder)
{
    QStringList files;
    const QString local = QDir::cleanPath(Startup::localDatabasePath());
    QStringList found;
    QDirIterator it(dataFolder, { QStringLiteral("*.mdb") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir::cleanPath(it.next()));
    found.sort();
    for (const QString& f : found)
        if (f != local)
            files.append(f);
    if (QFileInfo(local).isFile())
        files.append(local);
    return files;
}

QString journalPath() { return InstallationSettings::programFolder() + QStringLiteral("/keychange.journal"); }

void changeKey(const QString& dataFolder, const QString& oldKey, const QString& newKey,
    const std::function<void()>& beforeSwap, const StepHook& step, const std::function<void()>& started)
{
    const auto refuse = [](const QString& why, bool running = false) { throw Refused(why, running); };
    if (qEnvironmentVariableIsSet(InstallationSettings::DatabasePasswordVariable))
        refuse(QStringLiteral("The database key of this machine is given by %1; change it there.")
                   .arg(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable)));
    // Held to the end, before anything is copied: the copies and the journal are this change's alone.
    FolderLock lock;
    switch (lock.take(dataFolder, QStringLiteral("a change of the database key"))) {
    case FolderLock::Result::Taken:
        break;
    case FolderLock::Result::Busy:
        refuse(lock.inUse(QDir::cleanPath(dataFolder)) + QLatin1Char(' ') + lock.advice(), true);
        break;
    case FolderLock::Result::Failed:
        refuse(QStringLiteral("The data folder %1 cannot be locked for the change. %2")
                   .arg(shown(QDir::cleanPath(dataFolder)), lock.trouble()));
        break;
    }
    if (step)
        step(QStringLiteral("data folder locked"));
    if (journalFound())
        refuse(QStringLiteral("An earlier change of the key was not finished. Start Tejora again first."));
    const QStringList files = databaseFiles(dataFolder);
    for (const QString& f : files)
        if (exists(f + QStringLiteral("-journal")))
            refuse(QStringLiteral("%1 is being written. Close Tejora on every other machine and try again.")
                       .arg(shown(f)));
    if (started)
        started();

    Journal journal { StageCopying, files, QString(), QDir::cleanPath(dataFolder) };
    writeJournal(journal);
    if (step)
        step(QStringLiteral("journal written"));
    // Every copy made and checked before any file is touched.
    try {
        for (const QString& f : files) {
            // Left by an older program that stopped half-way; nothing of this change yet.
            QFile::remove(f + KeptSuffix);
            try {
                copyUnderNewKey(f, oldKey, newKey);
            } catch (const db::DbError& e) {
                if ((e.sqliteCode & 0xff) == SQLITE_FULL)
                    fail(QStringLiteral("The disk is full: %1 cannot be copied under the new key.").arg(shown(f)));
                fail(QStringLiteral("%1: %2").arg(shown(f), e.message));
            }
            syncPath(f + CopySuffix);
            if (step)
                step(QStringLiteral("copy made: ") + QFileInfo(f).fileName());
        }
    } catch (...) {
        undo(files, false);
        removeJournal();
        throw;
    }

    if (beforeSwap)
        beforeSwap();
    try {
        journal.stage = StageSwapping;
        journal.key = newKey;
        writeJournal(journal);
        if (step)
            step(QStringLiteral("swap begins"));
    } catch (...) {
        undo(files, false);
        removeJournal();
        throw;
    }
    try {
        complete(journal, step);
    } catch (...) {
        // Before tejora.ini holds the new key the old files are whole beside their copies.
        if (iniHoldsKey(journal.key) && journal.key != oldKey)
            throw;
        undo(files, true);
        removeJournal();
        throw;
    }
}

Recovery recoverInterruptedChange(QString* running)
{
    const std::optional<Journal> journal = readJournal();
    if (!journal) {
        QFile::remove(journalPath() + QStringLiteral(".new")); // a journal never begun
        return Recovery::NothingToDo;
    }
    // A change still running holds its data folder's lock. A folder where no lock can be made
    // (out of reach) is recovered as far as it can be.
    FolderLock lock;
    if (!journal->folder.isEmpty()
        && lock.take(journal->folder, QStringLiteral("the recovery of a change of the database key"))
            == FolderLock::Result::Busy) {
        if (running)
            *running = lock.inUse(journal->folder);
        return Recovery::Running;
    }
    if (journal->stage == StageSwapping) {
        bool atHand = true;
        for (const QString& f : journal->files)
            atHand = atHand && newCopyAtHand(f);
        if (atHand || iniHoldsKey(journal->key)) {
            complete(*journal, {});
            return Recovery::Completed;
        }
    }
    undo(journal->files, journal->stage == StageSwapping);
    removeJournal();
    return Recovery::Undone;
}

void rekeyFile(const QString& file, const QString& oldKey, const QString& newKey)
{
    try {
        copyUnderNewKey(file, oldKey, newKey);
    } catch (...) {
        removeCopy(file);
        throw;
    }
    syncPath(file + CopySuffix);
    if (!vb::publish(file + CopySuffix, file)) {
        removeCopy(file);
        fail(QStringLiteral("%1 cannot be replaced.").arg(shown(file)));
    }
    syncFolderOf(file);
}

}
