-- Every sale agent (a ledger of Agent Sales) with its parties' closing balances just written to
-- this connection's TrialPrintBalance, debit and credit apart: the period's, not the whole book's.
SELECT M.strContracterName AS strContracterName,
       round(sum(CASE WHEN ifnull(T.Dr, 0) > 0 THEN T.Dr ELSE 0 END), 2) AS numDr,
       round(sum(ifnull(T.Cr, 0)), 2) AS numCr
FROM Ac_LedgerMaster AS M
INNER JOIN Ac_LedgerMaster AS A ON A.strLedgerName = M.strContracterName AND A.strSecondaryGroupName = 'Agent Sales'
INNER JOIN temp.TrialPrintBalance AS T ON T.strLedgerName = M.strLedgerName
GROUP BY M.strContracterName
ORDER BY M.strContracterName
