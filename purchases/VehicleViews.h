#pragma once
// Reports over the vehicles: raw-earth loads carried, and the work they did.

#include "core/ReportViewConfig.h"

// The loads of the raw-earth vouchers of a period, narrowed by conditions.
struct frmViewMittiTransaction {
    static ReportViewConfig config();
};

// One vehicle's meter-reading work of a period, its hours totalled.
struct frmViewVehicleWiseWork {
    static ReportViewConfig config();
};
