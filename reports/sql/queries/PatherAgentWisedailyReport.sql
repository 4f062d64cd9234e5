-- params: datStartDate, datEndDate
-- What each contractor's (pather agent's) pathers moulded in a period.
SELECT strContracterName, SUM(numBricks) AS numTotalBricks, SUM(numTiles) AS numTotalTiles
FROM PatherWisedailyReport
GROUP BY strContracterName
ORDER BY strContracterName
