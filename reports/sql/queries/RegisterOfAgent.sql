-- params: strAgent, datStartDate, datEndDate
-- What was carried from a pather agent's pathers' moulding in a period, one row per carrying
-- voucher, with the pather's labour on the carried items.
SELECT C.datDate, C.strPatherName, ifnull(C.numTotalBriks, 0) AS numBriks, ifnull(C.numTotalTiles, 0) AS numTiles,
    ifnull(C.numBrik_P_Amount, 0) AS numBrikAmount, ifnull(C.numTile_P_Amount, 0) AS numTileAmount,
    ifnull(C.numTotal_P_Amount, 0) AS numLabour
FROM KachiDhuhai AS C INNER JOIN Ac_LedgerMaster AS L ON L.strLedgerName = C.strPatherName
WHERE L.strContracterName = :strAgent AND C.datDate >= date(:datStartDate) AND C.datDate < date(:datEndDate, '+1 day')
ORDER BY C.datDate, C.strPatherName, C.numDhuhaiVno
