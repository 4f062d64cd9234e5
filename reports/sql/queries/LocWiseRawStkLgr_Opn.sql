-- params: strLocation, datStartDate, datEndDate
-- The location's stock before the period: its opening in the master and every earlier movement.
SELECT IFNULL(LocationMaster.numOpeningRawBriks, 0)
        + IFNULL((SELECT Sum(m.numBriksIn - m.numBriksOut) FROM RawStkLocMovements AS m
              WHERE m.strLocationName = :strLocation AND m.datDate < date(:datStartDate)), 0) AS numOpnBricks,
    IFNULL(LocationMaster.numOpeningRawTiles, 0)
        + IFNULL((SELECT Sum(m.numTilesIn - m.numTilesOut) FROM RawStkLocMovements AS m
              WHERE m.strLocationName = :strLocation AND m.datDate < date(:datStartDate)), 0) AS numOpnTiles
FROM LocationMaster
WHERE LocationMaster.strLocationName = :strLocation
