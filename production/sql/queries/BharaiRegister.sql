-- params: datStartDate, datEndDate
-- One row per kiln loading voucher of the period, in date order.
SELECT Bharai.datDate, Bharai.numBharaiVno, Bharai.strRawStorageLocationID, Bharai.numTotalBriksFilled,
    Bharai.numTotalTilesFilled, Bharai.numLargePawe, Bharai.numSmallPawe, Bharai.strChakkarNo, Bharai.strRemarks
FROM Bharai
WHERE Bharai.datDate >= date(:datStartDate) AND Bharai.datDate < date(:datEndDate, '+1 day')
ORDER BY Bharai.datDate, Bharai.numBharaiVno
