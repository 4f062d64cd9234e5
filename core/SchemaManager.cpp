/*
 * Brings the app's SQLite databases to the schema held in the program's resource files, by
 * creating a file or upgrading one in place. The .sql files are found by path pattern, split into
 * statements and run in one transaction together with the seeds and the version stamps. An upgrade
 * builds the wanted schema in memory, reads sqlite_master of both databases and compares the
 * declarations as text. Missing tables, columns and other objects are added; tables whose
 * declaration changed are rebuilt only when the database has a lower version. The order is fixed:
 * tables first, then indexes, views and triggers, then the foreign key check, the seeds and the
 * stamps.
 */
#include "core/SchemaManager.h"
#include "platform/runtime/DiskPublish.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

namespace {

// Throws instead of returning empty text, so an unreadable file can't pass for an empty script in
// the schema or in the checksum.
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
    // Commas inside parentheses or quotes don't split: "a NUMERIC(10,2), b TEXT DEFAULT 'x,y'"
    // gives two parts, not four. A doubled quote inside a string closes and reopens it at once, so
    // the state stays right.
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
    // The last definition has no comma after it, so it is added here.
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

// The declaration of a missing column that cannot be added as declared, as it may follow ALTER
// TABLE ... ADD COLUMN: without its key or uniqueness, NOT NULL only with a default.
QString addableDefinition(const QString& definition)
{
    // AUTOINCREMENT and the sort order go with the key, as neither may stand in a declaration
    // without PRIMARY KEY.
    static const QRegularExpression primaryKey(
        QStringLiteral("\\bPRIMARY\\s+KEY(\\s+(ASC|DESC))?(\\s+AUTOINCREMENT)?\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unique(QStringLiteral("\\bUNIQUE\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(
        QStringLiteral("\\bNOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hasDefault(
        QStringLiteral("\\bDEFAULT\\b"), QRegularExpression::CaseInsensitiveOption);
    QString d = definition;
    d.remove(primaryKey);
    d.remove(unique);
    // SQLite refuses to add a NOT NULL column without a default, as existing rows would have no
    // value for it. "Code TEXT NOT NULL UNIQUE" becomes "Code TEXT", while "Qty INTEGER NOT NULL
    // DEFAULT 0" stays whole.
    if (!hasDefault.match(d).hasMatch())
        d.remove(notNull);
    return d.simplified();
}

// Looks at the first word only, and as a whole word: a column CheckNo or unique_code is not taken
// for a constraint, nor is a quoted "[Check]", since it starts with the bracket.
bool isTableConstraint(const QString& definition)
{
    static const QRegularExpression constraint(
        QStringLiteral("^(CONSTRAINT|PRIMARY|UNIQUE|CHECK|FOREIGN)\\b"), QRegularExpression::CaseInsensitiveOption);
    return constraint.match(definition).hasMatch();
}

// The column name of a definition: "[Bill No] TEXT" gives "Bill No", which a split at spaces would
// cut short. An opening quote without its closing one gives left(0), an empty name, and shapeOf()
// leaves such an entry out.
QString firstToken(const QString& definition)
{
    const QString t = definition.trimmed();
    if (t.startsWith(QLatin1Char('[')))
        return unquoted(t.left(t.indexOf(QLatin1Char(']')) + 1));
    if (t.startsWith(QLatin1Char('"')))
        return unquoted(t.left(t.indexOf(QLatin1Char('"'), 1) + 1));
    return t.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
}

// One row of sqlite_master. For an index or trigger, table is the table it belongs to, which
// upgrade() uses to tell what went away with a rebuilt table.
struct SchemaObject {
    QString type;
    QString name;
    QString table;
    QString sql;
};

// Rows without sql are the indexes SQLite makes itself for keys and UNIQUE; they come back with
// their table and can't be created by hand. Rowid order follows the order in which the rows were
// added, so replaying the list creates an object after those it was written after.
QList<SchemaObject> objectsOf(db::Connection& c)
{
    QList<SchemaObject> list;
    const auto rows = c.rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                            "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    for (const auto& r : rows)
        list.append({ r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString() });
    return list;
}

// Lower case because SQLite compares names without regard to case: "Bills" in the database and
// "BILLS" in a file are the same table.
QString key(const QString& type, const QString& name) { return type + QLatin1Char(':') + name.toLower(); }

// A declaration with its spacing made uniform, for comparing two texts of one declaration.
QString normalized(const QString& text)
{
    // "a  NUMERIC( 10 , 2 )" and "a NUMERIC(10,2)" both become "a NUMERIC(10,2)". Letter case is
    // kept, so "integer" against "INTEGER" counts as a changed declaration.
    static const QRegularExpression aroundPunctuation(QStringLiteral("\\s*([(),])\\s*"));
    QString t = text.simplified();
    t.replace(aroundPunctuation, QStringLiteral("\\1"));
    return t;
}

// The body of an index, view or trigger without its leading "CREATE <kind> [IF NOT EXISTS] name".
QString objectBody(const SchemaObject& o)
{
    static const QRegularExpression head(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?(INDEX|VIEW|TRIGGER)\\s+(IF\\s+NOT\\s+EXISTS\\s+)?"
                       "(\"[^\"]*\"|\\[[^\\]]*\\]|`[^`]*`|\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = head.match(o.sql);
    if (!m.hasMatch())
        return normalized(o.sql);
    // UNIQUE and the kind are put back, since they are part of the meaning: "CREATE UNIQUE INDEX
    // IF NOT EXISTS a ON t (x, y)" gives "UNIQUE INDEX ON t(x,y)", which differs from the same
    // index without UNIQUE.
    return normalized(m.captured(1).toUpper() + m.captured(2).toUpper() + o.sql.mid(m.capturedEnd()));
}

// A table's declaration taken apart: its columns by name, its table constraints, and what
// follows the closing parenthesis (WITHOUT ROWID).
struct TableShape {
    QStringList columns; // names, in order
    QHash<QString, QString> definitions; // lower-case name -> declaration
    QStringList constraints;
    QString tail;
};

// Columns keep their spelling and order in the list, while the hash is keyed by lower-case name.
// Lookups must therefore go through toLower().
TableShape shapeOf(const QString& createSql)
{
    TableShape shape;
    for (const QString& def : columnDefinitions(createSql)) {
        if (isTableConstraint(def)) {
            shape.constraints.append(def);
            continue;
        }
        const QString column = firstToken(def);
        if (column.isEmpty())
            continue;
        shape.columns.append(column);
        shape.definitions.insert(column.toLower(), def);
    }
    // Counts on the last closing parenthesis being the one that ends the column list, as
    // columnDefinitions() does too. The text is empty for an ordinary table.
    shape.tail = createSql.mid(createSql.lastIndexOf(QLatin1Char(')')) + 1).trimmed();
    return shape;
}

// True when SQLite can add the column exactly as declared (ALTER TABLE ADD COLUMN).
bool addableAsDeclared(const QString& definition)
{
    static const QRegularExpression keyOrUnique(
        QStringLiteral("\\b(PRIMARY\\s+KEY|UNIQUE)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(
        QStringLiteral("\\bNOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression constantDefault(
        QStringLiteral("\\bDEFAULT\\s+([-+]?[0-9.]+|'[^']*'|NULL|TRUE|FALSE)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyDefault(
        QStringLiteral("\\bDEFAULT\\b"), QRegularExpression::CaseInsensitiveOption);
    if (keyOrUnique.match(definition).hasMatch())
        return false;
    // "Qty INTEGER NOT NULL DEFAULT 0" passes. "Qty INTEGER NOT NULL" fails for want of a default,
    // and "At TEXT DEFAULT CURRENT_TIMESTAMP" fails because its default is no constant. A default
    // in parentheses counts as an expression here, even "(0)".
    const bool hasDefault = anyDefault.match(definition).hasMatch();
    if (hasDefault && !constantDefault.match(definition).hasMatch())
        return false; // CURRENT_TIME and expressions cannot be added
    if (notNull.match(definition).hasMatch() && !hasDefault)
        return false;
    return true;
}

// Compares position by position, so the same constraints in another order count as different and
// lead to a rebuild.
bool sameDefinitions(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (normalized(a.at(i)) != normalized(b.at(i)))
            return false;
    return true;
}

// Restores a connection setting on every way out of the upgrade.
class PragmaGuard {
public:
    // Must be built before the transaction begins and outlive it, because SQLite ignores a change
    // of foreign_keys while a transaction is open. The same holds for setting the old value back
    // in the destructor.
    PragmaGuard(db::Connection& c, const char* name, int during)
        : m_c(c)
        , m_name(QString::fromLatin1(name))
    {
        m_before = m_c.scalar(QStringLiteral("PRAGMA %1").arg(m_name)).toInt();
        m_c.execute(QStringLiteral("PRAGMA %1 = %2").arg(m_name).arg(during));
    }
    ~PragmaGuard()
    {
        // The destructor may run while an exception is on its way out, and a second one leaving it
        // would end the program. The failure is swallowed so that the first error reaches the
        // caller.
        try {
            m_c.execute(QStringLiteral("PRAGMA %1 = %2").arg(m_name).arg(m_before));
        } catch (...) {
        }
    }

private:
    db::Connection& m_c;
    QString m_name;
    int m_before = 0;
};

// rebuildTable() drops any table named with this prefix plus the name of the table being rebuilt,
// so no real table may be named that way.
constexpr const char* RebuildPrefix = "tejora_rebuild_";

// Rebuilds table `name` of c to the wanted declaration, keeping its rows and its extra columns.
void rebuildTable(db::Connection& c, const SchemaObject& wanted, const SchemaObject& present)
{
    // Builds the new table beside the old one, copies the rows, drops the old table and takes over
    // its name. It must run inside a transaction, as between the drop and the rename the table
    // does not exist under its name. The caller has to recreate the indexes and triggers
    // afterwards.
    const TableShape want = shapeOf(wanted.sql);
    const TableShape have = shapeOf(present.sql);
    // Two alternatives because NOT NULL may stand before or after DEFAULT; the value lands in
    // capture 1 or capture 2 accordingly.
    static const QRegularExpression requiredWithDefault(
        QStringLiteral("\\bNOT\\s+NULL\\b.*\\bDEFAULT\\s+([-+]?[0-9.]+|'[^']*')|"
                       "\\bDEFAULT\\s+([-+]?[0-9.]+|'[^']*').*\\bNOT\\s+NULL\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList definitions;
    QStringList copied;
    QStringList values;
    for (const QString& column : want.columns) {
        const QString def = want.definitions.value(column.toLower());
        definitions.append(def);
        // A column the old table lacks is declared but left out of the copy, so the INSERT gives
        // it its default, or NULL.
        if (!have.definitions.contains(column.toLower()))
            continue;
        const QString quoted = db::Connection::quoteIdentifier(column);
        copied.append(quoted);
        // A column made required takes its default where the old rows left it empty.
        const auto m = requiredWithDefault.match(def);
        // For "Qty INTEGER NOT NULL DEFAULT 0" the fallback is 0 and the copy selects IFNULL(Qty,
        // 0). Without it, one old row with NULL there would fail the INSERT and with it the whole
        // upgrade.
        const QString fallback = m.hasMatch() ? (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)) : QString();
        values.append(fallback.isEmpty() ? quoted : QStringLiteral("IFNULL(%1, %2)").arg(quoted, fallback));
    }
    // Columns that only the database has are kept with their own declaration and data, placed
    // after the wanted ones.
    for (const QString& column : have.columns) {
        if (want.definitions.contains(column.toLower()))
            continue;
        definitions.append(have.definitions.value(column.toLower()));
        copied.append(db::Connection::quoteIdentifier(column));
        values.append(copied.last());
    }
    // Must follow all columns, the extra ones included: SQLite accepts table constraints only at
    // the end of the list.
    definitions += want.constraints;
    // Uses the name as the database spells it, so the rebuilt table keeps that spelling.
    const QString temporary = QString::fromLatin1(RebuildPrefix) + present.name;
    const QString quotedTemporary = db::Connection::quoteIdentifier(temporary);
    const QString quotedName = db::Connection::quoteIdentifier(present.name);
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quotedTemporary));
    c.execute(QStringLiteral("CREATE TABLE %1 (\n    %2\n)%3")
                  .arg(quotedTemporary, definitions.join(QStringLiteral(",\n    ")),
                      want.tail.isEmpty() ? QString() : QLatin1Char(' ') + want.tail));
    if (!copied.isEmpty()) {
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                      .arg(quotedTemporary, copied.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                          quotedName));
    }
    // The old table has to go before the rename, since its name is still taken. With foreign keys
    // on, SQLite would delete its rows first and could cascade into child tables, which is why
    // upgrade() switches them off.
    c.execute(QStringLiteral("DROP TABLE %1").arg(quotedName));
    c.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quotedTemporary, quotedName));
}

void checkForeignKeys(db::Connection& c)
{
    const auto broken = c.rows(QStringLiteral("PRAGMA foreign_key_check"));
    if (broken.isEmpty())
        return;
    const QVariantList& first = broken.first();
    // Thrown before the commit, so inOneTransaction() rolls back and the database keeps its old
    // tables.
    throw db::DbError(db::DbError::RelatedRecords, 0,
        QStringLiteral("The upgrade leaves %1 row(s) of table %2 pointing at rows of %3 that do not exist.")
            .arg(broken.size())
            .arg(first.value(0).toString(), first.value(2).toString()));
}

}

QStringList SchemaManager::filesUnder(Kind kind, const QString& part)
{
    // Company: :/<area>/sql/<part>/<file>.sql of any area that put files there. Config and
    // Local: :/app/sql/<part>/config|local/<file>.sql. In path order.
    QString pattern;
    QStringList dirs;
    if (kind == Kind::Company) {
        // Only files directly in the part's folder match. ":/app/sql/schema/config/x.sql" is
        // therefore not a Company file, although Company also looks below :/app.
        pattern = QStringLiteral("^:/[^/]+/sql/%1/[^/]+\\.sql$").arg(part);
        QDirIterator it(QStringLiteral(":/"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext())
            dirs.append(it.next() + QStringLiteral("/sql/") + part);
    } else {
        const QString sub = kind == Kind::Config ? QStringLiteral("config") : QStringLiteral("local");
        pattern = QStringLiteral("^:/app/sql/%1/%2/[^/]+\\.sql$").arg(part, sub);
        dirs.append(QStringLiteral(":/app/sql/%1/%2").arg(part, sub));
    }
    const QRegularExpression match(pattern);
    QStringList files;
    for (const QString& dir : dirs) {
        QDirIterator inner(dir, { QStringLiteral("*.sql") }, QDir::Files);
        while (inner.hasNext()) {
            const QString f = inner.next();
            if (match.match(f).hasMatch())
                files.append(f);
        }
    }
    // Sorting by full path fixes the order in which scripts run and are hashed. A file that needs
    // a table from another one must sort after it, and the area's folder name counts first.
    files.sort();
    return files;
}

QStringList SchemaManager::schemaFiles(Kind kind) { return filesUnder(kind, QStringLiteral("schema")); }

QStringList SchemaManager::seedFiles(Kind kind) { return filesUnder(kind, QStringLiteral("seed")); }

// Reads the script one character at a time and keeps every character, comments included, in the
// statement. Quoted text and comments are skipped before words are counted, so a BEGIN inside them
// has no effect.
QStringList SchemaManager::statements(const QString& script)
{
    // A ';' ends a statement unless it stands inside quotes, a comment or a trigger body.
    QStringList out;
    QString current;
    QChar quote;
    bool lineComment = false;
    bool blockComment = false;
    // In "CREATE TRIGGER ... BEGIN UPDATE a SET b = 1; END;" BEGIN raises the depth to 1, so the
    // first ';' stays inside; END brings it back to 0 and the last ';' ends the statement. A
    // script must not contain a "BEGIN;" of its own: the depth would stay up and the statements
    // after it would run together.
    int beginDepth = 0;
    QString word;
    auto endWord = [&] {
        // The depth check lets an END without BEGIN, as in a view's CASE ... END, pass without
        // going below 0.
        if (word.compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) == 0)
            ++beginDepth;
        else if (word.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0 && beginDepth > 0)
            --beginDepth;
        word.clear();
    };
    // A statement of nothing but comments is dropped.
    auto endStatement = [&](const QString& text) {
        static const QRegularExpression comments(
            QStringLiteral("--[^\n]*|/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        // Comments are removed from a copy only for this test; the statement itself keeps them.
        if (!QString(text).remove(comments).trimmed().isEmpty())
            out.append(text.trimmed());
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
                // Takes the '/' along with the '*'. Left for the next round, it could open a new
                // comment when a '*' follows.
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
        // The underscore belongs to the word, so a column named begin_date is not read as BEGIN.
        if (c.isLetter() || c == QLatin1Char('_')) {
            word.append(c);
            continue;
        }
        // Any other character ends the word. This must come before the ';' test, which needs the
        // depth with a just finished END already counted.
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
            // The ';' was appended above and is taken off again, so the statements carry no
            // terminator.
            current.chop(1);
            endStatement(current);
            current.clear();
        }
    }
    endWord();
    // Text after the last ';' is a statement too, so a script need not end with one.
    endStatement(current);
    return out;
}

int SchemaManager::currentVersion() { return Version; }

// A fingerprint of the file names and contents, so renaming a file changes it as much as editing
// one. It is computed once per kind and then cached, as resources don't change while the program
// runs.
int SchemaManager::currentChecksum(Kind kind)
{
    static QHash<int, int> cache;
    const auto found = cache.constFind(int(kind));
    if (found != cache.constEnd())
        return *found;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& f : schemaFiles(kind) + seedFiles(kind)) {
        hash.addData(f.toUtf8());
        hash.addData(readResource(f).toUtf8());
    }
    const QByteArray digest = hash.result();
    // 31 bits, never 0 (0 marks a database stamped before versions were ordered).
    int v = int(qFromBigEndian<quint32>(digest.constData()) & 0x7fffffff);
    if (v == 0)
        v = 1;
    cache.insert(int(kind), v);
    return v;
}

int SchemaManager::databaseVersion(db::Connection& connection)
{
    // Without a checksum the user_version is not believed: a database with user_version 7 and
    // application_id 0 counts as version 0.
    if (connection.scalar(QStringLiteral("PRAGMA application_id")).toInt() == 0)
        return 0;
    return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

SchemaManager::Definition SchemaManager::definition(Kind kind)
{
    // Names and texts are parallel lists: schema[i] is the content of schemaNames[i], and
    // runScripts() relies on that to name the file that failed.
    Definition d;
    d.schemaNames = schemaFiles(kind);
    d.seedNames = seedFiles(kind);
    for (const QString& f : std::as_const(d.schemaNames))
        d.schema.append(readResource(f));
    for (const QString& f : std::as_const(d.seedNames))
        d.seed.append(readResource(f));
    d.checksum = currentChecksum(kind);
    return d;
}

void SchemaManager::runScripts(db::Connection& connection, const QStringList& scripts, const QStringList& names)
{
    for (int i = 0; i < scripts.size(); ++i) {
        for (const QString& st : statements(scripts.at(i))) {
            try {
                connection.execute(st);
            } catch (const db::DbError& e) {
                // Kind and SQLite code are passed on unchanged, so callers can still tell errors
                // apart; only the file's name is added. The first failure ends the run, and
                // undoing earlier statements is left to the caller's transaction.
                throw db::DbError(e.kind, e.sqliteCode,
                    names.size() > i ? QStringLiteral("%1 (%2)").arg(e.message, QFileInfo(names.at(i)).fileName())
                                     : e.message);
            }
        }
    }
}

namespace {

// Both numbers live in the database header and roll back with the transaction. Written last, they
// can't claim a schema that was not completed.
void stamp(db::Connection& connection, int version, int checksum)
{
    // Both are integers of the program's own; PRAGMA takes no bound values.
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
    connection.execute(QStringLiteral("PRAGMA application_id = %1").arg(checksum));
}

// All of the work or, when it throws, none of it.
template <typename Work> void inOneTransaction(db::Connection& connection, Work&& work)
{
    // The commit is inside the try block too, so a commit that fails is rolled back as well, and
    // the caller gets the original exception.
    connection.beginTrans();
    try {
        work();
        connection.commitTrans();
    } catch (...) {
        connection.rollbackIfOpen();
        throw;
    }
}

}

void SchemaManager::createSchema(db::Connection& connection, Kind kind) { createSchema(connection, definition(kind)); }

void SchemaManager::createSchema(db::Connection& connection, const Definition& d)
{
    inOneTransaction(connection, [&] {
        runScripts(connection, d.schema, d.schemaNames);
        runScripts(connection, d.seed, d.seedNames);
        stamp(connection, currentVersion(), d.checksum);
    });
}

bool SchemaManager::upgrade(db::Connection& connection, Kind kind)
{
    // The files are read only when the stamps say the database needs them.
    const int version = databaseVersion(connection);
    // Both stamps must match. The same version with another checksum still goes on, as the files
    // changed without a new version number.
    if (version == currentVersion()
        && connection.scalar(QStringLiteral("PRAGMA application_id")).toInt() == currentChecksum(kind))
        return false;
    return upgrade(connection, definition(kind));
}

bool SchemaManager::upgrade(db::Connection& connection, const Definition& d)
{
    const int version = databaseVersion(connection);
    // Checked before anything is written, so a database from a later version is left as it was.
    if (version > currentVersion())
        throw db::DbError(db::DbError::Other, 0,
            QStringLiteral("The database %1 was made by a newer version of Tejora (schema version %2; this program "
                           "knows up to %3). Install the newer version of Tejora on this machine to open it.")
                .arg(QDir::toNativeSeparators(connection.dataSource()))
                .arg(version)
                .arg(currentVersion()));
    // Tested again because this overload can be called directly with a Definition, without the
    // check in the other one.
    if (version == currentVersion() && connection.scalar(QStringLiteral("PRAGMA application_id")).toInt() == d.checksum)
        return false;

    // The wanted schema, built in memory from the files, is the reference to compare with.
    db::Connection reference;
    // Letting SQLite parse the files means both sides of the comparison come from sqlite_master,
    // in the form SQLite stores. Seeds are left out, since only declarations are compared.
    reference.create(QStringLiteral(":memory:"));
    runScripts(reference, d.schema, d.schemaNames);
    const QList<SchemaObject> wanted = objectsOf(reference);

    // A table rebuild drops and renames tables: foreign keys are off meanwhile (they cannot be
    // switched inside a transaction) and checked before the commit instead; the legacy
    // rename leaves the views that name the table alone until they are replaced below.
    PragmaGuard foreignKeys(connection, "foreign_keys", 0);
    PragmaGuard legacyRename(connection, "legacy_alter_table", 1);
    inOneTransaction(connection, [&] {
        QHash<QString, SchemaObject> present;
        for (const SchemaObject& o : objectsOf(connection))
            present.insert(key(o.type, o.name), o);

        // Only a program of a later version reshapes what is there. One of the same version with
        // other files (a change whose version was not raised) only adds what is missing, so two
        // such programs on one data folder never undo each other's changes.
        const bool reshape = version < currentVersion();
        QSet<QString> rebuilt;
        for (const SchemaObject& o : wanted) {
            if (o.type != QLatin1String("table"))
                continue;
            const auto found = present.constFind(key(o.type, o.name));
            if (found == present.constEnd()) {
                connection.execute(o.sql);
                continue;
            }
            const TableShape want = shapeOf(o.sql);
            const TableShape have = shapeOf(found->sql);
            // Columns that only the database has don't count as a difference, so they alone cause
            // no rebuild.
            bool rebuild = !sameDefinitions(want.constraints, have.constraints)
                || normalized(want.tail).compare(normalized(have.tail), Qt::CaseInsensitive) != 0;
            QStringList added;
            for (const QString& column : want.columns) {
                const QString def = want.definitions.value(column.toLower());
                const auto had = have.definitions.constFind(column.toLower());
                if (had == have.definitions.constEnd()) {
                    if (addableAsDeclared(def))
                        added.append(def);
                    else if (reshape)
                        rebuild = true;
                    else
                        added.append(addableDefinition(def));
                } else if (normalized(*had) != normalized(def)) {
                    // Matters only when reshaping; otherwise the column stays as the database
                    // declares it.
                    rebuild = true;
                }
            }
            // A rebuild creates the missing columns as well, so the list of added ones is not used
            // then. At the same version the code goes on to the ALTER statements even when rebuild
            // is set.
            if (rebuild && reshape) {
                rebuildTable(connection, o, *found);
                rebuilt.insert(o.name.toLower());
                continue;
            }
            for (const QString& def : added)
                connection.execute(
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(db::Connection::quoteIdentifier(o.name), def));
        }

        // Indexes, views and triggers after the tables and columns they stand on. A rebuilt
        // table lost its indexes and triggers with the old table.
        auto droppedWithTable = [&](const SchemaObject& o) {
            return o.type != QLatin1String("view") && rebuilt.contains(o.table.toLower());
        };
        QSet<QString> wantedKeys;
        for (const SchemaObject& o : wanted) {
            if (o.type == QLatin1String("table"))
                continue;
            wantedKeys.insert(key(o.type, o.name));
            const auto found = present.constFind(key(o.type, o.name));
            if (found != present.constEnd() && !droppedWithTable(*found)) {
                // At the same version an existing index, view or trigger stays whatever its text.
                // When reshaping, it is dropped and created again only if the body differs.
                if (!reshape || objectBody(*found) == objectBody(o))
                    continue;
                connection.execute(
                    QStringLiteral("DROP %1 %2").arg(o.type.toUpper(), db::Connection::quoteIdentifier(found->name)));
            }
            connection.execute(o.sql);
        }
        // Indexes and triggers that the files don't know, but that stood on a rebuilt table, are
        // created again from the text saved before the rebuild. Unknown objects on other tables
        // were never dropped and are skipped.
        for (const SchemaObject& o : std::as_const(present)) {
            if (o.type == QLatin1String("table") || wantedKeys.contains(key(o.type, o.name)) || !droppedWithTable(o))
                continue;
            connection.execute(o.sql);
        }
        if (!rebuilt.isEmpty())
            checkForeignKeys(connection);
        // Seeds run again at each upgrade that gets this far, on tables that may already hold
        // their rows. Seed statements must cope with that, since one that fails undoes the whole
        // upgrade.
        runScripts(connection, d.seed, d.seedNames);
        stamp(connection, currentVersion(), d.checksum);
    });
    return true;
}

void SchemaManager::createDatabaseFile(const QString& path, const QString& password, Kind kind)
{
    // A link counts as a file there: what it points to is not ours to fill.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("%1 exists already").arg(path));
    // The database is built under a second name and moved into place only when complete, so a
    // failure halfway leaves nothing at path that prepareDatabaseFile() would later open as a
    // finished database. A leftover of an earlier attempt is removed first.
    const QString temporary = path + QStringLiteral(".new");
    QFile::remove(temporary);
    try {
        db::Connection c;
        c.create(temporary, password); // made with its folder's rule, set on the file itself
        createSchema(c, kind);
        // Closed before publish() so that the file is complete and no longer in use when it is
        // moved.
        c.close();
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    if (!vb::publish(temporary, path)) {
        QFile::remove(temporary);
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("%1 cannot be written").arg(path));
    }
}

// A missing file is created, with schema and seeds, at the current version and needs no upgrade.
// An existing one is opened and upgraded; if that throws, the changes are rolled back and the
// error goes to the caller.
void SchemaManager::prepareDatabaseFile(const QString& path, const QString& password, Kind kind)
{
    if (!QFileInfo::exists(path)) {
        createDatabaseFile(path, password, kind);
        return;
    }
    db::Connection c;
    c.open(path, password);
    upgrade(c, kind);
    c.close();
}
