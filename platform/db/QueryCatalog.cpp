/*
 * Keeps a catalog of named SQL queries, read from .sql files and added in code, and turns SQL that
 * uses those names as tables into one statement with the queries in its WITH clause. loadLocked
 * scans the files, resolveLocked merges in the added queries and writes the bodies of the union
 * families, and expand uses scan and Expander to find what a statement needs, dependencies first.
 * All state sits in one shared Catalog behind a mutex, which the functions ending in Locked expect
 * to be held already. A change only marks the state as stale, so files are read and errors are
 * raised at a later lookup.
 */
#include "platform/db/QueryCatalog.h"

#include "platform/db/DbError.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace db {

namespace {

// For a union family sql stays as written, while resolveLocked replaces body with generated text
// and fills members.
struct Entry {
    QString name;
    QString sql; // as written
    QString body; // without header comments and the closing ";"
    // Names without their leading ":", "@" or "$", so that they compare equal to the parameters
    // tokenize finds.
    QStringList params;
    QString updates;
    QString unionOf; // prefix of the members of a union family
    QStringList columns; // a union family's columns
    QStringList paise; // of those, the amounts read at whole paise
    QString sourceTable; // the table a union member reads for
    QString origin; // resource path, or empty for a query added in code
    QStringList members; // a union family's members, once resolved
};

// The layers are kept apart on purpose: scanned holds what the files gave, added what code gave,
// and entries the merge of both. Adding or removing a query therefore only needs a new merge, not
// another scan of the files, and removing an added query brings back a file query of the same
// name.
struct Catalog {
    // Not recursive: a public method that holds it must not call another public method, or it
    // would wait for itself.
    QMutex mutex;
    bool loaded = false; // the search roots have been scanned
    bool resolved = false; // entries and unions are up to date
    QStringList roots { QStringLiteral(":/") };
    QHash<QString, Entry> scanned; // lower-case name → entry from the files
    QStringList scanErrors;
    QHash<QString, Entry> entries; // lower-case name → entry
    QHash<QString, Entry> added;
    QSet<QString> hidden; // lower-case names left out until removeQuery
    QStringList errors;
    QHash<QString, QueryCatalog::Expanded> expansions; // SQL text → its expansion
    quint64 generation = 0; // raised by every change of what the catalog holds
};

Catalog& catalog()
{
    static Catalog c;
    return c;
}

Entry makeEntry(const QString& name, const QString& sql)
{
    Entry e;
    e.name = name;
    e.sql = sql;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    int first = 0;
    // Matches header comments anywhere in a line's start position: "-- params: :id, @from" gives
    // the key "params" and, through list below, the names "id" and "from".
    static const QRegularExpression header(
        QStringLiteral("^\\s*--\\s*(params|updates|union-of|columns|paise|source-table)\\s*:(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    auto list = [](const QString& text) {
        QStringList out;
        for (QString p : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p.startsWith(QLatin1Char(':')) || p.startsWith(QLatin1Char('@')) || p.startsWith(QLatin1Char('$')))
                p.remove(0, 1);
            if (!p.isEmpty())
                out.append(p);
        }
        return out;
    };
    // Every line is tried, not just the leading ones. Repeated params, columns and paise lines add
    // up, while for the other keys the last line wins.
    for (const QString& line : lines) {
        const auto m = header.match(line);
        if (!m.hasMatch())
            continue;
        const QString key = m.captured(1).toLower();
        if (key == QLatin1String("params"))
            e.params += list(m.captured(2));
        else if (key == QLatin1String("updates"))
            e.updates = m.captured(2).trimmed();
        else if (key == QLatin1String("union-of"))
            e.unionOf = m.captured(2).trimmed();
        else if (key == QLatin1String("columns"))
            e.columns += list(m.captured(2));
        else if (key == QLatin1String("paise"))
            e.paise += list(m.captured(2));
        else
            e.sourceTable = m.captured(2).trimmed();
    }
    // Leading comment lines are dropped so the body can sit inside a CTE.
    while (first < lines.size()
        && (lines.at(first).trimmed().isEmpty() || lines.at(first).trimmed().startsWith(QLatin1String("--"))))
        ++first;
    QString body = lines.mid(first).join(QLatin1Char('\n')).trimmed();
    // A semicolon would end the statement inside the parentheses of a CTE. The loop also handles
    // several of them: "SELECT 1; ;" becomes "SELECT 1".
    while (body.endsWith(QLatin1Char(';')))
        body = body.left(body.size() - 1).trimmed();
    e.body = body;
    return e;
}

void resolveLocked(Catalog& c);

// Brings the catalog up to date in two steps, a scan if the files are stale and a merge if the
// entries are, and throws when either recorded an error.
void loadLocked(Catalog& c)
{
    if (!c.loaded) {
        c.scanned.clear();
        c.scanErrors.clear();
        for (const QString& root : std::as_const(c.roots)) {
            QDirIterator it(root, { QStringLiteral("*.sql") }, QDir::Files, QDirIterator::Subdirectories);
            QStringList paths;
            while (it.hasNext())
                paths.append(it.next());
            paths.sort(); // the same order on every run, for the messages
            for (const QString& path : std::as_const(paths)) {
                // A root may be as wide as the whole resource tree, so only files below a
                // sql/queries folder count as stored queries.
                if (!path.contains(QLatin1String("/sql/queries/")))
                    continue;
                QFile f(path);
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QString name = QFileInfo(path).completeBaseName();
                // Names are compared in lower case across all roots, so Orders.sql and orders.sql
                // clash. The first file is kept only to name it in the message, because a recorded
                // error makes the load fail.
                const auto other = c.scanned.constFind(name.toLower());
                if (other != c.scanned.cend()) {
                    c.scanErrors.append(
                        QStringLiteral("Query %1 is defined twice (%2 and %3)").arg(name, other->origin, path));
                    continue;
                }
                Entry e = makeEntry(name, QString::fromUtf8(f.readAll()));
                e.origin = path;
                c.scanned.insert(name.toLower(), e);
            }
        }
        c.loaded = true;
        c.resolved = false;
    }
    if (!c.resolved)
        resolveLocked(c);
    // Both flags are set by now, so later lookups throw the same message without scanning again
    // until a change clears a flag. One bad query thus blocks the whole catalog, not just itself.
    if (!c.errors.isEmpty())
        throw DbError(DbError::Other, 0,
            QStringLiteral("The stored queries cannot be loaded: ") + c.errors.join(QStringLiteral("; ")));
}

// The pointer leads into c.entries and holds only until the next merge. Callers may look up
// further names while using it, because under the same lock the flags stay set and nothing is
// rebuilt.
const Entry* findLocked(Catalog& c, const QString& name)
{
    loadLocked(c);
    const QString key = name.trimmed().toLower();
    // Tested here and not during the merge, so hiding works on file queries and added ones alike.
    if (c.hidden.contains(key))
        return nullptr;
    const auto it = c.entries.constFind(key);
    return it == c.entries.cend() ? nullptr : &it.value();
}

// ------------------------------------------------------------------ scanning SQL

struct Token {
    // Numbers have no kind of their own: each digit outside a name becomes a Punct, so "10" gives
    // two tokens and is never taken for a name.
    enum Kind { Word, Quoted, Punct, Literal, Param } kind;
    // Without quotes or parameter sign; left empty for a string literal, so that its content
    // cannot pass for a keyword or a table.
    QString text;
    int start;
    // Parenthesis nesting. A "(" and its ")" both carry the depth outside them: the tokens of
    // "a(b)" have depths 0, 0, 1, 0.
    int depth;
};

std::vector<Token> tokenize(const QString &sql)
{
    std::vector<Token> out;
    int depth = 0;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is never closed takes the rest of the text.
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            const int start = i++;
            while (i < n) {
                if (sql.at(i) == QLatin1Char('\'')) {
                    // A doubled quote is part of the literal, so 'it''s' is one token.
                    if (i + 1 < n && sql.at(i + 1) == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            out.push_back({ Token::Literal, QString(), start, depth });
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            // A bracket closes with its counterpart, the other two marks with themselves. A
            // missing end mark makes the name run to the end of the text.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const int start = i;
            const int end = sql.indexOf(close, i + 1);
            const int stop = end < 0 ? n : end;
            out.push_back({ Token::Quoted, sql.mid(i + 1, stop - i - 1), start, depth });
            i = stop + 1;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = i;
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('_') || sql.at(i) == QLatin1Char('$')))
                ++i;
            out.push_back({ Token::Word, sql.mid(start, i - start), start, depth });
            continue;
        }
        if ((c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) && i + 1 < n
            && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            const int start = i++;
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('_')))
                ++i;
            out.push_back({ Token::Param, sql.mid(start + 1, i - start - 1), start, depth });
            continue;
        }
        // The depth rises after "(" is stored and falls before ")" is, which gives the pair the
        // same depth.
        if (c == QLatin1Char('('))
            out.push_back({ Token::Punct, QStringLiteral("("), i, depth++ });
        else if (c == QLatin1Char(')'))
            out.push_back({ Token::Punct, QStringLiteral(")"), i, --depth });
        else
            out.push_back({ Token::Punct, QString(c), i, depth });
        ++i;
    }
    return out;
}

