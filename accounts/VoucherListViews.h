#pragma once
// Lists of the cash-voucher kinds that have no register of their own: cash returned to parties
// and the extra charges (receivables) raised on them, one row per voucher of a period with a
// total of the amounts; a row opens its voucher.

#include "core/ReportViewConfig.h"

struct frmViewListofCashReturns {
    static ReportViewConfig config();
};

struct frmViewListofExtraCharges {
    static ReportViewConfig config();
};
