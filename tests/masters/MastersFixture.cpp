#include "tests/masters/MastersFixture.h"

#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"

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
    auto user = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    user->appendField(QStringLiteral("strUserName"));
    user->appendField(QStringLiteral("chkMakeEntries"), db::FieldType::Integer);
    user->appendField(QStringLiteral("chkModifyEntries"), db::FieldType::Integer);
    user->appendField(QStringLiteral("chkDeleteEntries"), db::FieldType::Integer);
    user->open();
    user->addNew();
    user->setValue(QStringLiteral("strUserName"), QStringLiteral("clerk"));
    user->setValue(QStringLiteral("chkMakeEntries"), make ? -1 : 0);
    user->setValue(QStringLiteral("chkModifyEntries"), modify ? -1 : 0);
    user->setValue(QStringLiteral("chkDeleteEntries"), remove ? -1 : 0);
    user->update();
    rstCurrentUser = std::move(user);
}
