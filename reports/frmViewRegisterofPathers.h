#pragma once
// One pather's labour on carried items, per carrying voucher of a period.

#include "core/ReportViewConfig.h"

struct frmViewRegisterofPathers {
    static ReportViewConfig config();
};
