-- params: datStartDate, datEndDate
-- The cash paid back to parties in the period, in one row (empty when there was none).
SELECT sum(C.numAmount) AS numCashReturn
FROM CashReturn AS C
WHERE C.datDate >= date(:datStartDate) AND C.datDate < date(:datEndDate, '+1 day')
