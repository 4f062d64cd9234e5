#pragma once
// The purchase bills whose next order date has come, shown at company opening to a user who
// may view reports; a bill's row opens it.

#include "core/ReportViewConfig.h"

struct frmViewNextOrderDateReminder {
    static ReportViewConfig config();
};
