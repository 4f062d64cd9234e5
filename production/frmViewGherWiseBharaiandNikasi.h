#pragma once
// Loading into and unloading out of the kiln per gher for a period, leading to the gher's pawa lines.

#include "core/ReportViewConfig.h"

struct frmViewGherWiseBharaiandNikasi {
    static ReportViewConfig config();
};
