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

struct Entry {
    QString name;
    QString sql; // as written
    QString body; // without header comments and the closing ";"
    QStringList params;
    QString updates;
};

struct Catalog {
    QMutex mutex;
    bool loaded = false;
    QHash<QString, Entry> entries; // lower-case name → entry
    QHash<QString, Entry> added;
    QHash<QString, QueryCatalog::Expanded> expansions; // SQL text → its expansion
};

Catalog &catalog()
{
    static Catalog c;
    return c;
}

Entry makeEntry(const QString &name, const QString &sql)
{
    Entry e;
    e.name = name;
    e.sql = sql;
    const QStringList lines = sql.split(QLatin1Char('\n'));
    int first = 0;
    static const QRegularExpression header(QStringLiteral("^\\s*--\\s*(params|updates)\\s*:(.*)$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : lines) {
        const auto m = header.match(line);
        if (!m.hasMatch())
            continue;
        if (m.captured(1).compare(QLatin1String("params"), Qt::CaseInsensitive) == 0) {
            for (QString p : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                p = p.trimmed();
                if (p.startsWith(QLatin1Char(':')) || p.startsWith(QLatin1Char('@')) || p.startsWith(QLatin1Char('$')))
                    p.remove(0, 1);
                if (!p.isEmpty())
                    e.params.append(p);
            }
        } else {
            e.updates = m.captured(2).trimmed();
        }
    }
    // Leading comment lines are dropped so the body can sit inside a CTE.
    while (first < lines.size() && (lines.at(first).trimmed().isEmpty() || lines.at(first).trimmed().startsWith(QLatin1String("--"))))
        ++first;
    QString body = lines.mid(first).join(QLatin1Char('\n')).trimmed();
    while (body.endsWith(QLatin1Char(';')))
        body = body.left(body.size() - 1).trimmed();
    e.body = body;
    return e;
}

void loadLocked(Catalog &c)
{
    if (c.loaded)
        return;
    c.entries.clear();
    QDirIterator it(QStringLiteral(":/"), { QStringLiteral("*.sql") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/sql/queries/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString name = QFileInfo(path).completeBaseName();
        c.entries.insert(name.toLower(), makeEntry(name, QString::fromUtf8(f.readAll())));
    }
    for (auto a = c.added.cbegin(); a != c.added.cend(); ++a)
        c.entries.insert(a.key(), a.value());
    c.expansions.clear();
    c.loaded = true;
}

const Entry *findLocked(Catalog &c, const QString &name)
{
    loadLocked(c);
    const auto it = c.entries.constFind(name.trimmed().toLower());
    return it == c.entries.cend() ? nullptr : &it.value();
}

// ------------------------------------------------------------------ scanning SQL

struct Token {
    enum Kind { Word, Quoted, Punct, Literal, Param } kind;
    QString text;
    int start;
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
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            const int start = i++;
            while (i < n) {
                if (sql.at(i) == QLatin1Char('\'')) {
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
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        if ((t[i].kind == Token::Word || t[i].kind == Token::Quoted) && isWord(t[i + 1], "AS") && t[i + 2].text == QLatin1String("("))
            local.insert(t[i].text.toLower());
    }
    QHash<int, bool> inFrom;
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

struct Expander {
    Catalog &c;
    QStringList order; // names, dependencies first
    QSet<QString> done, visiting;

    void visit(const QString &name)
    {
        const QString key = name.toLower();
        if (done.contains(key))
            return;
        if (visiting.contains(key))
            throw DbError(DbError::Other, 0, QStringLiteral("Query %1 refers to itself").arg(name));
        visiting.insert(key);
        const Entry *e = findLocked(c, name);
        for (const QString &dep : scan(e->body).tables) {
            if (dep.compare(name, Qt::CaseInsensitive) != 0 && findLocked(c, dep))
                visit(dep);
        }
        visiting.remove(key);
        done.insert(key);
        order.append(e->name);
    }

    // Parameters of a query: its declared ones, then those of what it stacks on.
    void paramsOf(const QString &name, QStringList &out, QSet<QString> &seen)
    {
        const QString key = name.toLower();
        if (seen.contains(key))
            return;
        seen.insert(key);
        const Entry *e = findLocked(c, name);
        appendUnique(out, e->params);
        const Scan s = scan(e->body);
        for (const QString &dep : s.tables)
            if (findLocked(c, dep))
                paramsOf(dep, out, seen);
        appendUnique(out, s.params);
    }
};

// Puts `ctes` in front of `body`, merging with a WITH the body already has.
QString withCtes(const QStringList &ctes, const QString &body)
{
    if (ctes.isEmpty())
        return body;
    static const QRegularExpression with(QStringLiteral("^\\s*WITH(\\s+RECURSIVE)?\\s"), QRegularExpression::CaseInsensitiveOption);
    const auto m = with.match(body);
    if (m.hasMatch()) {
        const QString head = m.captured(1).isEmpty() ? QStringLiteral("WITH ") : QStringLiteral("WITH RECURSIVE ");
        return head + ctes.join(QStringLiteral(",\n")) + QStringLiteral(",\n") + body.mid(m.capturedEnd());
    }
    return QStringLiteral("WITH ") + ctes.join(QStringLiteral(",\n")) + QLatin1Char('\n') + body;
}

}

bool QueryCatalog::contains(const QString &name)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    return findLocked(c, name) != nullptr;
}

QString QueryCatalog::sql(const QString &name)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    const Entry *e = findLocked(c, name);
    return e ? e->sql : QString();
}

QStringList QueryCatalog::parameterNames(const QString &name)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    const Entry *e = findLocked(c, name);
    return e ? e->params : QStringList();
}

QString QueryCatalog::writableTable(const QString &name)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    const Entry *e = findLocked(c, name);
    return e ? e->updates : QString();
}

QStringList QueryCatalog::names()
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    loadLocked(c);
    QStringList out;
    for (const Entry &e : std::as_const(c.entries))
        out.append(e.name);
    out.sort(Qt::CaseInsensitive);
    return out;
}

QueryCatalog::Expanded QueryCatalog::expand(const QString &sql)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    loadLocked(c);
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
        x.order.removeLast();
        body = self->body;
    } else {
        const Scan s = scan(sql);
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
        ctes.append(QStringLiteral("\"%1\" AS (\n%2\n)").arg(e->name, e->body));
    }
    out.sql = withCtes(ctes, body);
    if (c.expansions.size() > 2000)
        c.expansions.clear();
    c.expansions.insert(sql, out);
    return out;
}

void QueryCatalog::addQuery(const QString &name, const QString &sql)
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    const Entry e = makeEntry(name, sql);
    c.added.insert(name.toLower(), e);
    if (c.loaded)
        c.entries.insert(name.toLower(), e);
    c.expansions.clear();
}

void QueryCatalog::reload()
{
    Catalog &c = catalog();
    QMutexLocker lock(&c.mutex);
    c.loaded = false;
}

}
