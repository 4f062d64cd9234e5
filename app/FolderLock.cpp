#include "app/FolderLock.h"

#include "app/CompanyIndex.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/runtime/FilePermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Byte 0 is the lock; bytes 1 … Slots are the holders' own, their words at WordsAt + slot × WordsSize.
constexpr off_t Slots = 64;
// A holder without a slot locks one of these shared: what kind of holder it is.
constexpr off_t RunMark = Slots + 1; // a Tejora holding the folder for as long as it runs
constexpr off_t WorkMark = Slots + 2; // work on the folder
constexpr off_t WordsAt = 4096;
constexpr off_t WordsSize = 512;

// Never waiting (a FIFO opens at once), never through a link, never taking a terminal.
constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

struct flock range(short type, off_t start)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    return fl;
}

bool lockByte(int fd, short type, off_t at)
{
    struct flock fl = range(type, at);
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// True when another open file description holds a lock on the byte at (asked on any
// descriptor, one open for reading only too).
bool byteHeld(int fd, off_t at)
{
    struct flock fl = range(F_WRLCK, at);
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while path still names the file open on fd (nobody removed or replaced it meanwhile).
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(held, named);
}

// A lock file is a regular file of one link: anything else may be, or lead to, a file of the clerk's.
bool isLockFile(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink == 1; }

QString kindOf(const struct stat& st)
{
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("a symbolic link");
    if (S_ISREG(st.st_mode))
        return QStringLiteral("a hard link to another file");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

QByteArray thisMachine() { return QSysInfo::machineHostName().toUtf8(); }

// "Tejora is open for Clerk on the machine KILN-2 (process 812)" from the words of a slot.
QString shownHolder(const QByteArray& stored)
{
    const QList<QByteArray> lines = stored.split('\n');
    if (lines.size() < 3 || lines.at(0).isEmpty())
        return QStringLiteral("another Tejora is working on it");
    const QString where = lines.at(1) == thisMachine()
        ? QStringLiteral("on this machine")
        : QStringLiteral("on the machine %1").arg(QString::fromUtf8(lines.at(1)));
    return QStringLiteral("%1 %2 (process %3)")
        .arg(QString::fromUtf8(lines.at(0)), where, QString::fromUtf8(lines.at(2)));
}

bool ofThisProcess(const QByteArray& stored)
{
    const QList<QByteArray> lines = stored.split('\n');
    return lines.size() >= 3 && lines.at(1) == thisMachine() && lines.at(2) == QByteArray::number(qint64(::getpid()));
}

// The words a Tejora holding a folder for as long as it runs begins with. A view of a literal:
// ready before any static of another file is made, which may take a lock.
constexpr QByteArrayView RunWords = "Tejora is open";

// Every holder alive, seen from fd (whose own locks it does not see).
struct Seen {
    QStringList named;
    bool namedRun = false; // one named is a Tejora holding it while it runs
    bool unnamedRun = false;
    bool unnamedWork = false;

    bool any() const { return !named.isEmpty() || unnamedRun || unnamedWork; }
    bool byRun() const { return namedRun || unnamedRun; }
    QStringList list() const
    {
        QStringList out = named;
        if (unnamedWork)
            out << QStringLiteral("another Tejora is working on it");
        if (unnamedRun)
            out << QStringLiteral("another Tejora is open on it");
        out.removeDuplicates();
        return out;
    }
    QString words() const { return list().join(QStringLiteral("; ")); }
};

Seen seenFrom(int fd, bool ownProcessToo, bool marksToo = true)
{
    Seen seen;
    for (off_t slot = 0; slot < Slots; ++slot) {
        if (!byteHeld(fd, 1 + slot))
            continue;
        char buffer[WordsSize];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, WordsAt + slot * WordsSize);
        QByteArray stored(buffer, n > 0 ? int(n) : 0);
        stored.truncate(int(qstrnlen(stored.constData(), size_t(stored.size()))));
        if (!ownProcessToo && ofThisProcess(stored))
            continue;
        if (stored.startsWith(RunWords))
            seen.namedRun = true;
        seen.named << shownHolder(stored);
    }
    if (marksToo) {
        seen.unnamedRun = byteHeld(fd, RunMark);
        seen.unnamedWork = byteHeld(fd, WorkMark);
    }
    return seen;
}

void pauseBriefly()
{
    const struct timespec pause {
        0, 2'000'000
    };
    ::nanosleep(&pause, nullptr);
}

// Every hold of this process, so that its own holds of one folder do not refuse each other.
// Never destroyed: holds that live to the end of the run let go after every other static.
QList<FolderLock*>& holds()
{
    static auto* list = new QList<FolderLock*>;
    return *list;
}

QString lockPath(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/') + FolderLock::fileName();
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
bool denied(int error) { return error == EACCES || error == EPERM; }

// The folder's own lock (flock on the folder) while something is put in the place of its lock
// file or removed from it: two Tejoras never do so at once, so that neither replaces the other's
// fresh lock file once it may be held. A file system without such locks goes without.
class FolderGuard {
public:
    explicit FolderGuard(const QByteArray& folder)
        : m_fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) { }
    }
    ~FolderGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

private:
    int m_fd;
};

