#include "platform/db/Connection.h"

#include "platform/db/ConnectionPrivate.h"
#include "platform/db/FileGuard.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/RecordsetData.h"
#include "platform/db/SqliteSupport.h"
#include "platform/db/Statement.h"
#include "platform/runtime/DiskPublish.h"
#include "platform/runtime/FilePermissions.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

int g_busyTimeoutMs = Connection::DefaultBusyTimeoutMs;
Connection::WriteWaiter g_writeWaiter;
constexpr int statementCacheLimit = 256;

QString nativePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

}

// ---------------------------------------------------------------- ConnectionPrivate

sqlite3_stmt *ConnectionPrivate::acquire(const QString &sql)
{
    // Taken out of the cache while in use, so a nested use of the same text prepares its own.
    if (sqlite3_stmt *stmt = cache.take(sql))
        return stmt;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        sqlite::fail(db, rc);
    }
    if (!stmt)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("Empty statement"));
    return stmt;
}

void ConnectionPrivate::release(const QString &sql, sqlite3_stmt *stmt)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!db || cache.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    if (cache.size() >= statementCacheLimit) {
        for (sqlite3_stmt *s : std::as_const(cache))
            sqlite3_finalize(s);
        cache.clear();
    }
    cache.insert(sql, stmt);
}

void ConnectionPrivate::finalizeAll()
{
    for (sqlite3_stmt *s : std::as_const(cache))
        sqlite3_finalize(s);
    cache.clear();
}

void ConnectionPrivate::ensureOpen() const
{
    if (!db)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("The connection is not open"));
}

void ConnectionPrivate::journal(const std::shared_ptr<RecordsetData> &data, int row, JournalEntry::Kind kind,
    std::vector<QVariant> before)
{
    if (!inTransaction)
        return;
    entries.push_back({ data, row, kind, std::move(before) });
}

void ConnectionPrivate::registerRecordset(const std::shared_ptr<RecordsetData> &data)
{
    // Drop the entries of recordsets that are gone while we are here.
    recordsets.erase(std::remove_if(recordsets.begin(), recordsets.end(), [](const auto &w) { return w.expired(); }),
        recordsets.end());
    recordsets.push_back(data);
}

// ---------------------------------------------------------------- Connection

Connection::Connection(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ConnectionPrivate>(this))
{
}

Connection::~Connection()
{
    close();
}

// Makes path a new, empty file with mode (its folder's rule when negative), the rights set on the
// file itself whatever the umask; nothing already there, a link least of all, is taken for it.
// Throws DbError naming the file; made, when given, hears the file's identity.
static void makeNewFile(const QString& path, int mode, const QString& what, struct stat* made = nullptr)
{
    const QString shown = nativePath(path);
    const mode_t m
        = mode >= 0 ? mode_t(mode) : mode_t(vb::modeOf(vb::dataFilePermissions(QFileInfo(path).absolutePath())));
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, m & 0600);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST && isLink(path))
            throw DbError(DbError::Other, SQLITE_CANTOPEN,
                QStringLiteral("%1: %2 (it is a link to another file)").arg(what, shown));
        if (err == EEXIST)
            throw DbError(
                DbError::Other, SQLITE_CANTOPEN, QStringLiteral("Database file already exists: %1").arg(shown));
        throw DbError(DbError::Other, SQLITE_CANTOPEN,
            QStringLiteral("%1: %2 (%3)").arg(what, shown, QString::fromLocal8Bit(std::strerror(err))));
    }
    struct stat st { };
    const bool ok = ::fchmod(fd, m) == 0 && ::fstat(fd, &st) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(name.constData());
        throw DbError(DbError::Other, SQLITE_CANTOPEN,
            QStringLiteral("%1: %2 (%3)").arg(what, shown, QString::fromLocal8Bit(std::strerror(err))));
    }
    if (made)
        *made = st;
}

// Removes the file made by makeNewFile when it is still the one at path.
static void removeMadeFile(const QString& path, const struct stat& made)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && st.st_dev == made.st_dev && st.st_ino == made.st_ino)
        ::unlink(name.constData());
}

