-- params: datStartDate, datEndDate
-- Per chakkar of the period: bricks and tiles loaded into it, taken out of it (by the unloaded
-- item's category as the overall summary reads it: "Brik" bricks, "Tile" tiles, written exactly;
-- any other item neither) and still in the kiln. Vouchers
-- without a chakkar gather under "NA".
SELECT k.strChakkarNo, SUM(k.numBriksFilled) AS numBriksFilled, SUM(k.numBriksNikasi) AS numBriksNikasi,
    SUM(k.numBriksFilled) - SUM(k.numBriksNikasi) AS numBrikBalance, SUM(k.numTilesFilled) AS numTilesFilled,
    SUM(k.numTilesNikasi) AS numTilesNikasi, SUM(k.numTilesFilled) - SUM(k.numTilesNikasi) AS numTileBalance
FROM (
    SELECT IFNULL(NULLIF(Bharai.strChakkarNo, ''), 'NA') AS strChakkarNo,
        IFNULL(Bharai.numTotalBriksFilled, 0) AS numBriksFilled, 0 AS numBriksNikasi,
        IFNULL(Bharai.numTotalTilesFilled, 0) AS numTilesFilled, 0 AS numTilesNikasi
    FROM Bharai
    WHERE Bharai.datDate >= date(:datStartDate) AND Bharai.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT IFNULL(NULLIF(Nikasi.strChakkarNo, ''), 'NA'), 0,
        CASE WHEN FinishedItems_Master.strCategory = 'Brik' COLLATE BINARY THEN IFNULL(Nikasi.numTotalNikasi, 0)
             ELSE 0 END,
        0,
        CASE WHEN FinishedItems_Master.strCategory = 'Tile' COLLATE BINARY THEN IFNULL(Nikasi.numTotalNikasi, 0)
             ELSE 0 END
    FROM Nikasi LEFT JOIN FinishedItems_Master ON FinishedItems_Master.strItemName = Nikasi.strItemName
    WHERE Nikasi.datDate >= date(:datStartDate) AND Nikasi.datDate < date(:datEndDate, '+1 day')
) AS k
GROUP BY k.strChakkarNo COLLATE NOCASE
ORDER BY k.strChakkarNo GLOB '[0-9]*' DESC, CAST(k.strChakkarNo AS INTEGER), k.strChakkarNo COLLATE NOCASE
