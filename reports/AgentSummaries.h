#pragma once
// The twin summaries of one pather agent's pathers over a period, one row per record: A on
// actual moulding, B on carried items (its rows of one date move and paint as one).

#include "core/ReportViewConfig.h"

struct frmViewPatherAgentWiseActualSummary {
    static ReportViewConfig config();
};

struct frmViewPatherAgentWisePatherSummary {
    static ReportViewConfig config();
};
