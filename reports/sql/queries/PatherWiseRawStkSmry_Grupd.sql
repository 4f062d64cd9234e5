-- params: datStartDate, datEndDate
-- One row per pather: moulded, waste measured on his waste vouchers (pamayash), carried, and
-- waste found when carried (kharaba) in the period, each as bricks, tiles and total; his raw stock
-- left at the period's end; carried plus pamayash; five columns the view fills with his labour
-- and payments.
SELECT s.strPatherName, s.numPB, s.numPT, s.numPB + s.numPT, s.numMB, s.numMT, s.numMB + s.numMT, s.numDB, s.numDT,
    s.numDB + s.numDT, s.numKB, s.numKT, s.numKB + s.numKT, s.numBalanceBriks, s.numBalanceTiles,
    s.numBalanceBriks + s.numBalanceTiles, s.numDB + s.numMB, s.numDT + s.numMT, s.numDB + s.numMB + s.numDT + s.numMT,
    0 AS numBrickAmt, 0 AS numTileAmt, 0 AS numTotalAmt, 0 AS numPaid, 0 AS numBalance
FROM (SELECT l.strLedgerName AS strPatherName,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numPB END), 0) AS numPB,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numPT END), 0) AS numPT,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numMB END), 0) AS numMB,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numMT END), 0) AS numMT,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numDB END), 0) AS numDB,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numDT END), 0) AS numDT,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numKB END), 0) AS numKB,
          IFNULL(Sum(CASE WHEN m.datDate >= date(:datStartDate) THEN m.numKT END), 0) AS numKT,
          IFNULL(Sum(m.numPB - m.numMB - m.numDB - m.numKB), 0) AS numBalanceBriks,
          IFNULL(Sum(m.numPT - m.numMT - m.numDT - m.numKT), 0) AS numBalanceTiles
      FROM Ac_LedgerMaster AS l
      LEFT JOIN PatherRawStkMovements AS m
          ON m.strPatherName = l.strLedgerName AND m.datDate < date(:datEndDate, '+1 day')
      WHERE l.strSecondaryGroupName = 'Pather'
      GROUP BY l.strLedgerName) AS s
ORDER BY s.strPatherName
