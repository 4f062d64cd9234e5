-- params: datStartDate, datEndDate
-- The cash taken in during the period, one row per line of the Cash ledger's movements on its
-- debit side, with the ledger it came from; the cash received with sale bills is left out (the
-- day sheet adds it as its cash sales).
SELECT ifnull(M.strOtherLedger, '') AS strCrSideLgrID, M.numDr AS numDrAmount
FROM Ac_qryMovements AS M
WHERE M.strLedgerName = 'Cash' COLLATE NOCASE AND ifnull(M.numDr, 0) <> 0 AND M.strSource <> 'InvoiceMaster'
  AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY date(M.datDate), M.strSource, M.numVoucherID
