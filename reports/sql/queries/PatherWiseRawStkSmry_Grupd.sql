-- params: datStartDate, datEndDate
-- One row per pather: moulded, waste measured on his waste vouchers (pamayash), carried, and
-- waste found when carried (kharaba) in the period, each as bricks, tiles and total; his raw stock
-- left at the period's end; carried plus pamayash; five columns the view fills with his labour
-- and payments. Without a period (both dates empty) every movement counts: the whole balance.
SELECT s.strPatherName, s.numPB, s.numPT, s.numPB + s.numPT, s.numMB, s.numMT, s.numMB + s.numMT, s.numDB, s.numDT,
    s.numDB + s.numDT, s.numKB, s.numKT, s.numKB + s.numKT, s.numBalanceBriks, s.numBalanceTiles,
    s.numBalanceBriks + s.numBalanceTiles, s.numDB + s.numMB, s.numDT + s.numMT, s.numDB + s.numMB + s.numDT + s.numMT,
    0 AS numBrickAmt, 0 AS numTileAmt, 0 AS numTotalAmt, 0 AS numPaid, 0 AS numBalance
FROM (SELECT l.strLedgerName AS strPatherName, IFNULL(m.numPB, 0) AS numPB, IFNULL(m.numPT, 0) AS numPT,
          IFNULL(m.numMB, 0) AS numMB, IFNULL(m.numMT, 0) AS numMT, IFNULL(m.numDB, 0) AS numDB,
          IFNULL(m.numDT, 0) AS numDT, IFNULL(m.numKB, 0) AS numKB, IFNULL(m.numKT, 0) AS numKT,
          IFNULL(m.numBalanceBriks, 0) AS numBalanceBriks, IFNULL(m.numBalanceTiles, 0) AS numBalanceTiles
      FROM Ac_LedgerMaster AS l
      LEFT JOIN (SELECT strPatherName,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numPB END) AS numPB,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numPT END) AS numPT,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numMB END) AS numMB,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numMT END) AS numMT,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numDB END) AS numDB,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numDT END) AS numDT,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numKB END) AS numKB,
              Sum(CASE WHEN :datStartDate IS NULL OR datDate >= date(:datStartDate) THEN numKT END) AS numKT,
              Sum(numPB - numMB - numDB - numKB) AS numBalanceBriks, Sum(numPT - numMT - numDT - numKT) AS numBalanceTiles
          FROM PatherRawStkMovements
          WHERE :datEndDate IS NULL OR datDate < date(:datEndDate, '+1 day')
          GROUP BY strPatherName) AS m ON m.strPatherName = l.strLedgerName
      WHERE l.strSecondaryGroupName = 'Pather') AS s
ORDER BY s.strPatherName
