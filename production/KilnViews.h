#pragma once
// The kiln's loading and chakkar report views: the loading register of a period, the bricks and
// tiles in, out of and left in every chakkar, and the loading and unloading registers of one
// chakkar. Their column widths are kept at every close and the chooser keeps its choice.

#include "core/ReportViewConfig.h"

struct frmViewBharaiRegister {
    static ReportViewConfig config();
};

struct frmViewChakkarWiseBalInKiln {
    static ReportViewConfig config();
};

struct frmViewChakkarWiseBharai {
    static ReportViewConfig config();
};

struct frmViewChakkarWiseNikasiRegister {
    static ReportViewConfig config();
};
