#include "app/BackupRestore.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/vb.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace backup {

namespace {

    [[noreturn]] void failFile(const QString& what, const QString& path, int err)
    {
        if (err == ENOSPC)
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
        return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

    void copyDatabase(const QString& from, const QString& to, const QString& key)
    {
        try {
            db::Connection source;
            source.open(from, key);
            const QString check = source.scalar(QStringLiteral("PRAGMA quick_check")).toString();
            if (check.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                throw Failure(
                    DatabaseDamaged, QStringLiteral("The database %1 is damaged.").arg(QDir::toNativeSeparators(from)));
            source.backupTo(to);
        } catch (const db::DbError& e) {
            if (QFileInfo(to).dir().exists() && !QFileInfo(to).dir().isReadable())
                failFile(QStringLiteral("Cannot write"), to, EACCES);
            throw Failure(DatabaseDamaged, QString::fromUtf8(e.what()));
        }
    }

    void copyFile(const QString& from, const QString& to)
    {
        QFile::remove(to);
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly))
            failFile(QStringLiteral("Cannot read"), from, errno ? errno : EACCES);
        QFile target(to);
        errno = 0;
        if (!target.open(QIODevice::WriteOnly))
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
        target.setPermissions(source.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }

    // Copies an entry (a folder whole) to `to`, merging into a folder that exists.
    void copyEntry(const QFileInfo& from, const QString& to, const QString& key)
    {
        if (from.isDir()) {
            if (!QDir().mkpath(to))
                failFile(QStringLiteral("Cannot create folder"), to, errno ? errno : EACCES);
            for (const QFileInfo& child : entriesOf(from.absoluteFilePath()))
                copyEntry(child, to + QLatin1Char('/') + child.fileName(), key);
        } else if (IsDatabaseFile(from.fileName())) {
            QFile::remove(to);
            copyDatabase(from.absoluteFilePath(), to, key);
        } else {
            copyFile(from.absoluteFilePath(), to);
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

QString BackupDataFolder(const QString& dataFolder, const QString& root, const QString& skipName, const QDate& day,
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
        if (!QDir().mkdir(rootPath))
            failFile(QStringLiteral("Cannot create folder"), rootPath, errno ? errno : EACCES);
    }
    const QString dated = rootPath + QLatin1Char('/') + DatedFolderName(day);
    const QString staging = siblingName(dated, "part");
    errno = 0;
    if (!QDir().mkdir(staging))
        failFile(QStringLiteral("Cannot create folder"), staging, errno ? errno : EACCES);
    try {
        const QFileInfoList entries = entriesOf(data);
        int done = 0;
        for (const QFileInfo& entry : entries) {
            if (entry.fileName().compare(skipName, Qt::CaseInsensitive) != 0)
                copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), key);
            if (progress)
                progress(++done, int(entries.size()));
        }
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
    return dated;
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

void RestoreDataFolder(const QString& dataFolder, const QString& backupFolder, const QString& keepName,
    const QString& key, const Progress& progress)
{
    const QString data = QDir::cleanPath(dataFolder);
    const QString staging = siblingName(data, "restore");
    errno = 0;
    if (!QDir().mkdir(staging))
        failFile(QStringLiteral("Cannot create folder"), staging, errno ? errno : EACCES);
    try {
        // The data folder as it is (companies made after the backup stay), then the backup over it.
        const QFileInfoList current = entriesOf(data);
        const QFileInfoList restored = entriesOf(backupFolder);
        const int total = int(current.size() + restored.size());
        int done = 0;
        for (const QFileInfo& entry : current) {
            if (entry.fileName().compare(keepName, Qt::CaseInsensitive) != 0)
                copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), key);
            if (progress)
                progress(++done, total);
        }
        for (const QFileInfo& entry : restored) {
            copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), key);
            if (progress)
                progress(++done, total);
        }
        // Every database must open with the key and read back whole.
        for (const QString& path : databasesIn(staging)) {
            try {
                db::Connection check;
                check.open(path, key);
                if (check.scalar(QStringLiteral("PRAGMA quick_check"))
                        .toString()
                        .compare(QLatin1String("ok"), Qt::CaseInsensitive)
                    != 0)
                    throw Failure(DatabaseDamaged, QStringLiteral("The database %1 is damaged.").arg(path));
            } catch (const db::DbError& e) {
                throw Failure(DatabaseDamaged, QString::fromUtf8(e.what()));
            }
        }
        // Files restored from read-only media become writable (top level and company folders).
        const auto writable = [](const QString& folder) {
            for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
                QFile::setPermissions(f.absoluteFilePath(),
                    QFile::permissions(f.absoluteFilePath()) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        };
        writable(staging);
        for (const QFileInfo& f : QDir(staging).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (f.fileName().endsWith(QLatin1String(".CMP"), Qt::CaseInsensitive))
                writable(f.absoluteFilePath());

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
}

QString LoadDefaultBackupFolder(const QString& filePath)
{
    QFile file(filePath);
    if (!file.exists()) {
        // A missing file is created empty.
        if (file.open(QIODevice::WriteOnly))
            file.close();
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
    if (!out.open(QIODevice::WriteOnly) || out.write(record) != record.size() || !out.commit())
        throw Failure(75, QStringLiteral("Path/File access error: %1").arg(QDir::toNativeSeparators(filePath)));
}

}
