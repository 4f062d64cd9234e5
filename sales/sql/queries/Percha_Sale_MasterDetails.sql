-- params: datStartDate, datEndDate
-- The day sheet's bills: one row per sale bill of the period, in date and number order, with its
-- net amount and the cash received with it.
SELECT M.numSaleVoucherNo AS numSvno, ifnull(M.strPartyName, '') AS strPartyName,
       ifnull(M.strLedgerName, '') AS strLedgerName, ifnull(M.strPartyAddress, '') AS strPartyAddress,
       ifnull(M.strVehicleNumber, '') AS strVehicleNumber, ifnull(M.numNetAmount, 0) AS numNetAmount,
       ifnull(M.numCashReceived, 0) AS numCashReceived
FROM InvoiceMaster AS M
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numSaleVoucherNo
