#include "bench/BenchCompany.h"

#include "app/TemplateDatabase.h"
#include "bench/Bench.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"

#include <QDir>
#include <QFile>

namespace bench {

QString openGeneratedCompany(const QString& name, const std::function<void(db::Connection&)>& fill)
{
    const QString data = scratchDir() + QLatin1Char('/') + name + QLatin1Char('/');
    QDir().mkpath(data);
    qputenv("TEJORA_HOME", data.toUtf8());
    strApplicationPath = data;
    RecreateTemplateDatabase(data, QString());
    const QString folder = data + QStringLiteral("1000.CMP/");
    QDir().mkpath(folder);
    QFile::copy(data + QStringLiteral("Data.mdb"), folder + QStringLiteral("Data.mdb"));
    {
        db::Connection c;
        c.open(folder + QStringLiteral("Data.mdb"));
        fill(c);
    }
    objADO->DBPath = folder;
    objADO->OpenConnection();
    return folder;
}

}
