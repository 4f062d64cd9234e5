-- params: strItem, strChakka
-- One item's stock movements in one chakka in the order its balance runs: one row per unloading
-- voucher, sale bill and adjustment. The key is the voucher's number and N (unloading) or S (sale
-- bill); numNet is the row's change of stock.
SELECT datDate AS datDateOfEntry, strParticulars, ifnull((SELECT strUoM FROM FinishedItems_Master AS F
        WHERE F.strItemName = :strItem), '') AS strUnit,
    round(sum(numNikasi), 2) AS numNikasi, round(sum(numSale), 2) AS numSale,
    round(sum(numRoraWaste), 2) AS numRoraWaste,
    CASE WHEN strKind = 'A' THEN '' ELSE numVno || strKind END AS strKey,
    round(sum(numNikasi - numSale - numRoraWaste + numAdjusted), 2) AS numNet,
    round(sum(numAdjusted), 2) AS numAdjusted
FROM FinishedStockMovements
WHERE strItemName = :strItem AND strChakkaNo = :strChakka
GROUP BY datDate, strKind, numVno
ORDER BY datDate, CASE strKind WHEN 'N' THEN 0 WHEN 'A' THEN 1 ELSE 2 END, numVno
