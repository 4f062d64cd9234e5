#include "app/TemplateDatabase.h"

#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

bool RecreateTemplateDatabase(const QString& dataFolder, const QString& password)
{
    QString folder = dataFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString templatePath = folder + QStringLiteral("Data.mdb");
    if (QFileInfo::exists(templatePath))
        return false;
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("The data folder %1 cannot be made.").arg(folder).toStdString());
    SchemaManager::createDatabaseFile(templatePath, password);
    return true;
}

bool RecreateTemplateDatabase() { return RecreateTemplateDatabase(strApplicationPath, objADO->DbPassword); }
