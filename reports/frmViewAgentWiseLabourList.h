#pragma once
// The labourers of one pather or carrier agent with the labour each earned in a period.

#include "core/ReportViewConfig.h"

struct frmViewAgentWiseLabourList {
    static ReportViewConfig config();
};
