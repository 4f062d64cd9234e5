-- params: datStartDate
-- Waste vouchers dated on or after the effective date: priced again per thousand items.
SELECT numKharabaVno AS numRowID, strPatherName, numTotalBrikWaste, numTotalTileWaste,
       numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems,
       numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount
FROM Kharaba
WHERE datDate >= date(:datStartDate)
