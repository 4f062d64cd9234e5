-- params: datStartDate, datEndDate, strPatherAgent
-- Per pather of the agent: bricks and tiles moulded in the period and the labour on them. Waste
-- measured in the period is labour the pather is paid whatever the pay basis, so it is part of
-- the amount.
SELECT L.strLedgerName AS strPatherName, SUM(U.numBriks) AS PathaiBricks, SUM(U.numTiles) AS PathaiTiles,
    SUM(U.numAmount) AS PathaiAmount
FROM Ac_LedgerMaster AS L INNER JOIN (
    SELECT D.strPatherName AS strPatherName, ifnull(D.numTotalBriksMoulded, 0) AS numBriks,
        ifnull(D.numTotalTilesMoulded, 0) AS numTiles, ifnull(D.numTotalPAmount, 0) AS numAmount
    FROM Pathai_Master AS M INNER JOIN PathaiDetails AS D ON D.numID = M.numID
    WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT K.strPatherName, 0, 0, ifnull(K.numTotal_P_Amount, 0)
    FROM Kharaba AS K
    WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
) AS U ON U.strPatherName = L.strLedgerName
WHERE L.strContracterName = :strPatherAgent
GROUP BY L.strLedgerName
HAVING SUM(U.numBriks) <> 0 OR SUM(U.numTiles) <> 0 OR SUM(U.numAmount) <> 0
ORDER BY L.strLedgerName
