#pragma once
// The sale book's addition to the season company (06-10-2024 to 10-10-2024): one bill carried
// by the kiln's truck, typed into the sale voucher with its vehicle box shown (the option is put
// back afterwards, as the season's other bills had it). Rate as proposed, Jalandhar's freight
// 800 per 1000; no meter reading, no driver.
//
//   No Date        Party / City           Vehicle    Item     Qty   Gross  Freight   Net  Cash
//   4  08-10-2024  Sham & Co / Jalandhar  PB10 5678  Brick A  1000   5000      800  5800     0
//
// Ledgers after it: Sham & Co 5800 Dr more, Sale A/c 5000 Cr more, Freight A/c 800 Cr more; the
// trial balance grows by 5800 on each side. Nothing before 08-10-2024 moves.

// Included at the end of SeasonFixture.h, which declares seasonSaleBook().

#include "core/mdlLocal.h"

namespace testsupport {

inline void seasonSaleBook()
{
    SeasonFixture::saleBill(QDate(2024, 10, 8), QStringLiteral("Sham & Co"), QStringLiteral("Jalandhar"),
        QStringLiteral("BA"), 1000, 0, {}, QStringLiteral("TK"));
    SaveOption(QStringLiteral("chkShowVehicleNo"), QStringLiteral("0"));
}

}
