-- params: datDate
-- The Cash ledger's balance before the day, debit positive: its opening balance and every
-- movement dated earlier, as its ledger adds them. Always one row.
SELECT round((SELECT ifnull(sum(CASE WHEN upper(trim(L.strDrCr)) = 'CR' THEN -ifnull(L.numOpeningBalance, 0)
                                     ELSE ifnull(L.numOpeningBalance, 0) END), 0)
              FROM Ac_LedgerMaster AS L WHERE L.strLedgerName = 'Cash' COLLATE NOCASE)
             + (SELECT ifnull(sum(ifnull(M.numDr, 0) - ifnull(M.numCr, 0)), 0)
                FROM Ac_qryMovements AS M
                WHERE M.strLedgerName = 'Cash' COLLATE NOCASE AND M.datDate < date(:datDate)), 2) AS numOpening
