-- params: datStartDate, datEndDate
-- The pather-wise summary in its older four groups: moulded, carried, all waste (measured on waste
-- vouchers and found when carried) and the raw stock left.
SELECT g.strPatherName, g.numPB, g.numPT, g.numPB + g.numPT, g.numDB, g.numDT, g.numDB + g.numDT,
    g.numMB + g.numKB, g.numMT + g.numKT, g.numMB + g.numKB + g.numMT + g.numKT, g.numBalanceBriks,
    g.numBalanceTiles, g.numBalanceBriks + g.numBalanceTiles
FROM (SELECT l.strLedgerName AS strPatherName, IFNULL(m.numPB, 0) AS numPB, IFNULL(m.numPT, 0) AS numPT,
          IFNULL(m.numMB, 0) AS numMB, IFNULL(m.numMT, 0) AS numMT, IFNULL(m.numDB, 0) AS numDB,
          IFNULL(m.numDT, 0) AS numDT, IFNULL(m.numKB, 0) AS numKB, IFNULL(m.numKT, 0) AS numKT,
          IFNULL(m.numPB - m.numMB - m.numDB - m.numKB, 0) AS numBalanceBriks,
          IFNULL(m.numPT - m.numMT - m.numDT - m.numKT, 0) AS numBalanceTiles
      FROM Ac_LedgerMaster AS l
      LEFT JOIN (SELECT strPatherName, Sum(numPB) AS numPB, Sum(numPT) AS numPT, Sum(numMB) AS numMB,
              Sum(numMT) AS numMT, Sum(numDB) AS numDB, Sum(numDT) AS numDT, Sum(numKB) AS numKB, Sum(numKT) AS numKT
          FROM PatherRawStkMovements
          WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day')
          GROUP BY strPatherName) AS m ON m.strPatherName = l.strLedgerName
      WHERE l.strSecondaryGroupName = 'Pather') AS g
ORDER BY g.strPatherName
