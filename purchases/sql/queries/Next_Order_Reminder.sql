-- The purchase bills whose next order date is today or past, with the supplier's phone and
-- address, soonest first.
SELECT P.numPurchVoucherNo, P.datBillDate, P.strSupplierName, L.strPhone, L.strAddress, P.numBillAmount,
    'Purchase' AS strVoucherType
FROM Purchase AS P
LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = P.strSupplierName
WHERE P.datNxtOrderDate IS NOT NULL AND P.datNxtOrderDate <= date('now', 'localtime')
ORDER BY P.datNxtOrderDate, P.numPurchVoucherNo
