-- params: datStartDate, datEndDate
-- The money received in a period (the summary pane reads the second column): the amounts of the
-- receipt vouchers and the amounts received with sale bills, whatever ledger took them in.
-- Discounts allowed are not money received. Always one row.
SELECT 'Receipt' AS [Particulars], round(B.numAmount + R.numAmount, 2) AS numTotal,
       round(B.numAmount, 2) AS [With Bills], round(R.numAmount, 2) AS [By Receipts]
FROM (SELECT ifnull(sum(numCashReceived), 0) AS numAmount FROM InvoiceMaster
      WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day')) AS B
CROSS JOIN (SELECT ifnull(sum(numAmount), 0) AS numAmount FROM Ac_Receipts
            WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day')) AS R
