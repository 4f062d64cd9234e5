-- Every ledger movement, one row per ledger and line: here the general vouchers' lines, each
-- pair giving its debited and its credited ledger a row.
SELECT V.datVoucherDate AS datDate, E.strDrSideLgrID AS strLedgerName, ifnull(E.numDrAmount, 0) AS numDr,
       0.0 AS numCr, E.strCrSideLgrID AS strOtherLedger, E.strDrSideDetail AS strDetails,
       V.numVoucherID AS numVoucherNo, V.strVoucherTypeID AS strVoucherType, V.strNaration AS strNaration,
       'Ac_Entries_Ac' AS strSource, V.numVoucherID || ',CUSTOM,frmAc_Voucher' AS strSaleTransactionID
FROM Ac_Entries_Ac AS E INNER JOIN Ac_VoucherMaster AS V ON V.numVoucherID = E.numVoucherID
WHERE E.strDrSideLgrID IS NOT NULL
UNION ALL
SELECT V.datVoucherDate, E.strCrSideLgrID, 0.0, ifnull(E.numCrAmount, 0), E.strDrSideLgrID, E.strCrSideDetail,
       V.numVoucherID, V.strVoucherTypeID, V.strNaration, 'Ac_Entries_Ac', V.numVoucherID || ',CUSTOM,frmAc_Voucher'
FROM Ac_Entries_Ac AS E INNER JOIN Ac_VoucherMaster AS V ON V.numVoucherID = E.numVoucherID
WHERE E.strCrSideLgrID IS NOT NULL
