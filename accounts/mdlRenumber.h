#pragma once
// Renumbering of vouchers from 1 in date order: the general vouchers (their IDs, then their
// numbers within each voucher type) and the receipts. Both run in one transaction through one
// date-order routine; a failure rolls everything back and is passed on. A progress window, when
// given, is shown, driven, unloaded and the caller's reference cleared.

#include <QString>
#include <functional>

class frmPBar;

void RenumberGeneralVouchers(frmPBar*& PBarFrom);
void RenumberReceipts(frmPBar*& PBarFrom);

// Sees every text the progress label takes, in order (nothing when no window is given).
using RenumberLabelWatcher = std::function<void(const QString& text)>;
void SetRenumberLabelWatcher(RenumberLabelWatcher watcher);
