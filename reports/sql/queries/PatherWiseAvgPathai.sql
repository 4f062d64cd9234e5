-- params: datStartDate, datEndDate
-- Each pather's moulding of the period; the averages are per day on which the pather moulded.
SELECT PathaiDetails.strPatherName,
    SUM(IFNULL(PathaiDetails.numTotalBriksMoulded, 0)) AS numBriks,
    SUM(IFNULL(PathaiDetails.numTotalTilesMoulded, 0)) AS numTiles,
    SUM(IFNULL(PathaiDetails.numTotalBriksMoulded, 0) + IFNULL(PathaiDetails.numTotalTilesMoulded, 0)) AS numTotal,
    ROUND(SUM(IFNULL(PathaiDetails.numTotalBriksMoulded, 0)) * 1.0 / COUNT(DISTINCT Pathai_Master.datDate), 0) AS numAvgBriks,
    ROUND(SUM(IFNULL(PathaiDetails.numTotalTilesMoulded, 0)) * 1.0 / COUNT(DISTINCT Pathai_Master.datDate), 0) AS numAvgTiles,
    ROUND(SUM(IFNULL(PathaiDetails.numTotalBriksMoulded, 0) + IFNULL(PathaiDetails.numTotalTilesMoulded, 0)) * 1.0
        / COUNT(DISTINCT Pathai_Master.datDate), 0) AS numAvgTotal
FROM Pathai_Master INNER JOIN PathaiDetails ON PathaiDetails.numID = Pathai_Master.numID
WHERE Pathai_Master.datDate >= date(:datStartDate) AND Pathai_Master.datDate < date(:datEndDate, '+1 day')
GROUP BY PathaiDetails.strPatherName
ORDER BY PathaiDetails.strPatherName
