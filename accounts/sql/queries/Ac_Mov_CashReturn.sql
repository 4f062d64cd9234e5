-- Cash returned: the ledger that received it is debited, the cash in hand ("Cash") credited.
-- source-table: CashReturn
SELECT C.datDate AS datDate, C.strDrSideLgrID AS strLedgerName, C.numAmount AS numDr, 0 AS numCr,
       'Cash' COLLATE NOCASE AS strOtherLedger, 'Cash Return' AS strDetails, C.numVoucherNo AS numVoucherNo,
       'Cash Return' AS strVoucherType, C.strNaration AS strNaration, 'CashReturn' AS strSource,
       C.numVoucherNo || ',CUSTOM,CashReturn' AS strSaleTransactionID, C.numVoucherNo AS numVoucherID
FROM CashReturn AS C
WHERE ifnull(C.numAmount, 0) <> 0 AND ifnull(C.strDrSideLgrID, '') <> ''
UNION ALL
SELECT C.datDate AS datDate, 'Cash' COLLATE NOCASE AS strLedgerName, 0 AS numDr, C.numAmount AS numCr,
       C.strDrSideLgrID AS strOtherLedger, 'Cash Return' AS strDetails, C.numVoucherNo AS numVoucherNo,
       'Cash Return' AS strVoucherType, C.strNaration AS strNaration, 'CashReturn' AS strSource,
       C.numVoucherNo || ',CUSTOM,CashReturn' AS strSaleTransactionID, C.numVoucherNo AS numVoucherID
FROM CashReturn AS C
WHERE ifnull(C.numAmount, 0) <> 0 AND ifnull(C.strDrSideLgrID, '') <> ''
