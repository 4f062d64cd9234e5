#pragma once
// Each pather's moulding of a period with the pather's averages; a row opens the pather's register on carried items.

#include "core/ReportViewConfig.h"

struct frmViewPatherWiseAveragePathai {
    static ReportViewConfig config();
};
