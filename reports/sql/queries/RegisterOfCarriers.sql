-- params: strCarrier, datStartDate, datEndDate
-- The carrier's carrying vouchers of the period with his pay on each. A voucher that holds its
-- own pay shows it; one whose day was saved in the date-wise form gave its pay up to the
-- carrier's line of that day and location, whose amount it shows in proportion to its share of
-- the line's bricks and tiles (both net of waste, as the line takes them).
SELECT K.datDate, K.numDhuhaiVno, K.strLocationName, K.strPatherName, K.numTotalBriks, K.numTotalTiles,
    CASE WHEN V.ownPay THEN K.numTotalBrik_D_Amount
         ELSE ROUND(ifnull(C.numAmount, 0) * V.numBriks / C.numQty, 2) END AS numBrikAmount,
    CASE WHEN V.ownPay THEN K.numTotalTile_D_Amount
         ELSE ROUND(ifnull(C.numAmount, 0) * V.numTiles / C.numQty, 2) END AS numTileAmount,
    CASE WHEN V.ownPay THEN K.numTotal_D_Amount
         ELSE ROUND(ifnull(C.numAmount, 0) * (V.numBriks + V.numTiles) / C.numQty, 2) END AS numLabour
FROM KachiDhuhai AS K
INNER JOIN (
    SELECT numDhuhaiVno,
        (ifnull(numD_RatePerItems, 0) <> 0 OR ifnull(numTotal_D_Amount, 0) <> 0
            OR ifnull(numBrikKatQty, 0) <> 0 OR ifnull(numTileKatQty, 0) <> 0) AS ownPay,
        ifnull(numTotalBriksBeforeKat, ifnull(numTotalBriks, 0) + ifnull(numBrikKatQty, 0))
            - ifnull(numKharabaBricks, 0) AS numBriks,
        ifnull(numTotalTilesBeforeKat, ifnull(numTotalTiles, 0) + ifnull(numTileKatQty, 0))
            - ifnull(numKharabaTiles, 0) AS numTiles
    FROM KachiDhuhai
    WHERE strCarrierName = :strCarrier) AS V ON V.numDhuhaiVno = K.numDhuhaiVno
LEFT JOIN (
    SELECT date(datDate) AS datDay, strLocationName, SUM(ifnull(numDhuhaiAmt, 0)) AS numAmount,
        SUM(ifnull(numBriksB4Kat, 0) + ifnull(numTilesB4Kat, 0)) AS numQty
    FROM KachiDhuhai_CarrierDetail
    WHERE strCarrierName = :strCarrier
    GROUP BY date(datDate), strLocationName) AS C
    ON C.datDay = date(K.datDate) AND C.strLocationName = K.strLocationName AND C.numQty <> 0
WHERE K.strCarrierName = :strCarrier AND K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
ORDER BY K.datDate, K.numDhuhaiVno
