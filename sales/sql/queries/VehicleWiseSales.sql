-- params: strVehicle, datStartDate, datEndDate
-- The sale lines carried by one vehicle in a period; the bill's number stands second.
SELECT M.datDate AS [Date], M.numSaleVoucherNo AS [numSvNo], M.strLedgerName AS [Party Name], M.strCity AS [City],
       D.strItemName AS [Item Name], ifnull(D.numTotalQuantity, 0) AS [Quantity],
       CASE WHEN ifnull(D.numRatePerItems, 0) = 0 THEN 0
            ELSE round(ifnull(D.numFreight, 0) * ifnull(D.numTotalQuantity, 0) / D.numRatePerItems, 2) END AS [Freight],
       ifnull(D.numAmount, 0) AS [Amount]
FROM InvoiceMaster AS M
INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
WHERE M.strVehicleNumber = :strVehicle AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numSaleVoucherNo, D.numSrNo