QByteArray folderOf(const QByteArray& path) { return path.left(path.lastIndexOf('/')); }

QByteArray temporaryName(const QByteArray& path)
{
    return path + '.' + thisMachine() + '-' + QByteArray::number(qint64(::getpid())) + ".new";
}

// What is in the place of the lock file, open where it may be.
struct Found {
    enum Kind { Missing, Changed, LockFile, NoLockFile, Folder, Unopenable } kind = Missing;
    int fd = -1;
    bool readOnly = false; // fd open for reading only
    struct stat st { };
    int error = 0;
};

Found look(const QByteArray& path)
{
    Found f;
    if (::lstat(path.constData(), &f.st) != 0) {
        f.error = errno;
        f.kind = errno == ENOENT ? Found::Missing : Found::Unopenable;
        return f;
    }
    if (S_ISDIR(f.st.st_mode)) {
        f.kind = Found::Folder;
        return f;
    }
    // A link, a device or a socket is never opened. A FIFO, or a second name of a file, is opened
    // for reading only, to see whether anyone holds it.
    if (!S_ISREG(f.st.st_mode) && !S_ISFIFO(f.st.st_mode)) {
        f.kind = Found::NoLockFile;
        return f;
    }
    const bool lockFile = isLockFile(f.st);
    if (lockFile)
        f.fd = ::open(path.constData(), O_RDWR | OpenFlags);
    if (f.fd < 0 && (!lockFile || denied(errno) || errno == EROFS)) {
        f.fd = ::open(path.constData(), O_RDONLY | OpenFlags);
        f.readOnly = true;
    }
    if (f.fd < 0) {
        f.error = errno;
        f.kind = errno == ENOENT || errno == ELOOP ? Found::Changed : Found::Unopenable;
        return f;
    }
    // What was opened must be what was looked at, and still the same kind of file.
    struct stat opened;
    if (::fstat(f.fd, &opened) != 0 || !sameFile(opened, f.st) || isLockFile(opened) != lockFile) {
        ::close(f.fd);
        f.fd = -1;
        f.kind = Found::Changed;
        return f;
    }
    f.st = opened;
    f.kind = lockFile ? Found::LockFile : Found::NoLockFile;
    return f;
}

