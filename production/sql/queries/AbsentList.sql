-- The absences for the list window (the leave type is not listed).
SELECT '' AS strSrNo, numVoucherNo, datDate, strLedgerName AS strEmployeeName, strRemarks, numDaysInMonth,
       numPerMonthSalary, numPerDaySalary
FROM MarkAbsent
ORDER BY numVoucherNo
