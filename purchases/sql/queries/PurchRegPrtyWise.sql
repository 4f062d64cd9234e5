-- params: strPartyName, datStartDate, datEndDate
-- One row an item line of the party's bills of the period, in date, voucher and line order. The
-- bill's own figures (B) stand on its first line alone, so a column's total counts each bill
-- once; every line carries the voucher number for the drill-down.
SELECT P.datBillDate, P.numPurchVoucherNo AS numVoucherNo, P.strBillNo, D.numSrNo, D.strItemNameOther,
    D.numActualPurchQuantity, D.strUOM, D.numRate, D.numGrossAmount, B.numTotalGrossAmt, B.strFreightType,
    B.strFreightCalcBase, B.numFreight, B.strOCRateBase AS strChallanBase, B.numOCRate AS numChallanRate,
    B.numOCAmount AS numChallanAmount, B.numOtherCharges, B.numDiscount, B.strTaxType, B.numTaxRate,
    B.numTaxAmount, B.numBillAmount, B.strNaration, P.numPurchVoucherNo AS numFilterVoucher
FROM Purchase AS P
JOIN PurchaseDetails AS D ON D.numPurchVoucherNo = P.numPurchVoucherNo
LEFT JOIN Purchase AS B ON B.numPurchVoucherNo = P.numPurchVoucherNo
    AND D.numSrNo = (SELECT MIN(D1.numSrNo) FROM PurchaseDetails AS D1 WHERE D1.numPurchVoucherNo = P.numPurchVoucherNo)
WHERE P.strSupplierName = :strPartyName
  AND P.datBillDate >= date(:datStartDate) AND P.datBillDate < date(:datEndDate, '+1 day')
ORDER BY P.datBillDate, P.numPurchVoucherNo, D.numSrNo
