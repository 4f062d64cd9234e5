/*
 * Finds the open purchase bill to burn next with one aggregate query over the bills and their
 * lines.
 */
#include "purchases/PurchaseBatches.h"

#include "platform/db/Connection.h"

namespace PurchaseBatches {

int firstOpen(db::Connection& cn, const QString& item, const QString& location)
{
    // The lowest number: the oldest open bill is burnt first.
    const QVariant v
        = cn.scalar(QStringLiteral("SELECT MIN(P.numPurchVoucherNo) FROM Purchase AS P "
                                   "INNER JOIN PurchaseDetails AS D ON D.numPurchVoucherNo = P.numPurchVoucherNo "
                                   "WHERE D.strItemNameOther = ? AND P.strUnloadLocation = ? "
                                   "AND IFNULL(P.strStockFinished, '') <> 'Yes'"),
            { item, location });
    // MIN over no matching bill still yields a row holding NULL, so the null test covers that
    // case.
    return v.isNull() ? 0 : v.toInt();
}

}
