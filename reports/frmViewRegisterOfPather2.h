#pragma once
// One pather's labour on actual moulding, per moulding voucher of a period; the column widths are kept.

#include "core/ReportViewConfig.h"

struct frmViewRegisterOfPather2 {
    static ReportViewConfig config();
};
