-- Totals per party over TestBillsInPeriod.
-- params: datStartDate, datEndDate
SELECT strPartyName, SUM(dblAmount) AS Total, COUNT(*) AS Bills
FROM TestBillsInPeriod
GROUP BY strPartyName
