-- Sale bills and receipts whose payment reminder date has come: a bill with what its party still
-- owes on it (net amount less the cash received with it), a receipt (its party credited) with its
-- amount.
-- Vouchers with nothing owing are left out. Soonest reminder first.
SELECT V.numVoucherNo AS [Voucher No], V.datDate AS [Date], V.strLedgerName AS [Ledger Name],
       V.strPartyName AS [Party Name], V.strContact AS [Contact Number], V.strAddress AS [Party Address],
       V.numBalance AS [Balance Amount], V.strVoucherType AS [Voucher Type]
FROM (SELECT I.numSaleVoucherNo AS numVoucherNo, I.datDate AS datDate, I.strLedgerName AS strLedgerName,
             ifnull(I.strPartyName, I.strLedgerName) AS strPartyName,
             ifnull(I.strContactNos, L.strPhone) AS strContact,
             ifnull(I.strPartyAddress, L.strAddress) AS strAddress,
             ifnull(I.numNetAmount, 0) - ifnull(I.numCashReceived, 0) AS numBalance,
             'Sale' AS strVoucherType, I.datPayReminder AS datPayReminder
      FROM InvoiceMaster AS I LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = I.strLedgerName
      WHERE I.datPayReminder IS NOT NULL AND I.datPayReminder < date('now', 'localtime', '+1 day')
      UNION ALL
      SELECT R.numReceiptVoucherNo, R.datDate, R.strCrSideLgrID, R.strCrSideLgrID, L.strPhone, L.strAddress,
             ifnull(R.numAmount, 0), 'Receipts', R.datPayReminder
      FROM Ac_Receipts AS R LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = R.strCrSideLgrID
      WHERE R.datPayReminder IS NOT NULL AND R.datPayReminder < date('now', 'localtime', '+1 day')) AS V
WHERE V.numBalance > 0
ORDER BY V.datPayReminder, V.strVoucherType, V.numVoucherNo