// Only unquoted words match, so a column written as "From" in quotes stays a name.
bool isWord(const Token &t, const char *w)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// Names used as tables (after FROM / JOIN / a comma in a FROM list), in order of
// appearance, without repeats; local CTE names are left alone.
struct Scan {
    QStringList tables;
    QStringList params;
};

Scan scan(const QString &sql)
{
    const std::vector<Token> t = tokenize(sql);
    Scan s;
    QSet<QString> local;
    // CTE names are collected in a pass of their own, so that a use is recognised wherever it
    // stands. Writing the bound as i + 2 avoids the unsigned wrap that size() - 2 would give for a
    // short list.
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        if ((t[i].kind == Token::Word || t[i].kind == Token::Quoted) && isWord(t[i + 1], "AS") && t[i + 2].text == QLatin1String("("))
            local.insert(t[i].text.toLower());
    }
    // Kept for each depth, so a subquery does not end the FROM list around it. In "FROM (SELECT a
    // FROM t WHERE b), u" the WHERE clears depth 1 only; depth 0 is still in its list, so the
    // comma makes u a table beside t.
    QHash<int, bool> inFrom;
    // SELECT is among them because a second subquery at the same depth would otherwise inherit the
    // open FROM list of the first and have its selected columns read as tables.
    static const char *enders[] = { "WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "EXCEPT", "INTERSECT", "ON", "USING", "SELECT", "SET", "VALUES" };
    for (size_t i = 0; i < t.size(); ++i) {
        const Token &k = t[i];
        if (k.kind == Token::Param) {
            if (!s.params.contains(k.text, Qt::CaseInsensitive))
                s.params.append(k.text);
            continue;
        }
        if (isWord(k, "FROM")) {
            inFrom[k.depth] = true;
            continue;
        }
        if (k.kind == Token::Word) {
            bool ended = false;
            for (const char *e : enders)
                if (isWord(k, e))
                    ended = true;
            if (ended) {
                inFrom[k.depth] = false;
                continue;
            }
        }
        if (k.kind != Token::Word && k.kind != Token::Quoted)
            continue;
        if (i == 0)
            continue;
        const Token &p = t[i - 1];
        const bool tablePlace = isWord(p, "FROM") || isWord(p, "JOIN") || (p.text == QLatin1String(",") && p.kind == Token::Punct && inFrom.value(k.depth));
        if (!tablePlace)
            continue;
        // A name before "(" is a table-valued function and one before "." a schema. In
        // "main.orders" neither part is reported, since orders follows a dot and not FROM, JOIN or
        // a comma.
        if (i + 1 < t.size() && (t[i + 1].text == QLatin1String("(") || t[i + 1].text == QLatin1String(".")))
            continue;
        if (local.contains(k.text.toLower()))
            continue;
        if (!s.tables.contains(k.text, Qt::CaseInsensitive))
            s.tables.append(k.text);
    }
    return s;
}

