#pragma once
// One-time upgrades of a company database, run at each activation of the main window until
// their Defs marker reads "Yes". Each runs in one immediate transaction that first re-reads its
// marker, so two machines opening the company at once never run the same upgrade twice.

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace mdlUpgrades {

// Runs work and stores marker = "Yes" in one transaction unless the marker is already "Yes".
// Returns true when the work ran now. A failure rolls back, leaves the marker unset and throws.
bool RunOnce(db::Connection &cn, const QString &marker, const std::function<void(db::Connection &)> &work);

// The four upgrades, each reported with ShowErrorMessage when it fails; the others still run.
void RunOneTimeUpgrades();

// The upgrades one by one (for RunOnce).
void AddAgentOtherLabour(db::Connection &cn);
void RepairPaymentMode(db::Connection &cn);
void RepairKachBharaiKharabaAmt(db::Connection &cn);
void RepairStockItemOpn(db::Connection &cn);

}
