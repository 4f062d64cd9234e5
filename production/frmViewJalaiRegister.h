#pragma once
// The firing lines of a period, narrowed by condition rows, leading to the day's firing.

#include "core/ReportViewConfig.h"

struct frmViewJalaiRegister {
    static ReportViewConfig config();
};