// Puts a fresh lock file with the folder's rights in the place of path: where nothing is (found
// null), or over what found saw there (no lock file, held by nobody), unchanged since. The file
// is made whole under no name (or a temporary one) and only then named: it never shows with
// narrower rights than its folder's. 0 when done or when the place changed meanwhile (the
// caller looks again), else why not.
int placeFresh(const QByteArray& path, mode_t rights, const Found* found)
{
    const QByteArray folder = folderOf(path);
    FolderGuard alone(folder);
    struct stat now;
    if (::lstat(path.constData(), &now) == 0) {
        if (!found || !sameFile(now, found->st) || isLockFile(now) || S_ISDIR(now.st_mode)
            || (found->fd >= 0 && byteHeld(found->fd, 0)))
            return 0;
    } else if (errno != ENOENT) {
        return errno;
    } else if (found) {
        return 0;
    }
    QByteArray temporary;
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, rights & 0600);
    const int unnamed = errno;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (fd >= 0 && ::access(self.constData(), F_OK) != 0) {
        ::close(fd); // no way to give it a name here
        fd = -1;
    } else if (fd < 0 && unnamed != EOPNOTSUPP && unnamed != EISDIR && unnamed != EINVAL) {
        return unnamed;
    }
    if (fd < 0) {
        // A file system without unnamed files: a name of this process's own first.
        temporary = temporaryName(path);
        ::unlink(temporary.constData()); // one a process of this number left before
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rights & 0600);
        if (fd < 0)
            return errno;
    }
    // A file system that keeps no rights of its own (a share mounted with fixed ones) refuses
    // them: the file is a lock file all the same.
    ::fchmod(fd, rights);
    int error = 0;
    if (temporary.isEmpty()) {
        if (!found) {
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) != 0)
                error = errno == EEXIST ? 0 : errno; // one made just then
        } else {
            temporary = temporaryName(path);
            ::unlink(temporary.constData());
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0) {
                error = errno;
                temporary.clear();
            } else if (::rename(temporary.constData(), path.constData()) != 0) {
                error = errno;
            } else {
                temporary.clear();
            }
        }
    } else if (!found) {
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0) {
            temporary.clear();
        } else {
            error = errno == EEXIST ? 0 : errno;
            // A file system that cannot refuse to replace: a second name, the temporary one let go
            // of at once (one who finds two links meanwhile waits for this folder's lock to look again).
            if (error == EINVAL || error == ENOSYS)
                error = ::link(temporary.constData(), path.constData()) == 0 || errno == EEXIST ? 0 : errno;
        }
    } else {
        if (::rename(temporary.constData(), path.constData()) == 0)
            temporary.clear();
        else
            error = errno;
    }
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    ::close(fd);
    return error;
}

// An empty folder in the place of the lock file goes (one with anything in it stays): 0 when it
// went or is no longer there, else why not.
int removeEmptyFolder(const QByteArray& path)
{
    FolderGuard alone(folderOf(path));
    if (::rmdir(path.constData()) == 0 || errno == ENOENT || errno == ENOTDIR)
        return 0;
    return errno;
}

}

FolderLock::FolderLock(FolderLock&& other) noexcept { *this = std::move(other); }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this == &other)
        return *this;
    release();
    m_fd = std::exchange(other.m_fd, -1);
    m_slot = std::exchange(other.m_slot, -1);
    m_mark = std::exchange(other.m_mark, -1);
    m_readOnly = other.m_readOnly;
    m_notLockFile = std::move(other.m_notLockFile);
    m_exclusive = other.m_exclusive;
    m_path = std::move(other.m_path);
    m_holder = std::move(other.m_holder);
    m_heldByRun = other.m_heldByRun;
    m_errno = other.m_errno;
    m_trouble = std::move(other.m_trouble);
    m_words = std::move(other.m_words);
    m_lender = std::exchange(other.m_lender, nullptr);
    m_borrower = std::exchange(other.m_borrower, nullptr);
    m_lenderWords = std::move(other.m_lenderWords);
    if (m_lender)
        m_lender->m_borrower = this;
    if (m_borrower)
        m_borrower->m_lender = this;
    const qsizetype at = holds().indexOf(&other);
    if (at >= 0)
        holds()[at] = this;
    return *this;
}

QString FolderLock::fileName() { return QStringLiteral(".tejora.lock"); }

FolderLock::Result FolderLock::take(const QString& folder, const QString& what, Mode mode)
{
    return takeWords(folder, (what + QStringLiteral(" is running in Tejora")).toUtf8(), mode);
}

FolderLock::Result FolderLock::takeAs(const QString& folder, const QString& words, Mode mode)
{
    return takeWords(folder, words.toUtf8(), mode);
}

FolderLock::Result FolderLock::fail(int error, const QString& trouble)
{
    m_errno = error;
    m_trouble = trouble;
    return Result::Failed;
}

