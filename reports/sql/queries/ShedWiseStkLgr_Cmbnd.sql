-- params: strLocation
-- Every movement of a shed, in the order its stock runs: carried in (D) and loaded into the kiln (B).
SELECT datDate, strVoucherRef, numInwardBriks, numOutwardBriks, numInwardTiles, numOutwardTiles
FROM (SELECT KachiDhuhai.datDate, KachiDhuhai.numDhuhaiVno || 'D' AS strVoucherRef, 1 AS numKind,
          KachiDhuhai.numDhuhaiVno AS numVno, KachiDhuhai.numTotalBriks AS numInwardBriks, 0 AS numOutwardBriks,
          KachiDhuhai.numTotalTiles AS numInwardTiles, 0 AS numOutwardTiles
      FROM KachiDhuhai
      WHERE KachiDhuhai.strRawStorageLocationID = :strLocation
      UNION ALL
      SELECT Bharai.datDate, Bharai.numBharaiVno || 'B', 2, Bharai.numBharaiVno, 0, Bharai.numTotalBriksFilled, 0,
          Bharai.numTotalTilesFilled
      FROM Bharai
      WHERE Bharai.strRawStorageLocationID = :strLocation)
ORDER BY datDate, numKind, numVno
