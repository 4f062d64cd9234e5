-- params: datStartDate
-- Carrying vouchers dated on or after the effective date: the pather's share on the carried
-- bricks and tiles that a new moulding rate prices again.
SELECT numDhuhaiVno AS numRowID, strPatherName, numTotalBriksBeforeKat, numTotalTilesBeforeKat,
       numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems,
       numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount
FROM KachiDhuhai
WHERE datDate >= date(:datStartDate)