bool FolderLock::refusedBy(int fd)
{
    const Seen seen = seenFrom(fd, true);
    if (seen.any()) {
        m_holder = seen.words();
        m_heldByRun = seen.byRun();
        return true;
    }
    // Held by one that has not said yet who it is, or cannot: most likely a Tejora that is open.
    m_holder = QStringLiteral("another Tejora is working on it");
    m_heldByRun = true;
    return false;
}

FolderLock::Result FolderLock::takeWords(const QString& folder, const QByteArray& words, Mode mode)
{
    release();
    m_holder.clear();
    m_heldByRun = false;
    m_errno = 0;
    m_trouble.clear();
    m_path = lockPath(folder);
    const QByteArray path = QFile::encodeName(m_path);
    const QString file = shown(m_path);
    const QString place = shown(QFileInfo(m_path).absolutePath());
    m_words = words + '\n' + thisMachine() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
    for (FolderLock* mine : std::as_const(holds())) {
        if (mine->m_path != m_path || mine->m_fd < 0 || !stillNamed(mine->m_fd, path))
            continue;
        if (mode == Mode::Shared && !mine->m_exclusive)
            break; // shared beside shared: a hold of its own
        if (mode == Mode::Exclusive && !mine->m_exclusive && !mine->m_borrower)
            return borrow(*mine, m_words);
        if (!refusedBy(mine->m_fd)) {
            // Only this process holds it, for work of its own.
            const QByteArray& own = mine->m_borrower ? mine->m_borrower->m_words : mine->m_words;
            m_holder = shownHolder(own);
            m_heldByRun = own.startsWith(RunWords);
        }
        return Result::Busy;
    }
    const mode_t rights = vb::modeOf(vb::dataFilePermissions(folder));
    // A few rounds at most: each one lost means another holder removed the file, or was
    // letting go, or something was put in its place, just then.
    for (int round = 0; round < 8; ++round) {
        Found f = look(path);
        switch (f.kind) {
        case Found::Changed:
            continue;
        case Found::Missing:
            if (const int error = placeFresh(path, rights, nullptr))
                return fail(error,
                    denied(error)
                        ? QStringLiteral("The lock file %1 cannot be made (%2): let every user of Tejora "
                                         "write to the folder %3.")
                              .arg(file, errorText(error), place)
                        : QStringLiteral("The lock file %1 cannot be made (%2).").arg(file, errorText(error)));
            continue;
        case Found::Folder:
            if (const int error = removeEmptyFolder(path)) {
                if (error == ENOTEMPTY || error == EEXIST)
                    return fail(EISDIR,
                        QStringLiteral("The lock file %1 is a folder with files in it: move it out of the folder %2.")
                            .arg(file, place));
                return fail(error,
                    QStringLiteral("The lock file %1 is a folder that cannot be removed (%2): remove it from the "
                                   "folder %3.")
                        .arg(file, errorText(error), place));
            }
            continue;
        case Found::Unopenable:
            return fail(f.error,
                denied(f.error)
                    ? QStringLiteral("The lock file %1 cannot be opened (%2): let every user of Tejora "
                                     "read and write it, or remove it while no Tejora is open.")
                          .arg(file, errorText(f.error))
                    : QStringLiteral("The lock file %1 cannot be opened (%2).").arg(file, errorText(f.error)));
        case Found::NoLockFile:
            if (f.fd < 0 || !byteHeld(f.fd, 0)) {
                const int error = placeFresh(path, rights, &f);
                if (f.fd >= 0)
                    ::close(f.fd);
                if (error)
                    return fail(error,
                        QStringLiteral("The lock file %1 is %2, not a lock file, and it cannot be replaced (%3): "
                                       "remove it from the folder %4.")
                            .arg(file, kindOf(f.st), errorText(error), place));
                continue;
            }
            // Held already (by a Tejora that met it before it was found to be none): held here
            // too, as the lock it is, with nothing written into it.
            f.readOnly = true;
            break;
        case Found::LockFile:
            break;
        }
        const int fd = f.fd;
        if (mode == Mode::Exclusive && f.readOnly) {
            // Locking for writing needs a file open for writing; who holds it is seen all the same.
            if (byteHeld(fd, 0)) {
                const bool said = refusedBy(fd);
                ::close(fd);
                if (said)
                    return Result::Busy;
                pauseBriefly();
                continue;
            }
            ::close(fd);
            if (f.kind == Found::NoLockFile)
                continue; // let go of meanwhile: replaced in the next round
            return fail(EACCES,
                QStringLiteral("The lock file %1 can only be read: let every user of Tejora write it, or remove it "
                               "while no Tejora is open.")
                    .arg(file));
        }
        if (!lockByte(fd, mode == Mode::Exclusive ? F_WRLCK : F_RDLCK, 0)) {
            const int err = errno;
            if (err != EAGAIN && err != EACCES) {
                ::close(fd);
                return fail(err, QStringLiteral("The lock file %1 cannot be locked (%2).").arg(file, errorText(err)));
            }
            const bool named = stillNamed(fd, path);
            const bool said = refusedBy(fd);
            ::close(fd);
            if (named && said)
                return Result::Busy;
            // The file was being let go of (or its holder had not written its words yet).
            if (named)
                pauseBriefly();
            continue;
        }
        if (!stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        // The rights of the folder's rule, on a lock file of this user's (a shared folder's users
        // must open it too).
        if (!f.readOnly && f.st.st_uid == ::geteuid() && mode_t(f.st.st_mode & 07777) != rights)
            ::fchmod(fd, rights);
        m_fd = fd;
        m_readOnly = f.readOnly;
        m_notLockFile = f.kind == Found::NoLockFile ? kindOf(f.st) : QString();
        m_exclusive = mode == Mode::Exclusive;
        for (off_t slot = 0; !m_readOnly && slot < Slots && m_slot < 0; ++slot)
            if (lockByte(fd, F_WRLCK, 1 + slot))
                m_slot = int(slot);
        const off_t mark = words.startsWith(RunWords) ? RunMark : WorkMark;
        if (m_slot < 0 && lockByte(fd, F_RDLCK, mark))
            m_mark = int(mark);
        m_holder.clear();
        m_heldByRun = false;
        writeSlot(m_words);
        holds().append(this);
        return Result::Taken;
    }
    if (!m_holder.isEmpty())
        return Result::Busy;
    return fail(EAGAIN, QStringLiteral("The lock file %1 was changed each time it was opened: try again.").arg(file));
}

FolderLock::Result FolderLock::borrow(FolderLock& lender, const QByteArray& words)
{
    // Turned exclusive only when no other process holds it: the words of those that do.
    if (lender.m_readOnly) {
        // Never locked for writing by a file open for reading only.
        if (byteHeld(lender.m_fd, 0)) {
            refusedBy(lender.m_fd);
            return Result::Busy;
        }
        const QString file = shown(lender.m_path);
        if (!lender.m_notLockFile.isEmpty())
            return fail(EACCES,
                QStringLiteral("The lock file %1 is %2, not a lock file: start Tejora again, and try again.")
                    .arg(file, lender.m_notLockFile));
        return fail(EACCES,
            QStringLiteral("The lock file %1 can only be read: let every user of Tejora write it, or remove it while "
                           "no Tejora is open.")
                .arg(file));
    }
    if (!lockByte(lender.m_fd, F_WRLCK, 0)) {
        refusedBy(lender.m_fd);
        return Result::Busy;
    }
    m_lender = &lender;
    lender.m_borrower = this;
    m_lenderWords = lender.m_words;
    m_exclusive = true;
    lender.writeSlot(words);
    return Result::Taken;
}

void FolderLock::writeSlot(const QByteArray& words)
{
    // Words go only into a lock file open for writing, checked to be one when it was opened.
    if (m_fd < 0 || m_slot < 0 || m_readOnly)
        return;
    QByteArray padded = words.left(int(WordsSize) - 1);
    padded.append(QByteArray(int(WordsSize) - padded.size(), '\0'));
    if (::pwrite(m_fd, padded.constData(), size_t(padded.size()), WordsAt + m_slot * WordsSize) < 0) {
        // the words only help the ones refused; the lock holds without them
    }
}

void FolderLock::setWords(const QString& words)
{
    const QByteArray stored
        = words.toUtf8() + '\n' + thisMachine() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
    if (m_lender) {
        m_words = stored;
        m_lender->writeSlot(stored);
        return;
    }
    m_words = stored;
    if (!m_borrower)
        writeSlot(stored);
}

void FolderLock::forget() { holds().removeAll(this); }

void FolderLock::release()
{
    if (m_lender) {
        // Back to the shared hold it was: turning a lock down never waits for anyone.
        lockByte(m_lender->m_fd, F_RDLCK, 0);
        m_lender->writeSlot(m_lenderWords);
        m_lender->m_borrower = nullptr;
        m_lender = nullptr;
        m_exclusive = false;
        return;
    }
    if (m_borrower) {
        // The one it was lent to keeps the folder no longer.
        m_borrower->m_lender = nullptr;
        m_borrower->m_exclusive = false;
        m_borrower = nullptr;
    }
    if (m_fd < 0)
        return;
    forget();
    // The last holder removes the file, while holding it exclusively: one who opened it
    // meanwhile finds it no longer named and takes a new one. A file held for reading only
    // stays: the next Tejora that finds nobody holding it makes it right.
    const QByteArray path = QFile::encodeName(m_path);
    if (!m_readOnly && (m_exclusive || lockByte(m_fd, F_WRLCK, 0)) && stillNamed(m_fd, path))
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
    m_slot = -1;
    m_mark = -1;
    m_readOnly = false;
    m_notLockFile.clear();
    m_exclusive = false;
}

void FolderLock::movedTo(const QString& folder) { m_path = lockPath(folder); }

QString FolderLock::folder() const
{
    if (!held())
        return QString();
    return QFileInfo(m_lender ? m_lender->m_path : m_path).absolutePath();
}

bool FolderLock::stillInPlace() const
{
    const FolderLock* own = m_lender ? m_lender : this;
    return own->m_fd >= 0 && stillNamed(own->m_fd, QFile::encodeName(own->m_path));
}

QStringList FolderLock::holdersOf(const QString& folder)
{
    const QString lock = lockPath(folder);
    const QByteArray path = QFile::encodeName(lock);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)))
        return {};
    const int fd = ::open(path.constData(), O_RDONLY | OpenFlags);
    if (fd < 0)
        return {};
    // The marks of holders without words cannot tell this process's own from others'.
    bool ownMarks = false;
    for (const FolderLock* mine : std::as_const(holds()))
        ownMarks = ownMarks || (mine->m_path == lock && mine->m_mark >= 0);
    QStringList out;
    // Byte 0 free for an exclusive hold means nobody holds the folder at all.
    if (byteHeld(fd, 0))
        out = seenFrom(fd, false, !ownMarks).list();
    ::close(fd);
    return out;
}

