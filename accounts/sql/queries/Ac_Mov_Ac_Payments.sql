-- Payments (the payment voucher and the bulk payments of a day): the party is debited with
-- the amount and the discount, the cash or bank ledger credited with the amount and
-- "Discount" with the discount (the party's line adds the two at paise, as every line counts).
-- The fixed ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the table for it.
-- source-table: Ac_Payments
SELECT P.datDate AS datDate, P.strDrSideLgrID AS strLedgerName,
       PAISE(ifnull(P.numAmount, 0)) + PAISE(ifnull(P.numDiscount, 0)) AS numDr, 0 AS numCr,
       P.strCrSideLgrID AS strOtherLedger, 'Payment' AS strDetails, P.numPaymentVoucherNo AS numVoucherNo,
       'Payment Voucher' AS strVoucherType, P.strNaration AS strNaration, 'Ac_Payments' AS strSource,
       P.numPaymentVoucherNo || ',CUSTOM,frmPaymentVoucher' AS strSaleTransactionID, P.numPaymentVoucherNo AS numVoucherID
FROM Ac_Payments AS P
WHERE PAISE(ifnull(P.numAmount, 0)) + PAISE(ifnull(P.numDiscount, 0)) <> 0 AND ifnull(P.strDrSideLgrID, '') <> ''
UNION ALL
SELECT P.datDate AS datDate, P.strCrSideLgrID AS strLedgerName, 0 AS numDr, P.numAmount AS numCr,
       P.strDrSideLgrID AS strOtherLedger, 'Payment' AS strDetails, P.numPaymentVoucherNo AS numVoucherNo,
       'Payment Voucher' AS strVoucherType, P.strNaration AS strNaration, 'Ac_Payments' AS strSource,
       P.numPaymentVoucherNo || ',CUSTOM,frmPaymentVoucher' AS strSaleTransactionID, P.numPaymentVoucherNo AS numVoucherID
FROM Ac_Payments AS P
WHERE ifnull(P.numAmount, 0) <> 0 AND ifnull(P.strCrSideLgrID, '') <> ''
UNION ALL
SELECT P.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, P.numDiscount AS numCr,
       P.strDrSideLgrID AS strOtherLedger, 'Discount' AS strDetails, P.numPaymentVoucherNo AS numVoucherNo,
       'Payment Voucher' AS strVoucherType, P.strNaration AS strNaration, 'Ac_Payments' AS strSource,
       P.numPaymentVoucherNo || ',CUSTOM,frmPaymentVoucher' AS strSaleTransactionID, P.numPaymentVoucherNo AS numVoucherID
FROM (SELECT 'Discount' COLLATE NOCASE AS lgr) AS L CROSS JOIN Ac_Payments AS P
WHERE ifnull(P.numDiscount, 0) <> 0
