-- params: datStartDate
-- Pather lines of the moulding vouchers dated on or after the effective date: what a new
-- moulding rate prices again (numRowID names the line).
SELECT D.rowid AS numRowID, D.strPatherName, D.numTotalBriksMoulded, D.numTotalTilesMoulded,
       D.numBrikP_Rate, D.numBrikP_RatePerItems, D.numTileP_Rate, D.numTileP_RatePerItems,
       D.numBrikPAmount, D.numTilePAmount, D.numTotalPAmount
FROM PathaiDetails AS D
INNER JOIN Pathai_Master AS M ON M.numID = D.numID
WHERE M.datDate >= date(:datStartDate)