void appendUnique(QStringList &list, const QStringList &more)
{
    for (const QString &m : more)
        if (!list.contains(m, Qt::CaseInsensitive))
            list.append(m);
}

// The names of a query's result columns, as SQLite names them: an alias, or the column a
// plain (qualified) column reference reads. Empty for an expression without alias; "*"
// when the list holds a star, whose columns cannot be told from the text.
QStringList outputColumns(const QString& body)
{
    const std::vector<Token> t = tokenize(body);
    size_t i = 0;
    // The depth test passes over a leading WITH, whose own SELECTs sit inside parentheses.
    while (i < t.size() && !(t[i].depth == 0 && isWord(t[i], "SELECT")))
        ++i;
    if (i == t.size())
        return {};
    ++i;
    if (i < t.size() && (isWord(t[i], "DISTINCT") || isWord(t[i], "ALL")))
        ++i;
    QStringList out;
    std::vector<Token> item;
    // Closes one item of the select list and adds a name for it even when that is empty, so the
    // result keeps one entry per item. "a.b" gives b, "count(x) n" gives n and "x + y" gives an
    // empty name.
    auto finish = [&] {
        QString name;
        const size_t n = item.size();
        if (n == 0) {
        } else if (n == 1 && item[0].text == QLatin1String("*") && item[0].kind == Token::Punct) {
            name = QStringLiteral("*");
        } else if (n >= 2 && item[n - 1].text == QLatin1String("*") && item[n - 2].text == QLatin1String(".")) {
            name = QStringLiteral("*");
        } else if (n >= 2 && isWord(item[n - 2], "AS")
            && (item[n - 1].kind == Token::Word || item[n - 1].kind == Token::Quoted)) {
            name = item[n - 1].text;
        } else if (item[n - 1].kind == Token::Word || item[n - 1].kind == Token::Quoted) {
            const bool plainColumn = n == 1 || (n == 3 && item[1].text == QLatin1String("."));
            const Token& prev = n >= 2 ? item[n - 2] : item[0];
            // A last word is an alias only when what precedes it could end an expression; after an
            // operator it is an operand. END is left out because it closes a CASE, and a word
            // after a dot is a column name.
            const bool alias = n >= 2 && !isWord(item[n - 1], "END")
                && (prev.kind == Token::Word || prev.kind == Token::Quoted || prev.kind == Token::Literal
                    || prev.text == QLatin1String(")"))
                && !(n >= 2 && prev.text == QLatin1String("."));
            if (plainColumn || alias)
                name = item[n - 1].text;
        }
        out.append(name);
        item.clear();
    };
    for (; i < t.size(); ++i) {
        const Token& k = t[i];
        // Only the first SELECT of a compound is read, which is also where SQLite takes the column
        // names from. At deeper levels these words belong to a subquery within an item.
        if (k.depth == 0 && k.kind == Token::Word
            && (isWord(k, "FROM") || isWord(k, "UNION") || isWord(k, "EXCEPT") || isWord(k, "INTERSECT")
                || isWord(k, "WHERE") || isWord(k, "GROUP") || isWord(k, "ORDER") || isWord(k, "LIMIT")))
            break;
        if (k.depth == 0 && k.kind == Token::Punct && k.text == QLatin1String(",")) {
            finish();
            continue;
        }
        item.push_back(k);
    }
    finish();
    return out;
}

