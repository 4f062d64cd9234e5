-- params: datStartDate, datEndDate
-- Item by item, the company's sales in a period: the goods value (before freight, as
-- the bills' gross amounts count it), the pieces and the freight. The column names are the
-- captions of the main window's summary pane.
SELECT L.strItemName AS [Item Name], round(sum(L.numAmount - L.numFreightAmt), 2) AS [Sale Amount],
       sum(L.numQuantity) AS [Quantity], round(sum(L.numFreightAmt), 2) AS [Freight]
FROM itemSummary_Lines AS L
GROUP BY L.strItemName
ORDER BY L.strItemName
