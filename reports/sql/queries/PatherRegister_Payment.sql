-- params: datStartDate, datEndDate, strPatherAgent
-- Per pather of the agent: what his ledger was debited in the period (payments, advances and
-- deductions alike), from the movements the ledgers add up. The ledgers are named in the
-- movements' own condition so that each voucher table is read only for them.
SELECT M.strLedgerName AS strDrSideLgrID, SUM(ifnull(M.numDr, 0)) AS PaidAmount
FROM Ac_qryMovements AS M
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
    AND M.strLedgerName IN (SELECT L.strLedgerName FROM Ac_LedgerMaster AS L
                            WHERE L.strContracterName = :strPatherAgent)
GROUP BY M.strLedgerName
HAVING SUM(ifnull(M.numDr, 0)) <> 0
ORDER BY M.strLedgerName
