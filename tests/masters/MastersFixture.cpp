/*
 * Sets the stage for the masters tests in a fixed order: the schema goes into a fresh file, the
 * test's connection opens it, the session is reset, objADO gets the folder, and a clerk with all
 * three rights is logged in. The tests' seeding and checking then run through that one connection.
 */
#include "tests/masters/MastersFixture.h"

#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestUser.h"

MastersFixture::MastersFixture()
{
    SchemaManager::createDatabaseFile(filePath());
    m_connection.open(filePath());
    ResetSession();
    objADO->DBPath = m_dir.path() + QLatin1Char('/');
    objADO->DBName = QString();
    objADO->DbPassword = QString();
    logIn(true, true, true);
}

// Runs while the members still stand. They then go in reverse order of declaration, so the
// connection is destroyed before the temporary folder that holds its file.
MastersFixture::~MastersFixture() { ResetSession(); }

QString MastersFixture::filePath() const { return m_dir.filePath(QStringLiteral("Data.mdb")); }

qint64 MastersFixture::execute(const QString& sql, const QVariantList& params)
{
    return m_connection.execute(sql, params);
}

QVariant MastersFixture::scalar(const QString& sql, const QVariantList& params)
{
    return m_connection.scalar(sql, params);
}

int MastersFixture::count(const QString& table, const QString& where, const QVariantList& params)
{
    // Table names here are the tests' own literals.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + db::Connection::quoteIdentifier(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return scalar(sql, params).toInt();
}

void MastersFixture::logIn(bool make, bool modify, bool remove)
{
    testsupport::logInAs(QStringLiteral("clerk"),
        { { "chkMakeEntries", make }, { "chkModifyEntries", modify }, { "chkDeleteEntries", remove } });
}
