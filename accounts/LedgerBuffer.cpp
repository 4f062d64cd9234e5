/*
 * Keeps the open balance buffer, rstBFR_TB, in step when a ledger is saved or removed, changing
 * the one row concerned. Both entry points do nothing while the buffer is closed; otherwise they
 * note the names touched, change the row and leave the cursor on the first record.
 */
#include "accounts/LedgerBuffer.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"

namespace {

// A match leaves the buffer standing on that row, and the callers then edit or delete the current
// row.
bool findLedger(const QString& name)
{
    return rstBFR_TB->recordCount() > 0
        && rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name);
}

}

void BufferLedgerSaved(const QString& oldName, const QString& newName, double openingBalance)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    NoteLedgersTouched({ oldName, newName });
    // A new ledger whose name already has a row skips this branch and is only refreshed below, so
    // no second row appears.
    if (oldName.isEmpty() && !findLedger(newName)) {
        // A new ledger has no movement yet (every voucher names a stored ledger): its balance is
        // its opening balance.
        const QString balance = BalanceText(openingBalance);
        rstBFR_TB->addNew();
        rstBFR_TB->setValue(QStringLiteral("strLedgerName"), newName);
        rstBFR_TB->setValue(QStringLiteral("ClosingBalance"), balance);
        rstBFR_TB->setValue(QStringLiteral("Cbal"), BalanceValue(balance));
        rstBFR_TB->setValue(QStringLiteral("NewCbal"), balance);
        if (rstBFR_TB->fieldIndex(QStringLiteral("numBalance")) >= 0)
            rstBFR_TB->setValue(QStringLiteral("numBalance"), openingBalance);
        for (const QString total : { QStringLiteral("numDrTotal"), QStringLiteral("numCrTotal") })
            if (rstBFR_TB->fieldIndex(total) >= 0)
                rstBFR_TB->setValue(total, 0.0);
        rstBFR_TB->update();
        rstBFR_TB->moveFirst();
        NoteBufferRefreshed();
        return;
    }
    // The row takes its new name before the refresh, which is asked for newName only.
    if (!oldName.isEmpty() && oldName != newName && findLedger(oldName)) {
        rstBFR_TB->setValue(QStringLiteral("strLedgerName"), newName);
        rstBFR_TB->update();
    }
    // Its movements came with it; the opening balance may have changed.
    RefreshBalanceBuffer({ newName });
    if (rstBFR_TB->recordCount() > 0)
        rstBFR_TB->moveFirst();
}

void BufferLedgerRemoved(const QString& name)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    NoteLedgersTouched({ name });
    if (findLedger(name))
        rstBFR_TB->deleteCurrent();
    if (rstBFR_TB->recordCount() > 0)
        rstBFR_TB->moveFirst();
    NoteBufferRefreshed();
}
