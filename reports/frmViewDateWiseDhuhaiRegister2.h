#pragma once
// The carrying vouchers of a period narrowed by conditions, with the carriers' and the pawa
// lines' summaries of the whole period under the register.

#include "core/ReportViewConfig.h"

struct frmViewDateWiseDhuhaiRegister2 {
    static ReportViewConfig config();
};
