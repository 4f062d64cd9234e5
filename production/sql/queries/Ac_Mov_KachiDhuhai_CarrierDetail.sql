-- The date-wise carrying pays each carrier his amount on the net quantity of a day and
-- location, and the agent the line was saved with (strAgentName) his; both are debited to the
-- carrying labour head's ledger. The key is the day. The table keeps its rows when a year is
-- closed, and the closed year's lines are in the carried openings: only lines dated inside the
-- open year (Ac_OpenYear) move a ledger.
-- The labour head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: KachiDhuhai_CarrierDetail
SELECT C.datDate AS datDate, C.strCarrierName AS strLedgerName, 0 AS numDr, C.numDhuhaiAmt AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Kachi Dhuhai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Kachi Bharai' AS strDetails, 0 AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       C.strRemarks AS strNaration, 'KachiDhuhai_CarrierDetail' AS strSource,
       strftime('%d/%m/%Y', C.datDate) || ',CUSTOM,frmKachiDhuhaiMethod2' AS strSaleTransactionID,
       date(C.datDate) AS numVoucherID
FROM KachiDhuhai_CarrierDetail AS C
WHERE C.numDhuhaiAmt <> 0 AND ifnull(C.strCarrierName, '') <> ''
  AND date(C.datDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(C.datDate) < (SELECT yAfter FROM Ac_OpenYear)
UNION ALL
SELECT C.datDate AS datDate, L.lgr AS strLedgerName,
       C.numDhuhaiAmt AS numDr, 0 AS numCr, C.strCarrierName AS strOtherLedger,
       'Kachi Bharai' AS strDetails, 0 AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       C.strRemarks AS strNaration, 'KachiDhuhai_CarrierDetail' AS strSource,
       strftime('%d/%m/%Y', C.datDate) || ',CUSTOM,frmKachiDhuhaiMethod2' AS strSaleTransactionID,
       date(C.datDate) AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Kachi Dhuhai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN KachiDhuhai_CarrierDetail AS C
WHERE C.numDhuhaiAmt <> 0 AND ifnull(C.strCarrierName, '') <> ''
  AND date(C.datDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(C.datDate) < (SELECT yAfter FROM Ac_OpenYear)
UNION ALL
SELECT C.datDate AS datDate, C.strAgentName AS strLedgerName, 0 AS numDr, C.numCarrierAgentAmt AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Kachi Dhuhai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Kachi Bharai Agent' AS strDetails, 0 AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       C.strRemarks AS strNaration, 'KachiDhuhai_CarrierDetail' AS strSource,
       strftime('%d/%m/%Y', C.datDate) || ',CUSTOM,frmKachiDhuhaiMethod2' AS strSaleTransactionID,
       date(C.datDate) AS numVoucherID
FROM KachiDhuhai_CarrierDetail AS C
WHERE C.numCarrierAgentAmt <> 0 AND ifnull(C.strAgentName, '') <> ''
  AND date(C.datDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(C.datDate) < (SELECT yAfter FROM Ac_OpenYear)
UNION ALL
SELECT C.datDate AS datDate, L.lgr AS strLedgerName,
       C.numCarrierAgentAmt AS numDr, 0 AS numCr, C.strAgentName AS strOtherLedger,
       'Kachi Bharai Agent' AS strDetails, 0 AS numVoucherNo, 'Kachi Bharai' AS strVoucherType,
       C.strRemarks AS strNaration, 'KachiDhuhai_CarrierDetail' AS strSource,
       strftime('%d/%m/%Y', C.datDate) || ',CUSTOM,frmKachiDhuhaiMethod2' AS strSaleTransactionID,
       date(C.datDate) AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Kachi Dhuhai Labour' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Labour A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN KachiDhuhai_CarrierDetail AS C
WHERE C.numCarrierAgentAmt <> 0 AND ifnull(C.strAgentName, '') <> ''
  AND date(C.datDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(C.datDate) < (SELECT yAfter FROM Ac_OpenYear)
