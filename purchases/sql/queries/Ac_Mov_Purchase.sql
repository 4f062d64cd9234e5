-- A purchase bill moves: the supplier credited with the bill amount; "Purchase A/c" debited
-- with the bill less its VAT or CST, which go to "VAT on Purchase A/c" or "CST on Purchase A/c".
-- The loading and unloading agents are credited their labour, "Loading Charges" debited with
-- it. Every bill balances at paise: a line that adds or takes off amounts of the bill does so
-- at paise, as every line of the movements counts; no zero rows. A fixed ledger stands in a
-- one-row table joined first, so a balance asked for another ledger never reads the bills.
-- source-table: Purchase
SELECT P.datBillDate AS datDate, P.strSupplierName AS strLedgerName, 0 AS numDr, P.numBillAmount AS numCr,
       'Purchase A/c' AS strOtherLedger, 'Purchase Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM Purchase AS P
WHERE ifnull(P.strSupplierName, '') <> '' AND ifnull(P.numBillAmount, 0) <> 0
UNION ALL
SELECT P.datBillDate AS datDate, L.lgr AS strLedgerName,
       PAISE(ifnull(P.numBillAmount, 0)) - CASE WHEN P.strTaxType IN ('VAT', 'CST') THEN PAISE(ifnull(P.numTaxAmount, 0)) ELSE 0 END AS numDr,
       0 AS numCr, P.strSupplierName AS strOtherLedger,
       'Purchase Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM (SELECT 'Purchase A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN Purchase AS P
WHERE ifnull(P.strSupplierName, '') <> ''
  AND PAISE(ifnull(P.numBillAmount, 0)) - CASE WHEN P.strTaxType IN ('VAT', 'CST') THEN PAISE(ifnull(P.numTaxAmount, 0)) ELSE 0 END <> 0
UNION ALL
SELECT P.datBillDate AS datDate, L.lgr AS strLedgerName, P.numTaxAmount AS numDr, 0 AS numCr,
       P.strSupplierName AS strOtherLedger, 'VAT on Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM (SELECT 'VAT on Purchase A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN Purchase AS P
WHERE ifnull(P.strSupplierName, '') <> '' AND P.strTaxType = 'VAT' AND ifnull(P.numTaxAmount, 0) <> 0
UNION ALL
SELECT P.datBillDate AS datDate, L.lgr AS strLedgerName, P.numTaxAmount AS numDr, 0 AS numCr,
       P.strSupplierName AS strOtherLedger, 'CST on Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM (SELECT 'CST on Purchase A/c' COLLATE NOCASE AS lgr) AS L CROSS JOIN Purchase AS P
WHERE ifnull(P.strSupplierName, '') <> '' AND P.strTaxType = 'CST' AND ifnull(P.numTaxAmount, 0) <> 0
UNION ALL
SELECT P.datBillDate AS datDate, P.strLoadingBy AS strLedgerName, 0 AS numDr, P.numLoadingAmt AS numCr,
       'Loading Charges' AS strOtherLedger, 'Loading, Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM Purchase AS P
WHERE ifnull(P.strLoadingBy, '') <> '' AND ifnull(P.numLoadingAmt, 0) <> 0
UNION ALL
SELECT P.datBillDate AS datDate, P.strUnloadingBy AS strLedgerName, 0 AS numDr, P.numUnLoadingAmt AS numCr,
       'Loading Charges' AS strOtherLedger, 'Unloading, Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM Purchase AS P
WHERE ifnull(P.strUnloadingBy, '') <> '' AND ifnull(P.numUnLoadingAmt, 0) <> 0
UNION ALL
SELECT P.datBillDate AS datDate, L.lgr AS strLedgerName,
       (CASE WHEN ifnull(P.strLoadingBy, '') <> '' THEN PAISE(ifnull(P.numLoadingAmt, 0)) ELSE 0 END)
           + (CASE WHEN ifnull(P.strUnloadingBy, '') <> '' THEN PAISE(ifnull(P.numUnLoadingAmt, 0)) ELSE 0 END) AS numDr,
       0 AS numCr, CASE WHEN ifnull(P.strLoadingBy, '') <> '' AND ifnull(P.numLoadingAmt, 0) <> 0 THEN P.strLoadingBy ELSE P.strUnloadingBy END AS strOtherLedger,
       'Labour, Bill No ' || ifnull(P.strBillNo, P.numPurchVoucherNo) AS strDetails,
       P.numPurchVoucherNo AS numVoucherNo, 'Purchase' AS strVoucherType, P.strNaration AS strNaration,
       'Purchase' AS strSource, P.numPurchVoucherNo || ',CUSTOM,frmPurchaseVoucher' AS strSaleTransactionID,
       P.numPurchVoucherNo AS numVoucherID
FROM (SELECT 'Loading Charges' COLLATE NOCASE AS lgr) AS L CROSS JOIN Purchase AS P
WHERE (CASE WHEN ifnull(P.strLoadingBy, '') <> '' THEN PAISE(ifnull(P.numLoadingAmt, 0)) ELSE 0 END)
    + (CASE WHEN ifnull(P.strUnloadingBy, '') <> '' THEN PAISE(ifnull(P.numUnLoadingAmt, 0)) ELSE 0 END) <> 0
