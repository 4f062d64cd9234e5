#include "reports/ReportsWindows.h"

#include "reports/frmViewDtWiseRepOfPathai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofPathers.h"

const QList<WindowRow>& reportsWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::view<frmViewDtWiseRepOfPathai>("mnuDtWiseReportingOfPathai"),
        WindowRow::view<frmViewPatherWiseAveragePathai>("mnuPatherWiseAvgPathai"),
        WindowRow::view<frmViewRegisterofPathers>("mnuRegisterOfPathers"),
        WindowRow::view<frmViewRegisterOfPather2>("mnuRegisterOfPathersActualPathai"),
    };
    return rows;
}
