#include "accounts/mdlMovements.h"

#include "accounts/mdlAccount.h"
#include "core/BalanceRefresh.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <tuple>

namespace {

// SQLite binds at most 999 values in one statement.
constexpr int chunkSize = 400;

// The number of places a list of n values takes in a statement: a few sizes only, the unused
// places bound to NULL (which matches nothing), so that one prepared statement serves lists of
// many lengths. Preparing a statement over the whole movement query takes long.
int paddedCount(int n)
{
    for (int size : { 4, 16, 64 })
        if (n <= size)
            return size;
    return chunkSize;
}

// The values, then NULLs up to `places`.
QVariantList paddedValues(QVariantList values, int places)
{
    while (values.size() < places)
        values.append(QVariant());
    return values;
}

QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

db::Connection& connection()
{
    if (!objADO->OpenConnection())
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    return objADO->CmnConection();
}

QList<QVariantList> queryRows(const QString& sql, const QVariantList& values)
{
    // Read straight from the statement: a recordset would also work out whether the long
    // movement query maps onto one table, on every read.
    const db::QueryCatalog::Expanded expanded = db::QueryCatalog::expand(sql);
    if (expanded.parameterNames.isEmpty())
        return connection().rows(expanded.sql, values);
    db::Recordset rst;
    rst.open(sql, &connection(), 0, 1, 1, values);
    QList<QVariantList> out;
    if (rst.recordCount() == 0)
        return out;
    const int n = rst.fieldCount();
    for (rst.moveFirst(); !rst.eof(); rst.moveNext()) {
        QVariantList row;
        for (int i = 0; i < n; ++i)
            row.append(rst.value(i));
        out.append(row);
    }
    return out;
}

// The same rows read straight from the engine, without a recordset in between: for statements
// whose rows are read once, such as a whole season's movements of a source.
QList<QVariantList> plainRows(const QString& sql, const QVariantList& values)
{
    const db::QueryCatalog::Expanded e = db::QueryCatalog::expand(sql);
    if (!e.parameterNames.isEmpty())
        return queryRows(sql, values);
    return connection().rows(e.sql, values);
}

}

namespace {

// Each save notes, inside its transaction and before its writes, what every document it touches
// moved per ledger; once it commits the buffer adds each document's change (as stored now, less
// as noted) instead of summing a busy head's every line again. Whatever the notes cannot vouch
// for is read whole, as before.
// What a document, or a save, moves on one ledger: its debits and its credits, each kept, for
// the views that show a period's debits and credits apart.
struct Turnover {
    double dr = 0;
    double cr = 0;
    double net() const { return dr - cr; }
    Turnover& operator+=(const Turnover& o)
    {
        dr += o.dr;
        cr += o.cr;
        return *this;
    }
    Turnover operator-(const Turnover& o) const { return { dr - o.dr, cr - o.cr }; }
};

struct DocumentNote {
    QHash<QString, Turnover> before; // lower-case ledger -> debits and credits
    bool trusted = false; // taken before any write that could have moved the document
};

struct PendingRefresh {
    QPointer<db::Connection> cn;
    sqlite3* handle = nullptr;
    // Tables written in the open transaction, as the update hook reports them; the hook does not
    // see every change (a DELETE with no WHERE), so its count is checked against SQLite's.
    QSet<QString> written;
    QByteArray lastWritten;
    qint64 hookCount = 0;
    qint64 hookBase = 0;
    qint64 changesBase = 0;
    QHash<QString, DocumentNote> documents; // source + '\n' + key
    QHash<QString, QSet<QString>> sourceTables; // lower-case source -> tables its movements read
    QSet<QString> anySourceTables; // read by a member whose source is not a plain name
    bool sourcesRead = false;
    const db::Recordset* buffer = nullptr;
    QSet<QString> readWhole; // ledgers refreshed in full while the transaction was open
    bool applied = false; // this commit's changes are in the buffer
    QSet<QString> settled; // ledgers right after this commit
    bool blind = false; // watching began inside the open transaction: its earlier writes unseen
    qint64 version = -1; // the database's commit count as the transaction's notes saw it
    int refreshedAt = -1; // the change count of the commit after which a balance refresh ran to its end
    QByteArray lastAutoWritten; // the last table a statement outside a transaction wrote
};

// Whether the balance buffer in use equals a fresh build, so that a reader may take its figures
// without reading the movements again. Known from the build on, as long as every commit since
// was this connection's own and each one that wrote a table the balances read was followed by
// the balance refresh; anything else (a write outside the save path, another connection's
// commit, a change the hook may have missed) ends it until the next build.
struct Currency {
    const db::Recordset* buffer = nullptr;
    sqlite3* handle = nullptr;
    qint64 version = -1; // the data version the buffer was right at
    bool known = false;
    quint64 epoch = 0; // raised at each build and each loss, for what is kept beside the buffer
    QStringList touched; // ledgers whose figures saves have changed since the epoch began
    QHash<QString, QString> options; // the settings the movements read, as the buffer was built
    bool optionsWritten = false; // Defs written since: those settings are compared again
};

Currency& currency()
{
    static Currency c;
    return c;
}

// Buffers built lately and not in use yet (a build is put in use after it returns; a fresh build
// made only to compare with is never put in use): each with what was known when it was built,
// and its row count, which a recordset made elsewhere at a freed build's address hardly shares.
struct Candidate {
    Currency currency;
    int rows = -1;
};
QHash<const db::Recordset*, Candidate>& candidates()
{
    static QHash<const db::Recordset*, Candidate> c;
    return c;
}

void loseCurrency()
{
    Currency& c = currency();
    if (c.known) {
        ++c.epoch;
        c.touched.clear();
    }
    c.known = false;
    candidates().clear();
}

// Since when each buffered balance is right. A save adds its documents' change only to a
// balance read at the commit count its transaction sees: when another connection (another
// machine, another program) has committed since the balance was read, the balance may be stale
// and is read whole. The count is SQLite's data version: it follows the change counter every
// commit writes into the database file's header, so it sees commits of other processes and
// machines, and is compared only on the one connection it was read from.
struct BufferSync {
    const db::Recordset* buffer = nullptr;
    sqlite3* handle = nullptr;
    qint64 built = -1; // every balance of the buffer as read when it was built
    QHash<QString, qint64> read; // lower-case ledger -> read whole since
    // Buffers built lately (a fresh build made to compare with is one too) -> connection, count.
    QHash<const db::Recordset*, std::pair<sqlite3*, qint64>> builds;
};

// The state of the buffer in use now (rstBFR_TB).
BufferSync& bufferSync()
{
    static BufferSync s;
    if (s.buffer != rstBFR_TB.get()) {
        s.buffer = rstBFR_TB.get();
        const auto build = s.builds.value(s.buffer, { nullptr, -1 });
        s.handle = build.first;
        s.built = build.second;
        s.read.clear();
    }
    return s;
}

qint64 dataVersion(db::Connection& cn) { return cn.scalar(QStringLiteral("PRAGMA data_version")).toLongLong(); }

// The commit count at which the ledger's buffered balance was right; -1 when unknown.
qint64 readSince(db::Connection& cn, const QString& lowerLedger)
{
    const BufferSync& s = bufferSync();
    if (s.buffer != rstBFR_TB.get() || s.handle != cn.handle() || s.built < 0)
        return -1;
    return s.read.value(lowerLedger, s.built);
}

PendingRefresh& pending()
{
    static PendingRefresh p;
    return p;
}

void clearPending()
{
    PendingRefresh& p = pending();
    p.written.clear();
    p.lastWritten.clear();
    p.documents.clear();
    p.sourceTables.clear();
    p.anySourceTables.clear();
    p.sourcesRead = false;
    p.buffer = nullptr;
    p.readWhole.clear();
    p.applied = false;
    p.settled.clear();
    p.blind = false;
    p.version = -1;
    p.refreshedAt = -1;
    if (p.handle) {
        p.hookBase = p.hookCount;
        p.changesBase = sqlite3_total_changes(p.handle);
    }
}

const QSet<QString>& balanceTables();
void settleCommit();

void onRowChanged(void* context, int, const char*, const char* table, sqlite3_int64)
{
    auto* p = static_cast<PendingRefresh*>(context);
    ++p->hookCount;
    // Only the connection's own transactions are followed: a short one of bare BEGIN and COMMIT
    // (the save lock's, taken before the save's transaction opens) has committed on its own, and
    // its tables are none of the next transaction's writes.
    if (BalanceRefresh::writesQuiet())
        return;
    // Of the settings only a few are read by the movements: compared when the buffer is next asked.
    if (sqlite3_stricmp(table, "Defs") == 0)
        currency().optionsWritten = true;
    if (sqlite3_get_autocommit(p->handle) || !p->cn || !p->cn->inTransaction()) {
        // A statement committing on its own: no save path refreshes the balances after it.
        if (p->lastAutoWritten != table) {
            p->lastAutoWritten = table;
            if (balanceTables().contains(QString::fromUtf8(table).toLower()))
                loseCurrency();
        }
        return;
    }
    if (p->lastWritten == table)
        return;
    p->lastWritten = table;
    p->written.insert(QString::fromUtf8(table).toLower());
}

// Watches objADO's connection: which tables each transaction writes, and the end of it.
void watch(db::Connection& cn)
{
    PendingRefresh& p = pending();
    sqlite3* handle = cn.handle();
    if (p.cn == &cn && p.handle == handle)
        return;
    if (p.cn != &cn) {
        // After objADO's own step, which runs the refreshes queued by the transaction.
        QObject::connect(&cn, &db::Connection::commitComplete, &cn, [] {
            settleCommit();
            clearPending();
        });
        QObject::connect(&cn, &db::Connection::rolledBack, &cn, [] { clearPending(); });
    }
    p.cn = &cn;
    p.handle = handle;
    if (handle)
        sqlite3_update_hook(handle, onRowChanged, &p);
    clearPending();
    p.blind = cn.inTransaction();
}

// Tables named after FROM or JOIN in a query, stored queries read through to their tables.
void tablesOf(const QString& sql, QSet<QString>& out, int depth = 0, QHash<QString, QString>* readThrough = nullptr)
{
    static const QRegularExpression from(
        QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Za-z_][A-Za-z0-9_]*)"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = from.globalMatch(sql); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0)
            continue;
        if (depth < 8 && db::QueryCatalog::contains(name)) {
            const QString text = db::QueryCatalog::sql(name);
            if (readThrough)
                readThrough->insert(name, text);
            tablesOf(text, out, depth + 1, readThrough);
        }
        else
            out.insert(name.toLower());
    }
}

