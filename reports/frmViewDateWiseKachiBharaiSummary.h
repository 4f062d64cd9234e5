#pragma once
// What was carried on each day of a period, each day leading to its register.

#include "core/ReportViewConfig.h"

struct frmViewDateWiseKachiBharaiSummary {
    static ReportViewConfig config();
};
