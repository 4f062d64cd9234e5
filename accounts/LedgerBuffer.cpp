#include "accounts/LedgerBuffer.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"

void BufferLedgerSaved(const QString& oldName, const QString& newName)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    if (oldName == newName) {
        RefreshBalanceBuffer({ newName });
        return;
    }
    // A row appears, or changes its name: the buffer is read again as the database holds it.
    rstBFR_TB = BuildBalanceBuffer();
}

void BufferLedgerRemoved(const QString& name)
{
    Q_UNUSED(name);
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    rstBFR_TB = BuildBalanceBuffer();
}
