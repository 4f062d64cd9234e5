/*
 * Writes a file under a temporary name beside its target and renames it into place; separate
 * helpers open or read a file without following a link at its path. The calls run open(), write()
 * as often as needed, then commit(), and share the descriptor, the temporary name and the first
 * error. A failing step ends in fail(), which removes the temporary file, and the destructor
 * removes one still pending.
 */
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/DiskPublish.h"
#include "platform/runtime/FilePermissions.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

    mode_t ruleOf(const QString& path) { return modeOf(dataFilePermissions(QFileInfo(path).absolutePath())); }

} // namespace

ReplacingFile::ReplacingFile(const QString& path)
    : m_path(QFileInfo(path).absoluteFilePath())
{
}

ReplacingFile::~ReplacingFile() { cancel(); }

// The first error wins: after a write fails with ENOSPC, a commit finds no descriptor and passes
// EBADF, yet errno is ENOSPC again. open() resets it.
bool ReplacingFile::fail(int error)
{
    if (!m_error)
        m_error = error ? error : EIO;
    cancel();
    errno = m_error;
    return false;
}

bool ReplacingFile::open()
{
    cancel();
    m_error = 0;
    const QFileInfo target(m_path);
    const mode_t mode = m_permissions ? modeOf(*m_permissions) : ruleOf(m_path);
    if (!m_temporaryName.isEmpty()) {
        m_temporary = target.absolutePath() + QLatin1Char('/') + m_temporaryName;
        const QByteArray name = QFile::encodeName(m_temporary);
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            return fail(errno);
        // Made new: a link put there since is refused, never followed.
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } else {
        // In the target's own folder, because rename() cannot cross file systems; "a.txt" gets a
        // name such as ".a.txt.k3Xq9Z".
        QByteArray name = QFile::encodeName(
            target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
        m_fd = ::mkostemp(name.data(), O_CLOEXEC); // made new, owner-only
        m_temporary = QFile::decodeName(name);
    }
    if (m_fd < 0) {
        const int err = errno;
        // Cleared so that cancel() does not remove a file this object did not make.
        m_temporary.clear();
        return fail(err);
    }
    // Set on the open file, before anything is in it, whatever the umask.
    if (::fchmod(m_fd, mode) != 0)
        return fail(errno);
    return true;
}

bool ReplacingFile::write(const QByteArray& bytes)
{
    if (m_fd < 0)
        return fail(EBADF);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC); // a write that takes nothing has no room left
        written += n;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (m_fd < 0)
        return fail(EBADF);
    // The bytes must be on the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    // Forgotten before the close, so that fail() does not close the same number a second time.
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    // The rename is kept only once its folder is on the disk too.
    syncFolderOf(m_path);
    return true;
}

// Keeps errno, so the cause of a failure survives the clean-up.
void ReplacingFile::cancel()
{
    const int err = errno;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
    errno = err;
}

// Unlike cancel(), leaves the temporary file on the disk; with its name forgotten, the destructor
// does not remove it either.
void ReplacingFile::abandon()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_temporary.clear();
}

bool replaceFile(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions)
{
    ReplacingFile file(path);
    if (permissions)
        file.setPermissions(*permissions);
    return file.open() && file.write(bytes) && file.commit();
}

std::optional<QByteArray> readOwnFile(const QString& path, int* error)
{
    int ignored = 0;
    int& err = error ? *error : ignored;
    err = 0;
    // O_NONBLOCK keeps a FIFO at the path from holding up the open; the check below then refuses
    // it as no regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return std::nullopt;
    }
    QFile file;
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        err = EIO;
        return std::nullopt;
    }
    return bytes;
}

// Tries to create first, since O_EXCL tells a new file from an existing one. Returns a descriptor
// the caller must close, or -1 with errno set. A link is removed and the next round creates the
// file; three rounds are the limit if links keep coming back.
int openOwnFile(const QString& path, int flags)
{
    const mode_t mode = ruleOf(path);
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Owner-only from the first moment; the rule is given on the open file.
        int fd = ::open(name.constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0600);
        if (fd >= 0) {
            if (::fchmod(fd, mode) != 0) {
                const int err = errno;
                ::close(fd);
                errno = err;
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ELOOP)
                return -1;
            // A link stands where the file should be: it goes, and a file of our own takes its place.
            if (::unlink(name.constData()) != 0)
                return -1;
            continue;
        }
        struct stat st;
        // Refuses what is no regular file and drops O_NONBLOCK again, while a flag such as
        // O_APPEND stays set.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, flags & ~O_ACCMODE) != 0) {
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
        // Another user's file in a shared folder keeps the rights it was made with.
        if ((st.st_mode & 0777) != mode && st.st_uid == ::geteuid())
            ::fchmod(fd, mode);
        return fd;
    }
    errno = ELOOP;
    return -1;
}

} // namespace vb
