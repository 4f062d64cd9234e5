-- Salary earned: credited to the employee, debited to the salary head's ledger. The table keeps
-- its rows when a year is closed, and the closed year's salaries are in the carried openings:
-- only months ending inside the open year (Ac_OpenYear) move a ledger.
-- The salary head's ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the lines.
-- source-table: PostSalary
SELECT S.datLastDate AS datDate, S.strLedgerName AS strLedgerName, 0 AS numDr, S.numAmount AS numCr,
       ifnull((SELECT P.strLedgerName FROM SetupPosting AS P
               WHERE P.strLabourHead = 'Salary' AND ifnull(P.strLedgerName, '') <> '' LIMIT 1), 'Salary A/c')
           COLLATE NOCASE AS strOtherLedger,
       'Salary ' || S.strMonth AS strDetails, S.numID AS numVoucherNo, 'Salary' AS strVoucherType,
       NULL AS strNaration, 'PostSalary' AS strSource, S.numID || ',CUSTOM,PostSalary' AS strSaleTransactionID,
       S.numID AS numVoucherID
FROM PostSalary AS S
WHERE S.numAmount <> 0
  AND date(S.datLastDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(S.datLastDate) < (SELECT yAfter FROM Ac_OpenYear)
UNION ALL
SELECT S.datLastDate AS datDate,
       L.lgr AS strLedgerName,
       S.numAmount AS numDr, 0 AS numCr, S.strLedgerName AS strOtherLedger,
       'Salary ' || S.strMonth AS strDetails, S.numID AS numVoucherNo, 'Salary' AS strVoucherType,
       NULL AS strNaration, 'PostSalary' AS strSource, S.numID || ',CUSTOM,PostSalary' AS strSaleTransactionID,
       S.numID AS numVoucherID
FROM (SELECT ifnull((SELECT P.strLedgerName FROM SetupPosting AS P
                    WHERE P.strLabourHead = 'Salary' AND ifnull(P.strLedgerName, '') <> '' LIMIT 1), 'Salary A/c')
                COLLATE NOCASE AS lgr) AS L
CROSS JOIN PostSalary AS S
WHERE S.numAmount <> 0
  AND date(S.datLastDate) >= (SELECT yStart FROM Ac_OpenYear) AND date(S.datLastDate) < (SELECT yAfter FROM Ac_OpenYear)
