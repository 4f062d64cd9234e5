#include "core/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file left readable by others (copied in by hand, an old umask) is narrowed before use.
void keepPrivate(const QString& path)
{
    QFile file(path);
    if (file.exists() && file.permissions() != ownerOnly)
        file.setPermissions(ownerOnly);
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
    if (!QFileInfo::exists(path)) {
        // Created empty and private first: the settings writer keeps the permissions of the
        // file it replaces, so the password never sits in a file others can read.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            return false;
        file.close();
    }
    keepPrivate(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    keepPrivate(path);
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
