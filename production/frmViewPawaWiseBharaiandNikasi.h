#pragma once
// Pawa lines loaded into and unloaded out of each gher for a period, narrowed by condition rows.

#include "core/ReportViewConfig.h"

struct frmViewPawaWiseBharaiandNikasi {
    static ReportViewConfig config();
};
