#include "app/BackupRestore.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/vb.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {

namespace {

    [[noreturn]] void failFile(const QString& what, const QString& path, int err)
    {
        if (err == ENOSPC || err == EDQUOT)
            throw Failure(DiskFull, QStringLiteral("The disk is full."));
        if (err == EACCES || err == EPERM || err == EROFS)
            throw Failure(
                PermissionDenied, QStringLiteral("Permission denied: %1").arg(QDir::toNativeSeparators(path)));
        throw Failure(PathNotFound,
            QStringLiteral("%1: %2 (%3)")
                .arg(what, QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(err))));
    }

    QFileInfoList entriesOf(const QString& folder)
    {
        // Hidden entries too: a restore must carry every file of the data folder across.
        QFileInfoList out;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name))
            if (!IsDatabaseCompanion(entry.fileName()))
                out << entry;
        return out;
    }

    qint64 kilobytes(qint64 bytes) { return std::max<qint64>(1, (bytes + 1023) / 1024); }

    qint64 sizeOf(const QFileInfo& entry)
    {
        if (!entry.isDir())
            return kilobytes(entry.size());
        qint64 total = 1;
        for (const QFileInfo& child : entriesOf(entry.absoluteFilePath()))
            total += sizeOf(child);
        return total;
    }

    // A folder made by a copy keeps its source's group (its rights follow the folder it is made in).
    void sameGroupAs(const QString& source, const QString& target)
    {
        struct stat st;
        if (::stat(QFile::encodeName(source).constData(), &st) != 0)
            return;
        if (::chown(QFile::encodeName(target).constData(), uid_t(-1), st.st_gid) != 0) {
            // not a member of that group: the folder keeps ours
        }
    }

    // The copy of the data folder that replaces it takes its mode and group, so a data folder
    // shared through its group stays shared.
    void sameModeAs(const QString& source, const QString& target)
    {
        struct stat st;
        if (::stat(QFile::encodeName(source).constData(), &st) != 0)
            return;
        ::chmod(QFile::encodeName(target).constData(), st.st_mode & 07777);
        sameGroupAs(source, target);
    }

    // One pass of copying: the keys, the progress in kilobytes and what was found damaged.
    struct Copier {
        QString readKey; // the databases copied are opened with it
        QString writeKey; // and their copies written under it
        bool damagedFails = false; // a damaged database stops the copy instead of being carried as a file
        Progress progress;
        QString base; // the folder copied, for the names of damaged files
        qint64 total = 0;
        qint64 done = 0;
        QStringList damaged;

        void report() const
        {
            if (progress && !progress(int(std::min<qint64>(done, INT_MAX)), int(std::min<qint64>(total, INT_MAX))))
                throw Failure(Cancelled, QStringLiteral("Cancelled."));
        }
    };

    void copyFile(const QString& from, const QString& to)
    {
        QFile::remove(to);
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly))
            failFile(QStringLiteral("Cannot read"), from, errno ? errno : EACCES);
        QFile target(to);
        errno = 0;
        if (!vb::prepareDataFile(to) || !target.open(QIODevice::WriteOnly))
            failFile(QStringLiteral("Cannot write"), to, errno ? errno : EACCES);
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = source.read(buffer, sizeof buffer);
            if (n < 0)
                failFile(QStringLiteral("Cannot read"), from, EIO);
            if (n == 0)
                break;
            errno = 0;
            if (target.write(buffer, n) != n)
                failFile(QStringLiteral("Cannot write"), to, errno ? errno : EIO);
        }
        errno = 0;
        if (!target.flush())
            failFile(QStringLiteral("Cannot write"), to, errno ? errno : EIO);
    }

    bool busy(const db::DbError& e)
    {
        return (e.sqliteCode & 0xff) == SQLITE_BUSY || (e.sqliteCode & 0xff) == SQLITE_LOCKED;
    }

    void copyDatabase(const QString& from, const QString& to, Copier& c)
    {
        const QString shown = QDir::toNativeSeparators(from);
        const qint64 size = kilobytes(QFileInfo(from).size());
        const qint64 before = c.done;
        db::Connection source;
        QString fault;
        try {
            source.open(from, c.readKey);
            const QString check = source.scalar(QStringLiteral("PRAGMA quick_check")).toString();
            if (check.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                fault = QStringLiteral("The database %1 is damaged.").arg(shown);
        } catch (const db::DbError& e) {
            if (busy(e))
                throw Failure(InUse, QStringLiteral("The database %1 is in use: %2").arg(shown, e.message));
            fault = e.message;
        }
        if (!fault.isEmpty()) {
            if (c.damagedFails)
                throw Failure(DatabaseDamaged, fault);
            // Carried as it is: whatever can still be saved from it is in the copy.
            source.close();
            copyFile(from, to);
            c.damaged << QDir(c.base).relativeFilePath(from);
            c.done = before + size;
            c.report();
            return;
        }
        try {
            if (c.writeKey == c.readKey)
                source.backupTo(to, [&](int done, int total) {
                    c.done = before + (total > 0 ? size * done / total : size);
                    try {
                        c.report();
                    } catch (const Failure&) {
                        return false;
                    }
                    return true;
                });
            else
                source.exportTo(to, c.writeKey);
        } catch (const db::DbError& e) {
            if ((e.sqliteCode & 0xff) == SQLITE_INTERRUPT)
                throw Failure(Cancelled, QStringLiteral("Cancelled."));
            if (busy(e))
                throw Failure(InUse, QStringLiteral("The database %1 is in use: %2").arg(shown, e.message));
            // The engine's word for a disk without room: the copy, not the database, failed.
            if ((e.sqliteCode & 0xff) == SQLITE_FULL)
                failFile(QStringLiteral("Cannot write"), to, ENOSPC);
            if (QFileInfo(to).dir().exists() && !QFileInfo(to).dir().isReadable())
                failFile(QStringLiteral("Cannot write"), to, EACCES);
            throw Failure(DatabaseDamaged, e.message);
        }
        c.done = before + size;
        c.report();
    }

    // Copies an entry (a folder whole) to `to`, merging into a folder that exists.
    void copyEntry(const QFileInfo& from, const QString& to, Copier& c)
    {
        if (from.isDir()) {
            const bool made = !QFileInfo(to).isDir();
            errno = 0;
            if (!vb::makeDataFolder(to))
                failFile(QStringLiteral("Cannot create folder"), to, errno ? errno : EACCES);
            if (made)
                sameGroupAs(from.absoluteFilePath(), to);
            c.done += 1;
            for (const QFileInfo& child : entriesOf(from.absoluteFilePath()))
                copyEntry(child, to + QLatin1Char('/') + child.fileName(), c);
        } else if (IsDatabaseFile(from.fileName())) {
            QFile::remove(to);
            copyDatabase(from.absoluteFilePath(), to, c);
        } else {
            copyFile(from.absoluteFilePath(), to);
            c.done += kilobytes(from.size());
            c.report();
        }
    }

    QString siblingName(const QString& target, const char* what)
    {
        const QFileInfo info(target);
        return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
            + QString::fromLatin1(what) + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch());
    }

    bool renamePath(const QString& from, const QString& to)
    {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }

    QStringList databasesIn(const QString& folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (IsDatabaseFile(QFileInfo(path).fileName()))
                out << path;
        }
        out.sort();
        return out;
    }

}

