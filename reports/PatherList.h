#pragma once
// The pather lists of the filter frames: nick name shown and searched, ledger name taken.

#include <QString>

inline QString PatherListSql()
{
    return QStringLiteral("SELECT DISTINCT strNickName,strLedgerName FROM Ac_LedgerMaster where "
                          "strSecondaryGroupName = 'Pather' ORDER BY strNickName");
}
