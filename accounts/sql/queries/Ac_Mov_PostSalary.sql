-- Salary earned: credited to the employee, debited to the salary head's ledger.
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
UNION ALL
SELECT S.datLastDate AS datDate,
       ifnull((SELECT P.strLedgerName FROM SetupPosting AS P
               WHERE P.strLabourHead = 'Salary' AND ifnull(P.strLedgerName, '') <> '' LIMIT 1), 'Salary A/c')
           COLLATE NOCASE AS strLedgerName,
       S.numAmount AS numDr, 0 AS numCr, S.strLedgerName AS strOtherLedger,
       'Salary ' || S.strMonth AS strDetails, S.numID AS numVoucherNo, 'Salary' AS strVoucherType,
       NULL AS strNaration, 'PostSalary' AS strSource, S.numID || ',CUSTOM,PostSalary' AS strSaleTransactionID,
       S.numID AS numVoucherID
FROM PostSalary AS S
WHERE S.numAmount <> 0
