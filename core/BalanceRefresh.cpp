/*
 * Keeps the installed callbacks in function-local statics; ledgersOf calls the probe at once,
 * while refreshAfterCommit filters the names and queues the refresher through objADO.
 */
#include "core/BalanceRefresh.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"

#include <QSet>

namespace {

BalanceRefresh::Probe& probe()
{
    static BalanceRefresh::Probe p;
    return p;
}

BalanceRefresh::Refresher& refresher()
{
    static BalanceRefresh::Refresher r;
    return r;
}

std::function<void()>& dashboardRefresh()
{
    static std::function<void()> r;
    return r;
}
}

namespace BalanceRefresh {

void installDashboardRefresh(std::function<void()> refreshTB) { dashboardRefresh() = std::move(refreshTB); }

void RefreshTB()
{
    if (dashboardRefresh())
        dashboardRefresh()();
}

void install(Probe p, Refresher r)
{
    probe() = std::move(p);
    refresher() = std::move(r);
}

namespace {
// Counted, not flagged, so QuietWrites can nest: with two alive it is 2, and writesQuiet stays
// true until both are destroyed.
int g_quiet = 0;
}

QuietWrites::QuietWrites() { ++g_quiet; }
QuietWrites::~QuietWrites() { --g_quiet; }
bool writesQuiet() { return g_quiet > 0; }

bool installed() { return bool(probe()) && bool(refresher()); }

QStringList ledgersOf(const QString& source, const QString& key)
{
    if (!probe() || source.isEmpty())
        return {};
    return probe()(source, key);
}

void refreshAfterCommit(const QStringList& ledgers)
{
    if (!refresher())
        return;
    QStringList names;
    QSet<QString> seen; // a day's save hands over a few hundred names
    for (const QString& name : ledgers) {
        if (name.isEmpty())
            continue;
        // Names differing only in case are one ledger: "Cash", "CASH" queues just "Cash", the
        // first spelling.
        const QString folded = name.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        names.append(name);
    }
    if (names.isEmpty())
        return;
    // Holds its own copy of names, as the caller's list may be gone by the commit; the refresher
    // is looked up again when it runs.
    objADO->RunAfterCommit([names] {
        if (refresher())
            refresher()(names);
    });
}

}
