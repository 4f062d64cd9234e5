-- params: datStartDate, datEndDate
-- One row per line of the purchase bills dated in the period, each carrying its bill's whole
-- header; a bill's lines stay together (date, voucher, line). A bill without lines still shows
-- once, so the register's bill amounts come to the suppliers' credits. Gross purchase is what the
-- bill puts on "Purchase A/c": the bill amount less its VAT or CST.
SELECT P.datBillDate AS datBillDate, P.numPurchVoucherNo AS numVoucherNo, P.strBillNo AS strBillNo,
       P.strSupplierName AS strSupplierName, P.strNaration AS strNaration,
       ifnull(P.numTotalGrossAmt, 0) AS numTotalGrossAmt, P.strFreightCalcBase AS strFreightBase,
       P.strFreightType AS strFreightType, ifnull(P.numFreight, 0) AS numFreight,
       ifnull(P.numOtherCharges, 0) AS numOtherCharges, ifnull(P.numDiscount, 0) AS numDiscount,
       P.strTaxType AS strTaxType, ifnull(P.numTaxRate, 0) AS numTaxRate, ifnull(P.numTaxAmount, 0) AS numTaxAmount,
       ifnull(P.numLoadingAmt, 0) AS numLoadingAmount, ifnull(P.numUnLoadingAmt, 0) AS numUnloadingAmount,
       ifnull(P.numBillAmount, 0) AS numBillAmount,
       ifnull(P.numBillAmount, 0)
           - CASE WHEN P.strTaxType IN ('VAT', 'CST') THEN ifnull(P.numTaxAmount, 0) ELSE 0 END AS numGrossPurchase,
       D.numSrNo AS numSrNo, D.strItemNameOther AS strItemName, D.numActualPurchQuantity AS numQuantity,
       D.strUOM AS strUnit, D.numRate AS numRate, D.numGrossAmount AS numGrossAmount
FROM Purchase AS P LEFT JOIN PurchaseDetails AS D ON D.numPurchVoucherNo = P.numPurchVoucherNo
WHERE P.datBillDate >= date(:datStartDate) AND P.datBillDate < date(:datEndDate, '+1 day')
ORDER BY P.datBillDate, P.numPurchVoucherNo, D.numSrNo
