-- params: datStartDate, datEndDate
-- The cash paid out during the period, one row per line of the Cash ledger's movements on its
-- credit side, with the ledger it went to.
SELECT ifnull(M.strOtherLedger, '') AS strDrSideLgrID, M.numCr AS numDrAmount
FROM Ac_qryMovements AS M
WHERE M.strLedgerName = 'Cash' COLLATE NOCASE AND ifnull(M.numCr, 0) <> 0
  AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY date(M.datDate), M.strSource, M.numVoucherID
