-- Every ledger's closing balance over the whole book: opening balance (debit positive) plus
-- the general vouchers' lines. Rounded to paise before the side is chosen, so a residue of
-- 1e-13 reads "0.00 Dr".
SELECT B.strLedgerName AS strLedgerName,
       printf('%.2f', abs(B.Cbal)) || ' ' || CASE WHEN B.Cbal < 0 THEN 'Cr' ELSE 'Dr' END AS ClosingBalance,
       B.Cbal AS Cbal
FROM (SELECT M.strLedgerName AS strLedgerName,
             round(CASE WHEN M.strDrCr = 'Cr' THEN -ifnull(M.numOpeningBalance, 0) ELSE ifnull(M.numOpeningBalance, 0) END
                   + ifnull(D.amt, 0) - ifnull(C.amt, 0), 2) + 0.0 AS Cbal
      FROM Ac_LedgerMaster AS M
      LEFT JOIN (SELECT strDrSideLgrID AS lgr, sum(numDrAmount) AS amt FROM Ac_Entries_Ac
                 WHERE strDrSideLgrID IS NOT NULL GROUP BY strDrSideLgrID) AS D ON D.lgr = M.strLedgerName
      LEFT JOIN (SELECT strCrSideLgrID AS lgr, sum(numCrAmount) AS amt FROM Ac_Entries_Ac
                 WHERE strCrSideLgrID IS NOT NULL GROUP BY strCrSideLgrID) AS C ON C.lgr = M.strLedgerName) AS B
ORDER BY B.strLedgerName
