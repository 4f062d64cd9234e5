#include "core/SchemaManager.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

namespace {

QString readResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("Schema file %1 cannot be read").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Splits the body of "CREATE TABLE name ( ... )" at its top-level commas.
QStringList columnDefinitions(const QString& createSql)
{
    QStringList parts;
    const int open = createSql.indexOf(QLatin1Char('('));
    const int close = createSql.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return parts;
    int depth = 0;
    QChar quote;
    QString current;
    for (int i = open + 1; i < close; ++i) {
        const QChar c = createSql.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            parts.append(current.trimmed());
            current.clear();
            continue;
        }
        current.append(c);
    }
    if (!current.trimmed().isEmpty())
        parts.append(current.trimmed());
    return parts;
}

QString unquoted(QString name)
{
    if (name.size() >= 2
        && ((name.front() == QLatin1Char('"') && name.back() == QLatin1Char('"'))
            || (name.front() == QLatin1Char('[') && name.back() == QLatin1Char(']'))
            || (name.front() == QLatin1Char('`') && name.back() == QLatin1Char('`'))))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The declaration of one column as it may follow ALTER TABLE ... ADD COLUMN.
QString addableDefinition(const QString& definition)
{
    QString d = definition;
    static const QRegularExpression primaryKey(
        QStringLiteral("\\bPRIMARY\\s+KEY(\\s+(ASC|DESC))?(\\s+AUTOINCREMENT)?\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unique(QStringLiteral("\\bUNIQUE\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(
        QStringLiteral("\\bNOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hasDefault(
        QStringLiteral("\\bDEFAULT\\b"), QRegularExpression::CaseInsensitiveOption);
    d.remove(primaryKey);
    d.remove(unique);
    if (!hasDefault.match(d).hasMatch())
        d.remove(notNull);
    return d.simplified();
}

bool isTableConstraint(const QString& definition)
{
    static const QRegularExpression constraint(
        QStringLiteral("^(CONSTRAINT|PRIMARY|UNIQUE|CHECK|FOREIGN)\\b"), QRegularExpression::CaseInsensitiveOption);
    return constraint.match(definition).hasMatch();
}

QString firstToken(const QString& definition)
{
    const QString t = definition.trimmed();
    if (t.startsWith(QLatin1Char('[')))
        return unquoted(t.left(t.indexOf(QLatin1Char(']')) + 1));
    if (t.startsWith(QLatin1Char('"')))
        return unquoted(t.left(t.indexOf(QLatin1Char('"'), 1) + 1));
    return t.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
}

struct SchemaObject {
    QString type;
    QString name;
    QString table;
    QString sql;
};

QList<SchemaObject> objectsOf(db::Connection& c)
{
    QList<SchemaObject> list;
    const auto rows = c.rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                            "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    for (const auto& r : rows)
        list.append({ r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString() });
    return list;
}

}

QStringList SchemaManager::filesUnder(const QString& kind)
{
    // :/<area>/sql/<kind>/<file>.sql — any area that put files there, in path order.
    const QRegularExpression pattern(QStringLiteral("^:/[^/]+/sql/%1/[^/]+\\.sql$").arg(kind));
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next() + QStringLiteral("/sql/") + kind;
        QDirIterator inner(dir, { QStringLiteral("*.sql") }, QDir::Files);
        while (inner.hasNext()) {
            const QString f = inner.next();
            if (pattern.match(f).hasMatch())
                files.append(f);
        }
    }
    files.sort();
    return files;
}

QStringList SchemaManager::schemaFiles() { return filesUnder(QStringLiteral("schema")); }

QStringList SchemaManager::seedFiles() { return filesUnder(QStringLiteral("seed")); }

QStringList SchemaManager::statements(const QString& script)
{
    // A ';' ends a statement unless it stands inside quotes, a comment or a trigger body.
    QStringList out;
    QString current;
    QChar quote;
    bool lineComment = false;
    bool blockComment = false;
    int beginDepth = 0;
    QString word;
    auto endWord = [&] {
        if (word.compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) == 0)
            ++beginDepth;
        else if (word.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0 && beginDepth > 0)
            --beginDepth;
        word.clear();
    };
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < script.size() ? script.at(i + 1) : QChar();
        current.append(c);
        if (lineComment) {
            if (c == QLatin1Char('\n'))
                lineComment = false;
            continue;
        }
        if (blockComment) {
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                current.append(next);
                ++i;
                blockComment = false;
            }
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            word.append(c);
            continue;
        }
        endWord();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            lineComment = true;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            blockComment = true;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char(';') && beginDepth == 0) {
            // Only comments before a statement: drop them with it if nothing else is there.
            QString body = current;
            body.chop(1);
            static const QRegularExpression comments(
                QStringLiteral("--[^\n]*|/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
            if (!QString(body).remove(comments).trimmed().isEmpty())
                out.append(body.trimmed());
            current.clear();
        }
    }
    endWord();
    static const QRegularExpression comments(
        QStringLiteral("--[^\n]*|/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    if (!QString(current).remove(comments).trimmed().isEmpty())
        out.append(current.trimmed());
    return out;
}

int SchemaManager::currentVersion()
{
    static const int version = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& f : schemaFiles() + seedFiles()) {
            hash.addData(f.toUtf8());
            hash.addData(readResource(f).toUtf8());
        }
        const QByteArray digest = hash.result();
        // 31 bits, never 0 (0 marks a database that was never stamped).
        const int v = int(qFromBigEndian<quint32>(digest.constData()) & 0x7fffffff);
        return v == 0 ? 1 : v;
    }();
    return version;
}

