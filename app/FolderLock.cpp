#include "app/FolderLock.h"

#include "platform/runtime/FilePermissions.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    for (const auto& [permission, bit] :
        { std::pair { QFileDevice::ReadOwner, S_IRUSR }, { QFileDevice::WriteOwner, S_IWUSR },
            { QFileDevice::ReadGroup, S_IRGRP }, { QFileDevice::WriteGroup, S_IWGRP },
            { QFileDevice::ReadOther, S_IROTH }, { QFileDevice::WriteOther, S_IWOTH } })
        if (p & permission)
            mode |= bit;
    return mode;
}

bool lockRange(int fd, short type)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// True while path still names the file open on fd (nobody removed or replaced it meanwhile).
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

// The holder's words from the lock file: what, machine, process, one a line.
QString holderOf(int fd)
{
    char buffer[512];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    const QStringList lines = QString::fromUtf8(buffer, n > 0 ? int(n) : 0).split(QLatin1Char('\n'));
    if (lines.size() < 3 || lines.at(0).isEmpty())
        return QStringLiteral("another Tejora is working on it");
    const QString where = lines.at(1) == QSysInfo::machineHostName()
        ? QStringLiteral("in Tejora on this machine")
        : QStringLiteral("in Tejora on the machine %1").arg(lines.at(1));
    return QStringLiteral("%1 is running %2 (process %3)").arg(lines.at(0), where, lines.at(2));
}

}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_exclusive(other.m_exclusive)
    , m_path(std::move(other.m_path))
    , m_holder(std::move(other.m_holder))
    , m_errno(other.m_errno)
{
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_exclusive = other.m_exclusive;
        m_path = std::move(other.m_path);
        m_holder = std::move(other.m_holder);
        m_errno = other.m_errno;
    }
    return *this;
}

QString FolderLock::fileName() { return QStringLiteral(".tejora.lock"); }

FolderLock::Result FolderLock::take(const QString& folder, const QString& what, Mode mode)
{
    release();
    m_holder.clear();
    m_errno = 0;
    m_path = QDir::cleanPath(folder) + QLatin1Char('/') + fileName();
    const QByteArray path = QFile::encodeName(m_path);
    const mode_t rights = modeOf(vb::dataFilePermissions(folder));
    // A few rounds at most: each one lost means another holder removed the file just then.
    for (int round = 0; round < 8; ++round) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, rights & 0600);
        if (fd < 0 && errno == ELOOP) {
            // A link planted in its place is removed, never followed.
            ::unlink(path.constData());
            continue;
        }
        if (fd < 0) {
            m_errno = errno;
            return Result::Failed;
        }
        // A shared holder that finds itself alone takes the file exclusively for a moment, to
        // write its words over those of any holder gone; among others it leaves theirs.
        const bool alone = lockRange(fd, F_WRLCK);
        if (!alone && (mode == Mode::Exclusive || !lockRange(fd, F_RDLCK))) {
            const int err = errno;
            if (err == EAGAIN || err == EACCES) {
                m_holder = holderOf(fd);
                ::close(fd);
                return Result::Busy;
            }
            ::close(fd);
            m_errno = err;
            return Result::Failed;
        }
        if (!stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        // The rights of the folder's rule, on the file itself (a shared folder's users must open it too).
        struct stat st { };
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid())
            ::fchmod(fd, rights);
        if (alone) {
            const QByteArray words = what.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
                + QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, words.constData(), size_t(words.size()), 0) < 0) {
                // the words only help the ones refused; the lock holds without them
            }
            if (mode == Mode::Shared && !lockRange(fd, F_RDLCK)) {
                m_errno = errno;
                ::close(fd);
                return Result::Failed;
            }
        }
        m_fd = fd;
        m_exclusive = mode == Mode::Exclusive;
        return Result::Taken;
    }
    m_errno = EAGAIN;
    return Result::Failed;
}

void FolderLock::release()
{
    if (m_fd < 0)
        return;
    // The last holder removes the file, while still holding it exclusively: one who opened it
    // meanwhile finds it no longer named and takes a new one.
    if ((m_exclusive || lockRange(m_fd, F_WRLCK)) && stillNamed(m_fd, QFile::encodeName(m_path)))
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

void FolderLock::movedTo(const QString& folder) { m_path = QDir::cleanPath(folder) + QLatin1Char('/') + fileName(); }

QString FolderLock::inUse(const QString& folder, const QString& kind) const
{
    return QStringLiteral("The %1 %2 is in use: %3.").arg(kind, QDir::toNativeSeparators(folder), m_holder);
}
