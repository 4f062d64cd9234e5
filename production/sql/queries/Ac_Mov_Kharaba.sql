-- Waste measured (pamayash) is the pather's labour: its amount is credited to him and debited
-- to the moulding labour head's ledger, whatever the company pays moulding on.
-- The labour head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: Kharaba
SELECT K.datDate AS datDate, K.strPatherName AS strLedgerName, 0 AS numDr, K.numTotal_P_Amount AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Pathai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Pamayash' AS strDetails, K.numKharabaVno AS numVoucherNo, 'Kharaba' AS strVoucherType,
       K.strNaration AS strNaration, 'Kharaba' AS strSource, K.numKharabaVno || ',CUSTOM,frmEnterWaste' AS strSaleTransactionID,
       K.numKharabaVno AS numVoucherID
FROM Kharaba AS K
WHERE K.numTotal_P_Amount <> 0 AND ifnull(K.strPatherName, '') <> ''
UNION ALL
SELECT K.datDate AS datDate,
       L.lgr AS strLedgerName,
       K.numTotal_P_Amount AS numDr, 0 AS numCr, K.strPatherName AS strOtherLedger,
       'Pamayash' AS strDetails, K.numKharabaVno AS numVoucherNo, 'Kharaba' AS strVoucherType,
       K.strNaration AS strNaration, 'Kharaba' AS strSource, K.numKharabaVno || ',CUSTOM,frmEnterWaste' AS strSaleTransactionID,
       K.numKharabaVno AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Pathai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN Kharaba AS K
WHERE K.numTotal_P_Amount <> 0 AND ifnull(K.strPatherName, '') <> ''
