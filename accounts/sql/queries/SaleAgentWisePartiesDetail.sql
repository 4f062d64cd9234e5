-- params: strAgent
-- The parties whose sale agent is strAgent, each with its closing balance on its side.
SELECT T.strLedgerName AS strLedgerName, CASE WHEN T.Cbal > 0 THEN T.Cbal ELSE 0 END AS numDbit,
       CASE WHEN T.Cbal < 0 THEN -T.Cbal ELSE 0 END AS numCrdit
FROM Ac_LedgerMaster AS M
INNER JOIN Ac_TB_NoDates_Final AS T ON T.strLedgerName = M.strLedgerName
WHERE M.strContracterName = :strAgent
ORDER BY T.strLedgerName
