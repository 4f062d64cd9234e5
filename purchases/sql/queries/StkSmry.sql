-- params:
-- Every stock head with its opening stock and value, what was purchased, issued, consumed and
-- returned, the closing stock, the average rate of the opening and the purchases, and the
-- closing stock's value at that rate. The year-end close carries numClosingStock.
SELECT H.strItemNameOther AS strItemNameOther, ifnull(H.strUOM, '') AS strUnit,
    round(ifnull(H.numOpeningStock, 0), 2) AS numOpeningStock, round(ifnull(H.numStockValue, 0), 2) AS numOpeningValue,
    round(ifnull(M.p, 0), 2) AS numPurchase, round(ifnull(M.i, 0), 2) AS numIssue,
    round(ifnull(M.c, 0), 2) AS numConsumption, round(ifnull(M.r, 0), 2) AS numReturn,
    round(ifnull(H.numOpeningStock, 0) + ifnull(M.p, 0) + ifnull(M.r, 0) - ifnull(M.i, 0) - ifnull(M.c, 0), 2)
        AS numClosingStock,
    round(CASE WHEN ifnull(H.numOpeningStock, 0) + ifnull(M.p, 0) <> 0
        THEN (ifnull(H.numStockValue, 0) + ifnull(M.v, 0)) / (ifnull(H.numOpeningStock, 0) + ifnull(M.p, 0))
        ELSE 0 END, 2) AS numAverageRate,
    round(CASE WHEN ifnull(H.numOpeningStock, 0) + ifnull(M.p, 0) <> 0
        THEN (ifnull(H.numStockValue, 0) + ifnull(M.v, 0)) / (ifnull(H.numOpeningStock, 0) + ifnull(M.p, 0))
        ELSE 0 END
        * (ifnull(H.numOpeningStock, 0) + ifnull(M.p, 0) + ifnull(M.r, 0) - ifnull(M.i, 0) - ifnull(M.c, 0)), 2)
        AS numStockValue
FROM ItemMaster AS H
LEFT JOIN (SELECT strItemNameOther, sum(numPurchase) AS p, sum(numIssue) AS i, sum(numConsumption) AS c,
        sum(numReturn) AS r, sum(numPurchaseValue) AS v
    FROM StockHeadMovements GROUP BY strItemNameOther) AS M ON M.strItemNameOther = H.strItemNameOther
ORDER BY H.strItemNameOther
