-- Other charges receivable: the party is debited, the income ledger credited.
-- source-table: Ac_Receivables
SELECT V.datDate AS datDate, V.strDrSideLgrID AS strLedgerName, V.numAmount AS numDr, 0 AS numCr,
       V.strCrSideLgrID AS strOtherLedger, 'Receivable' AS strDetails, V.numRecvblVoucherNo AS numVoucherNo,
       'Receivable' AS strVoucherType, V.strNaration AS strNaration, 'Ac_Receivables' AS strSource,
       V.numRecvblVoucherNo || ',CUSTOM,frmReceivables' AS strSaleTransactionID, V.numRecvblVoucherNo AS numVoucherID
FROM Ac_Receivables AS V
WHERE ifnull(V.numAmount, 0) <> 0 AND ifnull(V.strDrSideLgrID, '') <> ''
UNION ALL
SELECT V.datDate AS datDate, V.strCrSideLgrID AS strLedgerName, 0 AS numDr, V.numAmount AS numCr,
       V.strDrSideLgrID AS strOtherLedger, 'Receivable' AS strDetails, V.numRecvblVoucherNo AS numVoucherNo,
       'Receivable' AS strVoucherType, V.strNaration AS strNaration, 'Ac_Receivables' AS strSource,
       V.numRecvblVoucherNo || ',CUSTOM,frmReceivables' AS strSaleTransactionID, V.numRecvblVoucherNo AS numVoucherID
FROM Ac_Receivables AS V
WHERE ifnull(V.numAmount, 0) <> 0 AND ifnull(V.strCrSideLgrID, '') <> ''
