-- What is left of each finished item in each chakka: the opening quantity, plus what unloading
-- heaped up there, less what sale bills took from it and the rora waste written off with them,
-- plus or minus adjustments. One row per item and chakka that any of these name.
SELECT strItemName, strChakkaNo, round(sum(q), 2) AS numBalance
FROM (
    SELECT strItemName, strChakkaNo, ifnull(numOpeningQty, 0) AS q FROM FinishedItems_O_Bal
    UNION ALL
    SELECT N.strItemName, D.strChakkaNo, ifnull(D.numQtyHeapedUp, 0)
    FROM Nikasi AS N JOIN NikasiDetails AS D ON D.numNikasiVno = N.numNikasiVno
    UNION ALL
    SELECT strItemName, strChakkaNo, -(ifnull(numQuantity, 0) + ifnull(numRoraWaste, 0)) FROM Invoice_Chakka_Details
    UNION ALL
    SELECT strItemName, strChakkarNo, CASE WHEN strAdjType = 'Minus' THEN -ifnull(numQty, 0) ELSE ifnull(numQty, 0) END
    FROM StockAdjustment
)
WHERE ifnull(strItemName, '') <> '' AND ifnull(strChakkaNo, '') <> ''
GROUP BY strItemName COLLATE NOCASE, strChakkaNo COLLATE NOCASE