QString DatedFolderName(const QDate& day)
{
    return QStringLiteral("~%1-%2-%3~").arg(day.day()).arg(day.month()).arg(day.year());
}

bool IsDatabaseFile(const QString& name) { return name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive); }

bool IsDatabaseCompanion(const QString& name)
{
    for (const char* suffix : { ".mdb-journal", ".mdb-wal", ".mdb-shm" })
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

Outcome BackupDataFolder(const QString& dataFolder, const QString& root, const QString& skipName, const QDate& day,
    const QString& key, const Progress& progress)
{
    const QString data = QDir::cleanPath(dataFolder);
    const QString rootPath = QDir::cleanPath(root);
    // A backup inside a company folder would copy a folder into itself.
    const QString rootParent = QFileInfo(rootPath).absolutePath();
    if (rootParent != data && rootParent.startsWith(data + QLatin1Char('/')))
        throw Failure(0, QStringLiteral("Data could not be backed up in this folder"));
    if (!QFileInfo(rootPath).isDir()) {
        if (!QFileInfo(rootParent).isDir())
            throw Failure(PathNotFound, QStringLiteral("Path not found"));
        errno = 0;
        if (!vb::makeDataFolder(rootPath))
            failFile(QStringLiteral("Cannot create folder"), rootPath, errno ? errno : EACCES);
    }
    const QString dated = rootPath + QLatin1Char('/') + DatedFolderName(day);
    const QString staging = siblingName(dated, "part");
    errno = QFileInfo::exists(staging) ? EEXIST : 0;
    if (errno || !vb::makeDataFolder(staging))
        failFile(QStringLiteral("Cannot create folder"), staging, errno ? errno : EACCES);
    Outcome outcome;
    try {
        QFileInfoList entries = entriesOf(data);
        entries.removeIf([&](const QFileInfo& e) { return e.fileName().compare(skipName, Qt::CaseInsensitive) == 0; });
        Copier c { key, key, false, progress, data };
        for (const QFileInfo& entry : entries)
            c.total += sizeOf(entry);
        c.report();
        for (const QFileInfo& entry : entries)
            copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), c);
        outcome.damaged = c.damaged;
        // The day's earlier backup goes only now that the new one is whole.
        const QString old = siblingName(dated, "old");
        const bool hadOld = QFileInfo(dated).exists();
        if (hadOld && !renamePath(dated, old))
            failFile(QStringLiteral("Cannot replace"), dated, errno);
        if (!renamePath(staging, dated)) {
            const int err = errno;
            if (hadOld)
                renamePath(old, dated);
            failFile(QStringLiteral("Cannot complete"), dated, err);
        }
        if (hadOld)
            QDir(old).removeRecursively();
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    outcome.folder = dated;
    return outcome;
}

