#pragma once
// Each carrier's bricks and tiles carried in a period with his averages, leading to his register.

#include "core/ReportViewConfig.h"

struct frmViewCarrierWiseAverageDhuhai {
    static ReportViewConfig config();
};
