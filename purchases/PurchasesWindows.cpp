#include "purchases/PurchasesWindows.h"

#include "purchases/frmPurchaseVoucher.h"

const QList<WindowRow>& purchasesWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::form<frmPurchaseVoucher>("mnuPurchase"),
    };
    return rows;
}
