#include "sales/SalesWindows.h"

#include "sales/frmSaleVoucher.h"

const QList<WindowRow>& salesWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::form<frmSaleVoucher>("mnuSaleVoucher"),
    };
    return rows;
}
