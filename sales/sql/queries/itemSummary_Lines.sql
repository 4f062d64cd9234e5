-- params: datStartDate, datEndDate
-- The item lines of the bills dated in a period, with the bill's party and vehicle, each line's
-- freight (freight rate x quantity / pieces the rate is for, as the bill works it out) and its
-- goods value (amount less that freight), which is what the bill's gross amount adds up.
SELECT M.numSaleVoucherNo AS numSaleVoucherNo, M.strLedgerName AS strLedgerName,
       M.strVehicleNumber AS strVehicleNumber, D.strItemName AS strItemName,
       ifnull(D.numTotalQuantity, 0) AS numQuantity, ifnull(D.numAmount, 0) AS numAmount,
       CASE WHEN ifnull(D.numRatePerItems, 0) = 0 THEN 0
            ELSE round(ifnull(D.numFreight, 0) * ifnull(D.numTotalQuantity, 0) / D.numRatePerItems, 2) END
           AS numFreightAmt
FROM InvoiceMaster AS M
INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
