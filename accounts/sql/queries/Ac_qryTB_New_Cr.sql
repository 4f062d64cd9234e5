-- Per ledger with credits up to the period's end: credits dated before the period and within it.
-- params: datStartDate, datEndDate
SELECT strLedgerName COLLATE NOCASE AS LedgerID,
       sum(CASE WHEN datDate < date(:datStartDate) THEN numCr ELSE 0 END) AS TotalCrAmtAdB4,
       sum(CASE WHEN datDate >= date(:datStartDate) THEN numCr ELSE 0 END) AS TotalCrAmt
FROM Ac_qryMovements
WHERE numCr <> 0 AND datDate < date(:datEndDate, '+1 day')
GROUP BY strLedgerName COLLATE NOCASE
