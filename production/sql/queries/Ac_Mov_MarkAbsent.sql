-- An absence costs the employee the day's salary: debited to him, credited to the salary
-- head's ledger. The table keeps its rows when a year is closed, and the closed year's absences
-- are in the carried openings: only absences dated inside the open year (Ac_OpenYear) move a
-- ledger.
-- The salary head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: MarkAbsent
SELECT A.datDate AS datDate, A.strLedgerName AS strLedgerName, A.numPerDaySalary AS numDr, 0 AS numCr,
       ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
               WHERE S.strLabourHead = 'Salary' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Salary A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Absent ' || ifnull(A.strLeaveType, '') AS strDetails, A.numVoucherNo AS numVoucherNo, 'Absent' AS strVoucherType,
       A.strRemarks AS strNaration, 'MarkAbsent' AS strSource, A.numVoucherNo || ',CUSTOM,Absent' AS strSaleTransactionID,
       A.numVoucherNo AS numVoucherID
FROM MarkAbsent AS A
WHERE A.numPerDaySalary <> 0 AND ifnull(A.strLedgerName, '') <> ''
  AND date(A.datDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(A.datDate) < (SELECT yAfter FROM Ac_OpenYear)
UNION ALL
SELECT A.datDate AS datDate,
       L.lgr AS strLedgerName,
       0 AS numDr, A.numPerDaySalary AS numCr, A.strLedgerName AS strOtherLedger,
       'Absent ' || ifnull(A.strLeaveType, '') AS strDetails, A.numVoucherNo AS numVoucherNo, 'Absent' AS strVoucherType,
       A.strRemarks AS strNaration, 'MarkAbsent' AS strSource, A.numVoucherNo || ',CUSTOM,Absent' AS strSaleTransactionID,
       A.numVoucherNo AS numVoucherID
FROM (SELECT ifnull((SELECT S.strLedgerName FROM SetupPosting AS S
                    WHERE S.strLabourHead = 'Salary' AND ifnull(S.strLedgerName, '') <> '' LIMIT 1), 'Salary A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN MarkAbsent AS A
WHERE A.numPerDaySalary <> 0 AND ifnull(A.strLedgerName, '') <> ''
  AND date(A.datDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(A.datDate) < (SELECT yAfter FROM Ac_OpenYear)
