-- Every ledger's closing balance over the whole book: opening balance (debit positive) plus
-- its movements. Rounded to paise before the side is chosen, so a residue of 1e-13 reads
-- "0.00 Dr". numBalance is the same unrounded: the balance buffer adds each save's movements to
-- it, so that its rounded figure stays what a fresh read gives. numDrTotal and numCrTotal are the
-- ledger's debits and credits over the whole book, kept and added to the same way.
SELECT B.strLedgerName AS strLedgerName,
       printf('%.2f', abs(B.Cbal)) || ' ' || CASE WHEN B.Cbal < 0 THEN 'Cr' ELSE 'Dr' END AS ClosingBalance,
       B.Cbal AS Cbal, B.numBalance AS numBalance, B.numDrTotal AS numDrTotal, B.numCrTotal AS numCrTotal
FROM (SELECT M.strLedgerName AS strLedgerName,
             round(CASE WHEN upper(trim(M.strDrCr)) = 'CR' THEN -ifnull(M.numOpeningBalance, 0) ELSE ifnull(M.numOpeningBalance, 0) END
                   + ifnull(T.numDr, 0) - ifnull(T.numCr, 0), 2) + 0.0 AS Cbal,
             CASE WHEN upper(trim(M.strDrCr)) = 'CR' THEN -ifnull(M.numOpeningBalance, 0) ELSE ifnull(M.numOpeningBalance, 0) END
                   + ifnull(T.numDr, 0) - ifnull(T.numCr, 0) + 0.0 AS numBalance,
             ifnull(T.numDr, 0) + 0.0 AS numDrTotal, ifnull(T.numCr, 0) + 0.0 AS numCrTotal
      FROM Ac_LedgerMaster AS M
      LEFT JOIN (SELECT strLedgerName COLLATE NOCASE AS lgr, sum(numDr) AS numDr, sum(numCr) AS numCr
                 FROM Ac_qryMovements GROUP BY strLedgerName COLLATE NOCASE) AS T ON T.lgr = M.strLedgerName) AS B
ORDER BY B.strLedgerName
