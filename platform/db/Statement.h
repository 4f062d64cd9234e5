#pragma once
// A prepared statement borrowed from the connection's cache for one use: bound, stepped,
// then reset and handed back when the Statement goes out of scope.

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class ConnectionPrivate;

class Statement {
public:
    Statement(ConnectionPrivate *connection, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    sqlite3_stmt *handle() const { return m_stmt; }
    int parameterCount() const;
    QString parameterName(int index) const; // 1-based; without the ':'
    void bind(int index, const QVariant &value);
    // Binds slot i to values[i - 1]; more slots than values throws.
    void bindAll(const QVariantList &values);
    // Binds named slots by their position in `names` (case-insensitive), unnamed "?"
    // slots in order after them.
    void bindNamed(const QStringList &names, const QVariantList &values);
    // SQLITE_ROW → true, SQLITE_DONE → false, an error throws DbError.
    bool step();
    void reset();

private:
    ConnectionPrivate *m_conn;
    QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
};

}
