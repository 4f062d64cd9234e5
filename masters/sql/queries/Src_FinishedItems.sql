-- The finished items as the look-up lists read them: one row per item. An item without a nick
-- name shows its name, so no list has a blank row.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strItemName END AS strNickName,
       strItemName,
       strUoM,
       numSaleRate,
       numSaleRatePerUnits,
       strCategory
FROM FinishedItems_Master
ORDER BY 1
