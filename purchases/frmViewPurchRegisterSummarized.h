#pragma once
// The purchase bills of a period, one row a bill, narrowed by condition rows on any column,
// leading to the bill in the purchase voucher.

#include "core/ReportViewConfig.h"

struct frmViewPurchRegisterSummarized {
    static ReportViewConfig config();
};
