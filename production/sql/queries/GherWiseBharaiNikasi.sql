-- params: datStartDate, datEndDate
-- One row per gher loaded or unloaded in the period: bricks and tiles loaded into the kiln from
-- it, unloaded from it by the unloading vouchers, whose Gher No is Nikasi.strChakkarNo (split by
-- the item's category as the overall summary reads it: "Brik" bricks, "Tile" tiles, written
-- exactly; any other item neither), and what the loading still exceeds the unloading by.
SELECT g.strGherNo, SUM(g.numBriksB) AS numBriksB, SUM(g.numTilesB) AS numTilesB,
    SUM(g.numBriksB + g.numTilesB) AS numTotalB, SUM(g.numBriksN) AS numBriksN, SUM(g.numTilesN) AS numTilesN,
    SUM(g.numBriksN + g.numTilesN) AS numTotalN,
    SUM(g.numBriksB + g.numTilesB) - SUM(g.numBriksN + g.numTilesN) AS numDifference
FROM (
    SELECT Bharai.strRawStorageLocationID AS strGherNo, IFNULL(Bharai.numTotalBriksFilled, 0) AS numBriksB,
        IFNULL(Bharai.numTotalTilesFilled, 0) AS numTilesB, 0 AS numBriksN, 0 AS numTilesN
    FROM Bharai
    WHERE Bharai.datDate >= date(:datStartDate) AND Bharai.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT Nikasi.strChakkarNo, 0, 0,
        CASE WHEN FinishedItems_Master.strCategory = 'Brik' COLLATE BINARY THEN IFNULL(Nikasi.numTotalNikasi, 0)
             ELSE 0 END,
        CASE WHEN FinishedItems_Master.strCategory = 'Tile' COLLATE BINARY THEN IFNULL(Nikasi.numTotalNikasi, 0)
             ELSE 0 END
    FROM Nikasi LEFT JOIN FinishedItems_Master ON FinishedItems_Master.strItemName = Nikasi.strItemName
    WHERE Nikasi.datDate >= date(:datStartDate) AND Nikasi.datDate < date(:datEndDate, '+1 day')
) AS g
GROUP BY g.strGherNo
ORDER BY g.strGherNo