bool KeyOpensBackup(const QString& backupFolder, const QString& key)
{
    const QStringList databases = databasesIn(backupFolder);
    for (const QString& path : databases) {
        try {
            db::Connection probe;
            probe.open(path, key);
            return true;
        } catch (const db::DbError&) {
        }
    }
    return databases.isEmpty();
}

QString HeldDatabase(const QString& dataFolder, const QString& key)
{
    for (const QString& path : databasesIn(dataFolder)) {
        db::Connection probe;
        try {
            probe.open(path, key);
        } catch (const db::DbError& e) {
            // Not a database (or another key): judged by the staging checks. Any other failure,
            // a lock held past the wait above all, means someone is in it: busy, not free.
            if ((e.sqliteCode & 0xff) == SQLITE_NOTADB)
                continue;
            return path;
        }
        sqlite3_busy_timeout(probe.handle(), 250);
        const int rc = sqlite3_exec(probe.handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        sqlite3_exec(probe.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            return path;
    }
    return QString();
}

Outcome RestoreDataFolder(const QString& dataFolder, const QString& backupFolder, const QString& keepName,
    const QString& key, const QString& backupKey, const Progress& progress)
{
    const QString data = QDir::cleanPath(dataFolder);
    const QString staging = siblingName(data, "restore");
    errno = 0;
    if (!QDir().mkdir(staging))
        failFile(QStringLiteral("Cannot create folder"), staging, errno ? errno : EACCES);
    sameModeAs(data, staging);
    Outcome outcome;
    try {
        // The data folder as it is (companies made after the backup stay), then the backup over it.
        QFileInfoList current = entriesOf(data);
        current.removeIf([&](const QFileInfo& e) { return e.fileName().compare(keepName, Qt::CaseInsensitive) == 0; });
        const QFileInfoList restored = entriesOf(backupFolder);
        Copier c { key, key, false, progress, data };
        for (const QFileInfo& entry : current)
            c.total += sizeOf(entry);
        for (const QFileInfo& entry : restored)
            c.total += sizeOf(entry);
        c.report();
        for (const QFileInfo& entry : current)
            copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), c);
        // The backup's databases must be whole; they are written under the installation's key.
        QStringList damaged = c.damaged;
        c.readKey = backupKey;
        c.damagedFails = true;
        c.base = backupFolder;
        for (const QFileInfo& entry : restored)
            copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), c);
        // A damaged database the backup replaced is gone from the data folder.
        damaged.removeIf([&](const QString& name) { return QFileInfo::exists(QDir(backupFolder).filePath(name)); });
        outcome.damaged = damaged;

        const QString old = siblingName(data, "old");
        if (!renamePath(data, old))
            failFile(QStringLiteral("Cannot replace"), data, errno);
        if (!renamePath(staging, data)) {
            const int err = errno;
            renamePath(old, data);
            failFile(QStringLiteral("Cannot replace"), data, err);
        }
        // Backups kept inside the data folder move across untouched.
        if (!keepName.isEmpty() && QFileInfo(old + QLatin1Char('/') + keepName).exists())
            renamePath(old + QLatin1Char('/') + keepName, data + QLatin1Char('/') + keepName);
        QDir(old).removeRecursively();
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    return outcome;
}

QString LoadDefaultBackupFolder(const QString& filePath)
{
    QFile file(filePath);
    if (!file.exists()) {
        // A missing file is created empty.
        vb::prepareDataFile(filePath);
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return vb::fromAnsi(file.read(100)).trimmed();
}

void SaveDefaultBackupFolder(const QString& filePath, const QString& folder)
{
    QByteArray record = vb::toAnsi(folder).left(100);
    record.append(QByteArray(150 - record.size(), ' '));
    QByteArray whole;
    {
        QFile old(filePath);
        if (old.open(QIODevice::ReadOnly))
            whole = old.readAll();
    }
    if (whole.size() > 150)
        record.append(whole.mid(150)); // bytes after record 1 stay
    QSaveFile out(filePath);
    if (!out.open(QIODevice::WriteOnly) || !vb::restrictDataFile(out, filePath) || out.write(record) != record.size()
        || !out.commit())
        throw Failure(75, QStringLiteral("Path/File access error: %1").arg(QDir::toNativeSeparators(filePath)));
}

}
