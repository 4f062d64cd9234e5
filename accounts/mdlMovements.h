#pragma once
// Ledger movements and the work built from them: which ledgers a document moves, keeping the
// balance buffer right after every save, the trial balance's work table and the salary posting.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class QProgressBar;
namespace db {
class Connection;
class Recordset;
}

// The ledgers the document <source, key> moves as stored now: source is the voucher table
// ("PathaiDetails", "Kharaba", "MarkAbsent", "Ac_Entries_Ac", "PostSalary"), key the
// document's key in it (an empty key: every document of the source).
// Asked inside a transaction of objADO's connection, before the document's writes, it also
// notes what the document moves per ledger, so that the refresh after the commit can add the
// document's change instead of reading the ledgers' every line.
QStringList MovementLedgers(const QString& source, const QString& key);
// The same for several documents of one source at once (empty keys left out): one read of the
// movements for a few hundred keys, rather than one for each.
QStringList MovementLedgers(const QString& source, const QStringList& keys);
// Brings the balance of the given ledgers in NewCbal of the balance buffer up to the database.
// Run after the commit of a transaction that noted documents (above), it adds each noted
// document's change to its ledgers' unrounded balances (numBalance); a ledger the notes cannot
// vouch for (its document first asked after writes that may have moved it, a voucher table
// written that nothing was noted for, a ledger no noted document moves) is read whole, as every
// ledger is outside that case. Nothing when the buffer is not built; a ledger missing from the
// buffer (opened since it was built) makes it read whole again.
void RefreshBalanceBuffer(const QStringList& ledgers);
// The commit count of objADO's connection now (PRAGMA data_version: it moves when another
// connection, process or machine commits), taken before a buffer is read; and the note that the
// buffer was built as of that count. A save adds its change only to balances read at the count
// its transaction sees; others are read whole.
qint64 BalanceDataVersion();
void BalanceBufferBuilt(const db::Recordset* buffer, qint64 version);
// True when the balance buffer in use is known to equal a fresh build now: built on objADO's
// connection as it is open now, every commit since its own and each one that wrote a table the
// balances read followed by the balance refresh, no other connection, process or machine having
// committed since (PRAGMA data_version). A reader may then take its figures as they stand.
bool BalanceBufferCurrent();
// What is known of the buffer's figures, for figures kept beside it: the epoch changes with each
// build and whenever the buffer stops being known current; within one epoch the saves' changed
// ledgers are logged in order.
struct BalanceKnowledge {
    quint64 epoch = 0;
    int touched = 0;
};
BalanceKnowledge BalanceBufferKnowledge();
// The ledgers saves have changed since `since` (repeats possible); empty when nothing changed or
// the epoch is another one (compare the epochs first).
QStringList LedgersTouchedSince(const BalanceKnowledge& since);
// Logs ledgers whose figures a save changed (the buffer's own refreshes log theirs).
void NoteLedgersTouched(const QStringList& ledgers);
// Said by a step that brought the buffer up to a commit's writes without RefreshBalanceBuffer
// (a ledger added or deleted), at its end: the commit counts as followed by the refresh.
void NoteBufferRefreshed();
// Starts following the writes on objADO's connection (the buffer builder calls it), so that
// the first save after the buffer is built already adds rather than reads whole.
void WatchBalanceWrites();
// Hands the two steps above to the entry templates' saves (BalanceRefresh).
void InstallBalanceRefresh();

// Every ledger's movements up to `to` (debits less credits, opening left out) as the balance
// buffer holds them, by the ledger's name as stored: taken only when the buffer is known current
// (BalanceBufferCurrent) and no movement is dated after `to`, which makes them equal to a fresh
// reading of the movements; empty otherwise, and the caller reads the movements.
std::optional<QHash<QString, double>> KeptMovementsUpTo(const QDate& to);

// Refills objADO's own work table Ac_Temp_TB for datFrom to datTo from the debit and credit
// totals the balance buffer keeps, without reading the movements: only when the buffer is known
// current (BalanceBufferCurrent) and every movement lies within the period, which makes the
// totals the period's and nothing lie before it. A ledger whose totals are both nil gets no row,
// which its readers count as nil. False, and nothing done, otherwise.
bool FillWorkTableFromKeptTotals(const QDate& datFrom, const QDate& datTo);

// Refills the connection's own work table Ac_Temp_TB: one row per ledger with debits or
// credits up to datTo, with its totals before datFrom and from datFrom to datTo.
void FillTrialBalanceWorkTable(const QDate& datFrom, const QDate& datTo, QProgressBar* prgProgress);
// The same on a given connection (objADO's for the views).
void FillTrialBalanceWorkTable(db::Connection& cn, const QDate& datFrom, const QDate& datTo, QProgressBar* prgProgress);

// Rebuilds PostSalary in one transaction: per salaried ledger and month of the open year that
// has begun by today, the salary earned in it; then stores today under Post_Salary_Date.
void PostSalaries(const QDate& today = QDate::currentDate());
