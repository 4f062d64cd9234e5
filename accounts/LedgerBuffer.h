#pragma once
// The balance buffer after a ledger master save: a new ledger gets its row at once, a renamed
// one keeps its balance under the new name, a deleted one leaves the buffer.
#include <QString>

// oldName empty: a new ledger, whose balance is its opening balance (signed, debit positive).
// Nothing when the buffer is not built.
void BufferLedgerSaved(const QString& oldName, const QString& newName, double openingBalance = 0);
void BufferLedgerRemoved(const QString& name);