// The arms of a body made only of SELECTs joined by UNION ALL at its top level; empty for any
// other body (a single SELECT, a WITH, UNION, EXCEPT, INTERSECT, or an ORDER BY or LIMIT of
// the whole).
QStringList unionAllArms(const QString &body)
{
    const std::vector<Token> t = tokenize(body);
    if (t.empty() || isWord(t[0], "WITH"))
        return {};
    QList<int> cuts; // start of each "UNION", start of the arm after it
    QList<int> next;
    for (size_t i = 0; i < t.size(); ++i) {
        const Token &k = t[i];
        if (k.depth != 0 || k.kind != Token::Word)
            continue;
        if (isWord(k, "EXCEPT") || isWord(k, "INTERSECT") || isWord(k, "ORDER") || isWord(k, "LIMIT"))
            return {};
        if (isWord(k, "UNION")) {
            // A plain UNION removes duplicates across its arms, so reading the arms separately
            // could change the rows. The size test ensures that a token follows ALL.
            if (i + 2 >= t.size() || !isWord(t[i + 1], "ALL"))
                return {};
            cuts.append(k.start);
            next.append(t[i + 2].start);
        }
    }
    if (cuts.isEmpty())
        return {};
    QStringList arms;
    int from = 0;
    // In "SELECT 1 UNION ALL SELECT 2" the cut is at 9 and the next arm at 19, which leaves
    // "SELECT 1" and "SELECT 2".
    for (int j = 0; j < cuts.size(); ++j) {
        arms.append(body.mid(from, cuts.at(j) - from).trimmed());
        from = next.at(j);
    }
    arms.append(body.mid(from).trimmed());
    return arms;
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Merges the scanned files and the queries added in code, then builds the union families'
// bodies and checks their members.
void resolveLocked(Catalog& c)
{
    c.entries = c.scanned;
    // Added queries go in second and so replace a file query of the same name; the original stays
    // in c.scanned.
    for (auto a = c.added.cbegin(); a != c.added.cend(); ++a)
        c.entries.insert(a.key(), a.value());
    c.errors = c.scanErrors;
    c.expansions.clear();
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
        Entry& family = it.value();
        if (family.unionOf.isEmpty())
            continue;
        if (family.columns.isEmpty())
            c.errors.append(QStringLiteral("Query %1 lists no columns").arg(family.name));
        QStringList members;
        // Members are found by name prefix. Entries that are families themselves are passed over,
        // so families do not nest.
        for (const Entry& e : std::as_const(c.entries)) {
            if (e.name.compare(family.name, Qt::CaseInsensitive) != 0 && e.unionOf.isEmpty()
                && e.name.startsWith(family.unionOf, Qt::CaseInsensitive))
                members.append(e.name);
        }
        // QHash has no fixed order, so sorting keeps the arms and the messages the same from run
        // to run.
        members.sort(Qt::CaseInsensitive);
        QHash<QString, QString> tables; // lower-case table → member
        QStringList arms;
        QStringList cols;
        // An amount column becomes PAISE("x") AS "x"; the alias keeps its name, so callers see the
        // same columns with or without rounding.
        for (const QString& col : std::as_const(family.columns))
            cols.append(family.paise.contains(col, Qt::CaseInsensitive)
                    ? QStringLiteral("PAISE(%1) AS %1").arg(quoted(col))
                    : quoted(col));
        for (const QString& col : std::as_const(family.paise))
            if (!family.columns.contains(col, Qt::CaseInsensitive))
                c.errors.append(
                    QStringLiteral("Query %1 reads %2 at paise but lists no such column").arg(family.name, col));
        for (const QString& member : std::as_const(members)) {
            const Entry m = c.entries.value(member.toLower());
            if (m.sourceTable.isEmpty()) {
                c.errors.append(QStringLiteral("Query %1 of %2 names no source table").arg(m.name, family.name));
            } else {
                const QString key = m.sourceTable.toLower();
                // The arms are joined by UNION ALL, so two members reading one table would return
                // its rows twice.
                if (tables.contains(key))
                    c.errors.append(QStringLiteral("Queries %1 and %2 of %3 both read table %4")
                                        .arg(tables.value(key), m.name, family.name, m.sourceTable));
                else
                    tables.insert(key, m.name);
            }
            // Each arm of a member stands in the family on its own, so that SQLite flattens it
            // and pushes a caller's filter into it; a member it cannot split is read whole.
            const QStringList parts = unionAllArms(m.body);
            const QStringList bodies = parts.isEmpty() ? QStringList { m.body } : parts;
            for (int k = 0; k < bodies.size(); ++k) {
                // Checked part by part: in a compound the first SELECT names the columns, but once
                // split each part must name them itself. "SELECT a AS x FROM t UNION ALL SELECT b
                // FROM u" lacks x in part 2.
                const QStringList have = outputColumns(bodies.at(k));
                const QString which = bodies.size() > 1 ? QStringLiteral(" (part %1)").arg(k + 1) : QString();
                if (have.contains(QStringLiteral("*"))) {
                    c.errors.append(QStringLiteral("Query %1%2 of %3 must name its columns instead of \"*\"")
                                        .arg(m.name, which, family.name));
                    // Leaving the arm out does no harm, as the recorded error stops the load.
                    continue;
                }
                for (const QString& col : std::as_const(family.columns)) {
                    if (!have.contains(col, Qt::CaseInsensitive))
                        c.errors.append(
                            QStringLiteral("Query %1%2 of %3 has no column %4").arg(m.name, which, family.name, col));
                }
                // A member read whole is used by name, so Expander later finds it as a dependency
                // and adds its CTE. Split parts are written in directly, with a line break before
                // ")" so that a closing line comment cannot swallow it.
                if (parts.isEmpty())
                    arms.append(QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), quoted(m.name)));
                else
                    arms.append(QStringLiteral("SELECT %1 FROM (\n%2\n)").arg(cols.join(QStringLiteral(", ")), bodies.at(k)));
            }
        }
        // A family without members still has to be a valid query: for columns a and b it becomes
        // SELECT NULL AS "a", NULL AS "b" WHERE 0, which has the right columns and no rows.
        if (arms.isEmpty()) {
            QStringList nulls;
            for (const QString& col : std::as_const(family.columns))
                nulls.append(QStringLiteral("NULL AS ") + quoted(col));
            arms.append(QStringLiteral("SELECT %1 WHERE 0").arg(nulls.join(QStringLiteral(", "))));
        }
        family.members = members;
        family.body = arms.join(QStringLiteral("\nUNION ALL\n"));
    }
    c.resolved = true;
}