QString FolderLock::advice() const
{
    return m_heldByRun ? QStringLiteral("Close Tejora there and try again.")
                       : QStringLiteral("Try again once it has ended.");
}

QString FolderLock::inUse(const QString& folder, const QString& kind) const
{
    return QStringLiteral("The %1 %2 is in use: %3.").arg(kind, QDir::toNativeSeparators(folder), m_holder);
}

// ---------------------------------------------------------------------------------------------

namespace {

struct Held {
    FolderLock data;
    FolderLock company;
    QStringList toldOf; // the lock files this run has warned of
};

Held& held()
{
    static Held h;
    return h;
}

// The company's hold goes with the company; both go with the whole session (a session ended).
const bool companyHoldResets = AddSessionResetStep(SessionScope::Company, [] { SessionLocks::releaseCompany(); });
const bool holdsReset = AddSessionResetStep(SessionScope::All, [] { SessionLocks::releaseAll(); });

QString sessionWords()
{
    QString words = QStringLiteral("Tejora is open");
    if (!strCurrentUser.trimmed().isEmpty())
        words += QStringLiteral(" for %1").arg(strCurrentUser.trimmed());
    if (CurrentCompany.numCompNo != 0)
        words += QStringLiteral(" in company %1 (%2)")
                     .arg(CurrentCompany.numCompNo)
                     .arg(CurrentCompany.strCompName.trimmed());
    return words;
}

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// Where no lock can be held the clerk works on, told why once a run: every save still checks
// inside its own write that its database is the one opened and its year the one shown, so work
// that another Tejora begins meanwhile costs no save; and mostly that Tejora meets the same file
// and is refused too.
QString warnOnce(const QString& folder, const FolderLock& lock, const QString& meanwhile)
{
    QStringList& told = held().toldOf;
    const QString file = lockPath(folder);
    if (told.contains(file))
        return QString();
    told << file;
    return lock.trouble() + QLatin1Char(' ') + meanwhile;
}

void heldAgain(const QString& folder) { held().toldOf.removeAll(lockPath(folder)); }

}

