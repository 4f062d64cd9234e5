#pragma once
// The ledgers of one secondary group with their particulars (nick name, opening balance,
// contact, address, tax numbers); no period, and a row leads nowhere.

#include "core/ReportViewConfig.h"

struct frmViewLedgerList {
    static ReportViewConfig config();
};
