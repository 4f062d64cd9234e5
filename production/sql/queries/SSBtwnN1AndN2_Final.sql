-- params:
-- Each finished item taken out of the kiln by the first unloading step (its opening included) but
-- not yet unloaded into finished stock by the second.
SELECT M.strItemName AS strItemName,
    round(ifnull((SELECT sum(ifnull(O.numTotalNikasi, 0)) FROM NikasiStep1OStock AS O WHERE O.strItemName = M.strItemName), 0)
        + ifnull((SELECT sum(ifnull(S.numTotalNikasi, 0)) FROM NikasiStep1 AS S WHERE S.strItemName = M.strItemName), 0)
        - ifnull((SELECT sum(ifnull(N.numTotalNikasi, 0)) FROM Nikasi AS N WHERE N.strItemName = M.strItemName), 0), 2)
        AS numStock
FROM FinishedItems_Master AS M
ORDER BY M.strItemName
