-- params: datStartDate
-- Each item and chakka's movements before the start date, which carry into its opening.
SELECT strItemName, strChakkaNo, round(sum(numNikasi), 2) AS numNikasi, round(sum(numSale), 2) AS numQuantitySold,
    round(sum(numRoraWaste), 2) AS numRoraWaste, round(sum(numAdjusted), 2) AS numAdjustQty
FROM FinishedStockMovements
WHERE datDate < date(:datStartDate)
GROUP BY strItemName, strChakkaNo
