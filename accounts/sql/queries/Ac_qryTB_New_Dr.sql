-- Per ledger with debits up to the period's end: debits dated before the period and within it.
-- params: datStartDate, datEndDate
SELECT strLedgerName COLLATE NOCASE AS LedgerID,
       sum(CASE WHEN datDate < date(:datStartDate) THEN numDr ELSE 0 END) AS TotalDrAmtAdB4,
       sum(CASE WHEN datDate >= date(:datStartDate) THEN numDr ELSE 0 END) AS TotalDrAmt
FROM Ac_qryMovements
WHERE numDr <> 0 AND datDate < date(:datEndDate, '+1 day')
GROUP BY strLedgerName COLLATE NOCASE
