#pragma once
// A connection to one SQLite (SQLCipher) database file, standing in for the ADO
// connection: open with the installation's key, execute bound statements, one level of
// transactions, and a change counter raised by every commit.

#include "platform/db/DbError.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class ConnectionPrivate;
class RecordsetData;

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // Opens an existing file for shared use. The password becomes the SQLCipher key
    // (empty = unencrypted). A missing file, a file that is no database, a wrong key or a
    // link in the file's place throws DbError naming the file; a missing file is never
    // created here. No file of the engine's is reached through a link (FileGuard.h).
    void open(const QString& path, const QString& password = {});
    // Opens dataSource() with the given key.
    void open();
    // Creates a new database file and opens it. Nothing may be at path, not even a link. The
    // file is made with mode (chmod(2) bits), or with its folder's rule (FilePermissions.h)
    // when mode is negative, set on the file itself before anything is written to it.
    void create(const QString& path, const QString& password = {}, int mode = -1);
    // Closes the connection and every recordset opened on it (their state() reads 0).
    // A transaction still open is rolled back.
    void close();

    // Copies the open database into the file at path with SQLite's online backup, keyed with
    // this connection's key (a keyed source never gives a copy in clear). The copy is built
    // under a temporary name beside path and renamed over path only when complete; a
    // failure removes it, leaves path as it was and throws DbError. The copy is taken under a
    // read transaction (other connections' commits wait for it); progress, when given, hears
    // the pages copied and may cancel by returning false (DbError with SQLITE_INTERRUPT).
    // The copy gets the access rights of the databases of its folder.
    using BackupProgress = std::function<bool(int done, int total)>;
    void backupTo(const QString &path, const BackupProgress &progress = {});
    // Writes a copy of the open database under another key (empty: in clear), built beside
    // path and renamed over it when whole. Not inside a transaction.
    void exportTo(const QString &path, const QString &key);

    // The engine's quick check of the open database, every page of its tables and indexes read
    // once: empty when it is sound, else what the engine found first (a page it cannot read, or
    // one that fails its key's check, counts as found). A busy database throws DbError.
    QString quickCheck();

    int state() const; // 0 closed, 1 open
    bool isOpen() const { return state() == 1; }

    QString dataSource() const;
    void setDataSource(const QString &path); // takes effect at the next open()

    // One statement with bound values (positional "?" or named ":name" in order of
    // first appearance); returns the number of rows changed.
    qint64 execute(const QString &sql, const QVariantList &params = {});
    // Several statements, no parameters (schema scripts).
    void executeScript(const QString &sql);
    // First column of the first row, null QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // Every row of a statement, each as a list of column values (for small look-ups).
    QList<QVariantList> rows(const QString &sql, const QVariantList &params = {});
    // Hands each row of a statement to `row` as the engine gives it (columns read with
    // sqlite3_column_*), for long reads summed as they come rather than kept.
    void eachRow(const QString &sql, const QVariantList &params, const std::function<void(sqlite3_stmt *)> &row);
    // As eachRow, the values bound by name as a stored query's are: values[k] to names[k].
    void eachRowNamed(const QString &sql, const QStringList &names, const QVariantList &values,
        const std::function<void(sqlite3_stmt *)> &row);
    qint64 lastInsertRowId() const;

    // Waiting for another user's write beyond the busy timeout. The waiter runs before a write
    // transaction begins (busy false: it may wait for work it knows another user runs) and
    // again when beginning one failed busy after the timeout (busy true). It returns true to
    // begin (again) and false to give up, which throws the busy error; it may throw its own.
    // None installed: no waiting beyond the timeout.
    using WriteWaiter = std::function<bool(Connection &connection, bool busy)>;
    static void setWriteWaiter(WriteWaiter waiter);
    static WriteWaiter writeWaiter();

    // BEGIN IMMEDIATE for a short transaction closed by execute("COMMIT") or ("ROLLBACK"),
    // outside the bookkeeping of beginTrans(); waits as beginTrans() does.
    void beginImmediate();
    // The busy timeout of this connection alone (restored by setBusyTimeout(busyTimeoutMs())).
    void setBusyTimeout(int ms);

    // One level of transactions. commitTrans() emits commitComplete() and raises the
    // change counter; rollbackTrans() restores the rows recordsets wrote inside it and emits
    // rolledBack().
    void beginTrans();
    // Runs inside every transaction beginTrans() begins, once the write lock is held (after any
    // wait for it): a check that throws rolls the transaction back and passes its error on.
    void setBeginCheck(std::function<void(Connection &)> check);
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const;
    // After a failed save: rolls back the transaction when one is still open. The first lets
    // the rollback's own error through; the second swallows it (and anything a rolledBack()
    // receiver throws), for callers that report the save's error instead.
    void rollbackIfOpen();
    void rollbackIfOpenQuietly() noexcept;

    int changeCounter() const;
    void bumpChangeCounter();

    // A per-connection TEMP table shadowing a shared one of the same name; ddl is the
    // column list, e.g. "(strLedgerName TEXT COLLATE NOCASE, Dr REAL)". Replaces an
    // earlier temp table of that name.
    void createTempTable(const QString &name, const QString &ddl);

    bool tableExists(const QString &name) const;
    QStringList columnNames(const QString &table) const;

    // "name" quoted for SQL text; the name must be a plain identifier.
    static QString quoteIdentifier(const QString &name);
    // The name quoted when it is one of `allowed` (compared without regard to case);
    // throws DbError otherwise. For column names that come from lists and user choices.
    static QString checkedIdentifier(const QString &name, const QStringList &allowed);
    // Escapes % _ and \ for a LIKE ... ESCAPE '\' pattern.
    static QString escapeLike(const QString &text);

    // How long a statement of a connection opened from now on waits for another connection's
    // lock before it fails busy (the wait is set before the first statement of an open).
    static constexpr int DefaultBusyTimeoutMs = 5000;
    static int busyTimeoutMs();
    static void setBusyTimeoutMs(int ms);

    sqlite3 *handle() const;

signals:
    void commitComplete();
    void rolledBack();

private:
    friend class RecordsetData;
    friend class Recordset;
    friend class Command;
    std::unique_ptr<ConnectionPrivate> d;
};

}
