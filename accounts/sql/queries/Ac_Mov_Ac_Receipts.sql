-- Receipts: the cash or bank ledger is debited with the amount, "Discount" with the discount,
-- and the party credited with both (added at paise, as every line counts).
-- The fixed ledger stands in a one-row table joined first, so a balance asked for another
-- ledger never reads the table for it.
-- source-table: Ac_Receipts
SELECT R.datDate AS datDate, R.strDrSideLgrID AS strLedgerName, R.numAmount AS numDr, 0 AS numCr,
       R.strCrSideLgrID AS strOtherLedger, 'Receipt' AS strDetails, R.numReceiptVoucherNo AS numVoucherNo,
       'Receipt Voucher' AS strVoucherType, R.strNaration AS strNaration, 'Ac_Receipts' AS strSource,
       R.numReceiptVoucherNo || ',CUSTOM,frmReceiptVoucher' AS strSaleTransactionID, R.numReceiptVoucherNo AS numVoucherID
FROM Ac_Receipts AS R
WHERE ifnull(R.numAmount, 0) <> 0 AND ifnull(R.strDrSideLgrID, '') <> ''
UNION ALL
SELECT R.datDate AS datDate, L.lgr AS strLedgerName, R.numDiscount AS numDr, 0 AS numCr,
       R.strCrSideLgrID AS strOtherLedger, 'Discount' AS strDetails, R.numReceiptVoucherNo AS numVoucherNo,
       'Receipt Voucher' AS strVoucherType, R.strNaration AS strNaration, 'Ac_Receipts' AS strSource,
       R.numReceiptVoucherNo || ',CUSTOM,frmReceiptVoucher' AS strSaleTransactionID, R.numReceiptVoucherNo AS numVoucherID
FROM (SELECT 'Discount' COLLATE NOCASE AS lgr) AS L CROSS JOIN Ac_Receipts AS R
WHERE ifnull(R.numDiscount, 0) <> 0
UNION ALL
SELECT R.datDate AS datDate, R.strCrSideLgrID AS strLedgerName, 0 AS numDr,
       PAISE(ifnull(R.numAmount, 0)) + PAISE(ifnull(R.numDiscount, 0)) AS numCr,
       R.strDrSideLgrID AS strOtherLedger, 'Receipt' AS strDetails, R.numReceiptVoucherNo AS numVoucherNo,
       'Receipt Voucher' AS strVoucherType, R.strNaration AS strNaration, 'Ac_Receipts' AS strSource,
       R.numReceiptVoucherNo || ',CUSTOM,frmReceiptVoucher' AS strSaleTransactionID, R.numReceiptVoucherNo AS numVoucherID
FROM Ac_Receipts AS R
WHERE PAISE(ifnull(R.numAmount, 0)) + PAISE(ifnull(R.numDiscount, 0)) <> 0 AND ifnull(R.strCrSideLgrID, '') <> ''
