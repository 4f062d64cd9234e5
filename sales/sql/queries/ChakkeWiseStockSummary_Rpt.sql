-- params: datStartDate, datEndDate
-- Each item and chakka with an opening or a movement up to the end date: the opening of the year,
-- what was unloaded, sold and written off as rora waste in the period, and the balance at the
-- end date (every movement up to it, adjustments included), which the year-end close carries.
-- Only items of the finished-item master (the closing can carry nothing else); a pair whose
-- figures all came to nothing is listed too (the view leaves it out when asked).
WITH Period AS (SELECT date(:datStartDate) AS datFrom, date(:datEndDate, '+1 day') AS datTo),
Moves AS (
    SELECT M.strItemName AS strItemName, M.strChakkaNo AS strChakkaNo,
        sum(CASE WHEN M.datDate >= Period.datFrom THEN M.numNikasi ELSE 0 END) AS nikasi,
        sum(CASE WHEN M.datDate >= Period.datFrom THEN M.numSale ELSE 0 END) AS sale,
        sum(CASE WHEN M.datDate >= Period.datFrom THEN M.numRoraWaste ELSE 0 END) AS rora,
        sum(M.numNikasi - M.numSale - M.numRoraWaste + M.numAdjusted) AS net
    FROM FinishedStockMovements AS M, Period WHERE M.datDate < Period.datTo
    GROUP BY M.strItemName, M.strChakkaNo),
Openings AS (
    SELECT strItemName, ifnull(strChakkaNo, '') AS strChakkaNo, sum(ifnull(numOpeningQty, 0)) AS q
    FROM FinishedItems_O_Bal GROUP BY strItemName, ifnull(strChakkaNo, ''))
SELECT P.strItemName AS strItem, P.strChakkaNo AS strChakkaNo, round(ifnull(O.q, 0), 2) AS numOpeningQty,
    round(ifnull(V.nikasi, 0), 2) AS numNikasiQty, round(ifnull(V.sale, 0), 2) AS numQtySold,
    round(ifnull(V.rora, 0), 2) AS numRorWaste, round(ifnull(O.q, 0) + ifnull(V.net, 0), 2) AS numBalance
FROM (SELECT strItemName, strChakkaNo FROM Openings UNION SELECT strItemName, strChakkaNo FROM Moves) AS P
LEFT JOIN Openings AS O ON O.strItemName = P.strItemName AND O.strChakkaNo = P.strChakkaNo
LEFT JOIN Moves AS V ON V.strItemName = P.strItemName AND V.strChakkaNo = P.strChakkaNo
WHERE P.strItemName IN (SELECT strItemName FROM FinishedItems_Master)
ORDER BY P.strItemName, P.strChakkaNo
