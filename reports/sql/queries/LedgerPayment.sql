-- params: datStartDate, datEndDate
-- What each ledger was paid in the period: its debits.
SELECT m.strLedgerName AS strLedger, Sum(m.numDr) AS numPaid
FROM Ac_qryMovements AS m
WHERE m.numDr > 0 AND m.datDate >= date(:datStartDate) AND m.datDate < date(:datEndDate, '+1 day')
GROUP BY m.strLedgerName
