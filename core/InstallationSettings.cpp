#include "core/InstallationSettings.h"

#include "platform/runtime/ReplacingFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file left readable by others (copied in by hand, an old umask) is narrowed before use; the
// file itself, never a file a link put in its place points to.
void keepPrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600)
        ::fchmodat(AT_FDCWD, name.constData(), 0600, AT_SYMLINK_NOFOLLOW);
}

// The settings writers take turns through tejora.ini.lock, locked by the kernel (an open file
// description lock) for as long as its holder keeps it open: a writer killed lets go with its
// process, so the file it leaves keeps nobody waiting. The holder removes the file when done.
class WriterLock {
public:
    explicit WriterLock(const QString& path)
        : m_name(QFile::encodeName(path))
    {
    }
    ~WriterLock()
    {
        if (m_fd < 0)
            return;
        if (named(m_fd))
            ::unlink(m_name.constData());
        ::close(m_fd);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Waits for a live holder up to waitMs.
    bool take(int waitMs)
    {
        const QDeadlineTimer deadline(waitMs);
        for (int round = 0; round == 0 || !deadline.hasExpired(); ++round) {
            const int fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                // A link in its place goes, never followed.
                if (errno == ELOOP && ::unlink(m_name.constData()) == 0)
                    continue;
                return false;
            }
            struct flock fl { };
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) {
                if (named(fd)) {
                    m_fd = fd;
                    return true;
                }
                ::close(fd); // its holder removed it meanwhile: a new one
                continue;
            }
            const int err = errno;
            ::close(fd);
            if (err != EAGAIN && err != EACCES)
                return false;
            QThread::msleep(20);
        }
        return false;
    }

private:
    // True while the name still names the file open on fd.
    bool named(int fd) const
    {
        struct stat held;
        struct stat now;
        return ::fstat(fd, &held) == 0 && ::lstat(m_name.constData(), &now) == 0 && held.st_dev == now.st_dev
            && held.st_ino == now.st_ino;
    }

    QByteArray m_name;
    int m_fd = -1;
};

// What a writer killed half-way leaves in the program folder: its private folder with the new
// file, or the file being put in place. Removed by the next writer, under the lock; links
// among them go without being followed.
void removeLeftovers(const QString& folder)
{
    const QFileInfoList left
        = QDir(folder).entryInfoList({ QStringLiteral(".tejora.ini-*"), QStringLiteral(".tejora.ini.*") },
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : left) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

}

QString InstallationSettings::programFolder()
{
    const QString home = qEnvironmentVariable(HomeVariable);
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QDir::homePath() + QStringLiteral("/.local/share/Tejora");
}

QString InstallationSettings::settingsFilePath() { return programFolder() + QStringLiteral("/tejora.ini"); }

QString InstallationSettings::databasePassword()
{
    if (qEnvironmentVariableIsSet(DatabasePasswordVariable))
        return qEnvironmentVariable(DatabasePasswordVariable);
    return value(QString::fromLatin1(DatabasePasswordKey));
}

bool InstallationSettings::setDatabasePassword(const QString& password)
{
    return setValue(QString::fromLatin1(DatabasePasswordKey), password);
}

bool InstallationSettings::hasSettingsFile()
{
    struct stat st;
    return ::lstat(QFile::encodeName(settingsFilePath()).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString InstallationSettings::value(const QString& key)
{
    const QString path = settingsFilePath();
    // A link in the file's place is not this installation's file: nothing is read through it.
    if (!hasSettingsFile())
        return QString();
    keepPrivate(path);
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key).toString();
}

bool InstallationSettings::setValue(const QString& key, const QString& value)
{
    const QString path = settingsFilePath();
    if (!QDir().mkpath(programFolder()))
        return false;
    WriterLock lock(path + QStringLiteral(".lock"));
    if (!lock.take(10000))
        return false;
    removeLeftovers(programFolder());
    // The settings writer writes through a link at its file: the new file is made in a private
    // folder of its own, then written whole in place of the old one (or of a link found there),
    // owner-only before the password is in it. The values kept come from the old file itself,
    // read without following a link, never from a file a link in its place points to.
    QTemporaryDir scratch(programFolder() + QStringLiteral("/.tejora.ini-XXXXXX"));
    if (!scratch.isValid())
        return false;
    const QString kept = scratch.filePath(QStringLiteral("kept.ini"));
    const QString made = scratch.filePath(QStringLiteral("tejora.ini"));
    if (const std::optional<QByteArray> before = vb::readOwnFile(path);
        before && !vb::replaceFile(kept, *before, ownerOnly))
        return false;
    {
        const QSettings old(kept, QSettings::IniFormat);
        QSettings settings(made, QSettings::IniFormat);
        for (const QString& k : old.allKeys())
            settings.setValue(k, old.value(k));
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    const std::optional<QByteArray> bytes = vb::readOwnFile(made);
    const QByteArray name = QFile::encodeName(path);
    struct stat old;
    const bool hadOld = ::lstat(name.constData(), &old) == 0;
    if (!bytes || !vb::replaceFile(path, *bytes, ownerOnly))
        return false;
    // The settings reader keeps a file's values until its size or time changes: a new file of
    // the same size must not carry the old one's time, as it may on a disk of coarse times.
    struct stat now;
    if (hadOld && ::lstat(name.constData(), &now) == 0
        && (now.st_mtim.tv_sec < old.st_mtim.tv_sec
            || (now.st_mtim.tv_sec == old.st_mtim.tv_sec && now.st_mtim.tv_nsec <= old.st_mtim.tv_nsec))) {
        const struct timespec times[2] = { { 0, UTIME_OMIT }, { old.st_mtim.tv_sec + 2, 0 } };
        ::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW);
    }
    return true;
}

QByteArray InstallationSettings::secretKey()
{
    const QByteArray stored = QByteArray::fromBase64(value(QString::fromLatin1(SecretKeyKey)).toLatin1());
    if (stored.size() == 32)
        return stored;
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(
        reinterpret_cast<quint32*>(key.data()), reinterpret_cast<quint32*>(key.data() + key.size()));
    if (!setValue(QString::fromLatin1(SecretKeyKey), QString::fromLatin1(key.toBase64())))
        return QByteArray();
    return key;
}
