#pragma once
// The save lock of an entry form: the Defs row "IN_SESSION_<form>" of the company database reads
// "Yes" while a save of that form runs on any machine. Taking it is one conditional write inside
// an immediate transaction, judged by the rows it changed, so two machines never both take it.
// Any other value than exactly "Yes", and a missing row, mean free.
//
// A program killed during a save must not leave the lock behind, so the taker also stamps a
// second row, "<key>#Holder", with who holds it (machine, boot, process and its start time, a
// token of this take) and a lease it renews while it holds the lock. A taker that finds "Yes"
// breaks the lock when the holder is gone:
//   - same machine: that process no longer runs (or the machine restarted since);
//   - other machine: the lease ran out long ago by our clock, or the stamp has not changed for a
//     whole lease while we watched (clocks of two machines need not agree);
//   - a "Yes" without a stamp (an older program's) that has not changed for a whole lease.
// Breaking is one conditional UPDATE of the stamp row, judged by rows changed, inside the same
// immediate transaction.
//
//     SaveLock lock(QStringLiteral("frmAddPawaMaster"));
//     if (!lock.takeWithTransaction([&](int retry) { showWaiting(retry); }))
//         return;                         // "Unable to Save the Record." already shown
//     ... the save's writes, in the transaction the take began ...
//     lock.freeInTransaction();
//     cn.commitTrans();                   // one commit stores the save and frees the lock
//     lock.freedByCommit();
//     lock.release();                     // on every other way out: rolls the save back
//
// Taken inside the save's transaction, "Yes" is never committed: another machine's save waits
// on the database's write lock instead, and a crash rolls the lock back with the save. A "Yes"
// still counts whenever it is read (take() commits it, as long work does).
//
// The rows are written straight to the table: the Defs cache of GetOption is not used.

#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace db {
class Connection;
}

class SaveLock {
public:
    // Reads of a held lock before a save gives up: the first and this many retries.
    static constexpr int MaxRetries = 1000;

    // formName names the lock "IN_SESSION_<formName>"; a name that already starts with
    // "IN_SESSION_" is the lock's key itself (forms that share or rename their lock).
    explicit SaveLock(const QString& formName, db::Connection* connection = nullptr);
    // Frees a lock still held (best effort: a closed connection leaves it to the next taker).
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    static QString keyFor(const QString& formNameOrKey);
    // The row that names the holder of the lock `key`.
    static QString holderKeyFor(const QString& key);

    QString key() const { return m_key; }
    bool held() const { return m_held; }

    // One attempt: true when this call took the lock (creating its row when missing). A lock
    // held by a living holder, this one included, is not taken.
    bool tryTake();
    // Attempts until taken or MaxRetries retries failed. Before each retry waiting(retry) runs
    // (retry counts from 1); it lets window events run and may return false to give up.
    // On giving up after the last retry "Unable to Save the Record." is shown (critical icon,
    // "Error!"); a waiting callback that gave up shows nothing. The row is not touched then.
    bool take(const std::function<bool(int retry)>& waiting = {});
    // As take(), but each attempt begins a write transaction on the lock's connection and takes
    // the lock inside it; a taken lock leaves that transaction open for the save, so the save's
    // commit (with freeInTransaction()) is the only one. A held lock is waited for outside any
    // transaction. release() before the commit rolls the transaction back.
    bool takeWithTransaction(const std::function<bool(int retry)>& waiting = {});
    // Held: frees the lock if it is still this holder's (a lock broken and taken by another
    // saver meanwhile is left alone). Not held: the same as forceRelease().
    void release();
    // Frees the lock with the writes of the transaction open on its connection, so that the
    // save's one commit also frees it. It counts as held until freedByCommit(): after a rollback
    // release() frees it as before. Without an open transaction it does nothing.
    void freeInTransaction();
    // After the transaction of freeInTransaction() ended: once committed, the lock is no longer
    // this holder's; rolled back, it is still held.
    void freedByCommit();
    // Sets the row to "No" (creating it when missing) whoever holds it: the message button.
    void forceRelease();

    // The value stored now ("" when the row is missing).
    QString value() const;
    // The holder's stamp stored now ("" when none).
    QString holder() const;

    // Pause between two reads of a held lock, in milliseconds (window events run meanwhile).
    static int retryPauseMs();
    static void setRetryPauseMs(int ms);

    // How long a holder's stamp stays good without renewal; the holder renews it every third
    // of that while window events run. Long enough for any save; tests shorten it.
    static constexpr int DefaultLeaseMs = 30000;
    static int leaseMs();
    static void setLeaseMs(int ms);

    // A holder's stamp: "1;<host>;<machine id>;<boot id>;<pid>;<process start>;<token>;<lease end>"
    // (lease end in milliseconds since the epoch, UTC).
    struct Stamp {
        QString host;
        QString machine;
        QString boot;
        qint64 pid = 0;
        QString processStart;
        QString token;
        qint64 leaseEnd = 0;

        QString toString() const;
        static bool parse(const QString& text, Stamp& out);
        // This process, with a fresh token and a lease from now.
        static Stamp ofThisProcess(const QString& token);
        bool sameMachineAsThis() const;
        // On this machine: the machine restarted since, or that process no longer runs.
        bool processGoneFromThisMachine() const;
        // This very process.
        bool isThisProcess() const;
    };

private:
    db::Connection& connection() const;
    bool holderIsGone(const QString& stampText, bool lockedWithoutStamp) const;
    bool attempts(const std::function<bool()>& once, const std::function<bool(int retry)>& waiting);
    void renew();
    void freeRows(db::Connection& cn);
    void forget();
    void startRenewing();
    void stopRenewing();

    QString m_key;
    QString m_holderKey;
    db::Connection* m_connection;
    bool m_held = false;
    bool m_freeing = false; // freed inside a transaction not yet committed
    int m_freeingAt = 0; // the connection's commit count then
    bool m_inTransaction = false; // taken inside a transaction not yet committed
    int m_takenAt = 0; // the connection's commit count then
    QString m_stamp; // the stamp this holder wrote last
    std::unique_ptr<QTimer> m_renewal;
};
