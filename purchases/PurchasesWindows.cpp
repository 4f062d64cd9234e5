#include "purchases/PurchasesWindows.h"

#include "purchases/frmMaterialIssueVoucher.h"
#include "purchases/frmPurchaseVoucher.h"

const QList<WindowRow>& purchasesWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::form<frmPurchaseVoucher>("mnuPurchase"),
        WindowRow::form<frmMaterialIssueVoucher>("mnuMaterialIssue"),
    };
    return rows;
}
