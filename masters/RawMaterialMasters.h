#pragma once
// The newer master forms: no rights on activation, the save lock around each save, Page Up and
// Page Down between records.

#include "core/MasterEntryForm.h"

// `c` with those switches set.
inline MasterEntryConfig lockedMasterConfig(MasterEntryConfig c)
{
    c.checkRights = false;
    c.saveLock = true;
    c.pageKeys = true;
    c.clearChecksAndDates = true;
    c.requeryBeforeDuplicateCheck = true;
    c.refusedSaveKeepsNotice = true;
    c.duplicateKeyHidesNotice = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    c.filterDialogBase = { 105, 228, 191 };
    return c;
}
