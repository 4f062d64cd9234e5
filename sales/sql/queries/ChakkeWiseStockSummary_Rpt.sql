-- params: datStartDate, datEndDate
-- Each item and chakka with an opening or a movement up to the end date: the opening of the year,
-- what was unloaded, sold and written off as rora waste in the period, and the balance at the
-- end date (every movement up to it, adjustments included), which the year-end close carries.
-- Only items of the finished-item master (the closing can carry nothing else), and no pair whose
-- every figure is nil.
SELECT P.strItemName AS strItem, P.strChakkaNo AS strChakkaNo, round(ifnull(O.q, 0), 2) AS numOpeningQty,
    round(ifnull(V.nikasi, 0), 2) AS numNikasiQty, round(ifnull(V.sale, 0), 2) AS numQtySold,
    round(ifnull(V.rora, 0), 2) AS numRorWaste, round(ifnull(O.q, 0) + ifnull(V.net, 0), 2) AS numBalance
FROM (
    SELECT strItemName, ifnull(strChakkaNo, '') AS strChakkaNo FROM FinishedItems_O_Bal
    UNION
    SELECT strItemName, strChakkaNo FROM FinishedStockMovements WHERE datDate < date(:datEndDate, '+1 day')
) AS P
LEFT JOIN (SELECT strItemName, ifnull(strChakkaNo, '') AS strChakkaNo, sum(ifnull(numOpeningQty, 0)) AS q
    FROM FinishedItems_O_Bal GROUP BY 1, 2) AS O
    ON O.strItemName = P.strItemName AND O.strChakkaNo = P.strChakkaNo
LEFT JOIN (SELECT strItemName, strChakkaNo,
        sum(CASE WHEN datDate >= date(:datStartDate) THEN numNikasi ELSE 0 END) AS nikasi,
        sum(CASE WHEN datDate >= date(:datStartDate) THEN numSale ELSE 0 END) AS sale,
        sum(CASE WHEN datDate >= date(:datStartDate) THEN numRoraWaste ELSE 0 END) AS rora,
        sum(numNikasi - numSale - numRoraWaste + numAdjusted) AS net
    FROM FinishedStockMovements WHERE datDate < date(:datEndDate, '+1 day') GROUP BY 1, 2) AS V
    ON V.strItemName = P.strItemName AND V.strChakkaNo = P.strChakkaNo
WHERE P.strItemName IN (SELECT strItemName FROM FinishedItems_Master)
    AND NOT (ifnull(O.q, 0) = 0 AND ifnull(V.nikasi, 0) = 0 AND ifnull(V.sale, 0) = 0 AND ifnull(V.rora, 0) = 0
        AND ifnull(V.net, 0) = 0)
ORDER BY P.strItemName, P.strChakkaNo
