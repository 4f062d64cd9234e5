-- params: datStartDate, datEndDate
-- What each pather moulded in a period at each location, with his contractor (pather agent).
SELECT ifnull(L.strContracterName, '') AS strContracterName, D.strPatherName, M.strLocationName,
    SUM(ifnull(D.numTotalBriksMoulded, 0)) AS numBricks, SUM(ifnull(D.numTotalTilesMoulded, 0)) AS numTiles,
    SUM(ifnull(D.numTotalBriksMoulded, 0) + ifnull(D.numTotalTilesMoulded, 0)) AS numTotal
FROM Pathai_Master AS M INNER JOIN PathaiDetails AS D ON D.numID = M.numID
    LEFT JOIN Ac_LedgerMaster AS L ON L.strLedgerName = D.strPatherName
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
GROUP BY ifnull(L.strContracterName, ''), D.strPatherName, M.strLocationName
ORDER BY ifnull(L.strContracterName, ''), D.strPatherName, M.strLocationName
