#pragma once
// Every pather's opening, debits, credits and closing balance over a period, leading to his ledger.

#include "core/ReportViewConfig.h"

struct frmViewPatherWiseLedger {
    static ReportViewConfig config();
};
