-- params: strPather, datStartDate, datEndDate
-- One pather's movements of the period: moulding (P), waste (K), carrying (D) with his labour on
-- each, and the payments made to him (V). The last letter of the ID names the kind; a row's
-- balance is its labour less its payment.
SELECT datDate, strID, numBriks, numTiles, numBriks + numTiles AS numTotal, numWasteBriks, numWasteTiles,
    numWasteBriks + numWasteTiles AS numWasteTotal, numCarriedBriks, numCarriedTiles,
    numCarriedBriks + numCarriedTiles AS numCarriedTotal, numBrikAmt, numTileAmt, numTotalAmt, numPaid,
    numTotalAmt - numPaid AS numBalance
FROM (SELECT Pathai_Master.datDate, Pathai_Master.numID || 'P' AS strID, 1 AS numKind, Pathai_Master.numID AS numNo,
          PathaiDetails.numTotalBriksMoulded AS numBriks, PathaiDetails.numTotalTilesMoulded AS numTiles,
          0 AS numWasteBriks, 0 AS numWasteTiles, 0 AS numCarriedBriks, 0 AS numCarriedTiles,
          PathaiDetails.numBrikPAmount AS numBrikAmt, PathaiDetails.numTilePAmount AS numTileAmt,
          PathaiDetails.numTotalPAmount AS numTotalAmt, 0 AS numPaid
      FROM Pathai_Master INNER JOIN PathaiDetails ON PathaiDetails.numID = Pathai_Master.numID
      WHERE PathaiDetails.strPatherName = :strPather
      UNION ALL
      SELECT Kharaba.datDate, Kharaba.numKharabaVno || 'K', 2, Kharaba.numKharabaVno, 0, 0, Kharaba.numTotalBrikWaste,
          Kharaba.numTotalTileWaste, 0, 0, Kharaba.numBrik_P_Amount, Kharaba.numTile_P_Amount,
          Kharaba.numTotal_P_Amount, 0
      FROM Kharaba
      WHERE Kharaba.strPatherName = :strPather
      UNION ALL
      SELECT KachiDhuhai.datDate, KachiDhuhai.numDhuhaiVno || 'D', 3, KachiDhuhai.numDhuhaiVno, 0, 0, 0, 0,
          KachiDhuhai.numTotalBriks, KachiDhuhai.numTotalTiles, KachiDhuhai.numBrik_P_Amount,
          KachiDhuhai.numTile_P_Amount, KachiDhuhai.numTotal_P_Amount, 0
      FROM KachiDhuhai
      WHERE KachiDhuhai.strPatherName = :strPather
      UNION ALL
      SELECT m.datDate, m.numVoucherNo || 'V', 4, m.numVoucherNo, 0, 0, 0, 0, 0, 0, 0, 0, 0, m.numDr
      FROM Ac_qryMovements AS m
      WHERE m.strLedgerName = :strPather AND m.numDr > 0) AS u
WHERE u.datDate >= date(:datStartDate) AND u.datDate < date(:datEndDate, '+1 day')
ORDER BY u.datDate, u.numKind, u.numNo