static sqlite3* openHandle(const QString& path, const QString& password, bool create, int mode = -1)
{
    guardEngineFiles();
    const QString shown = nativePath(path);
    const bool memory = path == QLatin1String(":memory:");
    // Neither opened nor made through a link: its target is another file, perhaps another user's.
    if (!create && isLink(path))
        throw DbError(DbError::Other, SQLITE_CANTOPEN,
            QStringLiteral("Cannot open database: %1 (it is a link to another file)").arg(shown));
    if (!create && !QFileInfo(path).isFile())
        throw DbError(DbError::Other, SQLITE_CANTOPEN, QStringLiteral("Database file not found: %1").arg(shown));
    // Made new with its rights before the engine writes to it; the engine gives each journal the
    // rights of its database, so neither the file nor a journal left by a cut-short write is ever
    // readable by others.
    struct stat made { };
    if (create && !memory)
        makeNewFile(path, mode, QStringLiteral("Cannot create database"), &made);

    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    auto failOpen = [&](const QString &what) {
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        QString engine = sqlite::diskFault(db, code);
        if (engine.isEmpty() && (code & 0xff) == SQLITE_CANTOPEN && isLink(path))
            engine = QStringLiteral("it is a link to another file"); // put there since the check above
        if (engine.isEmpty())
            engine = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        if (create && !memory)
            removeMadeFile(path, made);
        throw DbError(DbError::Other, code, QStringLiteral("%1: %2 (%3)").arg(what, shown, engine));
    };
    if (rc != SQLITE_OK)
        failOpen(QStringLiteral("Cannot open database"));
    sqlite3_extended_result_codes(db, 1);
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        rc = sqlite3_key(db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            failOpen(QStringLiteral("Cannot apply the database key"));
    }
    // Set before the first statement: reading the schema below already waits for a user
    // who is committing, instead of failing at once with "database is locked".
    sqlite3_busy_timeout(db, g_busyTimeoutMs);
    // Reading the schema proves the key (and that the file is a database at all).
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_NOTADB)
            failOpen(QStringLiteral("Cannot open database (not a database, or the password is wrong)"));
        failOpen(QStringLiteral("Cannot open database"));
    }
    if (create) {
        // Writes the first page, so the new file exists with its key from now on.
        rc = sqlite3_exec(db, "PRAGMA user_version = 0; CREATE TABLE tejora_init_(x); DROP TABLE tejora_init_;",
            nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            failOpen(QStringLiteral("Cannot create database"));
    }
    // A commit is made final by deleting its rollback journal (a data folder on a file server has
    // no shared memory for a write-ahead log): the extra level syncs the folder after that
    // deletion too, so that a power cut after the commit cannot bring the journal back and roll
    // the commit back at the next opening.
    rc = sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA;",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        failOpen(QStringLiteral("Cannot set up database"));
    rc = registerJetFunctions(db);
    if (rc != SQLITE_OK)
        failOpen(QStringLiteral("Cannot register functions on database"));
    return db;
}

void Connection::open(const QString &path, const QString &password)
{
    if (d->db)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("The connection is already open"));
    d->db = openHandle(path, password, false);
    d->path = path;
    d->key = password.toUtf8();
}

void Connection::open()
{
    open(d->path, {});
}

void Connection::create(const QString& path, const QString& password, int mode)
{
    if (d->db)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("The connection is already open"));
    d->db = openHandle(path, password, true, mode);
    d->path = path;
    d->key = password.toUtf8();
    // The new file's name on the disk, as its first page is.
    if (path != QLatin1String(":memory:"))
        vb::syncFolderOf(path);
}

namespace {

    enum class RawCopy { Done, NotPossible, Cancelled, Failed };

