-- params: datStartDate, datEndDate
-- The day book of a period: the lines of the general vouchers, sales and purchases, debits of a
-- voucher before its credits, and the cash vouchers (receipts, payments, receivables, cash
-- returns). Other movements (labour, absences, salaries) have types of their own and stay out;
-- so do lines without an amount on either side.
SELECT M.datDate AS datVoucherDate, M.numVoucherID AS numVoucherID, M.strVoucherType AS strVoucherTypeID,
       M.strNaration AS strNaration,
       CASE WHEN ifnull(M.numDr, 0) <> 0 THEN 'Dr' ELSE 'Cr' END AS Side,
       M.strLedgerName AS Particulars,
       ifnull(M.numDr, 0) AS DrAmount, ifnull(M.numCr, 0) AS CrAmount,
       M.strSource AS strSource, M.strSaleTransactionID AS strSaleTransactionID
FROM Ac_qryMovements AS M
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
  AND (M.strVoucherType IN (SELECT strVoucherTypeID FROM Ac_VoucherTypes)
       OR M.strVoucherType IN ('Sale', 'Purchase', 'Receipt Voucher', 'Payment Voucher', 'Receivable', 'Cash Return'))
  AND (ifnull(M.numDr, 0) <> 0 OR ifnull(M.numCr, 0) <> 0)
ORDER BY M.datDate, M.numVoucherID, M.strVoucherType, CASE WHEN ifnull(M.numDr, 0) <> 0 THEN 0 ELSE 1 END,
         M.strLedgerName
