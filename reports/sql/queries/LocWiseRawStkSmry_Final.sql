-- params: datStartDate, datEndDate
-- One row per stock location, as the ledger's list holds them: bricks opening, in, out, closing;
-- tiles opening, in, out, closing; and both closings together.
SELECT s.strLocationName, s.numOpnBricks, s.numBriksIn, s.numBriksOut,
    s.numOpnBricks + s.numBriksIn - s.numBriksOut AS numClsBricks, s.numOpnTiles, s.numTilesIn, s.numTilesOut,
    s.numOpnTiles + s.numTilesIn - s.numTilesOut AS numClsTiles,
    s.numOpnBricks + s.numBriksIn - s.numBriksOut + s.numOpnTiles + s.numTilesIn - s.numTilesOut AS numGrandTotal
FROM (SELECT l.strLocationName,
          IFNULL(l.numOpeningRawBriks, 0) + IFNULL(Sum(CASE WHEN m.datDate < date(:datStartDate)
              THEN m.numBriksIn - m.numBriksOut END), 0) AS numOpnBricks,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numBriksIn END), 0) AS numBriksIn,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numBriksOut END), 0) AS numBriksOut,
          IFNULL(l.numOpeningRawTiles, 0) + IFNULL(Sum(CASE WHEN m.datDate < date(:datStartDate)
              THEN m.numTilesIn - m.numTilesOut END), 0) AS numOpnTiles,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numTilesIn END), 0) AS numTilesIn,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numTilesOut END), 0) AS numTilesOut
      FROM LocationMaster AS l
      LEFT JOIN RawStkLocMovements AS m
          ON m.strLocationName = l.strLocationName AND m.datDate < date(:datEndDate, '+1 day')
      WHERE l.strLocationFor = 'Stock'
      GROUP BY l.strLocationName, l.numOpeningRawBriks, l.numOpeningRawTiles) AS s
ORDER BY s.strLocationName
