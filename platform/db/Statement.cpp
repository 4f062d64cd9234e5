#include "platform/db/Statement.h"

#include "platform/db/ConnectionPrivate.h"
#include "platform/db/SqliteSupport.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

namespace db {

namespace {

// The table an INSERT, REPLACE or UPDATE writes, with its schema ("main" when not named); empty
// for any other statement.
QPair<QString, QString> writtenTable(const QString &sql)
{
    static const QRegularExpression written(
        QStringLiteral("^\\s*(?:(?:INSERT|REPLACE)(?:\\s+OR\\s+\\w+)?\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?)\\s+"
                       "(?:(\\w+)\\.)?(?:\"([^\"]+)\"|\\[([^\\]]+)\\]|`([^`]+)`|(\\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = written.match(sql);
    if (!m.hasMatch())
        return {};
    QString table;
    for (int i = 2; i <= 5 && table.isEmpty(); ++i)
        table = m.captured(i);
    return { m.captured(1).isEmpty() ? QStringLiteral("main") : m.captured(1), table };
}

// A statement that only adds rows: its foreign key failure can only be a row referring to nothing.
bool addsOnly(const QString &sql)
{
    static const QRegularExpression adds(QStringLiteral("^\\s*INSERT\\s+(?:OR\\s+(?!REPLACE\\b)\\w+\\s+)?INTO\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return adds.match(sql).hasMatch();
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The rows of a statement prepared on its own and given `binds`, each column as text.
QList<QStringList> rowsOf(sqlite3 *db, const QString &sql, const QVariantList &binds = {})
{
    QList<QStringList> rows;
    sqlite3_stmt *st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return rows;
    }
    for (int i = 0; i < binds.size(); ++i)
        sqlite::bind(st, i + 1, binds.at(i));
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << sqlite::column(st, c).toString();
        rows << row;
    }
    sqlite3_finalize(st);
    return rows;
}

// A write refused for a foreign key names the record it refers to and that is not stored: the
// statement is run again inside a savepoint with the keys checked at its end, the new offending
// row read, and everything undone. False when that cannot be told (the error stands as it came).
bool findMissingParent(sqlite3 *db, sqlite3_stmt *stmt, const QString &sql, DbError &error)
{
    const auto [schema, table] = writtenTable(sql);
    if (table.isEmpty())
        return false;
    const QString check = QStringLiteral("PRAGMA %1.foreign_key_check(%2)").arg(quoted(schema), quoted(table));
    if (sqlite3_exec(db, "SAVEPOINT tejora_fk_probe", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    const QList<QStringList> deferred = rowsOf(db, QStringLiteral("PRAGMA defer_foreign_keys"));
    QSet<QString> before;
    for (const QStringList &row : rowsOf(db, check))
        before.insert(row.value(1) + QLatin1Char('/') + row.value(3));
    sqlite3_exec(db, "PRAGMA defer_foreign_keys = ON", nullptr, nullptr, nullptr);
    sqlite3_reset(stmt);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    bool found = false;
    if (rc == SQLITE_DONE) {
        for (const QStringList &row : rowsOf(db, check)) {
            if (row.value(1).isEmpty() || before.contains(row.value(1) + QLatin1Char('/') + row.value(3)))
                continue;
            QStringList columns;
            for (const QStringList &key :
                rowsOf(db, QStringLiteral("PRAGMA %1.foreign_key_list(%2)").arg(quoted(schema), quoted(table))))
                if (key.value(0) == row.value(3))
                    columns << quoted(key.value(3));
            const QList<QStringList> values = rowsOf(db,
                QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = ?")
                    .arg(columns.join(QLatin1Char(',')), quoted(schema), quoted(table)),
                { row.value(1).toLongLong() });
            error.relatedTable = row.value(2);
            error.relatedKey = values.value(0).join(QStringLiteral(", "));
            found = true;
            break;
        }
    }
    sqlite3_exec(db, "ROLLBACK TO tejora_fk_probe", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "RELEASE tejora_fk_probe", nullptr, nullptr, nullptr);
    const QByteArray restore = QByteArrayLiteral("PRAGMA defer_foreign_keys = ")
        + deferred.value(0).value(0, QStringLiteral("0")).toLatin1();
    sqlite3_exec(db, restore.constData(), nullptr, nullptr, nullptr);
    return found;
}

}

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
    if (sqlite3_extended_errcode(m_conn->db) == SQLITE_CONSTRAINT_FOREIGNKEY) {
        // A row written that refers to nothing is told from one still referenced (a delete, a
        // key changed under rows that keep it) by the record it misses; a plain insert can only
        // refer to nothing, also where that record cannot be told.
        try {
            sqlite::fail(m_conn->db, rc);
        } catch (DbError &e) {
            if (findMissingParent(m_conn->db, m_stmt, m_sql, e) || addsOnly(m_sql))
                e.kind = DbError::MissingRelated;
            throw;
        }
    }
    sqlite::fail(m_conn->db, rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

}
