-- Unloading labour: each labourer's amount is credited to him and debited to the unloading
-- labour head's ledger.
-- The labour head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: NikasiLabourDetail
SELECT N.datDate AS datDate, L.strLedgerName AS strLedgerName, 0 AS numDr, L.numAmount AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Nikasi Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Nikasi' AS strDetails, L.numNikasiVno AS numVoucherNo, 'Nikasi' AS strVoucherType,
       N.strRemarks AS strNaration, 'Nikasi' AS strSource, L.numNikasiVno || ',CUSTOM,Nikasi' AS strSaleTransactionID,
       L.numNikasiVno AS numVoucherID
FROM NikasiLabourDetail AS L
JOIN Nikasi AS N ON N.numNikasiVno = L.numNikasiVno
WHERE L.numAmount <> 0 AND ifnull(L.strLedgerName, '') <> ''
UNION ALL
SELECT N.datDate AS datDate,
       L.lgr AS strLedgerName,
       L.numAmount AS numDr, 0 AS numCr, L.strLedgerName AS strOtherLedger,
       'Nikasi' AS strDetails, L.numNikasiVno AS numVoucherNo, 'Nikasi' AS strVoucherType,
       N.strRemarks AS strNaration, 'Nikasi' AS strSource, L.numNikasiVno || ',CUSTOM,Nikasi' AS strSaleTransactionID,
       L.numNikasiVno AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Nikasi Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN NikasiLabourDetail AS L
JOIN Nikasi AS N ON N.numNikasiVno = L.numNikasiVno
WHERE L.numAmount <> 0 AND ifnull(L.strLedgerName, '') <> ''
