-- params: datStartDate, datEndDate, strPatherAgent
-- Per pather of the agent: bricks and tiles carried from his moulding in the period and his labour
-- on them, with the waste measured in the period (labour he is paid whatever the pay basis).
SELECT L.strLedgerName AS strPatherName, SUM(U.numBriks) AS DhuaiBriks, SUM(U.numTiles) AS DhuaiTiles,
    SUM(U.numAmount) AS PathaiAmount
FROM Ac_LedgerMaster AS L INNER JOIN (
    SELECT C.strPatherName AS strPatherName, ifnull(C.numTotalBriks, 0) AS numBriks,
        ifnull(C.numTotalTiles, 0) AS numTiles, ifnull(C.numTotal_P_Amount, 0) AS numAmount
    FROM KachiDhuhai AS C
    WHERE C.datDate >= date(:datStartDate) AND C.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT K.strPatherName, 0, 0, ifnull(K.numTotal_P_Amount, 0)
    FROM Kharaba AS K
    WHERE K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
) AS U ON U.strPatherName = L.strLedgerName
WHERE L.strContracterName = :strPatherAgent
GROUP BY L.strLedgerName
HAVING SUM(U.numBriks) <> 0 OR SUM(U.numTiles) <> 0 OR SUM(U.numAmount) <> 0
ORDER BY L.strLedgerName
