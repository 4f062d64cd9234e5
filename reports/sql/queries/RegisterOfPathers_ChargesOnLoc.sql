-- params: strPather, datStartDate, datEndDate
-- The pather's moulding and labour on each moulding voucher of the period.
SELECT Pathai_Master.datDate, Pathai_Master.numID, Pathai_Master.strLocationName,
    SUM(IFNULL(PathaiDetails.numTotalBriksMoulded, 0)) AS numBriks,
    SUM(IFNULL(PathaiDetails.numTotalTilesMoulded, 0)) AS numTiles,
    SUM(IFNULL(PathaiDetails.numBrikPAmount, 0)) AS numBrikAmount,
    SUM(IFNULL(PathaiDetails.numTilePAmount, 0)) AS numTileAmount,
    SUM(IFNULL(PathaiDetails.numTotalPAmount, 0)) AS numTotalAmount
FROM Pathai_Master INNER JOIN PathaiDetails ON PathaiDetails.numID = Pathai_Master.numID
WHERE PathaiDetails.strPatherName = :strPather AND Pathai_Master.datDate >= date(:datStartDate) AND Pathai_Master.datDate < date(:datEndDate, '+1 day')
GROUP BY Pathai_Master.numID, Pathai_Master.datDate, Pathai_Master.strLocationName
ORDER BY Pathai_Master.datDate, Pathai_Master.numID
