#include "reports/ReportsWindows.h"

#include "core/ReportView.h"
#include "reports/frmViewCarrierWiseAverageDhuhai.h"
#include "reports/frmViewDateWiseDhuhaiRegister.h"
#include "reports/frmViewDateWiseDhuhaiRegister2.h"
#include "reports/frmViewDateWiseKachiBharaiSummary.h"
#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofCarriers.h"
#include "reports/frmViewRegisterofPathers.h"

const QList<WindowRow>& reportsWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::configuredView("mnuDtWiseReportingOfPathai", &frmViewDtWiseRepOfPathai::config),
        WindowRow::configuredView("mnuPatherWiseAvgPathai", &frmViewPatherWiseAveragePathai::config),
        WindowRow::configuredView("mnuRegisterOfPathers", &frmViewRegisterofPathers::config),
        WindowRow::configuredView("mnuRegisterOfPathersActualPathai", &frmViewRegisterOfPather2::config),
        WindowRow::configuredView("mnuCarrierWiseAverageDhuhai", &frmViewCarrierWiseAverageDhuhai::config),
        WindowRow::configuredView("mnuRegisterOfKachiDhuhai", &frmViewRegisterofCarriers::config),
        WindowRow::configuredView("mnuDateWiseKachiBharaiSummary", &frmViewDateWiseKachiBharaiSummary::config),
        WindowRow::configuredView("mnuDtWiseDhuhaiRegister", &frmViewDateWiseDhuhaiRegister2::config),
        WindowRow::configuredView("", &frmViewDateWiseDhuhaiRegister::config),
    };
    return rows;
}
