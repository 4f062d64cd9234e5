-- params: strLocation, datStartDate, datEndDate
-- One row per movement of the location in the period, in the order the balance runs. Columns 1,
-- 4, 5, 8 and 9 are the balances the view writes; column 10 is the voucher reference.
SELECT m.datDate, 0 AS numOpnBricks, m.numBriksIn, m.numBriksOut, 0 AS numClsBricks, 0 AS numOpnTiles,
    m.numTilesIn, m.numTilesOut, 0 AS numClsTiles, 0 AS numGrandTotal, m.strRef
FROM RawStkLocMovements AS m
WHERE m.strLocationName = :strLocation AND m.datDate >= date(:datStartDate) AND m.datDate < date(:datEndDate, '+1 day')
ORDER BY m.datDate, m.numKind, m.numVno
