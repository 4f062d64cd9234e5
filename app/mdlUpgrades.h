#pragma once
// One-time upgrades of a company database, run at each activation of the main window until
// their Defs marker reads "Yes". Each runs in one immediate transaction that first re-reads its
// marker, so two machines opening the company at once never run the same upgrade twice.

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace mdlUpgrades {

// Runs work and stores marker = "Yes" in one transaction unless the marker is already "Yes".
// Returns true when the work ran now. A failure rolls back, leaves the marker unset and throws.
// When one of the tables the work needs does not exist yet (an area this company's schema does
// not hold), nothing runs and the marker stays unset, so the work runs once the table exists.
bool RunOnce(db::Connection& cn, const QString& marker, const std::function<void(db::Connection&)>& work,
    const QStringList& requiredTables = {});

// The four upgrades, each reported with ShowErrorMessage when it fails; the others still run.
void RunOneTimeUpgrades();

// The upgrades one by one (for RunOnce).
void AddAgentOtherLabour(db::Connection& cn);
void RepairPaymentMode(db::Connection& cn);
void RepairKachBharaiKharabaAmt(db::Connection& cn);
// Each item's opening stock becomes a lot at the first location kept for stock (one named
// "Stock" is made when there is none); an item that has lots already is left as it is.
void RepairStockItemOpn(db::Connection& cn);

}
