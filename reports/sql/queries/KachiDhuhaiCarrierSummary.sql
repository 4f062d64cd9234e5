-- params: datStartDate, datEndDate
-- What each carrier carried from each location on each day of the period, before kat, the kat
-- and the net: the date-wise form's carrier lines, and the carryings that hold their own pay
-- (a carrying gives its pay up to the lines when its day is saved in the date-wise form, so
-- none is counted twice). Bricks and tiles are net of waste, as the lines take them.
SELECT C.datDate AS datDate, C.strCarrierName AS strCarrierName, C.strLocationName AS strLocationName,
    L.strContracterName AS strContracterName, ifnull(C.numBriksB4Kat, 0) AS numBriks,
    ifnull(C.numTilesB4Kat, 0) AS numTiles, ifnull(C.numKatQty, 0) AS numKat, ifnull(C.numNetQty, 0) AS numNet
FROM KachiDhuhai_CarrierDetail AS C LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = C.strCarrierName
WHERE C.datDate >= date(:datStartDate) AND C.datDate < date(:datEndDate, '+1 day')
UNION ALL
SELECT K.datDate, K.strCarrierName, K.strLocationName, L.strContracterName,
    ifnull(K.numTotalBriksBeforeKat, ifnull(K.numTotalBriks, 0) + ifnull(K.numBrikKatQty, 0)) - ifnull(K.numKharabaBricks, 0),
    ifnull(K.numTotalTilesBeforeKat, ifnull(K.numTotalTiles, 0) + ifnull(K.numTileKatQty, 0)) - ifnull(K.numKharabaTiles, 0),
    ifnull(K.numBrikKatQty, 0) + ifnull(K.numTileKatQty, 0),
    ifnull(K.numTotalBriks, 0) + ifnull(K.numTotalTiles, 0)
FROM KachiDhuhai AS K LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = K.strCarrierName
WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
    AND (ifnull(K.numD_RatePerItems, 0) <> 0 OR ifnull(K.numTotal_D_Amount, 0) <> 0
        OR ifnull(K.numBrikKatQty, 0) <> 0 OR ifnull(K.numTileKatQty, 0) <> 0)
