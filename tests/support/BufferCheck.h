#pragma once
// The balance buffer against a fresh build: the check every test of a save ends with.
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "core/BalanceRefresh.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QtGlobal>

namespace testsupport {

// The first ledger whose buffered NewCbal differs from a fresh build; empty when none does.
inline QString bufferMismatch()
{
    auto fresh = BuildBalanceBuffer();
    if (fresh->recordCount() != rstBFR_TB->recordCount())
        return QStringLiteral("%1 ledgers buffered, %2 stored").arg(rstBFR_TB->recordCount()).arg(fresh->recordCount());
    for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
        const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name))
            return name + QStringLiteral(" missing");
        const double buffered = BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
        const double stored = fresh->value(QStringLiteral("Cbal")).toDouble();
        if (qAbs(buffered - stored) > 0.005)
            return QStringLiteral("%1: %2 buffered, %3 stored").arg(name).arg(buffered).arg(stored);
        // The debit and credit totals kept beside the balance, to the paisa.
        for (const QString& total : { QStringLiteral("numDrTotal"), QStringLiteral("numCrTotal") }) {
            const QVariant kept = rstBFR_TB->value(total);
            const double fresh_ = fresh->value(total).toDouble();
            if (kept.isNull() || qRound64(kept.toDouble() * 100) != qRound64(fresh_ * 100))
                return QStringLiteral("%1: %2 %3 buffered, %4 stored").arg(name, total, kept.toString()).arg(fresh_);
        }
    }
    return {};
}

} // namespace testsupport
