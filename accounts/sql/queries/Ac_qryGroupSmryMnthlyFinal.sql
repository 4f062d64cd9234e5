-- params: strGroup
-- One group's debits and credits month by month (yyyymm in MnthKey), in month order. The
-- ledgers' opening balances come first, as a row keyed 0 that no month range shows, so that a
-- balance run over the rows starts from them.
SELECT Mnth, DrAmount, CrAmount, MnthKey
FROM (SELECT Mnth, DrAmount, CrAmount, MnthKey
      FROM (SELECT 'Opening Balance' AS Mnth,
                   sum(CASE WHEN L.strDrCr = 'Dr' THEN ifnull(L.numOpeningBalance, 0) ELSE 0 END) AS DrAmount,
                   sum(CASE WHEN L.strDrCr = 'Dr' THEN 0 ELSE ifnull(L.numOpeningBalance, 0) END) AS CrAmount,
                   0 AS MnthKey, count(*) AS n
            FROM Ac_LedgerMaster AS L
            WHERE L.strSecondaryGroupName = :strGroup AND ifnull(L.numOpeningBalance, 0) <> 0)
      WHERE n > 0
      UNION ALL
      SELECT CASE CAST(strftime('%m', M.datDate) AS INTEGER)
                  WHEN 1 THEN 'January' WHEN 2 THEN 'February' WHEN 3 THEN 'March' WHEN 4 THEN 'April'
                  WHEN 5 THEN 'May' WHEN 6 THEN 'June' WHEN 7 THEN 'July' WHEN 8 THEN 'August'
                  WHEN 9 THEN 'September' WHEN 10 THEN 'October' WHEN 11 THEN 'November' ELSE 'December'
             END || ' ' || strftime('%Y', M.datDate) AS Mnth,
             sum(ifnull(M.numDr, 0)) AS DrAmount,
             sum(ifnull(M.numCr, 0)) AS CrAmount,
             CAST(strftime('%Y%m', M.datDate) AS INTEGER) AS MnthKey
      FROM Ac_qryMovements AS M
      JOIN Ac_LedgerMaster AS L ON L.strLedgerName = M.strLedgerName
      WHERE L.strSecondaryGroupName = :strGroup
      GROUP BY CAST(strftime('%Y%m', M.datDate) AS INTEGER))
ORDER BY MnthKey
