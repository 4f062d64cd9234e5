-- The moulding vouchers for the list window.
SELECT '' AS strSrNo, numID AS numVoucherNo, datDate, strLocationName, numTotalBriks, numTotalTiles,
       numTotalItems
FROM Pathai_Master
ORDER BY numID
