-- params:
-- Each pather's raw stock movements: moulded (P), waste measured on a waste voucher (M), carried
-- (D) and waste found when carried (K), bricks and tiles.
SELECT Pathai_Master.datDate, PathaiDetails.strPatherName, IFNULL(PathaiDetails.numTotalBriksMoulded, 0) AS numPB,
    IFNULL(PathaiDetails.numTotalTilesMoulded, 0) AS numPT, 0 AS numMB, 0 AS numMT, 0 AS numDB, 0 AS numDT, 0 AS numKB,
    0 AS numKT
FROM Pathai_Master INNER JOIN PathaiDetails ON PathaiDetails.numID = Pathai_Master.numID
UNION ALL
SELECT datDate, strPatherName, 0, 0, IFNULL(numTotalBrikWaste, 0), IFNULL(numTotalTileWaste, 0), 0, 0, 0, 0
FROM Kharaba
UNION ALL
SELECT datDate, strPatherName, 0, 0, 0, 0, IFNULL(numTotalBriks, 0), IFNULL(numTotalTiles, 0),
    IFNULL(numKharabaBricks, 0), IFNULL(numKharabaTiles, 0)
FROM KachiDhuhai
