#pragma once
// The labour reports' addition to the season company (21-06-2024 to 25-06-2024): a second pather
// agent with a pather whose name holds an apostrophe, and one moulding voucher for both agents.
//
// Masters
//   Pather agent            Balwant Agent (Agent Pathers)
//   Pather (agent Balwant)  D'Souza Pather: brick 500 per 1000, tile 600 per 1000
//
// Moulding, typed into the moulding voucher
//   ID Date        Location     Pather          Bricks Tiles  Labour
//   4  22-06-2024  Field South  D'Souza Pather     600   100   360.00
//                               Gopal Pather       400     0   200.00
//
// No ledger moves: the company pays moulding on carried items, and nothing of this is carried.
// What it changes beyond its dates: D'Souza Pather is a pather ledger (nil balance), and the
// uncarried raw stock of D'Souza Pather (600 / 100) and Gopal Pather (+400 bricks) grows.

// Included at the end of SeasonFixture.h, which declares seasonLabour().

#include "accounts/LedgerBuffer.h"

namespace testsupport {

inline void seasonLabour()
{
    db::Connection& cn = objADO->CmnConection();
    cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                              "strDrCr, datDate) VALUES ('Balwant Agent', 'Agent Pathers', 0, 'Dr', ?)"),
        { SeasonFixture::seasonStart() });
    cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                              "strDrCr, datDate, strContracterName, numBrikP_Rate, numBrikP_RatePerItems, "
                              "numTileP_Rate, numTileP_RatePerItems) VALUES (?, 'Pather', 0, 'Dr', ?, 'Balwant Agent', "
                              "500, 1000, 600, 1000)"),
        { QStringLiteral("D'Souza Pather"), SeasonFixture::seasonStart() });
    // The balance buffer learns of them as the ledger master's save tells it.
    for (const char* name : { "Balwant Agent", "D'Souza Pather" })
        BufferLedgerSaved({}, QString::fromUtf8(name), 0);
    SeasonFixture::mould(QDate(2024, 6, 22), QStringLiteral("Field South"),
        { { QStringLiteral("D'Souza Pather"), 600, 100 }, { QStringLiteral("Gopal Pather"), 400, 0 } });
}

}
