-- params: strItem
-- One stock head's movements in the order its balance runs, from the first of the year. The key
-- is the voucher's number and its letter; numNet is the row's change of stock.
SELECT datDate AS datDateOfEntry, strParticulars,
    ifnull((SELECT strUOM FROM ItemMaster AS H WHERE H.strItemNameOther = :strItem), '') AS strUnit,
    numPurchase, numIssue, numConsumption AS consumption, numReturn, numVno || strKind AS strKey,
    round(numPurchase + numReturn - numIssue - numConsumption, 4) AS numNet
FROM StockHeadMovements
WHERE strItemNameOther = :strItem
ORDER BY datDate, CASE strKind WHEN 'P' THEN 0 WHEN 'C' THEN 1 ELSE 2 END, numVno, numReturn