// Walks the references between stored queries depth first. It lives only within one expand call,
// under the catalog's lock. Both methods use the looked-up entry without a test, so a name must be
// known to findLocked before it is passed in.
struct Expander {
    Catalog &c;
    QStringList order; // names, dependencies first
    QSet<QString> done, visiting;

    void visit(const QString &name)
    {
        const QString key = name.toLower();
        if (done.contains(key))
            return;
        // The name is still being visited further up, as when A reads B and B reads A; such a loop
        // cannot be put in order.
        if (visiting.contains(key))
            throw DbError(DbError::Other, 0, QStringLiteral("Query %1 refers to itself").arg(name));
        visiting.insert(key);
        const Entry *e = findLocked(c, name);
        for (const QString &dep : scan(e->body).tables) {
            // Names that are no stored query are real tables and stay as written. The query's own
            // name is not followed either.
            if (dep.compare(name, Qt::CaseInsensitive) != 0 && findLocked(c, dep))
                visit(dep);
        }
        visiting.remove(key);
        done.insert(key);
        // Appended only after its dependencies: if A reads B, the order is B, A.
        order.append(e->name);
    }

    // Parameters of a query: its declared ones, then those of what it stacks on.
    void paramsOf(const QString &name, QStringList &out, QSet<QString> &seen)
    {
        const QString key = name.toLower();
        // This also ends the recursion on a loop. expand calls paramsOf before visit, so a loop
        // has to get through here before visit can report it.
        if (seen.contains(key))
            return;
        seen.insert(key);
        const Entry *e = findLocked(c, name);
        appendUnique(out, e->params);
        const Scan s = scan(e->body);
        for (const QString &dep : s.tables)
            if (findLocked(c, dep))
                paramsOf(dep, out, seen);
        // Parameters that the text uses without declaring them come last.
        appendUnique(out, s.params);
    }
};

