-- params: paramLedgerID, datStartDate, datEndDate
-- One ledger's debits and credits month by month (yyyymm in MnthKey), one row for every month of
-- the financial year (datStartDate to datEndDate) whether the ledger moved in it or not, in month
-- order. The month reads as the period lists write it ("April 2024"). The ledger's opening
-- balance is not in it: the view runs the balance from the master.
WITH RECURSIVE Months(m) AS (
    SELECT date(:datStartDate, 'start of month')
    UNION ALL
    SELECT date(m, '+1 month') FROM Months WHERE date(m, '+1 month') <= date(:datEndDate))
SELECT CASE CAST(strftime('%m', D.m) AS INTEGER)
            WHEN 1 THEN 'January' WHEN 2 THEN 'February' WHEN 3 THEN 'March' WHEN 4 THEN 'April'
            WHEN 5 THEN 'May' WHEN 6 THEN 'June' WHEN 7 THEN 'July' WHEN 8 THEN 'August'
            WHEN 9 THEN 'September' WHEN 10 THEN 'October' WHEN 11 THEN 'November' ELSE 'December'
       END || ' ' || strftime('%Y', D.m) AS Mnth,
       ifnull(M.DrAmount, 0) AS DrAmount,
       ifnull(M.CrAmount, 0) AS CrAmount,
       CAST(strftime('%Y%m', D.m) AS INTEGER) AS MnthKey
FROM Months AS D
LEFT JOIN (SELECT substr(date(datDate), 1, 7) AS ym, sum(ifnull(numDr, 0)) AS DrAmount,
                  sum(ifnull(numCr, 0)) AS CrAmount
           FROM Ac_qryMovements
           WHERE strLedgerName = :paramLedgerID COLLATE NOCASE
           GROUP BY substr(date(datDate), 1, 7)) AS M ON M.ym = substr(D.m, 1, 7)
ORDER BY D.m
