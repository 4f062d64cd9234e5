-- Cash returned: the ledger that received it is debited, the cash in hand ("Cash") credited.
-- The fixed ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the table for it.
-- source-table: CashReturn
SELECT C.datDate AS datDate, C.strDrSideLgrID AS strLedgerName, C.numAmount AS numDr, 0 AS numCr,
       'Cash' COLLATE NOCASE AS strOtherLedger, 'Cash Return' AS strDetails, C.numVoucherNo AS numVoucherNo,
       'Cash Return' AS strVoucherType, C.strNaration AS strNaration, 'CashReturn' AS strSource,
       C.numVoucherNo || ',CUSTOM,CashReturn' AS strSaleTransactionID, C.numVoucherNo AS numVoucherID
FROM CashReturn AS C
WHERE ifnull(C.numAmount, 0) <> 0 AND ifnull(C.strDrSideLgrID, '') <> ''
UNION ALL
SELECT C.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, C.numAmount AS numCr,
       C.strDrSideLgrID AS strOtherLedger, 'Cash Return' AS strDetails, C.numVoucherNo AS numVoucherNo,
       'Cash Return' AS strVoucherType, C.strNaration AS strNaration, 'CashReturn' AS strSource,
       C.numVoucherNo || ',CUSTOM,CashReturn' AS strSaleTransactionID, C.numVoucherNo AS numVoucherID
FROM (SELECT 'Cash' COLLATE NOCASE AS lgr) AS L CROSS JOIN CashReturn AS C
WHERE ifnull(C.numAmount, 0) <> 0 AND ifnull(C.strDrSideLgrID, '') <> ''
