-- params: numMode, strCity
-- The debtors and creditors with the closing balances just written to this connection's
-- TrialPrintBalance, creditors first, each group by name. numMode 0: the parties without a sale
-- agent; 1: those of them in strCity; 2: every party.
SELECT T.strSecondaryGroupName AS strSecondaryGroupName, T.strLedgerName AS strLedgerName,
       ifnull(T.Dr, 0) AS Dr, ifnull(T.Cr, 0) AS Cr
FROM temp.TrialPrintBalance AS T
INNER JOIN Ac_LedgerMaster AS M ON M.strLedgerName = T.strLedgerName
WHERE M.strSecondaryGroupName IN ('Sundry Debtors', 'Sundry Creditors')
  AND (:numMode = 2 OR ifnull(M.strContracterName, '') = '')
  AND (:numMode <> 1 OR M.strCity = :strCity)
ORDER BY M.strSecondaryGroupName, M.strLedgerName
