-- params: datStartDate, datEndDate
-- Every pather's balance over a period from the movements the ledgers add up: the side of the
-- closing balance, then the opening and closing balances on that side (an opening on the other
-- side shows negative), and the period's debits and credits.
SELECT strLedgerName AS strPatherName,
    CASE WHEN numClosing >= 0 THEN 'Dr' ELSE 'Cr' END AS strDrCr,
    round(CASE WHEN numClosing >= 0 THEN numOpening ELSE -numOpening END, 2) AS numOpeningBalance,
    round(numDr, 2) AS numDrAmount, round(numCr, 2) AS numCrAmount,
    round(abs(numClosing), 2) AS numClosingBalance
FROM (SELECT strLedgerName, numOpening, numDr, numCr, numOpening + numDr - numCr AS numClosing
      FROM (SELECT L.strLedgerName AS strLedgerName,
                CASE WHEN L.strDrCr = 'Cr' THEN -ifnull(L.numOpeningBalance, 0) ELSE ifnull(L.numOpeningBalance, 0) END
                    + ifnull((SELECT SUM(ifnull(M.numDr, 0) - ifnull(M.numCr, 0)) FROM Ac_qryMovements AS M
                              WHERE M.strLedgerName = L.strLedgerName AND M.datDate < date(:datStartDate)), 0)
                    AS numOpening,
                ifnull((SELECT SUM(ifnull(M.numDr, 0)) FROM Ac_qryMovements AS M
                        WHERE M.strLedgerName = L.strLedgerName AND M.datDate >= date(:datStartDate)
                            AND M.datDate < date(:datEndDate, '+1 day')), 0) AS numDr,
                ifnull((SELECT SUM(ifnull(M.numCr, 0)) FROM Ac_qryMovements AS M
                        WHERE M.strLedgerName = L.strLedgerName AND M.datDate >= date(:datStartDate)
                            AND M.datDate < date(:datEndDate, '+1 day')), 0) AS numCr
            FROM Ac_LedgerMaster AS L
            WHERE L.strSecondaryGroupName = 'Pather'))
ORDER BY strLedgerName
