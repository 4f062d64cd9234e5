#include "app/BackupRestore.h"
#include "platform/runtime/DiskPublish.h"

#include "app/FolderLock.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/vb.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
        // The lock of a folder belongs to its holder, never to a copy.
        for (const QFileInfo& entry : QDir(folder).entryInfoList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name))
            if (!IsDatabaseCompanion(entry.fileName()) && entry.fileName() != FolderLock::fileName())
                out << entry;
        return out;
    }

    qint64 kilobytes(qint64 bytes) { return std::max<qint64>(1, (bytes + 1023) / 1024); }

    // A link inside the data folder is none of its data, whatever it points to: a folder or a
    // file of a clerk's own, put there by another user of a shared folder. A backup leaves it
    // out and a restore leaves it as it was; neither ever reads or writes what it points to.
    bool isLink(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    qint64 sizeOf(const QFileInfo& entry)
    {
        if (entry.isSymLink())
            return 0;
        if (!entry.isDir())
            return kilobytes(entry.size());
        qint64 total = 1;
        for (const QFileInfo& child : entriesOf(entry.absoluteFilePath()))
            total += sizeOf(child);
        return total;
    }

    // The folder at path opened itself, never through a link; -1 when it cannot be.
    int openFolder(const QString& path)
    {
        return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }

    // A folder made by a copy keeps its source's group (its rights follow the folder it is made in).
    void sameGroupAs(const struct stat& source, int target)
    {
        if (::fchown(target, uid_t(-1), source.st_gid) != 0) {
            // not a member of that group: the folder keeps ours
        }
    }

    void sameGroupAs(const QString& source, const QString& target)
    {
        struct stat st;
        if (::stat(QFile::encodeName(source).constData(), &st) != 0)
            return;
        const int fd = openFolder(target);
        if (fd < 0)
            return;
        sameGroupAs(st, fd);
        ::close(fd);
    }

    // The copy of the data folder that replaces it takes its mode and group, so a data folder
    // shared through its group stays shared. Set on the copy itself, never on a link in its place.
    void sameModeAs(const QString& source, const QString& target)
    {
        struct stat st;
        if (::stat(QFile::encodeName(source).constData(), &st) != 0)
            return;
        const int fd = openFolder(target);
        if (fd < 0)
            return;
        ::fchmod(fd, st.st_mode & 07777);
        sameGroupAs(st, fd);
        ::close(fd);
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
        bool keepLinks = false; // links are made again as links (the data folder's own, at a restore)

        void report() const
        {
            if (progress && !progress(int(std::min<qint64>(done, INT_MAX)), int(std::min<qint64>(total, INT_MAX))))
                throw Failure(Cancelled, QStringLiteral("Cancelled."));
        }
    };

    // A file or link at a copy's target goes first: a link there is removed, never followed.
    void clearTarget(const QString& to)
    {
        const QByteArray name = QFile::encodeName(to);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || S_ISDIR(st.st_mode))
            return; // a folder in the way: the write into it says so
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            failFile(QStringLiteral("Cannot write"), to, errno);
    }

    // Copies the file from into a new file to with its folder's rule; false, and nothing
    // written, when from is a link (or turned into one since it was listed).
    bool copyFile(const QString& from, const QString& to)
    {
        const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (in < 0) {
            if (errno == ELOOP)
                return false;
            failFile(QStringLiteral("Cannot read"), from, errno ? errno : EACCES);
        }
        struct stat st;
        if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(in);
            failFile(QStringLiteral("Cannot read"), from, EINVAL);
        }
        QFile source;
        if (!source.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(in);
            failFile(QStringLiteral("Cannot read"), from, EIO);
        }
        clearTarget(to);
        const int out = vb::openOwnFile(to, O_WRONLY | O_TRUNC);
        if (out < 0)
            failFile(QStringLiteral("Cannot write"), to, errno ? errno : EACCES);
        QFile target;
        if (!target.open(out, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(out);
            failFile(QStringLiteral("Cannot write"), to, EIO);
        }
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
        // On the disk before the copy it belongs to is swapped in.
        if (::fsync(out) != 0)
            failFile(QStringLiteral("Cannot write"), to, errno);
        return true;
    }

    // The link from made again at to, pointing where it points: what it points to is not read.
    void copyLink(const QString& from, const QString& to)
    {
        QByteArray pointsTo(PATH_MAX, '\0');
        const ssize_t n = ::readlink(QFile::encodeName(from).constData(), pointsTo.data(), size_t(pointsTo.size()));
        if (n < 0 || n >= pointsTo.size())
            failFile(QStringLiteral("Cannot read"), from, n < 0 ? errno : ENAMETOOLONG);
        pointsTo.truncate(n);
        clearTarget(to);
        if (::symlink(pointsTo.constData(), QFile::encodeName(to).constData()) != 0)
            failFile(QStringLiteral("Cannot write"), to, errno);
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
            if (!copyFile(from, to))
                return; // a link put in its place since it was listed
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

    // Copies an entry (a folder whole) to `to`, merging into a folder that exists. A link is
    // left out, or made again as a link where the copier keeps links; never followed.
    void copyEntry(const QFileInfo& from, const QString& to, Copier& c)
    {
        const QString path = from.absoluteFilePath();
        if (from.isSymLink() || isLink(path)) {
            if (c.keepLinks)
                copyLink(path, to);
            return;
        }
        if (from.isDir()) {
            if (isLink(to))
                clearTarget(to); // a link there is not the folder to merge into
            const bool made = !QFileInfo(to).isDir();
            errno = 0;
            if (!vb::makeDataFolder(to))
                failFile(QStringLiteral("Cannot create folder"), to, errno ? errno : EACCES);
            if (made)
                sameGroupAs(path, to);
            c.done += 1;
            for (const QFileInfo& child : entriesOf(path))
                copyEntry(child, to + QLatin1Char('/') + child.fileName(), c);
        } else if (IsDatabaseFile(from.fileName())) {
            clearTarget(to);
            copyDatabase(path, to, c);
        } else {
            copyFile(path, to);
            c.done += kilobytes(from.size());
            c.report();
        }
    }

    // ".<name>.<what>-<stamp>" beside target: one stamp names every hidden folder of one operation.
    QString siblingName(const QString& target, const QString& what, qint64 stamp)
    {
        const QFileInfo info(target);
        return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + what + QLatin1Char('-')
            + QString::number(stamp);
    }

    const QString OldTag = QStringLiteral("old");
    const QString PartTag = QStringLiteral("part");
    const QString RestoreTag = QStringLiteral("restore");
    const QString BackupWork = QStringLiteral("a backup");
    const QString RestoreWork = QStringLiteral("a restore of the data folder");

    // A stamp no hidden folder of target holds yet.
    qint64 freeStamp(const QString& target, const QString& what)
    {
        qint64 stamp = QDateTime::currentMSecsSinceEpoch();
        while (QFileInfo::exists(siblingName(target, what, stamp))
            || QFileInfo::exists(siblingName(target, OldTag, stamp)))
            ++stamp;
        return stamp;
    }

    bool exists(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    }

    void removeTree(const QString& path)
    {
        if (exists(path) && !QDir(path).removeRecursively())
            failFile(QStringLiteral("Cannot remove"), path, errno ? errno : EACCES);
    }

    // The stamps of the hidden folders an operation left beside each target of parent: its new
    // copies (fresh) and what it set aside (old), oldest first.
    struct Leftovers {
        QList<qint64> fresh;
        QList<qint64> old;
    };

    bool isDatedName(const QString& name)
    {
        static const QRegularExpression dated(QStringLiteral("^~\\d{1,2}-\\d{1,2}-\\d{4}~$"));
        return dated.match(name).hasMatch();
    }

    // name: the one target looked at; empty: every dated folder.
    QMap<QString, Leftovers> leftoversIn(const QString& parent, const QString& freshTag, const QString& name)
    {
        static const QRegularExpression hidden(QStringLiteral("^\\.(.+)\\.([a-z]+)-(\\d{1,18})$"));
        QMap<QString, Leftovers> found;
        for (const QFileInfo& entry :
            QDir(parent).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            const QRegularExpressionMatch m = hidden.match(entry.fileName());
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(1);
            if (name.isEmpty() ? !isDatedName(target) : target != name)
                continue;
            if (m.captured(2) == freshTag)
                found[target].fresh << m.captured(3).toLongLong();
            else if (m.captured(2) == OldTag)
                found[target].old << m.captured(3).toLongLong();
        }
        for (Leftovers& l : found) {
            std::sort(l.fresh.begin(), l.fresh.end());
            std::sort(l.old.begin(), l.old.end());
        }
        return found;
    }

    enum class Done { Nothing, Completed, Undone };

    // Settles the swap of target from the hidden folders it left. Until the target was set aside
    // the new copy was still being made: it goes, and the swap is undone. Once the target was
    // set aside the new copy was whole: it takes the target's place (the newest set aside before
    // it, should several be left), and the swap is completed. tail carries across what stays of
    // a copy set aside before it is removed. freshAlone: a new copy without a target and without
    // anything set aside counts as unfinished (a first backup of the day) rather than as not ours.
    Done settleSwap(const QString& target, const QString& freshTag, Leftovers l, bool freshAlone,
        const std::function<void(const QString& old)>& tail)
    {
        Done done = Done::Nothing;
        if (!exists(target)) {
            if (l.old.isEmpty() && (!freshAlone || l.fresh.isEmpty()))
                return Done::Nothing;
            if (!l.old.isEmpty()) {
                const qint64 old = l.old.takeLast();
                qint64 fresh = -1;
                for (const qint64 s : std::as_const(l.fresh))
                    if (s <= old)
                        fresh = s;
                if (fresh >= 0) {
                    if (!vb::publish(siblingName(target, freshTag, fresh), target))
                        failFile(QStringLiteral("Cannot complete"), target, errno);
                    l.fresh.removeOne(fresh);
                    l.old << old; // the copy set aside goes with the others below
                    done = Done::Completed;
                } else {
                    if (!vb::publish(siblingName(target, OldTag, old), target))
                        failFile(QStringLiteral("Cannot replace"), target, errno);
                    done = Done::Undone;
                }
            }
        }
        if (exists(target)) {
            for (const qint64 s : std::as_const(l.old)) {
                if (tail)
                    tail(siblingName(target, OldTag, s));
                removeTree(siblingName(target, OldTag, s));
                if (done == Done::Nothing)
                    done = Done::Completed;
            }
        }
        for (const qint64 s : std::as_const(l.fresh)) {
            removeTree(siblingName(target, freshTag, s));
            if (done == Done::Nothing)
                done = Done::Undone;
        }
        return done;
    }

    // The backups kept inside the data folder move from the copy set aside into the new one.
    void moveKept(const QString& old, const QString& data, const QString& keepName)
    {
        if (keepName.isEmpty())
            return;
        const QString from = old + QLatin1Char('/') + keepName;
        const QString to = data + QLatin1Char('/') + keepName;
        if (!exists(from))
            return;
        if (!exists(to)) {
            if (!vb::publish(from, to))
                failFile(QStringLiteral("Cannot move"), from, errno);
        } else {
            for (const QFileInfo& entry :
                QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
                const QString into = to + QLatin1Char('/') + entry.fileName();
                if (!exists(into) && !vb::publish(entry.absoluteFilePath(), into))
                    failFile(QStringLiteral("Cannot move"), entry.absoluteFilePath(), errno);
            }
        }
    }

    [[noreturn]] void refuseBusy(const FolderLock& lock, const QString& folder, const QString& kind)
    {
        throw Failure(InUse, lock.inUse(folder, kind) + QLatin1Char(' ') + lock.advice());
    }

    // A lock that cannot be held: the words name its file and say what to do.
    [[noreturn]] void refuseUnlockable(const FolderLock& lock)
    {
        const int e = lock.failure();
        throw Failure(e == EACCES || e == EPERM || e == EROFS ? PermissionDenied : PathNotFound, lock.trouble());
    }

    Settled restoreSettled(Done done, const QString& data)
    {
        const QString shown = QDir::toNativeSeparators(data);
        if (done == Done::Completed)
            return { Settled::RestoreCompleted, data,
                QStringLiteral("The restore of the data folder %1 was interrupted; it has now been completed: the "
                               "data folder holds the data of the backup.")
                    .arg(shown) };
        return { Settled::RestoreUndone, data,
            QStringLiteral("The restore of the data folder %1 was interrupted before it replaced the data; it has "
                           "been undone: the data folder is as it was before.")
                .arg(shown) };
    }

    // A restore of data cut short, settled; lock holds the data folder afterwards. Another
    // Tejora at work throws Failure InUse ("The data folder … is in use: …", and "Try again
    // once it has ended." unless busyIsQuiet); with busyIsQuiet, one that holds the data folder
    // is left alone without a word (the start has seen whether it may go on).
    QList<Settled> settleRestoreHolding(
        const QString& data, const QString& keepName, FolderLock& lock, bool busyIsQuiet)
    {
        const QString name = QFileInfo(data).fileName();
        const QString parent = QFileInfo(data).absolutePath();
        const auto tail = [&](const QString& old) { moveKept(old, data, keepName); };
        Done done = Done::Nothing;
        Leftovers left = leftoversIn(parent, RestoreTag, name).value(name);
        if (!exists(data) && !left.old.isEmpty()) {
            // Killed between its renames, or still between them: a restore that lives holds
            // the lock inside the folder it set aside.
            FolderLock aside;
            if (aside.take(siblingName(data, OldTag, left.old.last()), RestoreWork) == FolderLock::Result::Busy) {
                if (busyIsQuiet)
                    throw Failure(InUse, aside.inUse(data));
                refuseBusy(aside, data, QStringLiteral("data folder"));
            }
            done = settleSwap(data, RestoreTag, left, false, tail);
        }
        switch (lock.take(data, RestoreWork)) {
        case FolderLock::Result::Taken:
            break;
        case FolderLock::Result::Busy:
            if (busyIsQuiet)
                return done == Done::Nothing ? QList<Settled>() : QList<Settled> { restoreSettled(done, data) };
            refuseBusy(lock, data, QStringLiteral("data folder"));
        case FolderLock::Result::Failed:
            if (busyIsQuiet)
                return done == Done::Nothing ? QList<Settled>() : QList<Settled> { restoreSettled(done, data) };
            if (exists(data))
                refuseUnlockable(lock);
            failFile(QStringLiteral("Cannot replace"), data, lock.failure());
        }
        const Done more = settleSwap(data, RestoreTag, leftoversIn(parent, RestoreTag, name).value(name), false, tail);
        if (done == Done::Nothing)
            done = more;
        if (done == Done::Nothing)
            return {};
        return { restoreSettled(done, data) };
    }

    // The backups of root cut short, settled; the caller holds the root's lock.
    QList<Settled> settleBackupsIn(const QString& root)
    {
        QList<Settled> settled;
        const QMap<QString, Leftovers> found = leftoversIn(root, PartTag, QString());
        for (auto it = found.begin(); it != found.end(); ++it) {
            const QString dated = root + QLatin1Char('/') + it.key();
            const QString shown = QDir::toNativeSeparators(dated);
            const Done done = settleSwap(dated, PartTag, it.value(), true, {});
            if (done == Done::Completed)
                settled << Settled { Settled::BackupCompleted, dated,
                    QStringLiteral("The backup %1 was interrupted; it has now been completed.").arg(shown) };
            else if (done == Done::Undone)
                settled << Settled { Settled::BackupUndone, dated,
                    QStringLiteral("The backup %1 was interrupted before it was complete; it has been undone.%2")
                        .arg(shown,
                            exists(dated) ? QStringLiteral(" The backup made before it that day is kept.")
                                          : QString()) };
        }
        return settled;
    }

    QStringList databasesIn(const QString& folder)
    {
        QStringList out;
        // Links are no databases of the folder: neither copied nor opened.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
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
    const QString& key, const Progress& progress, const StepHook& step)
{
    const QString data = QDir::cleanPath(dataFolder);
    const QString rootPath = QDir::cleanPath(root);
    // A data folder gone (a restore between its renames) would make an empty backup of the day.
    if (!QFileInfo(data).isDir())
        failFile(QStringLiteral("Cannot read"), data, ENOENT);
    // A backup inside a company folder would copy a folder into itself.
    const QString rootParent = QFileInfo(rootPath).absolutePath();
    if (rootParent != data && rootParent.startsWith(data + QLatin1Char('/')))
        throw Failure(0, QStringLiteral("Data could not be backed up in this folder"));
    // Backups share the data folder; a restore or a change of the key has it to itself. A data
    // folder that cannot hold a lock file (read-only) is backed up all the same. Held before
    // anything is made: the backup folder may be one inside the data folder.
    FolderLock dataLock;
    if (dataLock.take(data, QStringLiteral("a backup of the data folder"), FolderLock::Mode::Shared)
        == FolderLock::Result::Busy)
        refuseBusy(dataLock, data, QStringLiteral("data folder"));
    if (!QFileInfo(rootPath).isDir()) {
        if (!QFileInfo(rootParent).isDir())
            throw Failure(PathNotFound, QStringLiteral("Path not found"));
        errno = 0;
        if (!vb::makeDataFolder(rootPath))
            failFile(QStringLiteral("Cannot create folder"), rootPath, errno ? errno : EACCES);
    }
    FolderLock rootLock;
    switch (rootLock.take(rootPath, BackupWork)) {
    case FolderLock::Result::Taken:
        break;
    case FolderLock::Result::Busy:
        refuseBusy(rootLock, rootPath, QStringLiteral("backup folder"));
    case FolderLock::Result::Failed:
        failFile(
            QStringLiteral("Cannot write"), rootPath + QLatin1Char('/') + FolderLock::fileName(), rootLock.failure());
    }
    Outcome outcome;
    outcome.settled = settleBackupsIn(rootPath);

    const auto done = [&](const char* what) {
        if (step)
            step(QString::fromLatin1(what));
    };
    const QString dated = rootPath + QLatin1Char('/') + DatedFolderName(day);
    const qint64 stamp = freeStamp(dated, PartTag);
    const QString staging = siblingName(dated, PartTag, stamp);
    const QString old = siblingName(dated, OldTag, stamp);
    errno = 0;
    if (!vb::makeDataFolder(staging))
        failFile(QStringLiteral("Cannot create folder"), staging, errno ? errno : EACCES);
    bool hadOld = false;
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
        done("copy made");
        // The day's earlier backup goes only now that the new one is whole.
        hadOld = exists(dated);
        if (hadOld) {
            if (!vb::publish(dated, old))
                failFile(QStringLiteral("Cannot replace"), dated, errno);
            done("earlier backup set aside");
        }
        if (!vb::publish(staging, dated))
            failFile(QStringLiteral("Cannot complete"), dated, errno);
        done("backup in place");
        if (hadOld) {
            removeTree(old);
            done("earlier backup removed");
        }
    } catch (...) {
        // The day's earlier backup back in its place, unless the new one took it.
        if (hadOld && !exists(dated))
            vb::publish(old, dated);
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

QString RestoreRefusal(const QString& dataFolder)
{
    const QString data = QDir::cleanPath(dataFolder);
    FolderLock probe;
    switch (probe.take(data, RestoreWork)) {
    case FolderLock::Result::Taken:
        break;
    case FolderLock::Result::Busy:
        return probe.inUse(data) + QLatin1Char(' ') + probe.advice();
    case FolderLock::Result::Failed:
        // A data folder a restore cut short took away is settled by the restore itself.
        if (QFileInfo(data).isDir())
            return probe.trouble();
        break;
    }
    return QString();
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
    const QString& key, const QString& backupKey, const Progress& progress, const StepHook& step)
{
    const QString data = QDir::cleanPath(dataFolder);
    Outcome outcome;
    // An earlier restore cut short first: it may be what took the data folder away.
    FolderLock lock;
    outcome.settled = settleRestoreHolding(data, keepName, lock, false);

    const auto done = [&](const char* what) {
        if (step)
            step(QString::fromLatin1(what));
    };
    const qint64 stamp = freeStamp(data, RestoreTag);
    const QString staging = siblingName(data, RestoreTag, stamp);
    const QString old = siblingName(data, OldTag, stamp);
    errno = 0;
    if (!QDir().mkdir(staging))
        failFile(QStringLiteral("Cannot create folder"), staging, errno ? errno : EACCES);
    sameModeAs(data, staging);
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
        c.keepLinks = true; // the data folder's links stay as they are; the backup's are left out
        for (const QFileInfo& entry : current)
            copyEntry(entry, staging + QLatin1Char('/') + entry.fileName(), c);
        c.keepLinks = false;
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
        // The new data folder comes locked: nobody takes it between the renames and the end.
        FolderLock incoming;
        if (incoming.take(staging, RestoreWork) != FolderLock::Result::Taken)
            failFile(QStringLiteral("Cannot write"), staging + QLatin1Char('/') + FolderLock::fileName(),
                incoming.failure() ? incoming.failure() : EAGAIN);
        done("copy made");

        if (!vb::publish(data, old))
            failFile(QStringLiteral("Cannot replace"), data, errno);
        done("data folder set aside");
        if (!vb::publish(staging, data))
            failFile(QStringLiteral("Cannot replace"), data, errno);
        incoming.movedTo(data);
        done("restored folder in place");
        // Backups kept inside the data folder move across untouched.
        if (!keepName.isEmpty() && exists(old + QLatin1Char('/') + keepName)) {
            moveKept(old, data, keepName);
            done("kept backups moved");
        }
        removeTree(old);
        done("old data folder removed");
    } catch (...) {
        // The data folder back in its place, unless the new one took it.
        if (!exists(data))
            vb::publish(old, data);
        QDir(staging).removeRecursively();
        throw;
    }
    return outcome;
}

QList<Settled> SettleRestore(const QString& dataFolder, const QString& keepName)
{
    FolderLock lock;
    return settleRestoreHolding(QDir::cleanPath(dataFolder), keepName, lock, true);
}

QList<Settled> SettleBackups(const QString& root)
{
    const QString rootPath = QDir::cleanPath(root);
    if (!QFileInfo(rootPath).isDir())
        return {};
    FolderLock lock;
    if (lock.take(rootPath, BackupWork) != FolderLock::Result::Taken)
        return {}; // a backup running there, or a folder nothing can be written to
    return settleBackupsIn(rootPath);
}

QString LoadDefaultBackupFolder(const QString& filePath)
{
    // The file itself, never one a link put in its place points to; a missing file (or such a
    // link) is made an empty file of its own.
    int error = 0;
    const std::optional<QByteArray> bytes = vb::readOwnFile(filePath, &error);
    if (error == ENOENT)
        vb::prepareDataFile(filePath);
    else if (error == ELOOP)
        vb::replaceFile(filePath, {});
    if (!bytes)
        return QString();
    return vb::fromAnsi(bytes->left(100)).trimmed();
}

void SaveDefaultBackupFolder(const QString& filePath, const QString& folder)
{
    QByteArray record = vb::toAnsi(folder).left(100);
    record.append(QByteArray(150 - record.size(), ' '));
    const std::optional<QByteArray> whole = vb::readOwnFile(filePath);
    if (whole && whole->size() > 150)
        record.append(whole->mid(150)); // bytes after record 1 stay
    if (!vb::replaceFile(filePath, record))
        throw Failure(75, QStringLiteral("Path/File access error: %1").arg(QDir::toNativeSeparators(filePath)));
}

}
