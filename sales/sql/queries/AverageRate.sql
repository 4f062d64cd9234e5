-- params: datStartDate, datEndDate
-- Day by day and item by item, the pieces sold, their goods value (the bills' amounts less the
-- freight in them) and the average rate per thousand pieces that value makes.
SELECT L.datDate AS [Date], L.strItemName AS [Item Name], sum(L.numQuantity) AS [Quantity],
       round(sum(L.numAmount - L.numFreightAmt), 2) AS [Amount],
       CASE WHEN sum(L.numQuantity) = 0 THEN NULL
            ELSE round(sum(L.numAmount - L.numFreightAmt) * 1000 / sum(L.numQuantity), 2) END AS [Rate Per 1000]
FROM AverageRate_Lines AS L
GROUP BY L.datDate, L.strItemName
ORDER BY L.datDate, L.strItemName
