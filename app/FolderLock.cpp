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
#include <cstring>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Byte 0 is the lock; bytes 1 … Slots are the holders' own, their words at WordsAt + slot × WordsSize.
constexpr off_t Slots = 64;
constexpr off_t WordsAt = 4096;
constexpr off_t WordsSize = 512;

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

// True when another open file description holds a lock on the byte at.
bool byteHeld(int fd, off_t at)
{
    struct flock fl = range(F_WRLCK, at);
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// True while path still names the file open on fd (nobody removed or replaced it meanwhile).
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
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
    return QStringLiteral("%1 %2 (process %3)").arg(QString::fromUtf8(lines.at(0)), where, QString::fromUtf8(lines.at(2)));
}

bool ofThisProcess(const QByteArray& stored)
{
    const QList<QByteArray> lines = stored.split('\n');
    return lines.size() >= 3 && lines.at(1) == thisMachine() && lines.at(2) == QByteArray::number(qint64(::getpid()));
}

// The words a Tejora holding a folder for as long as it runs begins with.
const QByteArray RunWords = "Tejora is open";

// The words of every holder alive, seen from fd (whose own slot, if any, it does not see);
// *byRun set when one of them is a Tejora holding it while it runs.
QStringList holdersSeenFrom(int fd, bool ownProcessToo, bool* byRun = nullptr)
{
    QStringList out;
    for (off_t slot = 0; slot < Slots; ++slot) {
        if (!byteHeld(fd, 1 + slot))
            continue;
        char buffer[WordsSize];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, WordsAt + slot * WordsSize);
        QByteArray stored(buffer, n > 0 ? int(n) : 0);
        stored.truncate(int(qstrnlen(stored.constData(), size_t(stored.size()))));
        if (!ownProcessToo && ofThisProcess(stored))
            continue;
        if (byRun && stored.startsWith(RunWords))
            *byRun = true;
        out << shownHolder(stored);
    }
    return out;
}

void pauseBriefly()
{
    const struct timespec pause { 0, 2'000'000 };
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

}

FolderLock::FolderLock(FolderLock&& other) noexcept { *this = std::move(other); }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this == &other)
        return *this;
    release();
    m_fd = std::exchange(other.m_fd, -1);
    m_slot = std::exchange(other.m_slot, -1);
    m_exclusive = other.m_exclusive;
    m_path = std::move(other.m_path);
    m_holder = std::move(other.m_holder);
    m_errno = other.m_errno;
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

FolderLock::Result FolderLock::takeWords(const QString& folder, const QByteArray& words, Mode mode)
{
    release();
    m_holder.clear();
    m_heldByRun = false;
    m_errno = 0;
    m_path = lockPath(folder);
    const QByteArray path = QFile::encodeName(m_path);
    m_words = words + '\n' + thisMachine() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
    for (FolderLock* mine : std::as_const(holds())) {
        if (mine->m_path != m_path || mine->m_fd < 0 || !stillNamed(mine->m_fd, path))
            continue;
        if (mode == Mode::Shared && !mine->m_exclusive)
            break; // shared beside shared: a hold of its own
        if (mode == Mode::Exclusive && !mine->m_exclusive && !mine->m_borrower)
            return borrow(*mine, m_words);
        m_holder = holdersSeenFrom(mine->m_fd, true, &m_heldByRun).join(QStringLiteral("; "));
        if (m_holder.isEmpty())
            m_holder = shownHolder(mine->m_borrower ? mine->m_borrower->m_words : mine->m_words);
        return Result::Busy;
    }
    const mode_t rights = modeOf(vb::dataFilePermissions(folder));
    // A few rounds at most: each one lost means another holder removed the file, or was
    // letting go, just then.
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
        if (!lockByte(fd, mode == Mode::Exclusive ? F_WRLCK : F_RDLCK, 0)) {
            const int err = errno;
            if (err != EAGAIN && err != EACCES) {
                ::close(fd);
                m_errno = err;
                return Result::Failed;
            }
            const QStringList holders = holdersSeenFrom(fd, true, &m_heldByRun);
            const bool named = stillNamed(fd, path);
            ::close(fd);
            if (named && !holders.isEmpty()) {
                m_holder = holders.join(QStringLiteral("; "));
                return Result::Busy;
            }
            // The file was being let go of (or its holder had not written its words yet).
            m_holder = QStringLiteral("another Tejora is working on it");
            if (named)
                pauseBriefly();
            continue;
        }
        if (!stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        // The rights of the folder's rule, on the file itself (a shared folder's users must open it too).
        struct stat st { };
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid())
            ::fchmod(fd, rights);
        m_fd = fd;
        m_exclusive = mode == Mode::Exclusive;
        for (off_t slot = 0; slot < Slots && m_slot < 0; ++slot)
            if (lockByte(fd, F_WRLCK, 1 + slot))
                m_slot = int(slot);
        writeSlot(m_words);
        holds().append(this);
        return Result::Taken;
    }
    if (!m_holder.isEmpty())
        return Result::Busy;
    m_errno = EAGAIN;
    return Result::Failed;
}

