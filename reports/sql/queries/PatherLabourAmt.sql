-- params: datStartDate, datEndDate
-- Each pather's labour in the period on the company's pay basis: on carried items (the pay basis
-- 0 or unset) or on his moulding (any other), his waste vouchers counting on either.
SELECT u.strPatherName, Sum(u.numBrickAmt) AS numBrickAmt, Sum(u.numTileAmt) AS numTileAmt,
    Sum(u.numTotalAmt) AS numTotalAmt
FROM (SELECT PathaiDetails.strPatherName, PathaiDetails.numBrikPAmount AS numBrickAmt,
          PathaiDetails.numTilePAmount AS numTileAmt, PathaiDetails.numTotalPAmount AS numTotalAmt,
          Pathai_Master.datDate, 1 AS numBasis
      FROM Pathai_Master INNER JOIN PathaiDetails ON PathaiDetails.numID = Pathai_Master.numID
      UNION ALL
      SELECT strPatherName, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount, datDate, 0
      FROM KachiDhuhai
      UNION ALL
      SELECT strPatherName, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount, datDate, -1
      FROM Kharaba) AS u
WHERE u.datDate >= date(:datStartDate) AND u.datDate < date(:datEndDate, '+1 day')
    AND (u.numBasis = -1 OR u.numBasis = (CASE WHEN IFNULL((SELECT CAST(strValue AS INTEGER) FROM Defs
        WHERE strOptionName = 'PATHAI_LINK_METHOD'), 0) = 0 THEN 0 ELSE 1 END))
GROUP BY u.strPatherName
