#pragma once
// The save lock of an entry form: the Defs row "IN_SESSION_<form>" of the company database reads
// "Yes" while a save of that form runs on any machine. Taking it is one conditional write inside
// an immediate transaction, judged by the rows it changed, so two machines never both take it.
// Any other value than exactly "Yes", and a missing row, mean free.
//
//     SaveLock lock(QStringLiteral("frmAddPawaMaster"));
//     if (!lock.take([&](int retry) { showWaiting(retry); }))
//         return;                         // "Unable to Save the Record." already shown
//     ... save in one transaction ...
//     lock.release();                     // on every way out, errors included
//
// The row is written straight to the table: the Defs cache of GetOption is not used.

#include <QString>
#include <functional>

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
    static QString keyFor(const QString& formNameOrKey);

    QString key() const { return m_key; }
    bool held() const { return m_held; }

    // One attempt: true when this call turned the row to "Yes" (creating it when missing).
    bool tryTake();
    // Attempts until taken or MaxRetries retries failed. Before each retry waiting(retry) runs
    // (retry counts from 1); it lets window events run and may return false to give up.
    // On giving up after the last retry "Unable to Save the Record." is shown (critical icon,
    // "Error!"); a waiting callback that gave up shows nothing. The row is not touched then.
    bool take(const std::function<bool(int retry)>& waiting = {});
    // Sets the row to "No" (creating it when missing), whoever had taken it.
    void release();

    // The value stored now ("" when the row is missing).
    QString value() const;

    // Pause between two reads of a held lock, in milliseconds (window events run meanwhile).
    static int retryPauseMs();
    static void setRetryPauseMs(int ms);

private:
    db::Connection& connection() const;

    QString m_key;
    db::Connection* m_connection;
    bool m_held = false;
};
