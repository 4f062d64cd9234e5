/*
 * Runs a command's text with its positional parameters, either opening a Recordset or, for
 * statements without rows, returning the number of rows changed.
 */
#include "platform/db/Command.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionPrivate.h"
#include "platform/db/Statement.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"

#include <sqlite3.h>

namespace db {

Command::Command(Connection *connection, const QString &text, int commandType)
    : m_connection(connection)
    , m_text(text)
    , m_type(commandType)
{
}

QVariantList Command::boundValues() const
{
    QVariantList values;
    values.reserve(m_parameters.size());
    // Parameters bind in the order they were appended.
    for (const QueryParameter &p : m_parameters)
        values.append(p.boundValue());
    return values;
}

Recordset Command::execute(int cursorType, int lockType) const
{
    Recordset rs;
    rs.open(*this, cursorType, lockType);
    return rs;
}

qint64 Command::executeNonQuery() const
{
    if (!m_connection)
        throw DbError(DbError::Other, 0, QStringLiteral("The command has no connection"));
    // A StoredQuery always goes through the catalogue; other types do so only when the trimmed
    // text is a catalogue name.
    if (m_type == StoredQuery || QueryCatalog::contains(m_text.trimmed())) {
        const QueryCatalog::Expanded e = QueryCatalog::expand(m_text.trimmed());
        Statement st(m_connection->d.get(), e.sql);
        st.bindNamed(e.parameterNames, boundValues());
        // Stepped to the end, because the change count is complete only once the statement has
        // finished.
        while (st.step()) {
        }
        return sqlite3_changes(m_connection->d->db);
    }
    return m_connection->execute(m_text, boundValues());
}

}