    // Copies the main database of db into the new file at part, read through the engine's own
    // handle of it (another descriptor of the file, once closed, would drop the locks of every
    // connection of this process to it). Only for a database in a rollback journal whose file
    // holds exactly its pages; the caller holds a read transaction. The copy is synced and read
    // back against the source.
    RawCopy copyFileAsItIs(
        sqlite3 *db, const QString &part, const Connection::BackupProgress &progress, QString *fault, int *code)
    {
        *code = SQLITE_IOERR;
        sqlite3_file *source = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &source) != SQLITE_OK || !source
            || !source->pMethods)
            return RawCopy::NotPossible;
        const auto pragma = [db](const char *sql) {
            sqlite3_stmt *st = nullptr;
            QByteArray value;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                value = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            return value;
        };
        const QByteArray journal = pragma("PRAGMA main.journal_mode").toLower();
        if (journal != "delete" && journal != "truncate" && journal != "persist")
            return RawCopy::NotPossible;
        const qint64 pageSize = pragma("PRAGMA main.page_size").toLongLong();
        const qint64 pages = pragma("PRAGMA main.page_count").toLongLong();
        sqlite3_int64 size = 0;
        if (pageSize <= 0 || pages <= 0 || source->pMethods->xFileSize(source, &size) != SQLITE_OK
            || size != pageSize * pages)
            return RawCopy::NotPossible;

        const int out = ::open(QFile::encodeName(part).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (out < 0) {
            *fault = QString::fromLocal8Bit(std::strerror(errno));
            return RawCopy::Failed;
        }
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer { out };
        constexpr qint64 chunk = 1 << 20;
        QByteArray in(int(chunk), Qt::Uninitialized);
        QByteArray back(int(chunk), Qt::Uninitialized);
        const auto report = [&](qint64 done) {
            return !progress || progress(int(done / pageSize), int(pages));
        };
        for (qint64 at = 0; at < size; at += chunk) {
            const int n = int(std::min(chunk, size - at));
            if (source->pMethods->xRead(source, in.data(), n, at) != SQLITE_OK) {
                *fault = QStringLiteral("the database cannot be read");
                return RawCopy::Failed;
            }
            for (int written = 0; written < n;) {
                const ssize_t w = ::pwrite(out, in.constData() + written, size_t(n - written), at + written);
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    const int err = w < 0 ? errno : ENOSPC;
                    *fault = QString::fromLocal8Bit(std::strerror(err));
                    if (err == ENOSPC || err == EDQUOT)
                        *code = SQLITE_FULL;
                    return RawCopy::Failed;
                }
                written += int(w);
            }
            if (!report(at + n))
                return RawCopy::Cancelled;
        }
        if (::fsync(out) != 0) {
            const int err = errno;
            *fault = QString::fromLocal8Bit(std::strerror(err));
            if (err == ENOSPC || err == EDQUOT)
                *code = SQLITE_FULL;
            return RawCopy::Failed;
        }
        // Read back from the file written, against the database still held still.
        for (qint64 at = 0; at < size; at += chunk) {
            const int n = int(std::min(chunk, size - at));
            if (source->pMethods->xRead(source, in.data(), n, at) != SQLITE_OK
                || ::pread(out, back.data(), size_t(n), at) != n || std::memcmp(in.constData(), back.constData(), size_t(n)) != 0) {
                *fault = QStringLiteral("the copy does not read back as the database");
                return RawCopy::Failed;
            }
        }
        struct stat st;
        if (::fstat(out, &st) != 0 || st.st_size != size) {
            *fault = QStringLiteral("the copy does not read back as the database");
            return RawCopy::Failed;
        }
        return RawCopy::Done;
    }

}

