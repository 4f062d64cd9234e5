#pragma once
// The moulding vouchers of a period, one row each, leading to the voucher.

#include "core/ReportViewConfig.h"

struct frmViewDtWiseRepOfPathai {
    static ReportViewConfig config();
};
