-- params: paramLedgerID
-- One ledger's debit and credit totals day by day, for every day it moved, in date order; the
-- view runs the balance from the master's opening over all of them and shows the period asked.
SELECT date(datDate) AS datDate,
       sum(ifnull(numDr, 0)) AS DrAmount,
       sum(ifnull(numCr, 0)) AS CrAmount
FROM Ac_qryMovements
WHERE strLedgerName = :paramLedgerID COLLATE NOCASE
GROUP BY date(datDate)
ORDER BY date(datDate)
