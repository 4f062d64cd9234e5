-- params: datStartDate, datEndDate, strPatherAgent
-- The lines the pather register adds up for an agent's pathers in a period: moulding, carrying
-- and waste, each with the bricks, tiles and the pather's labour on them. Waste is labour the
-- pather is paid whatever the pay basis, so it goes with either kind of amount.
SELECT U.strKind, L.strLedgerName AS strPatherName, U.numBriks, U.numTiles, U.numAmount
FROM (
    SELECT 'Pathai' AS strKind, D.strPatherName AS strPatherName, ifnull(D.numTotalBriksMoulded, 0) AS numBriks,
        ifnull(D.numTotalTilesMoulded, 0) AS numTiles, ifnull(D.numTotalPAmount, 0) AS numAmount
    FROM Pathai_Master AS M INNER JOIN PathaiDetails AS D ON D.numID = M.numID
    WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT 'Dhuai', C.strPatherName, ifnull(C.numTotalBriks, 0), ifnull(C.numTotalTiles, 0),
        ifnull(C.numTotal_P_Amount, 0)
    FROM KachiDhuhai AS C
    WHERE C.datDate >= date(:datStartDate) AND C.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT 'Waste', K.strPatherName, 0, 0, ifnull(K.numTotal_P_Amount, 0)
    FROM Kharaba AS K
    WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
) AS U INNER JOIN Ac_LedgerMaster AS L ON L.strLedgerName = U.strPatherName
WHERE L.strContracterName = :strPatherAgent
