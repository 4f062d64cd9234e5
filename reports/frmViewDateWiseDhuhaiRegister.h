#pragma once
// The carrying vouchers of a period, each leading to its voucher (opened for one day from
// the carrying and loading difference).

#include "core/ReportViewConfig.h"

struct frmViewDateWiseDhuhaiRegister {
    static ReportViewConfig config();
};
