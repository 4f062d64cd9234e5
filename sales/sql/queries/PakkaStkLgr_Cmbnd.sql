-- params: strItem
-- One item's stock movements in the order its balance runs: one row per unloading voucher, sale
-- bill and adjustment, and a row for the rora waste a bill wrote off. The key is the voucher's
-- number and N (unloading) or S (sale bill); numNet is the row's change of stock.
SELECT datDate AS datDateOfEntry, strParticulars, ifnull((SELECT strUoM FROM FinishedItems_Master AS F
        WHERE F.strItemName = :strItem), '') AS strUnit,
    numNikasi, numSale, strKey, numNet
FROM (
    SELECT datDate, strKind, numVno, 0 AS numPart, strParticulars,
        round(sum(numNikasi) + max(sum(numAdjusted), 0), 2) AS numNikasi,
        round(sum(numSale) - min(sum(numAdjusted), 0), 2) AS numSale,
        CASE WHEN strKind = 'A' THEN '' ELSE numVno || strKind END AS strKey,
        round(sum(numNikasi) - sum(numSale) + sum(numAdjusted), 2) AS numNet
    FROM FinishedStockMovements WHERE strItemName = :strItem
    GROUP BY datDate, strKind, numVno
    UNION ALL
    SELECT datDate, strKind, numVno, 1, 'Rora Waste: ' || strParticulars, 0, round(sum(numRoraWaste), 2),
        numVno || strKind, round(-sum(numRoraWaste), 2)
    FROM FinishedStockMovements WHERE strItemName = :strItem AND strKind = 'S'
    GROUP BY datDate, strKind, numVno
    HAVING sum(numRoraWaste) <> 0
)
ORDER BY datDate, CASE strKind WHEN 'N' THEN 0 WHEN 'A' THEN 1 ELSE 2 END, numVno, numPart
