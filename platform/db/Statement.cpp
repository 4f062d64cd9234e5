#include "platform/db/Statement.h"

#include "platform/db/ConnectionPrivate.h"
#include "platform/db/SqliteSupport.h"

#include <sqlite3.h>

namespace db {

Statement::Statement(ConnectionPrivate *connection, const QString &sql)
    : m_conn(connection)
    , m_sql(sql)
{
    m_conn->ensureOpen();
    m_stmt = m_conn->acquire(sql);
}

Statement::~Statement()
{
    if (m_stmt)
        m_conn->release(m_sql, m_stmt);
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

QString Statement::parameterName(int index) const
{
    const char *n = sqlite3_bind_parameter_name(m_stmt, index);
    return n ? QString::fromUtf8(n + 1) : QString();
}

void Statement::bind(int index, const QVariant &value)
{
    sqlite::bind(m_stmt, index, value);
}

void Statement::bindAll(const QVariantList &values)
{
    const int n = parameterCount();
    if (n > values.size())
        throw DbError(DbError::Other, SQLITE_RANGE,
            QStringLiteral("No value given for one or more required parameters (%1 expected, %2 given)")
                .arg(n)
                .arg(values.size()));
    for (int i = 1; i <= n; ++i)
        sqlite::bind(m_stmt, i, values.at(i - 1));
}

void Statement::bindNamed(const QStringList &names, const QVariantList &values)
{
    const int n = parameterCount();
    int unnamed = 0;
    for (int i = 1; i <= n; ++i) {
        const QString name = parameterName(i);
        int pos = -1;
        if (name.isEmpty() || name.at(0).isDigit()) {
            pos = names.size() + unnamed++;
        } else {
            for (int k = 0; k < names.size(); ++k) {
                if (names.at(k).compare(name, Qt::CaseInsensitive) == 0) {
                    pos = k;
                    break;
                }
            }
        }
        if (pos < 0 || pos >= values.size())
            throw DbError(DbError::Other, SQLITE_RANGE,
                QStringLiteral("No value given for parameter %1").arg(name.isEmpty() ? QString::number(i) : name));
        sqlite::bind(m_stmt, i, values.at(pos));
    }
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    sqlite::fail(m_conn->db, rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

}
