-- params: datStartDate, datEndDate
-- The sale lines behind the average rates, bill by bill: the bill's number stands second.
SELECT M.datDate AS [Date], M.numSaleVoucherNo AS [Vno], M.strLedgerName AS [Party Name],
       D.strItemName AS [Item Name], M.strCity AS [City], ifnull(D.numTotalQuantity, 0) AS [Quantity],
       D.numRate AS [Rate], D.numRatePerItems AS [Per], D.numFreight AS [Freight Rate], D.numAmount AS [Amount]
FROM InvoiceMaster AS M
INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numSaleVoucherNo, D.numSrNo
