-- params: strAgent, datStartDate, datEndDate
-- The moulding of a pather agent's pathers in a period, one row per pather and moulding voucher,
-- with the labour on what was moulded.
SELECT M.datDate, D.strPatherName, SUM(ifnull(D.numTotalBriksMoulded, 0)) AS numBriks,
    SUM(ifnull(D.numTotalTilesMoulded, 0)) AS numTiles, SUM(ifnull(D.numBrikPAmount, 0)) AS numBrikAmount,
    SUM(ifnull(D.numTilePAmount, 0)) AS numTileAmount, SUM(ifnull(D.numTotalPAmount, 0)) AS numLabour
FROM Pathai_Master AS M INNER JOIN PathaiDetails AS D ON D.numID = M.numID
    INNER JOIN Ac_LedgerMaster AS L ON L.strLedgerName = D.strPatherName
WHERE L.strContracterName = :strAgent AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
GROUP BY M.numID, M.datDate, D.strPatherName
ORDER BY M.datDate, D.strPatherName, M.numID
