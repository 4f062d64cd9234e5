-- params: datStartDate, datEndDate
-- What each pather was paid in the period: the debits to his ledger.
SELECT m.strLedgerName AS strLedger, Sum(m.numDr) AS numPaid
FROM Ac_qryMovements AS m
WHERE m.strLedgerName IN (SELECT strLedgerName FROM Ac_LedgerMaster WHERE strSecondaryGroupName = 'Pather')
    AND m.numDr > 0 AND m.datDate >= date(:datStartDate) AND m.datDate < date(:datEndDate, '+1 day')
GROUP BY m.strLedgerName
