#pragma once
// Work that holds a company database for long (the year-end closing, updating the opening
// balances, applying new rates, changing the database key) names itself while it runs in the
// Defs row "IN_SESSION_LongOperation", beside the save locks: what runs, on which machine, since
// when, and the holder's stamp (core/SaveLock). A save on another machine that meets the row,
// or meets the database locked, waits with "<work> is running on <machine> since <time>. Your
// entry will be saved when it ends." and a Cancel (ui::WaitDialog): it saves once the work has
// ended; Cancel writes nothing and leaves the entry on its form to be saved later.
//
// A row left by work that never ended (its program killed, its machine switched off) stops
// making anyone wait:
//   - on this machine: as soon as its process no longer runs, or the machine restarted since;
//   - on another machine: when it began more than staleAfterMs() (one hour) ago by our clock, or
//     when the database has stood free of any writer for freeGraceMs() (three minutes) while the
//     row did not change (the work holds the database's write lock nearly throughout).
// A stale row is cleared by whoever finds it.
//
//     LongOperation running(QStringLiteral("Close Current Financial Year"), &company);
//     company.beginTrans(); ... company.commitTrans();
//     running.end();                       // also on destruction
//
// While it runs the work keeps its changes in memory until its commit, so that other users can
// still read the database (this row, their reports) instead of meeting it locked.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

class LongOperation {
public:
    static const QString Key; // "IN_SESSION_LongOperation"

    // Names `what` as running in the database of connection (objADO's when null); waits first
    // while another machine's long work runs there.
    explicit LongOperation(const QString& what, db::Connection* connection = nullptr);
    // The same in each database file given, opened with key on connections of its own (work on
    // the files themselves). end() opens each file with the first of the keys that opens it.
    LongOperation(const QString& what, const QStringList& files, const QStringList& keys);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // Clears the row if it is still this work's (best effort; a row left behind goes stale).
    void end();

    struct Running {
        QString what;
        QString machine;
        QDateTime since;
        QString value; // the row as stored
    };
    // Another process's work running now in the database of connection (a stale row is cleared
    // on the way); nullopt when none. unreadable is set when the database was too busy to read.
    static std::optional<Running> running(db::Connection& connection, bool* unreadable = nullptr);
    // "<what> is running on <machine> since <time>. Your entry will be saved when it ends."
    static QString waitingText(const Running& work);

    // Makes saves wait for long work (db::Connection's write waiter); once per process, so that
    // a waiter put in its place later stays.
    static void installWaiting();

    static int staleAfterMs();
    static void setStaleAfterMs(int ms);
    static int freeGraceMs();
    static void setFreeGraceMs(int ms);
    // How often a waiting save looks again, in milliseconds.
    static int pollMs();
    static void setPollMs(int ms);

private:
    void begin(db::Connection& connection);
    void clear(db::Connection& connection);

    QString m_what;
    QString m_value; // the row this work wrote
    QString m_token;
    db::Connection* m_connection = nullptr;
    QStringList m_files;
    QStringList m_keys;
    bool m_running = false;
};