void Connection::backupTo(const QString &path, const BackupProgress &progress)
{
    d->ensureOpen();
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    sqlite3 *dest = nullptr;
    sqlite3_backup *backup = nullptr;
    // A read transaction of our own for the whole copy: another connection's commit waits for
    // it instead of restarting the copy, and the copy is the database as at one moment.
    const bool ownRead = sqlite3_get_autocommit(d->db) != 0;
    auto endRead = [&] {
        if (ownRead && !sqlite3_get_autocommit(d->db))
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    auto fail = [&](const QString &what, int rc) {
        const QString engine = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = dest && rc != SQLITE_INTERRUPT ? sqlite3_extended_errcode(dest) : rc;
        if (backup)
            sqlite3_backup_finish(backup);
        backup = nullptr;
        if (dest)
            sqlite3_close_v2(dest);
        dest = nullptr;
        endRead();
        QFile::remove(part);
        throw DbError(DbError::Other, code, QStringLiteral("%1: %2 (%3)").arg(what, nativePath(path), engine));
    };
    int rc = SQLITE_OK;
    if (ownRead) {
        rc = sqlite3_exec(d->db, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(QStringLiteral("Cannot read database for backup"), sqlite3_extended_errcode(d->db));
    }
    try {
        makeNewFile(part, -1, QStringLiteral("Cannot create backup"));
    } catch (const DbError&) {
        endRead();
        throw;
    }
    // Under our read transaction no writer can change the file (a rollback journal's writer
    // needs the lock our read holds out): it is the database as at one moment, copied as it is,
    // under its own key, and compared byte for byte once on the disk.
    if (ownRead) {
        QString fault;
        int code = SQLITE_IOERR;
        switch (copyFileAsItIs(d->db, part, progress, &fault, &code)) {
        case RawCopy::Done:
            endRead();
            if (!vb::publish(part, path)) {
                QFile::remove(part);
                throw DbError(DbError::Other, SQLITE_CANTOPEN,
                    QStringLiteral("Cannot complete backup: %1").arg(nativePath(path)));
            }
            return;
        case RawCopy::Cancelled:
            fail(QStringLiteral("Backup cancelled"), SQLITE_INTERRUPT);
            break;
        case RawCopy::Failed:
            endRead();
            QFile::remove(part);
            throw DbError(DbError::Other, code, QStringLiteral("Cannot back up database: %1 (%2)")
                                                            .arg(nativePath(path), fault));
        case RawCopy::NotPossible:
            break; // the engine's own copy, page by page
        }
    }
    guardEngineFiles();
    rc = sqlite3_open_v2(
        QFile::encodeName(part).constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        fail(QStringLiteral("Cannot create backup"), rc);
    if (!d->key.isEmpty()) {
        rc = sqlite3_key(dest, d->key.constData(), int(d->key.size()));
        if (rc != SQLITE_OK)
            fail(QStringLiteral("Cannot apply the database key to backup"), rc);
    }
    backup = sqlite3_backup_init(dest, "main", d->db, "main");
    if (!backup)
        fail(QStringLiteral("Cannot start backup"), sqlite3_errcode(dest));
    // Steps of a few megabytes keep the progress moving; under our read transaction no
    // other commit can change what is copied, so nothing starts over.
    for (;;) {
        rc = sqlite3_backup_step(backup, progress ? 1024 : -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            sqlite3_sleep(20); // the target, which nobody else should hold
            continue;
        }
        if (rc != SQLITE_OK)
            break;
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            if (!progress(total - sqlite3_backup_remaining(backup), total))
                fail(QStringLiteral("Backup cancelled"), SQLITE_INTERRUPT);
        }
    }
    const int finish = sqlite3_backup_finish(backup);
    backup = nullptr;
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("Cannot back up database"), rc);
    if (finish != SQLITE_OK)
        fail(QStringLiteral("Cannot back up database"), finish);
    endRead();
    // The copy must read back with the key before it replaces anything.
    rc = sqlite3_exec(dest, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(QStringLiteral("Cannot read back backup"), rc);
    rc = sqlite3_close_v2(dest);
    dest = nullptr;
    if (rc != SQLITE_OK)
        fail(QStringLiteral("Cannot close backup"), rc);
    if (!vb::publish(part, path)) {
        QFile::remove(part);
        throw DbError(
            DbError::Other, SQLITE_CANTOPEN, QStringLiteral("Cannot complete backup: %1").arg(nativePath(path)));
    }
}

void Connection::exportTo(const QString &path, const QString &key)
{
    d->ensureOpen();
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    try {
        {
            // Made first: an existing connection cannot attach a file that is not there.
            Connection made;
            made.create(part, key);
        }
        const int version = scalar(QStringLiteral("PRAGMA main.user_version")).toInt();
        const int application = scalar(QStringLiteral("PRAGMA main.application_id")).toInt();
        execute(QStringLiteral("PRAGMA foreign_keys = OFF")); // tables are copied in catalogue order
        execute(QStringLiteral("ATTACH DATABASE ? AS exported KEY ?"), { part, key });
        try {
            execute(QStringLiteral("PRAGMA exported.synchronous = EXTRA"));
            scalar(QStringLiteral("SELECT sqlcipher_export('exported')"));
            // Both are integers read above.
            execute(QStringLiteral("PRAGMA exported.user_version = %1").arg(version));
            execute(QStringLiteral("PRAGMA exported.application_id = %1").arg(application));
        } catch (...) {
            execute(QStringLiteral("DETACH DATABASE exported"));
            execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            throw;
        }
        execute(QStringLiteral("DETACH DATABASE exported"));
        execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    if (!vb::publish(part, path)) {
        QFile::remove(part);
        throw DbError(
            DbError::Other, SQLITE_CANTOPEN, QStringLiteral("Cannot complete copy: %1").arg(nativePath(path)));
    }
}

QString Connection::quickCheck()
{
    d->ensureOpen();
    try {
        const QString found = scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
        return found.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0 ? QString() : found;
    } catch (const DbError& e) {
        const int code = e.sqliteCode & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_IOERR)
            return e.message;
        throw;
    }
}

void Connection::close()
{
    if (!d->db)
        return;
    try {
        rollbackIfOpen();
    } catch (const DbError &) {
        // Closing releases the transaction anyway.
    }
    for (auto &w : d->recordsets) {
        if (auto data = w.lock())
            data->connectionClosed();
    }
    d->recordsets.clear();
    d->entries.clear();
    d->finalizeAll();
    sqlite3_close_v2(d->db);
    d->db = nullptr;
    d->inTransaction = false;
}

int Connection::state() const
{
    return d->db ? 1 : 0;
}

QString Connection::dataSource() const
{
    return d->path;
}

void Connection::setDataSource(const QString &path)
{
    d->path = path;
}

qint64 Connection::execute(const QString &sql, const QVariantList &params)
{
    // Statements may read stored queries too ("INSERT INTO T SELECT … FROM <query>").
    const QueryCatalog::Expanded e = QueryCatalog::expand(sql);
    Statement st(d.get(), e.sql);
    if (e.sql != sql)
        st.bindNamed(e.parameterNames, params);
    else
        st.bindAll(params);
    while (st.step()) {
    }
    return sqlite3_changes(d->db);
}

void Connection::executeScript(const QString &sql)
{
    d->ensureOpen();
    char *err = nullptr;
    const int rc = sqlite3_exec(d->db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    sqlite::check(d->db, rc);
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    Statement st(d.get(), sql);
    st.bindAll(params);
    if (!st.step())
        return QVariant();
    return sqlite::column(st.handle(), 0);
}

QList<QVariantList> Connection::rows(const QString &sql, const QVariantList &params)
{
    Statement st(d.get(), sql);
    st.bindAll(params);
    QList<QVariantList> out;
    const int n = sqlite3_column_count(st.handle());
    while (st.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(sqlite::column(st.handle(), i));
        out.append(row);
    }
    return out;
}

void Connection::eachRow(const QString &sql, const QVariantList &params, const std::function<void(sqlite3_stmt *)> &row)
{
    Statement st(d.get(), sql);
    st.bindAll(params);
    while (st.step())
        row(st.handle());
}

void Connection::eachRowNamed(
    const QString &sql, const QStringList &names, const QVariantList &values, const std::function<void(sqlite3_stmt *)> &row)
{
    Statement st(d.get(), sql);
    st.bindNamed(names, values);
    while (st.step())
        row(st.handle());
}

qint64 Connection::lastInsertRowId() const
{
    d->ensureOpen();
    return sqlite3_last_insert_rowid(d->db);
}

void Connection::setWriteWaiter(WriteWaiter waiter)
{
    g_writeWaiter = std::move(waiter);
}

Connection::WriteWaiter Connection::writeWaiter()
{
    return g_writeWaiter;
}

void Connection::beginImmediate()
{
    d->ensureOpen();
    // The waiter is copied: it may replace itself while it waits.
    if (const WriteWaiter waiter = g_writeWaiter; waiter && !waiter(*this, false))
        throw DbError(DbError::Other, SQLITE_BUSY, QStringLiteral("database is locked"));
    for (;;) {
        try {
            execute(QStringLiteral("BEGIN IMMEDIATE"));
            return;
        } catch (const DbError &e) {
            const int code = e.sqliteCode & 0xff;
            const WriteWaiter waiter = g_writeWaiter;
            if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || !waiter || !waiter(*this, true))
                throw;
        }
    }
}

void Connection::setBusyTimeout(int ms)
{
    d->ensureOpen();
    sqlite3_busy_timeout(d->db, ms < 0 ? 0 : ms);
}

void Connection::beginTrans()
{
    d->ensureOpen();
    if (d->inTransaction)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("A transaction is already open"));
    // Immediate: the write lock is taken (or waited for) now, not half-way through a save.
    beginImmediate();
    if (d->beginCheck) {
        try {
            d->beginCheck(*this);
        } catch (...) {
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    d->inTransaction = true;
    d->entries.clear();
}

void Connection::setBeginCheck(std::function<void(Connection &)> check) { d->beginCheck = std::move(check); }

void Connection::commitTrans()
{
    d->ensureOpen();
    if (!d->inTransaction)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("No transaction is open"));
    execute(QStringLiteral("COMMIT"));
    d->inTransaction = false;
    d->entries.clear();
    ++d->changeCounter;
    emit commitComplete();
}

void Connection::rollbackTrans()
{
    d->ensureOpen();
    if (!d->inTransaction)
        throw DbError(DbError::Other, SQLITE_MISUSE, QStringLiteral("No transaction is open"));
    // Statements still stepping would make ROLLBACK fail; none of ours are kept mid-step.
    const int rc = sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    d->inTransaction = false;
    std::vector<ConnectionPrivate::JournalEntry> entries;
    entries.swap(d->entries);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (auto data = it->data.lock())
            data->undo(it->row, it->kind, it->before);
    }
    emit rolledBack();
    if (rc != SQLITE_OK && sqlite3_get_autocommit(d->db) == 0)
        sqlite::fail(d->db, rc, QStringLiteral("Rollback"));
}

bool Connection::inTransaction() const
{
    return d->inTransaction;
}

void Connection::rollbackIfOpen()
{
    if (d->inTransaction)
        rollbackTrans();
}

void Connection::rollbackIfOpenQuietly() noexcept
{
    try {
        rollbackIfOpen();
    } catch (...) {
    }
}

int Connection::changeCounter() const
{
    return d->changeCounter;
}

void Connection::bumpChangeCounter()
{
    ++d->changeCounter;
}

void Connection::createTempTable(const QString &name, const QString &ddl)
{
    const QString q = quoteIdentifier(name);
    execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(q));
    QString columns = ddl.trimmed();
    if (!columns.startsWith(QLatin1Char('(')))
        columns = QLatin1Char('(') + columns + QLatin1Char(')');
    execute(QStringLiteral("CREATE TEMP TABLE %1 %2").arg(q, columns));
}

