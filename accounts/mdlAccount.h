#pragma once
// The balance buffer (every ledger's closing balance, with the in-memory column NewCbal that
// voucher forms adjust after a new save) and the voucher buffers of the general vouchers.
#include "platform/db/Recordset.h"

#include <QString>
#include <memory>

// Replaced by each CreateBuffers that builds them; live until the next build.
extern std::unique_ptr<db::Recordset> rstBFR_TB;
extern std::unique_ptr<db::Recordset> rstBFR_VM;
extern std::unique_ptr<db::Recordset> rstBFR_Entries;

// Builds the balance buffer when BufferList contains "TB" (any case) or is exactly "All", the
// two voucher buffers when it contains "VM" (any case) or is exactly "All". Shows frmPBar
// meanwhile and unloads it on every path out, failures included; a failure is passed on and
// leaves the buffer that failed as it was.
void CreateBuffers(const QString& BufferList);

// A balance as the buffer shows it: the amount with two decimals, a blank and "Dr" or "Cr",
// debit positive. Rounded to paise before the side is chosen (-1e-13 gives "0.00 Dr").
QString BalanceText(double signedBalance);
// The signed balance of such a text (debit positive); 0 for an empty text.
double BalanceValue(const QString& balanceText);
// Adds a debit (positive) or credit (negative) amount to a ledger's NewCbal in the balance
// buffer; false when the buffer is not built or holds no such ledger.
bool AdjustNewCbal(const QString& ledgerName, double signedAmount);