// Puts `ctes` in front of `body`, merging with a WITH the body already has.
QString withCtes(const QStringList &ctes, const QString &body)
{
    if (ctes.isEmpty())
        return body;
    // SQL allows only one WITH per statement, so the body's own keyword is cut off and its CTEs
    // continue the list. RECURSIVE has to follow the keyword directly, so it moves to the new
    // front.
    static const QRegularExpression with(QStringLiteral("^\\s*WITH(\\s+RECURSIVE)?\\s"), QRegularExpression::CaseInsensitiveOption);
    const auto m = with.match(body);
    if (m.hasMatch()) {
        const QString head = m.captured(1).isEmpty() ? QStringLiteral("WITH ") : QStringLiteral("WITH RECURSIVE ");
        return head + ctes.join(QStringLiteral(",\n")) + QStringLiteral(",\n") + body.mid(m.capturedEnd());
    }
    return QStringLiteral("WITH ") + ctes.join(QStringLiteral(",\n")) + QLatin1Char('\n') + body;
}

// One field of a named query, empty when there is no such query.
template <typename T> T fieldOf(const QString& name, T Entry::*field)
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    const Entry* e = findLocked(c, name);
    // The field is copied while the lock is still held, so the caller's value does not depend on
    // later changes.
    return e ? e->*field : T();
}
}

bool QueryCatalog::contains(const QString &name)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    return findLocked(c, name) != nullptr;
}

QString QueryCatalog::sql(const QString& name) { return fieldOf(name, &Entry::sql); }

// Only the names declared in the query's header; expand also gathers those of the queries below it
// and those found in the text.
QStringList QueryCatalog::parameterNames(const QString& name) { return fieldOf(name, &Entry::params); }

QString QueryCatalog::writableTable(const QString& name) { return fieldOf(name, &Entry::updates); }

