#pragma once
// One carrier's carrying vouchers of a period with their pay, each leading to its voucher.

#include "core/ReportViewConfig.h"

struct frmViewRegisterofCarriers {
    static ReportViewConfig config();
};