namespace SessionLocks {

bool holdDataFolder(const QString& folder, QString* refusal, QString* warning)
{
    if (warning)
        warning->clear();
    Held& h = held();
    const QString wanted = cleanFolder(folder);
    if (h.data.held() && h.data.folder() == wanted && h.data.stillInPlace()) {
        h.data.setWords(sessionWords());
        return true;
    }
    if (h.company.held() && QFileInfo(h.company.folder()).absolutePath() != wanted)
        h.company.release();
    h.data.release();
    switch (h.data.takeAs(wanted, sessionWords(), FolderLock::Mode::Shared)) {
    case FolderLock::Result::Busy:
        if (refusal)
            *refusal = h.data.inUse(wanted);
        return false;
    case FolderLock::Result::Failed: {
        const QString said = warnOnce(wanted, h.data,
            QStringLiteral("Until then this Tejora works on the data folder without its lock: a restore or a change "
                           "of the database key in another Tejora may go ahead meanwhile."));
        if (warning)
            *warning = said;
        return true;
    }
    case FolderLock::Result::Taken:
        heldAgain(wanted);
        break;
    }
    return true;
}

QString companyFolderOf(const QString& databaseFolder)
{
    static const QRegularExpression year(QStringLiteral("^\\d{4}-\\d{4}$"));
    const QString folder = cleanFolder(databaseFolder);
    const QFileInfo info(folder);
    if (year.match(info.fileName()).hasMatch()
        && QFileInfo(info.absolutePath()).fileName().endsWith(QLatin1String(".CMP"), Qt::CaseInsensitive))
        return info.absolutePath();
    return folder;
}

bool holdOpenCompany(QString* refusal, QString* warning)
{
    if (warning)
        warning->clear();
    if (!objADO.exists() || objADO->DBPath.isEmpty())
        return true;
    Held& h = held();
    const QString company = companyFolderOf(objADO->DBPath);
    const QString data = QFileInfo(company).absolutePath();
    QStringList said;
    QString ofData;
    if (!strApplicationPath.isEmpty() && cleanFolder(strApplicationPath) == data
        && !holdDataFolder(data, refusal, &ofData))
        return false;
    said << ofData;
    const auto tell = [&] {
        said.removeAll(QString());
        if (warning)
            *warning = said.join(QStringLiteral("\n\n"));
        return true;
    };
    if (h.company.held() && h.company.folder() == company && h.company.stillInPlace()) {
        h.company.setWords(sessionWords());
        return tell();
    }
    h.company.release();
    switch (h.company.takeAs(company, sessionWords(), FolderLock::Mode::Shared)) {
    case FolderLock::Result::Busy:
        if (refusal)
            *refusal = h.company.inUse(company, QStringLiteral("company folder"));
        return false;
    case FolderLock::Result::Failed:
        said << warnOnce(company, h.company,
            QStringLiteral("Until then this Tejora works on the company without its lock: a year-end closing in "
                           "another Tejora may go ahead meanwhile."));
        break;
    case FolderLock::Result::Taken:
        heldAgain(company);
        break;
    }
    return tell();
}

void releaseCompany()
{
    Held& h = held();
    h.company.release();
    if (h.data.held())
        h.data.setWords(sessionWords());
}

void releaseAll()
{
    held().company.release();
    held().data.release();
    held().toldOf.clear();
}

QString companyFolder() { return held().company.folder(); }

bool holds(const QString& folder)
{
    const QString wanted = cleanFolder(folder);
    return held().data.folder() == wanted || held().company.folder() == wanted;
}

}
