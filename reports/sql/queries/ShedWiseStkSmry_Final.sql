-- params:
-- One row per shed over the company's year: bricks opening, in, out, closing; tiles the same.
SELECT s.strNickName, s.numOpeningBriks, s.numInwardBriks, s.numOutwardBriks,
    s.numOpeningBriks + s.numInwardBriks - s.numOutwardBriks AS numClosingBriks, s.numOpeningTiles,
    s.numInwardTiles, s.numOutwardTiles, s.numOpeningTiles + s.numInwardTiles - s.numOutwardTiles AS numClosingTiles
FROM (SELECT r.strNickName, r.numOpeningBriks, r.numOpeningTiles,
          IFNULL((SELECT Sum(numTotalBriks) FROM KachiDhuhai WHERE strRawStorageLocationID = r.strRawStorageLocationID), 0)
              AS numInwardBriks,
          IFNULL((SELECT Sum(numTotalBriksFilled) FROM Bharai WHERE strRawStorageLocationID = r.strRawStorageLocationID), 0)
              AS numOutwardBriks,
          IFNULL((SELECT Sum(numTotalTiles) FROM KachiDhuhai WHERE strRawStorageLocationID = r.strRawStorageLocationID), 0)
              AS numInwardTiles,
          IFNULL((SELECT Sum(numTotalTilesFilled) FROM Bharai WHERE strRawStorageLocationID = r.strRawStorageLocationID), 0)
              AS numOutwardTiles
      FROM Src_RawStorageMaster AS r) AS s
ORDER BY s.strNickName