bool Connection::tableExists(const QString &name) const
{
    Statement st(d.get(),
        QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE "
                       "UNION ALL SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE"));
    st.bind(1, name);
    return st.step();
}

QStringList Connection::columnNames(const QString &table) const
{
    Statement st(d.get(), QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    QStringList names;
    while (st.step())
        names.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.handle(), 1))));
    return names;
}

QString Connection::quoteIdentifier(const QString &name)
{
    // A letter or underscore, then letters, digits, underscores and spaces (checked by hand: every
    // insert and update of a recordset quotes its columns).
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
    bool plain = !name.isEmpty() && letter(name.front());
    for (qsizetype i = 1; plain && i < name.size(); ++i)
        plain = letter(name[i]) || (name[i] >= u'0' && name[i] <= u'9') || name[i] == u' ';
    if (!plain)
        throw DbError(DbError::Other, 0, QStringLiteral("Not a valid name: %1").arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString Connection::checkedIdentifier(const QString &name, const QStringList &allowed)
{
    for (const QString &a : allowed) {
        if (a.compare(name, Qt::CaseInsensitive) == 0)
            return quoteIdentifier(a);
    }
    throw DbError(DbError::Other, 0, QStringLiteral("Unknown field name: %1").arg(name));
}

QString Connection::escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out.append(QLatin1Char('\\'));
        out.append(c);
    }
    return out;
}

int Connection::busyTimeoutMs()
{
    return g_busyTimeoutMs;
}

void Connection::setBusyTimeoutMs(int ms)
{
    g_busyTimeoutMs = ms < 0 ? 0 : ms;
}

sqlite3 *Connection::handle() const
{
    return d->db;
}

}
