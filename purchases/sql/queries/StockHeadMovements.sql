-- params:
-- Every movement of a stock head, one row per voucher and kind: a purchase bill (P), a material
-- issue voucher (I: issued and sold go out, returned comes back) and a moulding voucher that
-- consumes the head by the number of items moulded (C). numVno is that voucher's number.
SELECT P.datBillDate AS datDate, D.strItemNameOther AS strItemNameOther, 'P' AS strKind,
    P.numPurchVoucherNo AS numVno, 'Purchase: ' || ifnull(P.strSupplierName, '') AS strParticulars,
    sum(ifnull(D.numActualPurchQuantity, 0)) AS numPurchase, 0 AS numIssue, 0 AS numConsumption, 0 AS numReturn,
    sum(ifnull(D.numGrossAmount, 0)) AS numPurchaseValue
FROM Purchase AS P INNER JOIN PurchaseDetails AS D ON D.numPurchVoucherNo = P.numPurchVoucherNo
GROUP BY P.datBillDate, D.strItemNameOther, P.numPurchVoucherNo
UNION ALL
SELECT M.datDate, D.strItemNameOther, 'I', M.numSalVno, ifnull(D.strVchType, '') || ': ' || ifnull(M.strIssuedTo, ''),
    0, sum(CASE WHEN D.strVchType = 'Return' THEN 0 ELSE ifnull(D.numActualSaleQuantity, 0) END), 0,
    sum(CASE WHEN D.strVchType = 'Return' THEN ifnull(D.numActualSaleQuantity, 0) ELSE 0 END), 0
FROM Issues_Master AS M INNER JOIN Issues_Details AS D ON D.numSalVno = M.numSalVno
GROUP BY M.datDate, D.strItemNameOther, M.numSalVno, D.strVchType
UNION ALL
SELECT M.datDate, H.strItemNameOther, 'C', M.numID, 'Pathai: ' || ifnull(M.strLocationName, ''), 0, 0,
    ifnull(M.numTotalItems, 0) * ifnull(H.numQtyConsumed, 0) / H.numNumberOfItems, 0, 0
FROM Pathai_Master AS M, ItemMaster AS H
WHERE H.strConsumptionMethod = 'Auto Consumption' AND H.strConsumptionBase = 'Pathai'
    AND ifnull(H.numNumberOfItems, 0) <> 0
