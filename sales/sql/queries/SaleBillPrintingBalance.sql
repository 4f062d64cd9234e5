-- params: strLedgerName
-- One ledger's closing balance as Ac_TB_NoDates_Final words it ("1234.50 Dr"), the name matched
-- exactly (the plain comparison beside the exact one lets the ledger's key find its row); the
-- movements are filtered by ledger before they are summed, so only its lines are read.
SELECT B.strLedgerName AS strLedgerName,
       printf('%.2f', abs(B.Cbal)) || ' ' || CASE WHEN B.Cbal < 0 THEN 'Cr' ELSE 'Dr' END AS ClosingBalance
FROM (SELECT M.strLedgerName AS strLedgerName,
             round(CASE WHEN upper(trim(M.strDrCr)) = 'CR' THEN -ifnull(M.numOpeningBalance, 0) ELSE ifnull(M.numOpeningBalance, 0) END
                   + ifnull(T.numDr, 0) - ifnull(T.numCr, 0), 2) + 0.0 AS Cbal
      FROM Ac_LedgerMaster AS M
      LEFT JOIN (SELECT sum(numDr) AS numDr, sum(numCr) AS numCr
                 FROM Ac_qryMovements WHERE strLedgerName = :strLedgerName) AS T ON 1 = 1
      WHERE M.strLedgerName = :strLedgerName AND M.strLedgerName = :strLedgerName COLLATE BINARY) AS B
