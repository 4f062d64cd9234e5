-- params: strChakkarNo, datStartDate, datEndDate
-- The loading vouchers of one chakkar in the period, in date order.
SELECT Bharai.datDate, Bharai.numBharaiVno, Bharai.strRawStorageLocationID, Bharai.numTotalBriksFilled,
    Bharai.numTotalTilesFilled, Bharai.numLargePawe, Bharai.numSmallPawe
FROM Bharai
WHERE Bharai.strChakkarNo = :strChakkarNo AND Bharai.datDate >= date(:datStartDate)
    AND Bharai.datDate < date(:datEndDate, '+1 day')
ORDER BY Bharai.datDate, Bharai.numBharaiVno
