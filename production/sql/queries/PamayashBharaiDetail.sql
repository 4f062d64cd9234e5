-- params: datStartDate, datEndDate
-- One row per date of the period with pamayash (the waste vouchers) or carrying: the pamayash,
-- the bricks and tiles carried to the sheds (kachi bharai) and the kharaba the carrying
-- recorded, each as bricks, tiles and their total, 0 where the date has none.
SELECT d.datDate AS datDate, SUM(d.numPamB) AS numTotalBrik, SUM(d.numPamT) AS numTotalTile,
    SUM(d.numPamB + d.numPamT) AS numTotalPam, SUM(d.numBharB) AS numBriksBharai,
    SUM(d.numBharT) AS numTilesBharai, SUM(d.numBharB + d.numBharT) AS numTotalBharai,
    SUM(d.numKharB) AS numBrikKharaba, SUM(d.numKharT) AS numTilesKharaba,
    SUM(d.numKharB + d.numKharT) AS numTotalKharaba
FROM (
    SELECT Kharaba.datDate AS datDate, IFNULL(Kharaba.numTotalBrikWaste, 0) AS numPamB,
        IFNULL(Kharaba.numTotalTileWaste, 0) AS numPamT, 0 AS numBharB, 0 AS numBharT, 0 AS numKharB, 0 AS numKharT
    FROM Kharaba
    WHERE Kharaba.datDate >= date(:datStartDate) AND Kharaba.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT KachiDhuhai.datDate, 0, 0, IFNULL(KachiDhuhai.numTotalBriks, 0), IFNULL(KachiDhuhai.numTotalTiles, 0),
        IFNULL(KachiDhuhai.numKharabaBricks, 0), IFNULL(KachiDhuhai.numKharabaTiles, 0)
    FROM KachiDhuhai
    WHERE KachiDhuhai.datDate >= date(:datStartDate) AND KachiDhuhai.datDate < date(:datEndDate, '+1 day')
) AS d
GROUP BY d.datDate
ORDER BY d.datDate
