-- params:
-- Each finished item's stock: its opening, what was unloaded, sold and written off as rora waste,
-- the closing stock (adjustments included) and its value at the item's valuation rate.
SELECT M.strItemName AS strItemName, round(ifnull(O.q, 0), 2) AS numOpeningQty,
    round(ifnull(V.nikasi, 0), 2) AS numTotalNikasi, round(ifnull(V.sale, 0), 2) AS numTotalSale,
    round(ifnull(V.rora, 0), 2) AS numRoraWaste,
    round(ifnull(O.q, 0) + ifnull(V.net, 0), 2) AS numClosing,
    round((ifnull(O.q, 0) + ifnull(V.net, 0)) * ifnull(M.numValuationRatePerItem, 0), 2) AS numValue
FROM FinishedItems_Master AS M
LEFT JOIN (SELECT strItemName, sum(ifnull(numOpeningQty, 0)) AS q FROM FinishedItems_O_Bal GROUP BY strItemName) AS O
    ON O.strItemName = M.strItemName
LEFT JOIN (SELECT strItemName, sum(numNikasi) AS nikasi, sum(numSale) AS sale, sum(numRoraWaste) AS rora,
        sum(numNikasi - numSale - numRoraWaste + numAdjusted) AS net
    FROM FinishedStockMovements GROUP BY strItemName) AS V
    ON V.strItemName = M.strItemName
ORDER BY M.strItemName
