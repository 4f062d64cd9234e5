-- params: datStartDate, datEndDate, strPatherAgent
-- Per pather of the agent: bricks and tiles carried from his moulding in the period and his
-- labour on them (with his waste).
SELECT strPatherName, SUM(numBriks) AS DhuaiBriks, SUM(numTiles) AS DhuaiTiles, SUM(numAmount) AS PathaiAmount
FROM PatherRegisterLines
WHERE strKind IN ('Dhuai', 'Waste')
GROUP BY strPatherName
HAVING SUM(numBriks) <> 0 OR SUM(numTiles) <> 0 OR SUM(numAmount) <> 0
ORDER BY strPatherName
