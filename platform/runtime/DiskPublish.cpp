#include "platform/runtime/DiskPublish.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

    // A file or folder opened itself to be synced: O_NONBLOCK so that a FIFO put there never
    // holds the program up; a link is refused.
    int openToSync(const QString& path)
    {
        return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }

    bool syncOpened(int fd)
    {
        if (fd < 0)
            return false;
        struct stat st;
        bool ok = ::fstat(fd, &st) == 0;
        // Only what can hold data or names: a FIFO or a device has nothing to keep.
        if (ok && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
            ok = ::fsync(fd) == 0;
        const int err = errno;
        ::close(fd);
        errno = err;
        return ok;
    }

    QString folderOf(const QString& path) { return QFileInfo(QDir::cleanPath(path)).absolutePath(); }

} // namespace

bool syncPath(const QString& path) { return syncOpened(openToSync(path)); }

bool syncFolderOf(const QString& path) { return syncPath(folderOf(path)); }

bool syncTree(const QString& folder)
{
    const QFileInfo top(folder);
    if (top.isSymLink() || !top.isDir())
        return syncPath(folder);
    bool ok = true;
    int firstError = 0;
    for (const QFileInfo& entry :
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link has no bytes of its own to sync; its name is the folder's.
        if (entry.isSymLink())
            continue;
        const bool done = entry.isDir() ? syncTree(entry.filePath()) : syncPath(entry.filePath());
        if (!done && ok) {
            ok = false;
            firstError = errno;
        }
    }
    if (!syncPath(folder) && ok) {
        ok = false;
        firstError = errno;
    }
    errno = firstError;
    return ok;
}

bool publish(const QString& from, const QString& to)
{
    struct stat st;
    const QByteArray source = QFile::encodeName(from);
    if (::lstat(source.constData(), &st) != 0)
        return false;
    if (!S_ISLNK(st.st_mode) && !(S_ISDIR(st.st_mode) ? syncTree(from) : syncPath(from)))
        return false;
    if (std::rename(source.constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    if (!syncFolderOf(to))
        return false;
    return folderOf(from) == folderOf(to) || syncFolderOf(from);
}

}
