-- params: datStartDate, datEndDate, strPatherAgent
-- Per pather of the agent: bricks and tiles moulded in the period and his labour on them (with
-- his waste).
SELECT strPatherName, SUM(numBriks) AS PathaiBricks, SUM(numTiles) AS PathaiTiles, SUM(numAmount) AS PathaiAmount
FROM PatherRegisterLines
WHERE strKind IN ('Pathai', 'Waste')
GROUP BY strPatherName
HAVING SUM(numBriks) <> 0 OR SUM(numTiles) <> 0 OR SUM(numAmount) <> 0
ORDER BY strPatherName
