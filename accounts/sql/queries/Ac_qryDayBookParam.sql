-- params: datStartDate, datEndDate
-- The day book of a period: the lines of the general vouchers, sales and purchases, debits of a
-- voucher before its credits, and the cash vouchers under the voucher type each is: a receipt
-- under "Receipts", a payment and a cash return (cash paid out) under "Payment", a receivable
-- (a party charged against an income ledger, no cash) under "Journal". Every type the day book
-- names is one the clerk can choose; a voucher's lines stay together by their table. Other
-- movements (labour, absences, salaries) have types of their own and stay out; so do lines
-- without an amount on either side.
SELECT M.datDate AS datVoucherDate, M.numVoucherID AS numVoucherID,
       CASE M.strSource WHEN 'Ac_Receipts' THEN 'Receipts' WHEN 'Ac_Payments' THEN 'Payment'
                        WHEN 'CashReturn' THEN 'Payment' WHEN 'Ac_Receivables' THEN 'Journal'
                        ELSE M.strVoucherType END AS strVoucherTypeID,
       M.strNaration AS strNaration,
       CASE WHEN ifnull(M.numDr, 0) <> 0 THEN 'Dr' ELSE 'Cr' END AS Side,
       M.strLedgerName AS Particulars,
       ifnull(M.numDr, 0) AS DrAmount, ifnull(M.numCr, 0) AS CrAmount,
       M.strSource AS strSource, M.strSaleTransactionID AS strSaleTransactionID
FROM Ac_qryMovements AS M
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
  AND (M.strSource IN ('Ac_Receipts', 'Ac_Payments', 'CashReturn', 'Ac_Receivables')
       OR M.strVoucherType IN (SELECT strVoucherTypeID FROM Ac_VoucherTypes)
       OR M.strVoucherType IN ('Sale', 'Purchase'))
  AND (ifnull(M.numDr, 0) <> 0 OR ifnull(M.numCr, 0) <> 0)
ORDER BY M.datDate, M.numVoucherID, 3, M.strSource, CASE WHEN ifnull(M.numDr, 0) <> 0 THEN 0 ELSE 1 END,
         M.strLedgerName
