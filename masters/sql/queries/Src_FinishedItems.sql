-- The finished items as the look-up lists read them: one row per item, its nick name or its name first.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strItemName END AS strNickName,
       strItemName,
       strUoM,
       numSaleRate,
       numSaleRatePerUnits,
       strCategory
FROM FinishedItems_Master
