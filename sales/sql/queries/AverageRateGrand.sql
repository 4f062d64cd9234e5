-- params: datStartDate, datEndDate
-- The period's totals under the columns of AverageRate, all items together; no row without sales.
SELECT * FROM (
    SELECT 'Total' AS [Date], '' AS [Item Name], sum(L.numQuantity) AS [Quantity],
           round(sum(L.numAmount - L.numFreightAmt), 2) AS [Amount],
           CASE WHEN sum(L.numQuantity) = 0 THEN NULL
                ELSE round(sum(L.numAmount - L.numFreightAmt) * 1000 / sum(L.numQuantity), 2) END AS [Rate Per 1000]
    FROM AverageRate_Lines AS L) AS G
WHERE G.[Quantity] IS NOT NULL
