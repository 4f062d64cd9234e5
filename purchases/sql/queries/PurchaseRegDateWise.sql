-- params: datStartDate, datEndDate
-- One row a purchase bill of the period, its amounts as plain numbers, in date and voucher order.
-- The challan columns are the bill's challan expenses.
SELECT P.datBillDate, P.numPurchVoucherNo AS numVoucherNo, P.strBillNo, P.strSupplierName,
    ifnull(P.numTotalGrossAmt, 0) AS numTotalGrossAmt, P.strFreightType, P.strFreightCalcBase,
    ifnull(P.numFreight, 0) AS numFreight, P.strOCRateBase AS strChallanBase, ifnull(P.numOCRate, 0) AS numChallanRate,
    ifnull(P.numOCAmount, 0) AS numChallanAmount, ifnull(P.numOtherCharges, 0) AS numOtherCharges,
    ifnull(P.numDiscount, 0) AS numDiscount, P.strTaxType, ifnull(P.numTaxRate, 0) AS numTaxRate,
    ifnull(P.numTaxAmount, 0) AS numTaxAmount, ifnull(P.numBillAmount, 0) AS numBillAmount, P.strNaration
FROM Purchase AS P
WHERE P.datBillDate >= date(:datStartDate) AND P.datBillDate < date(:datEndDate, '+1 day')
ORDER BY P.datBillDate, P.numPurchVoucherNo
