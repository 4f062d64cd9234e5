-- params:
-- Every movement of raw bricks and tiles into or out of a moulding ground or stock location:
-- moulding (P) and carrying in (D) add, carrying out (D), waste (K) and kiln loading (B) take
-- away. strRef is the voucher number and its source letter; numKind orders a day's movements.
SELECT Pathai_Master.strLocationName, Pathai_Master.datDate, Pathai_Master.numID || 'P' AS strRef, 1 AS numKind,
    Pathai_Master.numID AS numVno, Pathai_Master.numTotalBriks AS numBriksIn, 0 AS numBriksOut,
    Pathai_Master.numTotalTiles AS numTilesIn, 0 AS numTilesOut
FROM Pathai_Master
UNION ALL
SELECT KachiDhuhai.strRawStorageLocationID, KachiDhuhai.datDate, KachiDhuhai.numDhuhaiVno || 'D', 2,
    KachiDhuhai.numDhuhaiVno, KachiDhuhai.numTotalBriks, 0, KachiDhuhai.numTotalTiles, 0
FROM KachiDhuhai
UNION ALL
SELECT KachiDhuhai.strLocationName, KachiDhuhai.datDate, KachiDhuhai.numDhuhaiVno || 'D', 3,
    KachiDhuhai.numDhuhaiVno, 0, KachiDhuhai.numTotalBriks, 0, KachiDhuhai.numTotalTiles
FROM KachiDhuhai
UNION ALL
SELECT Kharaba.strLocationName, Kharaba.datDate, Kharaba.numKharabaVno || 'K', 4, Kharaba.numKharabaVno, 0,
    Kharaba.numTotalBrikWaste, 0, Kharaba.numTotalTileWaste
FROM Kharaba
UNION ALL
SELECT Bharai.strRawStorageLocationID, Bharai.datDate, Bharai.numBharaiVno || 'B', 5, Bharai.numBharaiVno, 0,
    Bharai.numTotalBriksFilled, 0, Bharai.numTotalTilesFilled
FROM Bharai