void readSources(PendingRefresh& p)
{
    if (p.sourcesRead)
        return;
    // What a member's text reads and names, worked out once per text rather than on every
    // transaction (the text is the key: a member registered or replaced later is read anew).
    struct MemberSources {
        QSet<QString> tables;
        QSet<QString> sources;
        bool unnamed = false; // a source worked out row by row: any may be it
        QHash<QString, QString> readThrough; // stored queries read through, with their texts then
        bool current() const
        {
            for (auto it = readThrough.cbegin(); it != readThrough.cend(); ++it)
                if (db::QueryCatalog::sql(it.key()) != it.value())
                    return false;
            return true;
        }
    };
    static QHash<QString, MemberSources> known;
    static const QRegularExpression named(
        QStringLiteral("'([^']*)'\\s+AS\\s+strSource\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unionAll(
        QStringLiteral("\\bUNION\\s+ALL\\b"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& member : db::QueryCatalog::unionMembers(QStringLiteral("Ac_qryMovements"))) {
        const QString sql = db::QueryCatalog::sql(member);
        auto found = known.constFind(sql);
        if (found == known.cend() || !found->current()) {
            MemberSources m;
            tablesOf(sql, m.tables, 0, &m.readThrough);
            int arms = 1, literal = 0;
            for (auto it = unionAll.globalMatch(sql); it.hasNext(); it.next())
                ++arms;
            for (auto it = named.globalMatch(sql); it.hasNext();) {
                m.sources.insert(it.next().captured(1).toLower());
                ++literal;
            }
            m.unnamed = literal < arms;
            if (known.size() > 1000)
                known.clear();
            found = known.insert(sql, m);
        }
        if (found->unnamed)
            p.anySourceTables.unite(found->tables);
        for (const QString& source : std::as_const(found->sources))
            p.sourceTables[source].unite(found->tables);
    }
    p.sourcesRead = true;
}

// The tables (lower case) whose rows the buffer's balances read: the ledgers and every voucher
// table of the movements.
QStringList options; // the settings the movements read, found with balanceTables

// Asked after every commit: worked out again only when the catalog has changed.
const QSet<QString>& balanceTables()
{
    static std::optional<quint64> readAt;
    static QSet<QString> tables;
    if (const quint64 generation = db::QueryCatalog::generation(); readAt != generation) {
        const QStringList members = db::QueryCatalog::unionMembers(QStringLiteral("Ac_qryMovements"));
        QString texts = db::QueryCatalog::sql(QStringLiteral("Ac_TB_NoDates_Final"));
        for (const QString& member : members)
            texts += QLatin1Char('\n') + db::QueryCatalog::sql(member);
        tables.clear();
        tablesOf(texts, tables);
        tables.insert(QStringLiteral("ac_ledgermaster"));
        tables.remove(QStringLiteral("defs"));
        options.clear();
        static const QRegularExpression option(
            QStringLiteral("\\bstrOptionName\\s*=\\s*'([^']*)'"), QRegularExpression::CaseInsensitiveOption);
        for (auto it = option.globalMatch(texts); it.hasNext();)
            options.append(it.next().captured(1));
        options.removeDuplicates();
        readAt = generation;
    }
    return tables;
}

// The settings (Defs) the movements read, by name.
QHash<QString, QString> balanceOptionValues(db::Connection& cn)
{
    balanceTables();
    QHash<QString, QString> values;
    for (const QString& name : std::as_const(options))
        values.insert(name, cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { name }).toString());
    return values;
}

// A transaction of the watched connection has committed (its queued work done): when it wrote
// a table the balances read and no balance refresh followed it, the buffer may be behind.
void settleCommit()
{
    PendingRefresh& p = pending();
    if (!p.handle || p.refreshedAt == objADO->TRANSACTION_NO)
        return;
    const bool allSeen = sqlite3_total_changes(p.handle) - p.changesBase <= p.hookCount - p.hookBase;
    if (!allSeen || p.blind || p.written.intersects(balanceTables()))
        loseCurrency();
}

QString documentKey(const QString& source, const QString& key) { return source + QLatin1Char('\n') + key.trimmed(); }

// True when every part of the movements of source keys its rows by their day, date(X.datDate),
// and dates them by X.datDate itself. Such a key is an expression no index serves; the rows'
// date column is, through its table's date index.
bool keyedByDay(const QString& source)
{
    static const QRegularExpression comment(QStringLiteral("--[^\\n]*"));
    static const QRegularExpression unionAll(
        QStringLiteral("\\bUNION\\s+ALL\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression named(
        QStringLiteral("'([^']*)'\\s+AS\\s+strSource\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dayKey(
        QStringLiteral("\\bdate\\(\\s*(?:([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*)?datDate\\s*\\)\\s+AS\\s+numVoucherID\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dated(
        QStringLiteral("(?:\\b([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*)?\\bdatDate\\s+AS\\s+datDate\\b"),
        QRegularExpression::CaseInsensitiveOption);
    bool any = false;
    for (const QString& member : db::QueryCatalog::unionMembers(QStringLiteral("Ac_qryMovements"))) {
        QString sql = db::QueryCatalog::sql(member);
        sql.remove(comment);
        for (const QString& part : sql.split(unionAll)) {
            const QRegularExpressionMatch from = named.match(part);
            if (!from.hasMatch())
                return false; // a source worked out row by row: it may be this one
            if (from.captured(1).compare(source, Qt::CaseInsensitive) != 0)
                continue;
            const QRegularExpressionMatch key = dayKey.match(part);
            const QRegularExpressionMatch date = dated.match(part);
            if (!key.hasMatch() || !date.hasMatch() || key.captured(1).compare(date.captured(1), Qt::CaseInsensitive) != 0)
                return false;
            any = true;
        }
    }
    return any;
}

// A whole source's movements (a season of lines) summed as the engine steps through them:
// the same sums, in the same order, without a value made for every line.
bool sumWholeSource(const QString& sql, const QVariantList& values, QHash<QString, Turnover>& out, QStringList* names)
{
    const db::QueryCatalog::Expanded e = db::QueryCatalog::expand(sql);
    if (!e.parameterNames.isEmpty())
        return false;
    QList<std::pair<QByteArray, Turnover>> sums; // each spelling in the order first met
    QHash<QByteArray, qsizetype> at;
    connection().eachRow(e.sql, values, [&](sqlite3_stmt* st) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int bytes = sqlite3_column_bytes(st, 0);
        if (!text || bytes == 0)
            return;
        const QByteArray name = QByteArray::fromRawData(text, bytes);
        auto found = at.constFind(name);
        if (found == at.cend()) {
            found = at.insert(QByteArray(text, bytes), sums.size());
            sums.append({ found.key(), {} });
        }
        Turnover& t = sums[found.value()].second;
        t += Turnover { sqlite3_column_double(st, 1), sqlite3_column_double(st, 2) };
    });
    for (const auto& [spelling, turnover] : std::as_const(sums)) {
        const QString name = QString::fromUtf8(spelling);
        const QString lower = name.toLower();
        if (names && !out.contains(lower))
            names->append(name);
        out[lower] += turnover;
    }
    return true;
}

// What the document moves per ledger as stored now; names keeps each ledger's spelling.
QHash<QString, Turnover> documentMovements(const QString& source, const QString& key, QStringList* names = nullptr)
{
    QString sql = QStringLiteral("SELECT strLedgerName, numDr, numCr FROM Ac_qryMovements WHERE strSource = ?");
    QVariantList values { source };
    if (!key.trimmed().isEmpty()) {
        bool ok = false;
        const qlonglong number = key.trimmed().toLongLong(&ok);
        sql += QStringLiteral(" AND numVoucherID = ?");
        values.append(ok ? QVariant(number) : QVariant(key.trimmed()));
        // A day's rows also lie between the day and the next one, as dates are stored as text
        // (yyyy-MM-dd, a time after it at most): that range reads them through the date index.
        const QDate day = QDate::fromString(key.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid() && keyedByDay(source)) {
            sql += QStringLiteral(" AND datDate >= ? AND datDate < ?");
            values.append(day.toString(QStringLiteral("yyyy-MM-dd")));
            values.append(day.addDays(1).toString(QStringLiteral("yyyy-MM-dd")));
        }
    }
    // Summed here, in the order the lines come, which is the order the names are given in.
    QHash<QString, Turnover> out;
    if (key.trimmed().isEmpty() && sumWholeSource(sql, values, out, names))
        return out;
    QHash<QString, QString> lowerOf; // each spelling met, lower-cased once
    for (const QVariantList& row : plainRows(sql, values)) {
        const QString name = row.value(0).toString();
        if (name.isEmpty())
            continue;
        auto spelling = lowerOf.constFind(name);
        if (spelling == lowerOf.cend())
            spelling = lowerOf.insert(name, name.toLower());
        const QString& lower = spelling.value();
        if (names && !out.contains(lower))
            names->append(name);
        out[lower] += Turnover { row.value(1).toDouble(), row.value(2).toDouble() };
    }
    return out;
}

// What each of several documents of one source moves per ledger as stored now, read in one go
// per few hundred keys: key (trimmed) -> lower-case ledger -> debits and credits. names keeps
// each ledger's spelling.
QHash<QString, QHash<QString, Turnover>> documentsMovements(
    const QString& source, const QStringList& keys, QStringList* names = nullptr)
{
    QHash<QString, QHash<QString, Turnover>> out;
    QStringList distinct;
    for (const QString& key : keys) {
        const QString k = key.trimmed();
        if (!k.isEmpty() && !out.contains(k)) {
            out.insert(k, {});
            distinct.append(k);
        }
    }
    QSet<QString> named;
    for (int from = 0; from < distinct.size(); from += chunkSize) {
        const QStringList part = distinct.mid(from, chunkSize);
        QVariantList ids;
        QHash<QString, QString> byId; // the key as the movements give it back -> the key
        for (const QString& key : part) {
            bool ok = false;
            const qlonglong number = key.toLongLong(&ok);
            ids.append(ok ? QVariant(number) : QVariant(key));
            byId.insert(ok ? QString::number(number) : key, key);
        }
        const int places = paddedCount(int(part.size()));
        const QString sql = QStringLiteral("SELECT numVoucherID, strLedgerName, numDr, numCr FROM Ac_qryMovements "
                                           "WHERE strSource = ? AND numVoucherID IN (%1)")
                                .arg(placeholders(places));
        for (const QVariantList& row : queryRows(sql, QVariantList { source } + paddedValues(ids, places))) {
            const QString name = row.value(1).toString();
            if (name.isEmpty())
                continue;
            const QVariant id = row.value(0);
            QString idText = id.toString().trimmed();
            if (id.typeId() == QMetaType::LongLong)
                idText = QString::number(id.toLongLong());
            else if (id.typeId() == QMetaType::Double && id.toDouble() == std::floor(id.toDouble()))
                idText = QString::number(qlonglong(id.toDouble()));
            const auto key = byId.constFind(idText);
            if (key == byId.cend())
                continue;
            const QString lower = name.toLower();
            if (names && !named.contains(lower)) {
                named.insert(lower);
                names->append(name);
            }
            out[key.value()][lower] += Turnover { row.value(2).toDouble(), row.value(3).toDouble() };
        }
    }
    return out;
}

bool bufferOpen() { return rstBFR_TB && rstBFR_TB->isOpen(); }

// Whether `name` lower-cased is `lower`: an ASCII name is compared in place, without the copy
// toLower makes, as the buffer's every ledger is looked at for the few a save moved.
bool lowersTo(const QString& name, const QString& lower)
{
    for (const QChar c : name)
        if (c.unicode() >= 0x80)
            return name.toLower() == lower;
    if (name.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        if (c != lower.at(i).unicode())
            return false;
    }
    return true;
}

// The key of a buffer row's name among the few lower-case names wanted (none given: any name,
// lower-cased); a null string when it is none of them.
QString wantedKey(const QStringList& wanted, const QString& name)
{
    if (wanted.isEmpty())
        return name.toLower();
    for (const QString& key : wanted)
        if (lowersTo(name, key))
            return key;
    return QString();
}

// The names due, listed when they are few enough to be compared one by one.
template <typename Hash> QStringList fewKeys(const Hash& due) { return due.size() <= 8 ? due.keys() : QStringList(); }

// Where each ledger was last found in the buffer (its 1-based position): a save's few ledgers
// are looked for there first, and the buffer is walked only for those not found so.
QHash<QString, int>& lastFound()
{
    static QHash<QString, int> positions;
    return positions;
}

// Moves the buffer onto each of its rows named in `due` (lower-case names) and calls
// visit(name as buffered, entry) there, taking the entry out of `due`: what is left is not
// buffered. Ends on the first row.
// The buffer's shown balance of the current ledger: a text that already reads that balance (a
// voucher form writes its own figure after its save) stays as it is, so what the clerk reads
// next does not depend on whether a refresh came in between.
void setShownBalance(int newCbal, double balance)
{
    if (!ReadsBalance(rstBFR_TB->value(newCbal).toString(), balance))
        rstBFR_TB->setValue(newCbal, BalanceText(balance));
}

template <typename T, typename Visit> void visitBuffered(QHash<QString, T>& due, Visit visit)
{
    const int rows = rstBFR_TB->recordCount();
    if (due.isEmpty() || rows == 0)
        return;
    const int nameField = rstBFR_TB->fieldIndex(QStringLiteral("strLedgerName"));
    QHash<QString, int>& found = lastFound();
    for (auto it = due.begin(); it != due.end();) {
        const int at = found.value(it.key());
        if (at >= 1 && at <= rows) {
            rstBFR_TB->setAbsolutePosition(at);
            const QString name = rstBFR_TB->value(nameField).toString();
            if (lowersTo(name, it.key())) {
                visit(name, it);
                it = due.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (!due.isEmpty()) {
        if (found.size() > 100000)
            found.clear();
        const QStringList wanted = fewKeys(due);
        for (rstBFR_TB->moveFirst(); !rstBFR_TB->eof() && !due.isEmpty(); rstBFR_TB->moveNext()) {
            const QString name = rstBFR_TB->value(nameField).toString();
            const QString key = wantedKey(wanted, name);
            const auto it = key.isNull() ? due.end() : due.find(key);
            if (it == due.end())
                continue;
            found.insert(it.key(), rstBFR_TB->absolutePosition());
            visit(name, it);
            due.erase(it);
        }
    }
    rstBFR_TB->moveFirst();
}

// Reads the given ledgers' balances whole from the database into the buffer; a ledger missing
// from the buffer (opened since it was built) makes it read whole again.
void readBalances(const QStringList& names)
{
    NoteLedgersTouched(names);
    db::Connection& cn = connection();
    // Taken before the reads: a commit slipping in between only makes the ledger read again.
    const qint64 version = dataVersion(cn);
    struct Read {
        QString name;
        double shown, exact;
        Turnover totals;
    };
    QList<Read> balances;
    for (int from = 0; from < names.size(); from += chunkSize) {
        const QStringList part = names.mid(from, chunkSize);
        const int places = paddedCount(int(part.size()));
        const QString marks = placeholders(places);
        // The movements are filtered by ledger before they are grouped, so each voucher table's
        // index on its ledger column serves and only these ledgers' lines are read.
        const QString sql = QStringLiteral(
            "SELECT strLedgerName, round(B, 2) + 0.0, B, D, C FROM ("
            "SELECT M.strLedgerName AS strLedgerName, CASE WHEN upper(trim(M.strDrCr)) = 'CR' THEN "
            "-ifnull(M.numOpeningBalance, 0) "
            "ELSE ifnull(M.numOpeningBalance, 0) END + ifnull(T.numDr, 0) - ifnull(T.numCr, 0) + 0.0 AS B, "
            "ifnull(T.numDr, 0) + 0.0 AS D, ifnull(T.numCr, 0) + 0.0 AS C "
            "FROM Ac_LedgerMaster AS M "
            "LEFT JOIN (SELECT strLedgerName COLLATE NOCASE AS lgr, sum(numDr) AS numDr, sum(numCr) AS numCr "
            "FROM Ac_qryMovements WHERE strLedgerName IN (%1) GROUP BY strLedgerName COLLATE NOCASE) AS T "
            "ON T.lgr = M.strLedgerName "
            "WHERE M.strLedgerName IN (%1))")
                                .arg(marks);
        QVariantList listed;
        for (const QString& n : part)
            listed.append(n);
        listed = paddedValues(listed, places);
        for (const QVariantList& row : queryRows(sql, listed + listed))
            balances.append({ row.value(0).toString(), row.value(1).toDouble(), row.value(2).toDouble(),
                { row.value(3).toDouble(), row.value(4).toDouble() } });
    }
    // One pass over the buffer: a search per ledger would re-index it after every write.
    QHash<QString, Read> due;
    for (const Read& read : std::as_const(balances))
        due.insert(read.name.toLower(), read);
    if (due.isEmpty())
        return;
    const int newCbal = rstBFR_TB->fieldIndex(QStringLiteral("NewCbal"));
    const int exactField = rstBFR_TB->fieldIndex(QStringLiteral("numBalance"));
    const int drField = rstBFR_TB->fieldIndex(QStringLiteral("numDrTotal"));
    const int crField = rstBFR_TB->fieldIndex(QStringLiteral("numCrTotal"));
    visitBuffered(due, [&](const QString&, auto it) {
        setShownBalance(newCbal, it.value().shown);
        if (exactField >= 0)
            rstBFR_TB->setValue(exactField, it.value().exact);
        if (drField >= 0 && crField >= 0) {
            rstBFR_TB->setValue(drField, it.value().totals.dr);
            rstBFR_TB->setValue(crField, it.value().totals.cr);
        }
    });
    BufferSync& sync = bufferSync();
    if (sync.buffer == rstBFR_TB.get() && sync.handle == cn.handle())
        for (const QString& name : names)
            sync.read.insert(name.toLower(), version);
    if (!due.isEmpty())
        rstBFR_TB = BuildBalanceBuffer();
}

// A balance this close to half a paisa may round either way depending on the order it was
// added up in: such a ledger is read whole.
bool nearHalfPaisa(double balance)
{
    const double paise = std::fabs(balance) * 100.0;
    return std::fabs(paise - std::floor(paise) - 0.5) < 1e-6;
}

// Adds each ledger's change to its buffered balance; the ledgers it cannot add to safely (no
// unrounded balance kept, or a figure another step has changed since) go to readWhole.
void addChanges(const QHash<QString, Turnover>& changes, QStringList& readWhole, QSet<QString>& settled)
{
    if (changes.isEmpty())
        return;
    NoteLedgersTouched(changes.keys());
    QHash<QString, Turnover> due = changes;
    const int newCbal = rstBFR_TB->fieldIndex(QStringLiteral("NewCbal"));
    const int exactField = rstBFR_TB->fieldIndex(QStringLiteral("numBalance"));
    const int drField = rstBFR_TB->fieldIndex(QStringLiteral("numDrTotal"));
    const int crField = rstBFR_TB->fieldIndex(QStringLiteral("numCrTotal"));
    const bool totalsKept = drField >= 0 && crField >= 0;
    if (exactField >= 0) {
        visitBuffered(due, [&](const QString& name, auto it) {
            const QVariant exact = rstBFR_TB->value(exactField);
            const double shown = BalanceValue(rstBFR_TB->value(newCbal).toString());
            const double now = exact.toDouble() + it.value().net();
            // The debit and credit totals are added to as the balance is, under the same rule.
            const QVariant dr = totalsKept ? rstBFR_TB->value(drField) : QVariant(0.0);
            const QVariant cr = totalsKept ? rstBFR_TB->value(crField) : QVariant(0.0);
            const double drNow = dr.toDouble() + it.value().dr;
            const double crNow = cr.toDouble() + it.value().cr;
            if (exact.isNull() || std::fabs(vb::roundPaise(exact.toDouble()) - shown) > 1e-6 || nearHalfPaisa(now)
                || dr.isNull() || cr.isNull() || nearHalfPaisa(drNow) || nearHalfPaisa(crNow)) {
                readWhole.append(name);
            } else {
                rstBFR_TB->setValue(exactField, now);
                if (totalsKept) {
                    rstBFR_TB->setValue(drField, drNow);
                    rstBFR_TB->setValue(crField, crNow);
                }
                setShownBalance(newCbal, now);
                settled.insert(it.key());
            }
        });
    }
    // Not in the buffer (or no unrounded balance kept): read whole, which reads a new ledger in.
    for (auto it = due.cbegin(); it != due.cend(); ++it)
        readWhole.append(it.key());
}

QStringList distinctNames(const QStringList& ledgers)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : ledgers) {
        if (!name.isEmpty() && !seen.contains(name.toLower())) {
            seen.insert(name.toLower());
            names.append(name);
        }
    }
    return names;
}

// The first refresh after a commit that noted documents: every noted document's change added.
void applyNotes(PendingRefresh& p, const QStringList& handed)
{
    QHash<QString, Turnover> changes;
    QStringList readWhole = QStringList(p.readWhole.cbegin(), p.readWhole.cend());
    QSet<QString> explained;
    const bool sameBuffer = p.buffer == rstBFR_TB.get();
    // The documents of a source with several read in one go (a day's by the day each).
    QHash<QString, QStringList> keysOf;
    for (auto it = p.documents.cbegin(); it != p.documents.cend(); ++it) {
        const int cut = int(it.key().indexOf(QLatin1Char('\n')));
        keysOf[it.key().left(cut)].append(it.key().mid(cut + 1));
    }
    QHash<QString, QHash<QString, Turnover>> stored; // document -> its movements now
    for (auto it = keysOf.cbegin(); it != keysOf.cend(); ++it) {
        const bool oneByOne = it.value().size() == 1 || it.value().contains(QString()) || keyedByDay(it.key());
        if (oneByOne) {
            for (const QString& key : it.value())
                stored.insert(documentKey(it.key(), key), documentMovements(it.key(), key));
            continue;
        }
        const auto moved = documentsMovements(it.key(), it.value());
        for (const QString& key : it.value())
            stored.insert(documentKey(it.key(), key), moved.value(key));
    }
    for (auto it = p.documents.cbegin(); it != p.documents.cend(); ++it) {
        const QHash<QString, Turnover> now = stored.value(it.key());
        const DocumentNote& note = it.value();
        QSet<QString> ledgers(note.before.keyBegin(), note.before.keyEnd());
        ledgers.unite(QSet<QString>(now.keyBegin(), now.keyEnd()));
        explained.unite(ledgers);
        for (const QString& ledger : std::as_const(ledgers)) {
            if (note.trusted && sameBuffer && p.version >= 0 && readSince(*p.cn, ledger) == p.version)
                changes[ledger] += now.value(ledger) - note.before.value(ledger);
            else
                readWhole.append(ledger);
        }
    }
    // A ledger handed over that no noted document moves means writes the notes do not cover;
    // so do writes to a voucher table of a source nothing was noted for: read those whole.
    bool uncovered = false;
    for (const QString& name : handed)
        uncovered = uncovered || !explained.contains(name.toLower());
    readSources(p);
    QSet<QString> notedSources;
    for (auto it = p.documents.cbegin(); it != p.documents.cend(); ++it)
        notedSources.insert(it.key().left(int(it.key().indexOf(QLatin1Char('\n')))).toLower());
    for (auto it = p.sourceTables.cbegin(); it != p.sourceTables.cend() && !uncovered; ++it)
        uncovered = !notedSources.contains(it.key()) && it.value().intersects(p.written);
    uncovered = uncovered || p.anySourceTables.intersects(p.written);
    if (uncovered)
        readWhole += handed;
    for (const QString& name : std::as_const(readWhole))
        changes.remove(name.toLower());
    addChanges(changes, readWhole, p.settled);
    readWhole = distinctNames(readWhole);
    readBalances(readWhole);
    for (const QString& name : std::as_const(readWhole))
        p.settled.insert(name.toLower());
    p.applied = true;
}

}

namespace {

// Notes what the documents of source move now (key -> ledger -> amount), inside the open
// transaction and before their writes.
void noteDocuments(const QString& source, const QHash<QString, QHash<QString, Turnover>>& moved)
{
    PendingRefresh& p = pending();
    if (p.applied) {
        // A transaction begun while the last commit's steps still run: its writes so far unseen.
        clearPending();
        p.blind = true;
    }
    readSources(p);
    if (p.version < 0 && p.cn)
        p.version = dataVersion(*p.cn);
    // Trusted only when nothing this source's movements read has been written yet in the
    // transaction, and every change made so far was seen by the hook.
    const bool allSeen = sqlite3_total_changes(p.handle) - p.changesBase <= p.hookCount - p.hookBase;
    const auto tables = p.sourceTables.constFind(source.toLower());
    const bool trusted = allSeen && !p.blind && tables != p.sourceTables.cend() && !tables.value().intersects(p.written)
        && !p.anySourceTables.intersects(p.written);
    for (auto it = moved.cbegin(); it != moved.cend(); ++it) {
        const QString doc = documentKey(source, it.key());
        if (p.documents.contains(doc))
            continue;
        if (p.documents.isEmpty())
            p.buffer = rstBFR_TB.get();
        p.documents.insert(doc, DocumentNote { it.value(), trusted });
    }
}

}

QStringList MovementLedgers(const QString& source, const QString& key)
{
    QStringList names;
    db::Connection& cn = connection();
    const bool note = bufferOpen() && cn.inTransaction();
    if (bufferOpen())
        watch(cn);
    const QHash<QString, Turnover> moved = documentMovements(source, key, &names);
    if (note)
        noteDocuments(source, { { key.trimmed(), moved } });
    return names;
}

QStringList MovementLedgers(const QString& source, const QStringList& keys)
{
    QStringList names;
    db::Connection& cn = connection();
    const bool note = bufferOpen() && cn.inTransaction();
    if (bufferOpen())
        watch(cn);
    const auto moved = documentsMovements(source, keys, &names);
    if (note)
        noteDocuments(source, moved);
    return names;
}

namespace {

void refreshLedgers(const QStringList& ledgers)
{
    const QStringList names = distinctNames(ledgers);
    db::Connection& cn = connection();
    PendingRefresh& p = pending();
    const bool noted = p.cn == &cn && !p.documents.isEmpty();
    if (noted && cn.inTransaction()) {
        // Read as stored mid-transaction: the commit reads them whole again rather than add.
        readBalances(names);
        for (const QString& name : names)
            p.readWhole.insert(name.toLower());
        return;
    }
    if (noted && !p.applied) {
        applyNotes(p, names);
        return;
    }
    if (noted) {
        // A further refresh queued by the same transaction: what the first left out.
        QStringList rest;
        for (const QString& name : names) {
            if (!p.settled.contains(name.toLower()))
                rest.append(name);
        }
        readBalances(rest);
        for (const QString& name : std::as_const(rest))
            p.settled.insert(name.toLower());
        return;
    }
    readBalances(names);
}

}

void RefreshBalanceBuffer(const QStringList& ledgers)
{
    if (!bufferOpen())
        return;
    const bool afterCommit = !connection().inTransaction();
    NoteLedgersTouched(ledgers);
    refreshLedgers(ledgers);
    if (afterCommit)
        NoteBufferRefreshed();
}

void NoteBufferRefreshed()
{
    // Run from the work a commit queued, the change counter raised for that commit first: a
    // step outside that work leaves an older count, which the next commit does not match.
    PendingRefresh& p = pending();
    if (objADO->OpenConnection() && p.cn == &objADO->CmnConection() && !p.cn->inTransaction())
        p.refreshedAt = objADO->TRANSACTION_NO;
}

void NoteLedgersTouched(const QStringList& ledgers)
{
    Currency& c = currency();
    if (c.touched.size() + ledgers.size() > 20000) {
        // Beyond what a reader would look at one by one: it reads everything again.
        c.touched.clear();
        ++c.epoch;
        return;
    }
    for (const QString& name : ledgers)
        if (!name.isEmpty())
            c.touched.append(name);
}

bool BalanceBufferCurrent()
{
    if (!bufferOpen() || !objADO->OpenConnection())
        return false;
    db::Connection& cn = objADO->CmnConection();
    Currency& c = currency();
    const PendingRefresh& p = pending();
    if (c.buffer != rstBFR_TB.get()) {
        const auto built = candidates().constFind(rstBFR_TB.get());
        if (built == candidates().cend() || built->rows != rstBFR_TB->recordCount())
            return false;
        const quint64 epoch = c.epoch + 1;
        c = built->currency;
        c.epoch = epoch;
        candidates().clear();
    }
    if (!c.known || c.buffer != rstBFR_TB.get() || c.handle != cn.handle() || p.cn != &cn || p.handle != cn.handle()
        || cn.inTransaction())
        return false;
    if (dataVersion(cn) != c.version) {
        loseCurrency();
        return false;
    }
    if (c.optionsWritten) {
        c.optionsWritten = false;
        if (balanceOptionValues(cn) != c.options) {
            loseCurrency();
            return false;
        }
    }
    return true;
}

BalanceKnowledge BalanceBufferKnowledge()
{
    const Currency& c = currency();
    return { c.epoch, int(c.touched.size()) };
}

QStringList LedgersTouchedSince(const BalanceKnowledge& since)
{
    const Currency& c = currency();
    if (since.epoch != c.epoch || since.touched > c.touched.size())
        return {};
    return c.touched.mid(since.touched);
}

qint64 BalanceDataVersion() { return dataVersion(connection()); }

void BalanceBufferBuilt(const db::Recordset* buffer, qint64 version)
{
    db::Connection& cn = connection();
    // Read inside a transaction, it holds what a rollback may still take back.
    Currency built { buffer, cn.handle(), version, version >= 0 && !cn.inTransaction(), 0, {},
        balanceOptionValues(cn), false };
    Currency& c = currency();
    if (buffer == rstBFR_TB.get()) {
        // Built again at the address of the buffer in use.
        built.epoch = c.epoch + 1;
        c = built;
    } else {
        if (candidates().size() > 16)
            candidates().clear();
        candidates().insert(buffer, { built, buffer ? buffer->recordCount() : -1 });
    }
    BufferSync& s = bufferSync();
    if (s.builds.size() > 16)
        s.builds.clear();
    s.builds.insert(buffer, { connection().handle(), version });
    if (buffer == s.buffer) {
        // Built again at the address of the buffer in use.
        s.handle = connection().handle();
        s.built = version;
        s.read.clear();
    }
}

void WatchBalanceWrites()
{
    if (bufferOpen() && objADO->OpenConnection())
        watch(objADO->CmnConection());
}

void InstallBalanceRefresh()
{
    BalanceRefresh::install(
        [](const QString& source, const QString& key) { return MovementLedgers(source, key); }, RefreshBalanceBuffer);
}

namespace {
bool noMovementOutside(const QDate& from, const QDate& to);
}

std::optional<QHash<QString, double>> KeptMovementsUpTo(const QDate& to)
{
    if (!to.isValid() || !BalanceBufferCurrent())
        return std::nullopt;
    db::Connection& cn = objADO->CmnConection();
    if (!noMovementOutside(QDate(), to))
        return std::nullopt;
    // The openings as the buffer counted them, taken out again: the caller counts its own.
    QHash<QString, double> openings;
    for (const QVariantList& r : cn.rows(QStringLiteral(
             "SELECT strLedgerName, CASE WHEN upper(trim(strDrCr)) = 'CR' THEN -ifnull(numOpeningBalance, 0) "
             "ELSE ifnull(numOpeningBalance, 0) END FROM Ac_LedgerMaster")))
        openings.insert(r.at(0).toString(), r.at(1).toDouble());
    db::Recordset& b = *rstBFR_TB;
    const int name = b.fieldIndex(QStringLiteral("strLedgerName"));
    const int exact = b.fieldIndex(QStringLiteral("numBalance"));
    const int newCbal = b.fieldIndex(QStringLiteral("NewCbal"));
    if (name < 0 || newCbal < 0 || b.recordCount() != openings.size())
        return std::nullopt;
    QHash<QString, double> out;
    out.reserve(openings.size());
    if (b.recordCount() > 0) {
        for (b.moveFirst(); !b.eof(); b.moveNext()) {
            const QString ledger = b.value(name).toString();
            const auto opening = openings.constFind(ledger);
            if (opening == openings.cend())
                return std::nullopt;
            const QVariant kept = exact >= 0 ? b.value(exact) : QVariant();
            const double balance = kept.isNull() ? BalanceValue(b.value(newCbal).toString()) : kept.toDouble();
            out.insert(ledger, balance - *opening);
        }
        b.moveFirst();
    }
    if (out.size() != openings.size())
        return std::nullopt;
    return out;
}

namespace {

// Whether no movement is undated or dated after `to` or, when `from` is given, before it. Asked
// only while the buffer is known current. A full reading's yes is kept with what was known of
// the buffer then: while that stays the buffer's epoch, a movement dated outside can only have
// come with a save, and every save logs the ledgers it touched, so only those are read again.
bool noMovementOutside(const QDate& from, const QDate& to)
{
    struct Known {
        BalanceKnowledge at;
        bool yes = false;
    };
    static QHash<std::pair<QDate, QDate>, Known> known;
    const BalanceKnowledge now = BalanceBufferKnowledge();
    const std::pair<QDate, QDate> period { from, to };
    const QString outside = from.isValid()
        ? QStringLiteral("(datDate IS NULL OR datDate < date(?) OR datDate >= date(?, '+1 day'))")
        : QStringLiteral("(datDate IS NULL OR datDate >= date(?, '+1 day'))");
    const QVariantList bounds = from.isValid() ? QVariantList { from, to } : QVariantList { to };
    const auto kept = known.constFind(period);
    if (kept != known.cend() && kept->yes && kept->at.epoch == now.epoch && kept->at.touched <= now.touched) {
        const QStringList touched = distinctNames(LedgersTouchedSince(kept->at));
        for (int at = 0; at < touched.size(); at += chunkSize) {
            const QStringList part = touched.mid(at, chunkSize);
            const int places = paddedCount(int(part.size()));
            QVariantList names;
            for (const QString& n : part)
                names.append(n);
            const QString sql = QStringLiteral("SELECT 1 FROM Ac_qryMovements WHERE strLedgerName IN (%1) AND %2 LIMIT 1")
                                    .arg(placeholders(places), outside);
            if (!queryRows(sql, paddedValues(names, places) + bounds).isEmpty()) {
                known.remove(period);
                return false;
            }
        }
        known[period].at = now;
        return true;
    }
    // Each voucher table's date index answers most of this without reading its rows.
    const bool yes = plainRows(QStringLiteral("SELECT 1 FROM Ac_qryMovements WHERE %1 LIMIT 1").arg(outside), bounds).isEmpty();
    if (known.size() > 16)
        known.clear();
    if (yes)
        known.insert(period, { now, true });
    else
        known.remove(period);
    return yes;
}

}

bool FillWorkTableFromKeptTotals(const QDate& datFrom, const QDate& datTo)
{
    // Events run before the buffer is looked at, as the fill from the movements runs them.
    QCoreApplication::processEvents();
    if (!datFrom.isValid() || !datTo.isValid() || !BalanceBufferCurrent())
        return false;
    db::Connection& cn = objADO->CmnConection();
    if (!noMovementOutside(datFrom, datTo))
        return false;
    db::Recordset& b = *rstBFR_TB;
    const int name = b.fieldIndex(QStringLiteral("strLedgerName"));
    const int dr = b.fieldIndex(QStringLiteral("numDrTotal"));
    const int cr = b.fieldIndex(QStringLiteral("numCrTotal"));
    if (name < 0 || dr < 0 || cr < 0)
        return false;
    QVariantList values; // name, debits, credits of each ledger with either
    if (b.recordCount() > 0) {
        for (b.moveFirst(); !b.eof(); b.moveNext()) {
            const QVariant d = b.value(dr), c = b.value(cr);
            if (d.isNull() || c.isNull()) {
                b.moveFirst();
                return false;
            }
            if (d.toDouble() == 0 && c.toDouble() == 0)
                continue;
            values << b.value(name) << d.toDouble() << c.toDouble();
        }
        b.moveFirst();
    }
    cn.createTempTable(QStringLiteral("Ac_Temp_TB"),
        QStringLiteral("strLedgerName TEXT(255) COLLATE NOCASE PRIMARY KEY, numTotalDrAmtAdB4 REAL DEFAULT 0, "
                       "numTotalCrAmtAdB4 REAL DEFAULT 0, numTotalDrAmt REAL DEFAULT 0, numTotalCrAmt REAL DEFAULT 0"));
    // A few hundred rows to a statement (three values each, within the engine's limit). Names
    // alike but for case share one row, as they do in the fill from the movements.
    constexpr int perStatement = 300;
    for (qsizetype from = 0; from < values.size(); from += 3 * perStatement) {
        const QVariantList part = values.mid(from, 3 * perStatement);
        QStringList rows;
        for (qsizetype i = 0; i < part.size(); i += 3)
            rows << QStringLiteral("(?, 0, 0, ?, ?)");
        cn.execute(QStringLiteral("INSERT OR IGNORE INTO temp.Ac_Temp_TB (strLedgerName, numTotalDrAmtAdB4, "
                                  "numTotalCrAmtAdB4, numTotalDrAmt, numTotalCrAmt) VALUES ")
                + rows.join(QLatin1Char(',')),
            part);
    }
    return true;
}

void FillTrialBalanceWorkTable(const QDate& datFrom, const QDate& datTo, QProgressBar* prgProgress)
{
    FillTrialBalanceWorkTable(connection(), datFrom, datTo, prgProgress);
}

void FillTrialBalanceWorkTable(db::Connection& cn, const QDate& datFrom, const QDate& datTo, QProgressBar* prgProgress)
{
    auto progress = [prgProgress](int value) {
        if (!prgProgress)
            return;
        prgProgress->setValue(value);
        prgProgress->repaint();
    };
    if (prgProgress) {
        prgProgress->setMaximum(6);
        progress(1);
    }
    // Events run before the table is emptied, never between emptying and filling: a window they
    // activate may fill it for itself, and this fill then starts afresh.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The work table belongs to this connection: another user's run never mixes its rows in.
    cn.createTempTable(QStringLiteral("Ac_Temp_TB"),
        QStringLiteral("strLedgerName TEXT(255) COLLATE NOCASE PRIMARY KEY, numTotalDrAmtAdB4 REAL DEFAULT 0, "
                       "numTotalCrAmtAdB4 REAL DEFAULT 0, numTotalDrAmt REAL DEFAULT 0, numTotalCrAmt REAL DEFAULT 0"));
    progress(2);
    cn.execute(QStringLiteral(
                   "INSERT INTO temp.Ac_Temp_TB (strLedgerName, numTotalDrAmtAdB4, numTotalCrAmtAdB4, numTotalDrAmt, "
                   "numTotalCrAmt) "
                   // What Ac_qryTB_New_Dr and Ac_qryTB_New_Cr give, joined per ledger, in one pass over the
                   // movements: a ledger with debits or credits up to the period's end, its four totals.
                   "SELECT strLedgerName COLLATE NOCASE, "
                   "ifnull(sum(CASE WHEN datDate < date(:datStartDate) AND numDr <> 0 THEN numDr END), 0), "
                   "ifnull(sum(CASE WHEN datDate < date(:datStartDate) AND numCr <> 0 THEN numCr END), 0), "
                   "ifnull(sum(CASE WHEN datDate >= date(:datStartDate) AND numDr <> 0 THEN numDr END), 0), "
                   "ifnull(sum(CASE WHEN datDate >= date(:datStartDate) AND numCr <> 0 THEN numCr END), 0) "
                   "FROM Ac_qryMovements WHERE datDate < date(:datEndDate, '+1 day') AND (numDr <> 0 OR numCr <> 0) "
                   "GROUP BY strLedgerName COLLATE NOCASE"),
        { datFrom, datTo });
    progress(3);
    progress(4);
}

void PostSalaries(const QDate& today)
{
    db::Connection& cn = connection();
    static const QString groups
        = QStringLiteral("('Employee', 'Driver', 'Agent Other Labour', 'Jalai Personnel', 'Muneem', 'Agent Carriers', "
                         "'Agent Pathers', 'Agent Sales')");
    cn.beginTrans();
    try {
        const QStringList before = rstBFR_TB ? MovementLedgers(QStringLiteral("PostSalary"), QString()) : QStringList();
        cn.execute(QStringLiteral("DELETE FROM PostSalary"));
        // Per ledger L (joined J, left V or not, salary S) and month M (F to E, N days), with T
        // today: nothing when M ended before J, began after V or has not begun; else from the
        // later of F and J to the earliest of E and V (T when V is not given), S × days ÷ N.
        cn.execute(QStringLiteral(
                       "INSERT INTO PostSalary (strLedgerName, strMonth, datFirstDate, datLastDate, numAmount, "
                       "datJoiningDate, datLeavingDate) "
                       "SELECT L, strMonth, F1, E1, round(S * (julianday(E1) - julianday(F1) + 1) / N, 2), J, V FROM ("
                       "SELECT L.strLedgerName AS L, M.strMonth AS strMonth, ifnull(L.numSalaryPerMonth, 0) AS S, "
                       "date(L.datDate) AS J, date(nullif(L.datLeavingDate, '')) AS V, "
                       "max(date(M.strFirstDate), date(L.datDate)) AS F1, "
                       "CASE WHEN nullif(L.datLeavingDate, '') IS NULL THEN min(date(M.strLastDate), date(:datToday)) "
                       "ELSE min(date(M.strLastDate), date(L.datLeavingDate)) END AS E1, "
                       "julianday(M.strLastDate) - julianday(M.strFirstDate) + 1 AS N, "
                       "M.strFirstDate AS F, M.strLastDate AS E "
                       "FROM Ac_LedgerMaster AS L, PostSalary_Months AS M "
                       "WHERE L.strSecondaryGroupName IN %1 AND date(L.datDate) IS NOT NULL "
                       "AND date(M.strLastDate) >= date(L.datDate) "
                       "AND (nullif(L.datLeavingDate, '') IS NULL OR date(L.datLeavingDate) >= date(M.strFirstDate)) "
                       "AND date(:datToday) >= date(M.strFirstDate)) "
                       "WHERE julianday(E1) >= julianday(F1) "
                       "ORDER BY L, F")
                       .arg(groups),
            { today });
        SaveOption(QStringLiteral("Post_Salary_Date"), today.toString(QStringLiteral("dd/MM/yyyy")));
        const QStringList after = rstBFR_TB ? MovementLedgers(QStringLiteral("PostSalary"), QString()) : QStringList();
        const QStringList ledgers = before + after;
        objADO->RunAfterCommit([ledgers] { RefreshBalanceBuffer(ledgers); });
        cn.commitTrans();
    } catch (...) {
        cn.rollbackIfOpen();
        throw;
    }
}
