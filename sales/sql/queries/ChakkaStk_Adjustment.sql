-- params: datStartDate, datEndDate
-- Each item and chakka's net adjustment of the period, plus adjustments adding to the stock.
SELECT strItemName, ifnull(strChakkarNo, '') AS strChakkarNo,
    round(sum(CASE WHEN strAdjType = 'Minus' THEN -ifnull(numQty, 0) ELSE ifnull(numQty, 0) END), 2) AS numAdjustQty
FROM StockAdjustment
WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day')
GROUP BY strItemName, ifnull(strChakkarNo, '')
