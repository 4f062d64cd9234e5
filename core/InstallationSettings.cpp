#include "core/InstallationSettings.h"

#include "platform/runtime/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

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

QString InstallationSettings::value(const QString& key)
{
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path))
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
    // The settings writer writes through a link at its file: the new file is made in a private
    // folder of its own, then written whole in place of the old one (or of a link found there),
    // owner-only before the password is in it.
    QLockFile lock(path + QStringLiteral(".lock")); // the settings writer's own, so they take turns
    if (!lock.tryLock(10000))
        return false;
    QTemporaryDir scratch(programFolder() + QStringLiteral("/.tejora.ini-XXXXXX"));
    if (!scratch.isValid())
        return false;
    const QString made = scratch.filePath(QStringLiteral("tejora.ini"));
    {
        const QSettings old(path, QSettings::IniFormat);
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