QStringList QueryCatalog::names()
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    loadLocked(c);
    QStringList out;
    // Reads the entries directly and not through findLocked, so hidden names must be filtered here
    // as well.
    for (const Entry &e : std::as_const(c.entries))
        if (!c.hidden.contains(e.name.toLower()))
            out.append(e.name);
    out.sort(Qt::CaseInsensitive);
    return out;
}

QueryCatalog::Expanded QueryCatalog::expand(const QString &sql)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    loadLocked(c);
    // Looked up after loadLocked, because a merge there clears the expansions that the change made
    // stale. The key is the exact text, so other spacing makes another entry.
    const auto cached = c.expansions.constFind(sql);
    if (cached != c.expansions.cend())
        return cached.value();
    Expander x { c, {}, {}, {} };
    Expanded out;
    QString body;
    QSet<QString> seen;
    if (const Entry *self = findLocked(c, sql)) {
        // A bare query name: the query itself, on top of what it stacks on.
        x.paramsOf(self->name, out.parameterNames, seen);
        x.visit(self->name);
        // visit puts the query itself last, and its body is the main statement here, not a CTE.
        // With A reading B the order B, A shrinks to B, giving WITH "B" AS (...) followed by A's
        // body.
        x.order.removeLast();
        body = self->body;
    } else {
        const Scan s = scan(sql);
        // For plain SQL only the names that are stored queries are expanded; the text itself stays
        // unchanged behind the CTEs.
        for (const QString &t : s.tables) {
            if (findLocked(c, t)) {
                x.paramsOf(t, out.parameterNames, seen);
                x.visit(t);
            }
        }
        appendUnique(out.parameterNames, s.params);
        body = sql;
    }
    QStringList ctes;
    for (const QString &name : std::as_const(x.order)) {
        const Entry *e = findLocked(c, name);
        // Both values go in with a single arg call, so a "%1" within a body, as in LIKE '%1', is
        // not replaced. The line break before ")" ends a line comment at the end of the body.
        ctes.append(QStringLiteral("\"%1\" AS (\n%2\n)").arg(e->name, e->body));
    }
    out.sql = withCtes(ctes, body);
    // Bounds the memory when callers pass many different texts; emptying the cache costs only a
    // new expansion.
    if (c.expansions.size() > 2000)
        c.expansions.clear();
    c.expansions.insert(sql, out);
    return out;
}

void QueryCatalog::addQuery(const QString& name, const QString& sql)
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    c.added.insert(name.toLower(), makeEntry(name, sql));
    // Adding a name also makes it visible again. The SQL is not checked here: a faulty family
    // shows up as a DbError at a later lookup.
    c.hidden.remove(name.toLower());
    c.resolved = false;
    c.expansions.clear();
    ++c.generation;
}

void QueryCatalog::removeQuery(const QString& name)
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    // Only added queries are removed; a file query of that name takes effect again, even if it had
    // been hidden.
    c.added.remove(name.toLower());
    c.hidden.remove(name.toLower());
    c.resolved = false;
    c.expansions.clear();
    ++c.generation;
}

void QueryCatalog::hideQuery(const QString& name)
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    // The resolved flag stays set, since lookups test hidden themselves and the merged entries do
    // not change. Cached expansions may contain the query, so they must go.
    c.hidden.insert(name.toLower());
    c.expansions.clear();
    ++c.generation;
}

void QueryCatalog::reload()
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    // The files are read at the next lookup, not here. Added and hidden queries survive a reload.
    c.loaded = false;
    c.resolved = false;
    c.expansions.clear();
    ++c.generation;
}

void QueryCatalog::setSearchRoots(const QStringList& roots)
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    // Replaces the list, so the default resource root is searched only if it is passed in again.
    c.roots = roots;
    c.loaded = false;
    c.resolved = false;
    c.expansions.clear();
    ++c.generation;
}

QStringList QueryCatalog::unionMembers(const QString& name) { return fieldOf(name, &Entry::members); }

quint64 QueryCatalog::generation()
{
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    // Read without loading, so it cannot fail on a faulty query. A caller that stores the number
    // with something derived from the catalog can tell by a different one that the catalog has
    // changed since.
    return c.generation;
}

QString QueryCatalog::sourceTable(const QString& name) { return fieldOf(name, &Entry::sourceTable); }
}
