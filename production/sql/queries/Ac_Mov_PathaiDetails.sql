-- Moulding pays the pather when the company pays on moulded bricks (PATHAI_LINK_METHOD not
-- 0; at 0 the carrying pays him): his line's amount is credited to him and debited to the
-- moulding labour head's ledger.
-- The labour head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: PathaiDetails
SELECT P.datDate AS datDate, D.strPatherName AS strLedgerName, 0 AS numDr, D.numTotalPAmount AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Pathai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Pathai' AS strDetails, D.numID AS numVoucherNo, 'Pathai' AS strVoucherType, D.strRemarks AS strNaration,
       'PathaiDetails' AS strSource, D.numID || ',CUSTOM,Pathai' AS strSaleTransactionID, D.numID AS numVoucherID
FROM PathaiDetails AS D
JOIN Pathai_Master AS P ON P.numID = D.numID
WHERE ifnull((SELECT CAST(strValue AS REAL) FROM Defs WHERE strOptionName = 'PATHAI_LINK_METHOD'), 0) <> 0
  AND D.numTotalPAmount <> 0 AND ifnull(D.strPatherName, '') <> ''
UNION ALL
SELECT P.datDate AS datDate,
       L.lgr AS strLedgerName,
       D.numTotalPAmount AS numDr, 0 AS numCr, D.strPatherName AS strOtherLedger,
       'Pathai' AS strDetails, D.numID AS numVoucherNo, 'Pathai' AS strVoucherType, D.strRemarks AS strNaration,
       'PathaiDetails' AS strSource, D.numID || ',CUSTOM,Pathai' AS strSaleTransactionID, D.numID AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Pathai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN PathaiDetails AS D
JOIN Pathai_Master AS P ON P.numID = D.numID
WHERE ifnull((SELECT CAST(strValue AS REAL) FROM Defs WHERE strOptionName = 'PATHAI_LINK_METHOD'), 0) <> 0
  AND D.numTotalPAmount <> 0 AND ifnull(D.strPatherName, '') <> ''
