#include "sales/SalesWindows.h"

#include "sales/frmBookOrders.h"
#include "sales/frmSaleVoucher.h"

const QList<WindowRow>& salesWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::form<frmSaleVoucher>("mnuSaleVoucher"),
        WindowRow::form<frmBookOrders>("mnuOrderBook"),
    };
    return rows;
}
