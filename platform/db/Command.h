#pragma once
// A command on a connection: text, command type and positional parameters; executing it
// opens a Recordset.

#include "platform/db/QueryParameter.h"

#include <QList>
#include <QString>

namespace db {

class Connection;
class Recordset;

class Command {
public:
    enum Type { Unknown = 8, Text = 1, Table = 2, StoredQuery = 4 };

    explicit Command(Connection *connection = nullptr, const QString &text = {}, int commandType = Unknown);

    Connection *activeConnection() const { return m_connection; }
    void setActiveConnection(Connection *connection) { m_connection = connection; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    int commandType() const { return m_type; }
    void setCommandType(int type) { m_type = type; }

    void appendParameter(const QueryParameter &parameter) { m_parameters.append(parameter); }
    const QList<QueryParameter> &parameters() const { return m_parameters; }
    void clearParameters() { m_parameters.clear(); }
    // The values in the order they bind.
    QVariantList boundValues() const;

    // Opens a recordset from the command (cursor types 0/1/3, lock types 3/4: alike).
    Recordset execute(int cursorType = 0, int lockType = 3) const;
    // Runs a statement that returns no rows; returns rows changed.
    qint64 executeNonQuery() const;

private:
    Connection *m_connection;
    QString m_text;
    int m_type;
    QList<QueryParameter> m_parameters;
};

}
