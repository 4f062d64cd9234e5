-- A carrying pays the pather his share on the carried bricks when the company pays moulding on
-- carried bricks (PATHAI_LINK_METHOD 0), debited to the moulding labour head's ledger. A
-- carrying that holds its own carrier amount (entered one at a time) pays the carrier that
-- amount, debited to the carrying labour head's ledger; the date-wise entry keeps the carrier's
-- pay of a day in KachiDhuhai_CarrierDetail and stores its carryings with no carrier amount.
-- The key of a carrying's movements is its day.
-- The labour head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: KachiDhuhai
SELECT K.datDate AS datDate, K.strPatherName AS strLedgerName, 0 AS numDr, K.numTotal_P_Amount AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Pathai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Kachi Bharai' AS strDetails, K.numDhuhaiVno AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       K.strRemarks AS strNaration, 'KachiDhuhai' AS strSource,
       strftime('%d/%m/%Y', K.datDate) || '~' || K.numDhuhaiVno || ',CUSTOM,frmKachiDhuhai' AS strSaleTransactionID,
       date(K.datDate) AS numVoucherID
FROM KachiDhuhai AS K
WHERE ifnull((SELECT CAST(strValue AS REAL) FROM Defs WHERE strOptionName = 'PATHAI_LINK_METHOD'), 0) = 0
  AND K.numTotal_P_Amount <> 0 AND ifnull(K.strPatherName, '') <> ''
UNION ALL
SELECT K.datDate AS datDate, L.lgr AS strLedgerName,
       K.numTotal_P_Amount AS numDr, 0 AS numCr, K.strPatherName AS strOtherLedger,
       'Kachi Bharai' AS strDetails, K.numDhuhaiVno AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       K.strRemarks AS strNaration, 'KachiDhuhai' AS strSource,
       strftime('%d/%m/%Y', K.datDate) || '~' || K.numDhuhaiVno || ',CUSTOM,frmKachiDhuhai' AS strSaleTransactionID,
       date(K.datDate) AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Pathai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN KachiDhuhai AS K
WHERE ifnull((SELECT CAST(strValue AS REAL) FROM Defs WHERE strOptionName = 'PATHAI_LINK_METHOD'), 0) = 0
  AND K.numTotal_P_Amount <> 0 AND ifnull(K.strPatherName, '') <> ''
UNION ALL
SELECT K.datDate AS datDate, K.strCarrierName AS strLedgerName, 0 AS numDr, K.numTotal_D_Amount AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Kachi Dhuhai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Kachi Bharai' AS strDetails, K.numDhuhaiVno AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       K.strRemarks AS strNaration, 'KachiDhuhai' AS strSource,
       strftime('%d/%m/%Y', K.datDate) || '~' || K.numDhuhaiVno || ',CUSTOM,frmKachiDhuhai' AS strSaleTransactionID,
       date(K.datDate) AS numVoucherID
FROM KachiDhuhai AS K
WHERE K.numTotal_D_Amount <> 0 AND ifnull(K.strCarrierName, '') <> ''
UNION ALL
SELECT K.datDate AS datDate, L.lgr AS strLedgerName,
       K.numTotal_D_Amount AS numDr, 0 AS numCr, K.strCarrierName AS strOtherLedger,
       'Kachi Bharai' AS strDetails, K.numDhuhaiVno AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       K.strRemarks AS strNaration, 'KachiDhuhai' AS strSource,
       strftime('%d/%m/%Y', K.datDate) || '~' || K.numDhuhaiVno || ',CUSTOM,frmKachiDhuhai' AS strSaleTransactionID,
       date(K.datDate) AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Kachi Dhuhai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN KachiDhuhai AS K
WHERE K.numTotal_D_Amount <> 0 AND ifnull(K.strCarrierName, '') <> ''
