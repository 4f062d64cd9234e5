#pragma once
// One party's purchase bills of a period, one row an item line, leading to the bill.

#include "core/ReportViewConfig.h"

struct frmViewPartyWisePurchReg {
    static ReportViewConfig config();
};
