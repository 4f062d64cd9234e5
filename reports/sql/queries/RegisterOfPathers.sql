-- params: strPather, datStartDate, datEndDate
-- The pather's share on each carrying voucher of the period.
SELECT KachiDhuhai.datDate, KachiDhuhai.numDhuhaiVno, KachiDhuhai.strLocationName, KachiDhuhai.numTotalBriks,
    KachiDhuhai.numTotalTiles, KachiDhuhai.strCarrierName, KachiDhuhai.numBrik_P_Amount,
    KachiDhuhai.numTile_P_Amount, KachiDhuhai.numTotal_P_Amount
FROM KachiDhuhai
WHERE KachiDhuhai.strPatherName = :strPather AND KachiDhuhai.datDate >= date(:datStartDate) AND KachiDhuhai.datDate < date(:datEndDate, '+1 day')
ORDER BY KachiDhuhai.datDate, KachiDhuhai.numDhuhaiVno
