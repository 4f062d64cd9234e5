-- params: datStartDate, datEndDate
-- What parties were charged in the period beyond their bills (the receivable vouchers), in
-- one row (empty when there was none).
SELECT sum(V.numAmount) AS numExtraCharges
FROM Ac_Receivables AS V
WHERE V.datDate >= date(:datStartDate) AND V.datDate < date(:datEndDate, '+1 day')
