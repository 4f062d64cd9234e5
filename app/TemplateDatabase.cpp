#include "app/TemplateDatabase.h"

#include "app/DatabaseCheck.h"
#include "app/Startup.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/VbFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The template's name as it is on the disk (names are matched without regard to case).
QString templateIn(const QString& dataFolder)
{
    QString folder = dataFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return vb::resolvePath(folder + QStringLiteral("Data.mdb"));
}

}

bool RecreateTemplateDatabase(const QString& dataFolder, const QString& password)
{
    const QString templatePath = templateIn(dataFolder);
    const QString folder = QFileInfo(templatePath).absolutePath();
    const QByteArray name = QFile::encodeName(templatePath);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || st.st_size != 0)
            return false;
        // An empty file (a copy cut short, a disk that lost it) is built again in its place.
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            throw std::runtime_error(
                QStringLiteral("The empty template database %1 cannot be replaced (%2).")
                    .arg(QDir::toNativeSeparators(templatePath), QString::fromLocal8Bit(std::strerror(errno)))
                    .toStdString());
    }
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("The data folder %1 cannot be made.").arg(folder).toStdString());
    SchemaManager::createDatabaseFile(templatePath, password);
    return true;
}

bool RecreateTemplateDatabase() { return RecreateTemplateDatabase(strApplicationPath, objADO->DbPassword); }

void PrepareTemplateDatabase(const QString& dataFolder, const QString& password)
{
    RecreateTemplateDatabase(dataFolder, password);
    const QString path = templateIn(dataFolder);
    QString found = DatabaseCheck::unfitFile(path);
    if (found.isEmpty() && QFileInfo(path).isFile()) {
        try {
            db::Connection probe;
            probe.open(path, password);
        } catch (const db::DbError& e) {
            // Another program's file, or a database under a key not the installation's.
            if ((e.sqliteCode & 0xff) == SQLITE_NOTADB)
                found = QStringLiteral("it holds no database of %1 under the installation's key")
                            .arg(Startup::productName());
            // Anything else (busy, unreadable) the copy of it says in its own words.
        }
        if (found.isEmpty())
            found = DatabaseCheck::damageIn(path, password, DatabaseCheck::companyTables());
    }
    if (found.isEmpty())
        return;
    throw vb::Error(3343, QStringLiteral("TemplateDatabase"),
        DatabaseCheck::refusal(QStringLiteral("template database"), path, found)
            + QStringLiteral(" Move it out of the data folder, and %1 builds a new template from its schema.")
                  .arg(Startup::productName()));
}
