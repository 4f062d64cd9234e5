#pragma once
// Views over the production chain as a whole.

#include "core/ReportViewConfig.h"

// Each finished item out of the kiln by the first unloading step and not yet in finished stock.
struct frmViewSSBtwnNikas1and2 {
    static ReportViewConfig config();
};

// Each date of a period with the bricks and tiles moulded, carried and loaded, and carried less
// loaded; a quantity opens that stage's register for the day.
struct frmViewDhuhaiBharaiDifference {
    static ReportViewConfig config();
};
