-- params: datStartDate, datEndDate
-- One row per carrying voucher of the period, in date order. The carrier stands before the
-- location, as both date-wise carrying registers caption them; the agent is the carrier's.
SELECT K.datDate AS datDate, K.numDhuhaiVno AS numDhuhaiVno, K.strCarrierName AS strCarrierName,
    K.strLocationName AS strLocationName, K.numTotalBriks AS numTotalBriks, K.numTotalTiles AS numTotalTiles,
    K.strPatherName AS strPatherName, K.strRawStorageLocationID AS strRawStorageLocationID,
    K.strRemarks AS strRemarks, L.strContracterName AS strContracterName
FROM KachiDhuhai AS K LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = K.strCarrierName
WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
ORDER BY K.datDate, K.numDhuhaiVno
