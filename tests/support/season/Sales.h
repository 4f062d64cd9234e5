#pragma once
// The season company's sales of 16-20 June 2024, added at the end of SeasonFixture::build():
// a party with an apostrophe in its name, whose sale agent is Suresh Broker, buys the second
// brick through him.
//
// Masters
//   Party       D'Souza Bros (Sundry Debtors, Ludhiana), its agent Suresh Broker
//   Sale agent  Suresh Broker, moved into Agent Sales (the sale bill's agents come from there)
//
// Sale bill, typed into the sale voucher (rate as proposed, Ludhiana's freight 600 per 1000)
//   No Date        Party / City             Item     Qty   Gross  Freight    Net  Cash  Agent
//   3  17-06-2024  D'Souza Bros / Ludhiana  Brick B  3000  13500     1800  15300     0  Suresh Broker
//
// Ledgers moved: D'Souza Bros 15300 Dr, Sale A/c 13500 Cr more (48500 Cr), Freight A/c 1800 Cr
// more (3400 Cr); the trial balance grows by 15300 on each side.

#include "tests/support/SeasonFixture.h"

namespace testsupport {

inline void SeasonFixture::juneSales()
{
    db::Connection& cn = objADO->CmnConection();
    cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strSecondaryGroupName = 'Agent Sales' WHERE strLedgerName = "
                              "'Suresh Broker'"));
    cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                              "strDrCr, datDate, strCity, strContracterName) VALUES (?, 'Sundry Debtors', 0, 'Dr', ?, "
                              "'Ludhiana', 'Suresh Broker')"),
        { QStringLiteral("D'Souza Bros"), seasonStart() });
    // The balance buffer learns the new ledger as a fresh rebuild would hold it.
    CreateBuffers(QStringLiteral("All"));
    saleBill(QDate(2024, 6, 17), QStringLiteral("D'Souza Bros"), QStringLiteral("Ludhiana"), QStringLiteral("BB"), 3000,
        0, QStringLiteral("Suresh Broker"));
}

}
