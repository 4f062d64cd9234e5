-- Every sale agent (a ledger of Agent Sales) with the closing balances of its parties, debit
-- and credit apart.
SELECT M.strContracterName AS strContracterName,
       sum(CASE WHEN T.Cbal > 0 THEN T.Cbal ELSE 0 END) AS numDr,
       sum(CASE WHEN T.Cbal < 0 THEN -T.Cbal ELSE 0 END) AS numCr
FROM Ac_LedgerMaster AS M
INNER JOIN Ac_LedgerMaster AS A ON A.strLedgerName = M.strContracterName AND A.strSecondaryGroupName = 'Agent Sales'
INNER JOIN Ac_TB_NoDates_Final AS T ON T.strLedgerName = M.strLedgerName
GROUP BY M.strContracterName
ORDER BY M.strContracterName
