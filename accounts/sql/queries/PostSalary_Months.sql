-- The months of the open financial year in which salaries accrue, its first and last months
-- cut to the year. A closed year's months are not here, so they never post again.
SELECT substr('JanFebMarAprMayJunJulAugSepOctNovDec', 3 * CAST(strftime('%m', D.d) AS INTEGER) - 2, 3)
           || '-' || strftime('%Y', D.d) AS strMonth,
       max(D.d, D.yStart) AS strFirstDate,
       min(date(D.d, '+1 month', '-1 day'), D.yEnd) AS strLastDate
FROM (SELECT date(Y.datStartDate, 'start of month', '+' || (N.a + 4 * N.b) || ' months') AS d,
             date(Y.datStartDate) AS yStart, date(Y.datEndDate) AS yEnd
      FROM (SELECT datStartDate, datEndDate FROM Ac_FinancialYear
            WHERE CurrentYear <> 0 ORDER BY datStartDate DESC LIMIT 1) AS Y,
           (SELECT A.n AS a, B.n AS b
            FROM (SELECT 0 AS n UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) AS A,
                 (SELECT 0 AS n UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3
                  UNION ALL SELECT 4 UNION ALL SELECT 5) AS B) AS N) AS D
WHERE D.d <= D.yEnd
ORDER BY D.d
