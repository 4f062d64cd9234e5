-- params: strItemName, datStartDate, datEndDate
-- One row per line of one stock head on the purchase bills of the period. Quantity, unit, rate
-- and gross are the line's own; the bill's freight, challan, other charges, discount, sub
-- total, tax and bill amount are shared out by the line's part of the bill's gross. Each line
-- takes the rounded share of the lines up to it less that of the lines before it, so the lines
-- of a bill come to its amounts to the paisa.
SELECT P.datBillDate AS datBillDate, P.numPurchVoucherNo AS numVoucherNo, P.strBillNo AS strBillNo,
       P.strSupplierName AS strSupplierName, ifnull(D.numActualPurchQuantity, 0) AS numQuantity, D.strUOM AS strUnit,
       ifnull(D.numRate, 0) AS numRate, ifnull(D.numGrossAmount, 0) AS numGrossAmount,
       round(ifnull(P.numFreight, 0) * S.upto, 2) - round(ifnull(P.numFreight, 0) * S.before, 2) AS numFreightAmount,
       round(ifnull(P.numOCAmount, 0) * S.upto, 2) - round(ifnull(P.numOCAmount, 0) * S.before, 2) AS numChallan,
       round(ifnull(P.numOtherCharges, 0) * S.upto, 2) - round(ifnull(P.numOtherCharges, 0) * S.before, 2)
           AS numOtherExpenses,
       round(ifnull(P.numDiscount, 0) * S.upto, 2) - round(ifnull(P.numDiscount, 0) * S.before, 2)
           AS numDiscountAmount,
       round(ifnull(P.numSubTotal, 0) * S.upto, 2) - round(ifnull(P.numSubTotal, 0) * S.before, 2) AS numSubTotal,
       ifnull(P.numTaxRate, 0) AS numTaxRate,
       round(ifnull(P.numTaxAmount, 0) * S.upto, 2) - round(ifnull(P.numTaxAmount, 0) * S.before, 2) AS numTaxAmt,
       round(ifnull(P.numBillAmount, 0) * S.upto, 2) - round(ifnull(P.numBillAmount, 0) * S.before, 2)
           AS numNetAmount
FROM Purchase AS P
    INNER JOIN PurchaseDetails AS D ON D.numPurchVoucherNo = P.numPurchVoucherNo
    INNER JOIN (SELECT L.numPurchVoucherNo AS numPurchVoucherNo, L.numSrNo AS numSrNo,
                       CASE WHEN (SELECT total(A.numGrossAmount) FROM PurchaseDetails AS A
                                  WHERE A.numPurchVoucherNo = L.numPurchVoucherNo) <> 0
                            THEN (SELECT total(A.numGrossAmount) FROM PurchaseDetails AS A
                                  WHERE A.numPurchVoucherNo = L.numPurchVoucherNo AND A.numSrNo < L.numSrNo)
                                 / (SELECT total(A.numGrossAmount) FROM PurchaseDetails AS A
                                    WHERE A.numPurchVoucherNo = L.numPurchVoucherNo)
                            ELSE (SELECT count(*) FROM PurchaseDetails AS A
                                  WHERE A.numPurchVoucherNo = L.numPurchVoucherNo AND A.numSrNo < L.numSrNo) * 1.0
                                 / (SELECT count(*) FROM PurchaseDetails AS A
                                    WHERE A.numPurchVoucherNo = L.numPurchVoucherNo) END AS before,
                       CASE WHEN (SELECT total(A.numGrossAmount) FROM PurchaseDetails AS A
                                  WHERE A.numPurchVoucherNo = L.numPurchVoucherNo) <> 0
                            THEN (SELECT total(A.numGrossAmount) FROM PurchaseDetails AS A
                                  WHERE A.numPurchVoucherNo = L.numPurchVoucherNo AND A.numSrNo <= L.numSrNo)
                                 / (SELECT total(A.numGrossAmount) FROM PurchaseDetails AS A
                                    WHERE A.numPurchVoucherNo = L.numPurchVoucherNo)
                            ELSE (SELECT count(*) FROM PurchaseDetails AS A
                                  WHERE A.numPurchVoucherNo = L.numPurchVoucherNo AND A.numSrNo <= L.numSrNo) * 1.0
                                 / (SELECT count(*) FROM PurchaseDetails AS A
                                    WHERE A.numPurchVoucherNo = L.numPurchVoucherNo) END AS upto
                FROM PurchaseDetails AS L WHERE L.strItemNameOther = :strItemName) AS S
        ON S.numPurchVoucherNo = D.numPurchVoucherNo AND S.numSrNo = D.numSrNo
WHERE D.strItemNameOther = :strItemName
  AND P.datBillDate >= date(:datStartDate) AND P.datBillDate < date(:datEndDate, '+1 day')
ORDER BY P.datBillDate, P.numPurchVoucherNo, D.numSrNo
