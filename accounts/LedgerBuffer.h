#pragma once
// The balance buffer after a ledger master save: a new ledger gets its row at once, a renamed
// one keeps its balance under the new name, a deleted one leaves the buffer.
#include <QString>

// oldName empty: a new ledger. Nothing when the buffer is not built.
void BufferLedgerSaved(const QString& oldName, const QString& newName);
void BufferLedgerRemoved(const QString& name);
