-- A sale bill moves: the party debited with the bill (gross + freight + tax - discount, which is
-- its net amount), "Sale A/c" credited with the gross, "Freight A/c" with the freight, the
-- VAT or CST ledger with the tax, "Discount" debited with the discount. Cash received is debited
-- to the payment mode ("Cash" when none) and credited to the party, unless they are one ledger.
-- Diesel and other vehicle expenses are paid in cash. Every bill balances, at paise too (the
-- party's line adds the bill's amounts at paise, as every line counts); no zero rows.
-- A fixed ledger stands in a one-row table joined first, so a balance asked for another ledger
-- never reads the bills.
-- source-table: InvoiceMaster
SELECT M.datDate AS datDate, M.strLedgerName AS strLedgerName, (PAISE(ifnull(M.numGrossAmount, 0)) + PAISE(ifnull(M.numFreightAmount, 0)) + CASE WHEN M.strTaxType IN ('VAT', 'CST') THEN PAISE(ifnull(M.numTaxAmount, 0)) ELSE 0 END - PAISE(ifnull(M.numDiscount, 0))) AS numDr, 0 AS numCr,
       'Sale A/c' AS strOtherLedger, 'Sale Bill No ' || ifnull(M.strBillNo, M.numSaleVoucherNo) AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM InvoiceMaster AS M
WHERE ifnull(M.strLedgerName, '') <> '' AND (PAISE(ifnull(M.numGrossAmount, 0)) + PAISE(ifnull(M.numFreightAmount, 0)) + CASE WHEN M.strTaxType IN ('VAT', 'CST') THEN PAISE(ifnull(M.numTaxAmount, 0)) ELSE 0 END - PAISE(ifnull(M.numDiscount, 0))) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, M.numGrossAmount AS numCr,
       M.strLedgerName AS strOtherLedger, 'Sale Bill No ' || ifnull(M.strBillNo, M.numSaleVoucherNo) AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Sale A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numGrossAmount, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, M.numFreightAmount AS numCr,
       M.strLedgerName AS strOtherLedger, 'Freight' AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Freight A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numFreightAmount, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, M.numTaxAmount AS numCr,
       M.strLedgerName AS strOtherLedger, M.strTaxType AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'VAT on Sale A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE M.strTaxType = 'VAT' AND ifnull(M.numTaxAmount, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, M.numTaxAmount AS numCr,
       M.strLedgerName AS strOtherLedger, M.strTaxType AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'CST on Sale A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE M.strTaxType = 'CST' AND ifnull(M.numTaxAmount, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, M.numDiscount AS numDr, 0 AS numCr,
       M.strLedgerName AS strOtherLedger, 'Discount' AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Discount' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numDiscount, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, M.strPaymentMode AS strLedgerName, M.numCashReceived AS numDr, 0 AS numCr,
       M.strLedgerName AS strOtherLedger, 'Received against Bill No ' || ifnull(M.strBillNo, M.numSaleVoucherNo) AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM InvoiceMaster AS M
WHERE ifnull(M.numCashReceived, 0) <> 0 AND ifnull(M.strPaymentMode, '') <> '' AND M.strPaymentMode <> M.strLedgerName COLLATE NOCASE
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, M.numCashReceived AS numDr, 0 AS numCr,
       M.strLedgerName AS strOtherLedger, 'Received against Bill No ' || ifnull(M.strBillNo, M.numSaleVoucherNo) AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Cash' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numCashReceived, 0) <> 0 AND ifnull(M.strPaymentMode, '') = '' AND ifnull(M.strLedgerName, '') <> 'Cash' COLLATE NOCASE
UNION ALL
SELECT M.datDate AS datDate, M.strLedgerName AS strLedgerName, 0 AS numDr, M.numCashReceived AS numCr,
       CASE WHEN ifnull(M.strPaymentMode, '') <> '' THEN M.strPaymentMode ELSE 'Cash' END AS strOtherLedger, 'Received against Bill No ' || ifnull(M.strBillNo, M.numSaleVoucherNo) AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM InvoiceMaster AS M
WHERE ifnull(M.numCashReceived, 0) <> 0 AND (CASE WHEN ifnull(M.strPaymentMode, '') <> '' THEN M.strPaymentMode ELSE 'Cash' END) <> M.strLedgerName COLLATE NOCASE
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, M.numCashPaidForDeisel AS numDr, 0 AS numCr,
       'Cash' AS strOtherLedger, 'Diesel ' || ifnull(M.strVehicleNumber, '') AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Deisel A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numCashPaidForDeisel, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, M.numCashPaidForDeisel AS numCr,
       'Deisel A/c' AS strOtherLedger, 'Diesel ' || ifnull(M.strVehicleNumber, '') AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Cash' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numCashPaidForDeisel, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, M.numOtherVehicleExp AS numDr, 0 AS numCr,
       'Cash' AS strOtherLedger, 'Vehicle expenses ' || ifnull(M.strVehicleNumber, '') AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Other Vehicle Expenses' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numOtherVehicleExp, 0) <> 0
UNION ALL
SELECT M.datDate AS datDate, L.lgr AS strLedgerName, 0 AS numDr, M.numOtherVehicleExp AS numCr,
       'Other Vehicle Expenses' AS strOtherLedger, 'Vehicle expenses ' || ifnull(M.strVehicleNumber, '') AS strDetails,
       M.numSaleVoucherNo AS numVoucherNo, 'Sale' AS strVoucherType, M.strNaration AS strNaration,
       'InvoiceMaster' AS strSource, M.numSaleVoucherNo || ',CUSTOM,frmSaleVoucher' AS strSaleTransactionID,
       M.numSaleVoucherNo AS numVoucherID
FROM (SELECT 'Cash' COLLATE NOCASE AS lgr) AS L CROSS JOIN InvoiceMaster AS M
WHERE ifnull(M.numOtherVehicleExp, 0) <> 0
