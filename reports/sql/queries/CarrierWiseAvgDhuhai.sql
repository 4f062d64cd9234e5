-- params: datStartDate, datEndDate
-- Each carrier's carrying of the period; the averages are per day on which the carrier carried.
-- Column 0 is the ledger name, which the register of carriers takes.
SELECT K.strCarrierName,
    SUM(IFNULL(K.numTotalBriks, 0)) AS numBriks,
    SUM(IFNULL(K.numTotalTiles, 0)) AS numTiles,
    SUM(IFNULL(K.numTotalBriks, 0) + IFNULL(K.numTotalTiles, 0)) AS numTotal,
    ROUND(SUM(IFNULL(K.numTotalBriks, 0)) * 1.0 / COUNT(DISTINCT K.datDate), 0) AS numAvgBriks,
    ROUND(SUM(IFNULL(K.numTotalTiles, 0)) * 1.0 / COUNT(DISTINCT K.datDate), 0) AS numAvgTiles,
    ROUND(SUM(IFNULL(K.numTotalBriks, 0) + IFNULL(K.numTotalTiles, 0)) * 1.0 / COUNT(DISTINCT K.datDate), 0)
        AS numAvgTotal
FROM KachiDhuhai AS K
WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
    AND IFNULL(K.strCarrierName, '') <> ''
GROUP BY K.strCarrierName
ORDER BY K.strCarrierName
