-- The waste vouchers for the list window.
SELECT '' AS strSrNo, numKharabaVno, datDate, strLocationName, strPatherName, numTotalBrikWaste,
       numTotalTileWaste, strNaration, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate,
       numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount
FROM Kharaba
ORDER BY numKharabaVno
