-- params: datStartDate, datEndDate
-- The discounts allowed in the period, on the bills and on the receipts, in one row.
SELECT ifnull((SELECT sum(M.numDiscount) FROM InvoiceMaster AS M
               WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')), 0)
     + ifnull((SELECT sum(R.numDiscount) FROM Ac_Receipts AS R
               WHERE R.datDate >= date(:datStartDate) AND R.datDate < date(:datEndDate, '+1 day')), 0)
       AS numDiscount
