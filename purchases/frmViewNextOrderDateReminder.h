#pragma once
// The purchase bills whose next order date has come, shown at company opening to every user,
// whatever rights they hold; a bill's row opens it.

#include "core/ReportViewConfig.h"

struct frmViewNextOrderDateReminder {
    static ReportViewConfig config();
};
