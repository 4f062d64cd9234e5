-- params: numID, datDate
-- Bricks and tiles per agent on the other moulding vouchers of a date; the voucher on
-- screen is counted from its grid instead.
SELECT L.strContracterName AS strContracterName,
       sum(D.numTotalBriksMoulded) AS TotalBricks,
       sum(D.numTotalTilesMoulded) AS TotalTiles
FROM Pathai_Master AS M
INNER JOIN PathaiDetails AS D ON D.numID = M.numID
INNER JOIN Ac_LedgerMaster AS L ON L.strLedgerName = D.strPatherName
WHERE M.numID <> :numID AND M.datDate >= date(:datDate) AND M.datDate < date(:datDate, '+1 day')
GROUP BY L.strContracterName