FolderLock::Result FolderLock::borrow(FolderLock& lender, const QByteArray& words)
{
    // Turned exclusive only when no other process holds it: the words of those that do.
    if (!lockByte(lender.m_fd, F_WRLCK, 0)) {
        m_holder = holdersSeenFrom(lender.m_fd, true, &m_heldByRun).join(QStringLiteral("; "));
        if (m_holder.isEmpty())
            m_holder = QStringLiteral("another Tejora is working on it");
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
    if (m_fd < 0 || m_slot < 0)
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

void FolderLock::forget()
{
    holds().removeAll(this);
}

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
    // meanwhile finds it no longer named and takes a new one.
    const QByteArray path = QFile::encodeName(m_path);
    if ((m_exclusive || lockByte(m_fd, F_WRLCK, 0)) && stillNamed(m_fd, path))
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
    m_slot = -1;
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
    const QByteArray path = QFile::encodeName(lockPath(folder));
    const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    QStringList out;
    // Byte 0 free for an exclusive hold means nobody holds the folder at all.
    if (byteHeld(fd, 0))
        out = holdersSeenFrom(fd, false);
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
        words += QStringLiteral(" in company %1 (%2)").arg(CurrentCompany.numCompNo).arg(CurrentCompany.strCompName.trimmed());
    return words;
}

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}

namespace SessionLocks {

bool holdDataFolder(const QString& folder, QString* refusal)
{
    Held& h = held();
    const QString wanted = cleanFolder(folder);
    if (h.data.held() && h.data.folder() == wanted && h.data.stillInPlace()) {
        h.data.setWords(sessionWords());
        return true;
    }
    if (h.company.held() && QFileInfo(h.company.folder()).absolutePath() != wanted)
        h.company.release();
    h.data.release();
    if (h.data.takeAs(wanted, sessionWords(), FolderLock::Mode::Shared) == FolderLock::Result::Busy) {
        if (refusal)
            *refusal = h.data.inUse(wanted);
        return false;
    }
    // A folder no lock file can be made in (read-only, out of reach) is worked on all the same.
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

bool holdOpenCompany(QString* refusal)
{
    if (!objADO.exists() || objADO->DBPath.isEmpty())
        return true;
    Held& h = held();
    const QString company = companyFolderOf(objADO->DBPath);
    const QString data = QFileInfo(company).absolutePath();
    if (!strApplicationPath.isEmpty() && cleanFolder(strApplicationPath) == data
        && !holdDataFolder(data, refusal))
        return false;
    if (h.company.held() && h.company.folder() == company && h.company.stillInPlace()) {
        h.company.setWords(sessionWords());
        return true;
    }
    h.company.release();
    if (h.company.takeAs(company, sessionWords(), FolderLock::Mode::Shared) == FolderLock::Result::Busy) {
        if (refusal)
            *refusal = h.company.inUse(company, QStringLiteral("company folder"));
        return false;
    }
    return true;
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
}

QString companyFolder() { return held().company.folder(); }

bool holds(const QString& folder)
{
    const QString wanted = cleanFolder(folder);
    return held().data.folder() == wanted || held().company.folder() == wanted;
}

}
