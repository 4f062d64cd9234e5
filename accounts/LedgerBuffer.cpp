#include "accounts/LedgerBuffer.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"

namespace {

bool findLedger(const QString& name)
{
    return rstBFR_TB->recordCount() > 0
        && rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name);
}

}

void BufferLedgerSaved(const QString& oldName, const QString& newName)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    bool added = false;
    if (!oldName.isEmpty() && oldName != newName && findLedger(oldName)) {
        rstBFR_TB->setValue(QStringLiteral("strLedgerName"), newName);
        rstBFR_TB->update();
    } else if (!findLedger(newName)) {
        rstBFR_TB->addNew();
        rstBFR_TB->setValue(QStringLiteral("strLedgerName"), newName);
        rstBFR_TB->update();
        added = true;
    }
    RefreshBalanceBuffer({ newName });
    if (added && findLedger(newName)) {
        // A ledger opened since the buffer was read: its balance then is the one it has now.
        const QString balance = rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
        rstBFR_TB->setValue(QStringLiteral("ClosingBalance"), balance);
        rstBFR_TB->setValue(QStringLiteral("Cbal"), BalanceValue(balance));
        rstBFR_TB->update();
    }
    rstBFR_TB->moveFirst();
}

void BufferLedgerRemoved(const QString& name)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    if (findLedger(name))
        rstBFR_TB->deleteCurrent();
    if (rstBFR_TB->recordCount() > 0)
        rstBFR_TB->moveFirst();
}
