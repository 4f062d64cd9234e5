-- The general vouchers: each line moves its debit ledger and its credit ledger. A side left
-- empty by the pairing moves nothing; an empty credit amount counts 0.
-- source-table: Ac_Entries_Ac
SELECT V.datVoucherDate AS datDate, E.strDrSideLgrID AS strLedgerName, ifnull(E.numDrAmount, 0) AS numDr, 0 AS numCr,
       E.strCrSideLgrID AS strOtherLedger, E.strDrSideDetail AS strDetails, V.numVoucherNo AS numVoucherNo,
       V.strVoucherTypeID AS strVoucherType, V.strNaration AS strNaration, 'Ac_Entries_Ac' AS strSource,
       V.strSaleTransactionID AS strSaleTransactionID, E.numVoucherID AS numVoucherID
FROM Ac_Entries_Ac AS E
JOIN Ac_VoucherMaster AS V ON V.numVoucherID = E.numVoucherID
WHERE E.strDrSideLgrID IS NOT NULL
UNION ALL
SELECT V.datVoucherDate AS datDate, E.strCrSideLgrID AS strLedgerName, 0 AS numDr, ifnull(E.numCrAmount, 0) AS numCr,
       E.strDrSideLgrID AS strOtherLedger, E.strCrSideDetail AS strDetails, V.numVoucherNo AS numVoucherNo,
       V.strVoucherTypeID AS strVoucherType, V.strNaration AS strNaration, 'Ac_Entries_Ac' AS strSource,
       V.strSaleTransactionID AS strSaleTransactionID, E.numVoucherID AS numVoucherID
FROM Ac_Entries_Ac AS E
JOIN Ac_VoucherMaster AS V ON V.numVoucherID = E.numVoucherID
WHERE E.strCrSideLgrID IS NOT NULL
