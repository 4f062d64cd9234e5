-- params: datStartDate, datEndDate
-- The day sheet's bills: one row per sale bill of the period, in date and number order, with its
-- net amount and the cash it brought into the Cash ledger.
-- The cash is what the bill's movements debit to Cash, so the day sheet's cash in hand stays the
-- Cash book's whatever the payment mode. Money received into the bill's own ledger moves nothing;
-- a bill of the Cash ledger itself brings its whole amount into Cash, and money it sends on to a
-- bank leaves Cash as a payment.
SELECT M.numSaleVoucherNo AS numSvno, ifnull(M.strPartyName, '') AS strPartyName,
       ifnull(M.strLedgerName, '') AS strLedgerName, ifnull(M.strPartyAddress, '') AS strPartyAddress,
       ifnull(M.strVehicleNumber, '') AS strVehicleNumber, ifnull(M.numNetAmount, 0) AS numNetAmount,
       ifnull(C.numCash, 0) AS numCashReceived
FROM (SELECT I.*
      FROM InvoiceMaster AS I
      WHERE I.datDate >= date(:datStartDate) AND I.datDate < date(:datEndDate, '+1 day')) AS M
LEFT JOIN (SELECT X.numVoucherID AS numVoucherID, sum(X.numDr) AS numCash
           FROM Ac_qryMovements AS X
           WHERE X.strLedgerName = 'Cash' COLLATE NOCASE AND X.strSource = 'InvoiceMaster' AND ifnull(X.numDr, 0) <> 0
             AND X.datDate >= date(:datStartDate) AND X.datDate < date(:datEndDate, '+1 day')
           GROUP BY X.numVoucherID) AS C ON C.numVoucherID = M.numSaleVoucherNo
ORDER BY M.datDate, M.numSaleVoucherNo
