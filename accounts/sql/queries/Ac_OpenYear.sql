-- The open financial year as the company opening reads it (the first year row flagged current):
-- its first day and the day after its last. Tables kept across a year-end count only their rows
-- inside it, the closed years having reached it through the carried openings. A company without
-- a current year row counts every row.
SELECT ifnull(Y.yStart, '0000-01-01') AS yStart, ifnull(Y.yAfter, '9999-12-31') AS yAfter
FROM (SELECT 1 AS one) AS O
LEFT JOIN (SELECT date(datStartDate) AS yStart, date(datEndDate, '+1 day') AS yAfter FROM Ac_FinancialYear
           WHERE CurrentYear <> 0 ORDER BY rowid LIMIT 1) AS Y ON 1 = 1
