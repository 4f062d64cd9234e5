#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/DiskPublish.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

QFileDevice::Permissions dataFilePermissions(const QString& folder)
{
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions f = QFileInfo(folder).permissions();
    if (f & QFileDevice::WriteGroup)
        p |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    if (f & QFileDevice::WriteOther)
        p |= QFileDevice::ReadOther | QFileDevice::WriteOther;
    return p;
}

unsigned modeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    if (p & QFileDevice::ReadOwner)
        mode |= S_IRUSR;
    if (p & QFileDevice::WriteOwner)
        mode |= S_IWUSR;
    if (p & QFileDevice::ExeOwner)
        mode |= S_IXUSR;
    if (p & QFileDevice::ReadGroup)
        mode |= S_IRGRP;
    if (p & QFileDevice::WriteGroup)
        mode |= S_IWGRP;
    if (p & QFileDevice::ExeGroup)
        mode |= S_IXGRP;
    if (p & QFileDevice::ReadOther)
        mode |= S_IROTH;
    if (p & QFileDevice::WriteOther)
        mode |= S_IWOTH;
    if (p & QFileDevice::ExeOther)
        mode |= S_IXOTH;
    return mode;
}

bool restrictDataFile(const QString& path)
{
    const mode_t mode = modeOf(dataFilePermissions(QFileInfo(path).absolutePath()));
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // Set on the file itself: a link put in its place is not followed to a file elsewhere.
    return ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && ::fchmodat(AT_FDCWD, name.constData(), mode, AT_SYMLINK_NOFOLLOW) == 0;
}

bool restrictDataFile(QFileDevice& file, const QString& finalPath)
{
    return file.setPermissions(dataFilePermissions(QFileInfo(finalPath).absolutePath()));
}

bool prepareDataFile(const QString& path)
{
    const mode_t mode = modeOf(dataFilePermissions(QFileInfo(path).absolutePath()));
    // Owner-only from the first moment; the umask may narrow a shared folder's rights at
    // creation, so they are set once more on the open file.
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0600);
    const bool created = fd >= 0;
    if (!created) {
        if (errno != EEXIST)
            return false;
        fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            struct stat st;
            // A link: whoever writes through it writes its target, whose rights are not ours to set.
            return errno == ELOOP && ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
        }
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    // Another user's file in a shared folder keeps the rights it was made with.
    if (ok && S_ISREG(st.st_mode) && (st.st_mode & 0777) != mode && (created || st.st_uid == ::geteuid()))
        ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
}

bool makeDataFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makeDataFolder(parent))
        return false;
    // A folder may be entered wherever it may be read.
    mode_t mode = modeOf(dataFilePermissions(parent));
    if (mode & S_IRUSR)
        mode |= S_IXUSR;
    if (mode & S_IRGRP)
        mode |= S_IXGRP;
    if (mode & S_IROTH)
        mode |= S_IXOTH;
    const QByteArray name = QFile::encodeName(folder);
    // Owner-only from the first moment; a shared folder's rights are given once it is made.
    if (::mkdir(name.constData(), mode & 0700) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    // Given to the folder just made, not to a link another user may have put in its place since.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && (st.st_mode & 0777) != mode)
        ok = ::fchmod(fd, mode | (st.st_mode & S_ISGID)) == 0;
    const int err = errno;
    ::close(fd);
    // Its name on the disk: what is written into it next may be all a power cut leaves of it.
    if (ok && !syncFolderOf(folder))
        return false;
    errno = err;
    return ok;
}
}
