-- Employees who can be marked absent, with their monthly salary.
SELECT DISTINCT strLedgerName, numSalaryPerMonth FROM Ac_LedgerMaster
WHERE strSecondaryGroupName IN ('Driver', 'Agent Pathers', 'Agent Sales', 'Jalai Personnel', 'Muneem', 'Employee')
ORDER BY strLedgerName COLLATE UPPERCODE
