#pragma once
// The firing lines of a period with the coal each burned at the average per line, leading to
// the firing voucher; its twin gives the same per day.

#include "core/ReportViewConfig.h"

struct frmViewJalaiCoalConsDetail {
    static ReportViewConfig config();
};

struct frmViewJalaiCoalConsumptionSummary {
    static ReportViewConfig config();
};
