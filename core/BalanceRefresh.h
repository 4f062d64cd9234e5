#pragma once
// What the balance buffer needs of every save that moves ledger balances. The entry templates
// ask, inside the save's transaction, which ledgers a document touches (before its writes and
// after them) and hand both lists over; the buffer refreshes them once the transaction commits,
// and a rollback drops the refresh. The accounts area installs the two steps at start-up; until
// then nothing is asked or refreshed.
//
// Asked before the writes, the document's movements are noted, and the refresh after the
// commit adds each noted document's change rather than reading its ledgers' every line; so
// ask for every document the save writes (a new one under its new key too) before writing
// it. A document first asked after writes that may have moved it has its ledgers read whole.
// The refresh of a noted document takes in the ledgers it moves after the commit too, so a save
// whose documents were all asked before their writes need not ask again once the ledgers it
// hands over name at least one (with none, nothing is refreshed).
//
//     const QStringList before = BalanceRefresh::ledgersOf(QStringLiteral("PathaiDetails"), oldKey);
//     ... writes ...
//     BalanceRefresh::refreshAfterCommit(before + BalanceRefresh::ledgersOf(source, newKey));

#include <QString>
#include <QStringList>
#include <functional>

namespace BalanceRefresh {

// Ledgers whose balance the document <source, key> moves, as stored now.
using Probe = std::function<QStringList(const QString& source, const QString& key)>;
// Recomputes the buffered balance of the given ledgers.
using Refresher = std::function<void(const QStringList& ledgers)>;

void install(Probe probe, Refresher refresher);
bool installed();

QStringList ledgersOf(const QString& source, const QString& key);
// The dashboard's balance figures (its RefreshTB): the main window installs the step; the
// ledger master calls RefreshTB when it is left or closed after a committed save. Does
// nothing while no step is installed or no dashboard is open.
void installDashboardRefresh(std::function<void()> refreshTB);
void RefreshTB();

// Writes inside a save's transaction that no ledger movement reads (the save lock's own rows in
// Defs) are made under a QuietWrites: the refresh does not count their table among the
// transaction's writes, so a noted document's change is still added rather than read whole.
class QuietWrites {
public:
    QuietWrites();
    ~QuietWrites();
    QuietWrites(const QuietWrites&) = delete;
    QuietWrites& operator=(const QuietWrites&) = delete;
};
bool writesQuiet();

// Queues the refresh of ledgers (duplicates and empty names dropped) on objADO's connection:
// it runs after the open transaction commits, at once when none is open.
void refreshAfterCommit(const QStringList& ledgers);

}
