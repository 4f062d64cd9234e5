#include "app/DatabaseRekey.h"

#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <stdexcept>

namespace {

const QString CopySuffix = QStringLiteral(".rekey");
const QString KeptSuffix = QStringLiteral(".oldkey");

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QHash<QString, qint64> rowCounts(db::Connection& c, const QString& schema)
{
    QHash<QString, qint64> counts;
    const auto tables = c.rows(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite_%'")
                                   .arg(schema));
    for (const auto& row : tables) {
        const QString name = row.at(0).toString();
        // Names come from the file's own catalogue; quoted as identifiers with "" doubled.
        const QString quoted
            = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        counts.insert(name, c.scalar(QStringLiteral("SELECT count(*) FROM %1.%2").arg(schema, quoted)).toLongLong());
    }
    return counts;
}

// Writes file's copy under the new key and checks it.
void copyUnderNewKey(const QString& file, const QString& oldKey, const QString& newKey)
{
    const QString copy = file + CopySuffix;
    QFile::remove(copy);
    QHash<QString, qint64> counts;
    {
        // Made first: a connection opened on an existing file cannot attach one that is not there.
        db::Connection made;
        made.create(copy, newKey);
        made.close();
        db::Connection c;
        c.open(file, oldKey);
        c.execute(QStringLiteral("PRAGMA foreign_keys = OFF")); // tables are copied in catalogue order
        const int version = c.scalar(QStringLiteral("PRAGMA main.user_version")).toInt();
        const int application = c.scalar(QStringLiteral("PRAGMA main.application_id")).toInt();
        counts = rowCounts(c, QStringLiteral("main"));
        c.execute(QStringLiteral("ATTACH DATABASE ? AS rekeyed KEY ?"), { copy, newKey });
        c.scalar(QStringLiteral("SELECT sqlcipher_export('rekeyed')"));
        // Both are integers read above.
        c.execute(QStringLiteral("PRAGMA rekeyed.user_version = %1").arg(version));
        c.execute(QStringLiteral("PRAGMA rekeyed.application_id = %1").arg(application));
        c.execute(QStringLiteral("DETACH DATABASE rekeyed"));
        c.close();
    }
    if (!QFile::setPermissions(copy, QFile::permissions(file)))
        fail(QStringLiteral("The access rights of %1 cannot be set.").arg(shown(copy)));
    db::Connection check;
    check.open(copy, newKey);
    const QString quick = check.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (quick != QLatin1String("ok"))
        fail(QStringLiteral("The copy of %1 under the new key is damaged (%2).").arg(shown(file), quick));
    if (rowCounts(check, QStringLiteral("main")) != counts)
        fail(QStringLiteral("The copy of %1 under the new key differs from it.").arg(shown(file)));
    check.close();
}

}

namespace DatabaseRekey {

QStringList databaseFiles(const QString& dataFolder)
{
    QStringList files;
    const QString local = QDir::cleanPath(Startup::localDatabasePath());
    QStringList found;
    QDirIterator it(dataFolder, { QStringLiteral("*.mdb") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir::cleanPath(it.next()));
    found.sort();
    for (const QString& f : found)
        if (f != local)
            files.append(f);
    if (QFileInfo(local).isFile())
        files.append(local);
    return files;
}

void changeKey(
    const QString& dataFolder, const QString& oldKey, const QString& newKey, const std::function<void()>& beforeSwap)
{
    if (qEnvironmentVariableIsSet(InstallationSettings::DatabasePasswordVariable))
        fail(QStringLiteral("The database key of this machine is given by %1; change it there.")
                 .arg(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable)));
    const QStringList files = databaseFiles(dataFolder);
    for (const QString& f : files)
        if (QFileInfo::exists(f + QStringLiteral("-journal")))
            fail(QStringLiteral("%1 is being written. Close Tejora on every other machine and try again.")
                     .arg(shown(f)));

    // Every copy made and checked before any file is touched.
    try {
        for (const QString& f : files) {
            try {
                copyUnderNewKey(f, oldKey, newKey);
            } catch (const db::DbError& e) {
                fail(QStringLiteral("%1: %2").arg(shown(f), e.message));
            }
        }
    } catch (...) {
        for (const QString& f : files)
            QFile::remove(f + CopySuffix);
        throw;
    }

    if (beforeSwap)
        beforeSwap();
    QStringList swapped;
    auto putBack = [&] {
        for (auto i = swapped.size() - 1; i >= 0; --i) {
            const QString& f = swapped.at(i);
            QFile::remove(f);
            QFile::rename(f + KeptSuffix, f);
        }
        for (const QString& f : files)
            QFile::remove(f + CopySuffix);
    };
    for (const QString& f : files) {
        QFile::remove(f + KeptSuffix);
        if (!QFile::rename(f, f + KeptSuffix)) {
            putBack();
            fail(QStringLiteral("%1 cannot be replaced.").arg(shown(f)));
        }
        if (!QFile::rename(f + CopySuffix, f)) {
            QFile::rename(f + KeptSuffix, f);
            putBack();
            fail(QStringLiteral("%1 cannot be replaced.").arg(shown(f)));
        }
        swapped.append(f);
    }
    if (!InstallationSettings::setDatabasePassword(newKey)) {
        putBack();
        fail(QStringLiteral("The installation settings file %1 cannot be written.")
                 .arg(shown(InstallationSettings::settingsFilePath())));
    }
    for (const QString& f : files)
        QFile::remove(f + KeptSuffix);
}

}
