#pragma once
// The debtors' lists' addition to the season company (26-07-2024 to 31-07-2024): one extra
// charge raised on a party, typed into the receivables voucher and saved with its button.
//
//   No Date        Receivable from  On account of  Amount  Narration
//   1  26-07-2024  Ram Traders      Freight A/c    250     Unloading At Site
//
// Ledgers after it: Ram Traders 250 Dr more, Freight A/c 250 Cr more; nothing before 26-07-2024
// moves.

// Included at the end of SeasonFixture.h, which declares seasonDebtors().

#include "accounts/frmReceivables.h"

namespace testsupport {

inline void seasonDebtors()
{
    ui::TestScript script;
    auto* f = SeasonFixture::openAt<frmReceivables>(QDate(2024, 7, 26), 700, 600);
    typeInto(f->strDrSideLgrID, QStringLiteral("Ram Traders"), Qt::Key_Tab);
    typeInto(f->numAmount, QStringLiteral("250"), Qt::Key_Tab);
    typeInto(f->strCrSideLgrID, QStringLiteral("Freight A/c"), Qt::Key_Tab);
    typeInto(f->strNaration, QStringLiteral("Unloading At Site"), Qt::Key_Tab);
    SeasonFixture::saveAndClose(f, f->cmdSave, script, "extra charge");
}

}
