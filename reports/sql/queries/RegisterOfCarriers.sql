-- params: strCarrier, datStartDate, datEndDate
-- The carrier's carrying vouchers of the period with the carrying pay each holds.
SELECT K.datDate, K.numDhuhaiVno, K.strLocationName, K.strPatherName, K.numTotalBriks, K.numTotalTiles,
    K.numTotalBrik_D_Amount, K.numTotalTile_D_Amount, K.numTotal_D_Amount
FROM KachiDhuhai AS K
WHERE K.strCarrierName = :strCarrier AND K.datDate >= date(:datStartDate) AND K.datDate < date(:datEndDate, '+1 day')
ORDER BY K.datDate, K.numDhuhaiVno
