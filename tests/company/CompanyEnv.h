#pragma once
// A data folder with the template built from the schema and one company made from it (as the
// company form makes one: a copy of the template), objADO pointed at the company.
#include "app/TemplateDatabase.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct CompanyEnv {
    testsupport::TempProgramFolder home;
    QTemporaryDir data;
    QString companyFolder;
    db::Connection check; // the test's own connection for seeding and reading rows

    explicit CompanyEnv(bool withYear = true)
    {
        strApplicationPath = data.path() + QLatin1Char('/');
        RecreateTemplateDatabase(strApplicationPath, QString());
        companyFolder = strApplicationPath + QStringLiteral("1000.CMP/");
        QDir().mkpath(companyFolder);
        QFile::copy(strApplicationPath + QStringLiteral("Data.mdb"), companyFolder + QStringLiteral("Data.mdb"));
        check.open(companyFolder + QStringLiteral("Data.mdb"));
        if (withYear)
            check.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) "
                                         "VALUES ('2024-04-01', '2025-03-31', 1)"));
        pointObjADO();
    }

    ~CompanyEnv()
    {
        reset();
        check.close();
    }

    void pointObjADO()
    {
        objADO->CloseConnection();
        objADO->DBPath = companyFolder;
        objADO->DBName = QString();
        objADO->DbPassword = QString();
    }

    static void reset() { ResetSession(); }

    QVariant scalar(const QString& sql, const QVariantList& params = {}) { return check.scalar(sql, params); }
    qint64 exec(const QString& sql, const QVariantList& params = {}) { return check.execute(sql, params); }
    QString option(const QString& key)
    {
        return check.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { key }).toString();
    }
    bool hasOption(const QString& key)
    {
        return check.scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = ?"), { key }).toInt() > 0;
    }
    // Every row of a table as text, for before/after comparisons.
    QString dump(const QString& table)
    {
        QStringList out;
        for (const auto& row : check.rows(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table))) {
            QStringList cells;
            for (const auto& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n'));
    }
};

// Overwrites page `page` (counted from 1) of the database file at path with noise: a keyed page
// then fails its key's check, a plain one is no page the engine knows.
inline void damagePage(const QString& path, qint64 page, int pageSize)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek((page - 1) * pageSize));
    QCOMPARE(f.write(QByteArray(pageSize, char(0x5a))), qint64(pageSize));
}

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
