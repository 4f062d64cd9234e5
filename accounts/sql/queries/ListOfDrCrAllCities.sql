-- The parties without a sale agent whose closing balance just written to this connection's
-- TrialPrintBalance is not nil, by city, creditors before debtors, each by name; the balance as
-- text with its side, and signed (debit positive).
SELECT ifnull(M.strCity, '') AS strCity, T.strLedgerName AS strLedgerName,
       CASE WHEN ifnull(T.Dr, 0) > 0 THEN printf('%.2f', T.Dr) || ' Dr' ELSE printf('%.2f', ifnull(T.Cr, 0)) || ' Cr' END
           AS ClosingBalance,
       ifnull(T.Dr, 0) - ifnull(T.Cr, 0) AS Cbal
FROM temp.TrialPrintBalance AS T
INNER JOIN Ac_LedgerMaster AS M ON M.strLedgerName = T.strLedgerName
WHERE ifnull(T.Dr, 0) - ifnull(T.Cr, 0) <> 0
  AND M.strSecondaryGroupName IN ('Sundry Debtors', 'Sundry Creditors')
  AND ifnull(M.strContracterName, '') = ''
ORDER BY ifnull(M.strCity, ''), M.strSecondaryGroupName, M.strLedgerName
