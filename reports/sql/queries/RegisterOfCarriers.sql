-- params: strCarrier, datStartDate, datEndDate
-- The carrier's carrying vouchers of the period with his pay on each. A voucher that holds its
-- own pay shows it; one whose day was saved in the date-wise form gave its pay up to the
-- carrier's line of that day and location, whose amount it shows in proportion to its share of
-- the line's bricks and tiles (both net of waste, as the line takes them). Each share is rounded
-- to paise and the line's last voucher takes what the others leave, so the shares add up to the
-- line and the register to what the carrier was credited; a voucher's tile amount is its labour
-- less its brick amount.
WITH V AS (
    SELECT numDhuhaiVno, date(datDate) AS datDay, strLocationName,
        (ifnull(numD_RatePerItems, 0) <> 0 OR ifnull(numTotal_D_Amount, 0) <> 0
            OR ifnull(numBrikKatQty, 0) <> 0 OR ifnull(numTileKatQty, 0) <> 0) AS ownPay,
        ifnull(numTotalBriksBeforeKat, ifnull(numTotalBriks, 0) + ifnull(numBrikKatQty, 0))
            - ifnull(numKharabaBricks, 0) AS numBriks,
        ifnull(numTotalTilesBeforeKat, ifnull(numTotalTiles, 0) + ifnull(numTileKatQty, 0))
            - ifnull(numKharabaTiles, 0) AS numTiles
    FROM KachiDhuhai
    WHERE strCarrierName = :strCarrier),
C AS (
    SELECT date(datDate) AS datDay, strLocationName, SUM(ifnull(numDhuhaiAmt, 0)) AS numAmount,
        SUM(ifnull(numBriksB4Kat, 0) + ifnull(numTilesB4Kat, 0)) AS numQty
    FROM KachiDhuhai_CarrierDetail
    WHERE strCarrierName = :strCarrier
    GROUP BY date(datDate), strLocationName),
S AS (
    SELECT V.numDhuhaiVno, V.datDay, V.strLocationName,
        C.numAmount * V.numBriks / C.numQty AS numBrikShare,
        C.numAmount * (V.numBriks + V.numTiles) / C.numQty AS numShare
    FROM V INNER JOIN C ON C.datDay = V.datDay AND C.strLocationName = V.strLocationName AND C.numQty <> 0
    WHERE NOT V.ownPay),
L AS (
    SELECT datDay, strLocationName, MAX(numDhuhaiVno) AS numLastVno,
        ROUND(SUM(numBrikShare), 2) - SUM(ROUND(numBrikShare, 2)) AS numBrikLeft,
        ROUND(SUM(numShare), 2) - SUM(ROUND(numShare, 2)) AS numLeft
    FROM S
    GROUP BY datDay, strLocationName),
P AS (
    SELECT S.numDhuhaiVno,
        ROUND(ROUND(S.numBrikShare, 2) + CASE WHEN S.numDhuhaiVno = L.numLastVno THEN L.numBrikLeft ELSE 0 END, 2)
            AS numBrik,
        ROUND(ROUND(S.numShare, 2) + CASE WHEN S.numDhuhaiVno = L.numLastVno THEN L.numLeft ELSE 0 END, 2) AS numAll
    FROM S INNER JOIN L ON L.datDay = S.datDay AND L.strLocationName = S.strLocationName)
SELECT K.datDate, K.numDhuhaiVno, K.strLocationName, K.strPatherName, K.numTotalBriks, K.numTotalTiles,
    CASE WHEN V.ownPay THEN K.numTotalBrik_D_Amount ELSE P.numBrik END AS numBrikAmount,
    CASE WHEN V.ownPay THEN K.numTotalTile_D_Amount ELSE ROUND(P.numAll - P.numBrik, 2) END AS numTileAmount,
    CASE WHEN V.ownPay THEN K.numTotal_D_Amount ELSE P.numAll END AS numLabour
FROM KachiDhuhai AS K
INNER JOIN V ON V.numDhuhaiVno = K.numDhuhaiVno
LEFT JOIN P ON P.numDhuhaiVno = K.numDhuhaiVno
WHERE K.strCarrierName = :strCarrier AND K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
ORDER BY K.datDate, K.numDhuhaiVno
