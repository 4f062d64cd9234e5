-- params: datStartDate, datEndDate
-- The sale book's bill lines: one row per item line of each bill of the period, the lines of a
-- bill together; the bill's freight, net amount and cash received stand on every line (the
-- view shows them on a bill's first line).
SELECT M.datDate AS datDate, M.numSaleVoucherNo AS numSaleVoucherNo, M.numGatePassNo AS strGPNo,
       M.strLedgerName AS strLedgerName, M.strPartyName AS strPartyName, D.strItemName AS strItemName,
       D.numTotalQuantity AS numTotalQuantity, D.numRate AS numRate, D.numFreight AS numFreight,
       D.numNetRate AS numNetRate, D.numAmount AS numAmount, M.numFreightAmount AS numFreightAmount,
       M.numNetAmount AS numNetAmount, M.numCashReceived AS numCashReceived, M.numReceiptNo AS numReceiptNo,
       M.strBillNo AS strBillNo, M.strVehicleNumber AS strVehicleNumber, M.strDriverName AS strDriverName,
       M.strLedgerName AS strLgrName, M.strNaration AS strNaration
FROM InvoiceMaster AS M
INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numSaleVoucherNo, D.numSrNo