int SchemaManager::databaseVersion(db::Connection& connection)
{
    return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void SchemaManager::runFiles(db::Connection& connection, const QStringList& files)
{
    for (const QString& f : files) {
        for (const QString& st : statements(readResource(f))) {
            try {
                connection.execute(st);
            } catch (const db::DbError& e) {
                throw db::DbError(
                    e.kind, e.sqliteCode, QStringLiteral("%1 (%2)").arg(e.message, QFileInfo(f).fileName()));
            }
        }
    }
}

void SchemaManager::createSchema(db::Connection& connection)
{
    connection.beginTrans();
    try {
        runFiles(connection, schemaFiles());
        runFiles(connection, seedFiles());
        connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion()));
        connection.commitTrans();
    } catch (...) {
        if (connection.inTransaction())
            connection.rollbackTrans();
        throw;
    }
}

bool SchemaManager::upgrade(db::Connection& connection)
{
    if (databaseVersion(connection) == currentVersion())
        return false;

    // The wanted schema, built in memory from the files, is the reference to compare with.
    db::Connection reference;
    reference.create(QStringLiteral(":memory:"));
    runFiles(reference, schemaFiles());
    const QList<SchemaObject> wanted = objectsOf(reference);

    connection.beginTrans();
    try {
        QSet<QString> present;
        for (const SchemaObject& o : objectsOf(connection))
            present.insert(o.type + QLatin1Char(':') + o.name.toLower());

        for (const SchemaObject& o : wanted) {
            if (o.type != QLatin1String("table"))
                continue;
            if (!present.contains(QStringLiteral("table:") + o.name.toLower())) {
                connection.execute(o.sql);
                continue;
            }
            QSet<QString> have;
            for (const QString& col : connection.columnNames(o.name))
                have.insert(col.toLower());
            for (const QString& def : columnDefinitions(o.sql)) {
                if (isTableConstraint(def))
                    continue;
                const QString column = firstToken(def);
                if (column.isEmpty() || have.contains(column.toLower()))
                    continue;
                connection.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                       .arg(db::Connection::quoteIdentifier(o.name), addableDefinition(def)));
            }
        }
        // Indexes, views and triggers after the tables and columns they stand on.
        for (const SchemaObject& o : wanted) {
            if (o.type == QLatin1String("table"))
                continue;
            if (!present.contains(o.type + QLatin1Char(':') + o.name.toLower()))
                connection.execute(o.sql);
        }
        runFiles(connection, seedFiles());
        connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion()));
        connection.commitTrans();
    } catch (...) {
        if (connection.inTransaction())
            connection.rollbackTrans();
        throw;
    }
    return true;
}

void SchemaManager::createDatabaseFile(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("%1 exists already").arg(path));
    const QString temporary = path + QStringLiteral(".new");
    QFile::remove(temporary);
    try {
        db::Connection c;
        c.create(temporary, password);
        createSchema(c);
        c.close();
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("%1 cannot be written").arg(path));
    }
}
