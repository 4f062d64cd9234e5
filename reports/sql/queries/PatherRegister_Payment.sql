-- params: datStartDate, datEndDate, strPatherAgent
-- Per pather of the agent: what his ledger was debited in the period (payments, advances and
-- deductions alike), from the movements the ledgers add up.
SELECT L.strLedgerName AS strDrSideLgrID, SUM(ifnull(M.numDr, 0)) AS PaidAmount
FROM Ac_LedgerMaster AS L INNER JOIN Ac_qryMovements AS M ON M.strLedgerName = L.strLedgerName
WHERE L.strContracterName = :strPatherAgent
    AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
GROUP BY L.strLedgerName
HAVING SUM(ifnull(M.numDr, 0)) <> 0
ORDER BY L.strLedgerName
