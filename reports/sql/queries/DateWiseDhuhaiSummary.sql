-- params: datStartDate, datEndDate
-- The bricks and tiles carried on each day of the period, as the date-wise carrying register
-- shows them, so a day's row equals the totals of that day's register.
SELECT K.datDate, SUM(IFNULL(K.numTotalBriks, 0)) AS numBriks, SUM(IFNULL(K.numTotalTiles, 0)) AS numTiles,
    SUM(IFNULL(K.numTotalBriks, 0) + IFNULL(K.numTotalTiles, 0)) AS numTotal
FROM KachiDhuhai AS K
WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
GROUP BY K.datDate
ORDER BY K.datDate
