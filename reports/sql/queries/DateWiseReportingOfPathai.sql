-- params: datStartDate, datEndDate
-- One row per moulding voucher of the period, in date order.
SELECT Pathai_Master.datDate, Pathai_Master.numID, Pathai_Master.strLocationName, Pathai_Master.numTotalBriks,
    Pathai_Master.numTotalTiles, Pathai_Master.numTotalItems
FROM Pathai_Master
WHERE Pathai_Master.datDate >= date(:datStartDate) AND Pathai_Master.datDate < date(:datEndDate, '+1 day')
ORDER BY Pathai_Master.datDate, Pathai_Master.numID
