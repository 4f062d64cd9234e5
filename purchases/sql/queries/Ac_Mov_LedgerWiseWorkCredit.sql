-- An amount credited to a ledger for hourly work: the ledger credited, "Other Vehicle
-- Expenses" debited. The table is kept across a year-end, so only rows dated inside the open
-- financial year move a balance. The key is the day.
-- source-table: LedgerWiseWorkCredit
SELECT W.datDate AS datDate, W.strLedgerName AS strLedgerName, 0 AS numDr, W.numAmount AS numCr,
       'Other Vehicle Expenses' AS strOtherLedger, 'Work credit' AS strDetails, W.atoID AS numVoucherNo,
       'Hourly Work' AS strVoucherType, W.strRemarks AS strNaration, 'LedgerWiseWorkCredit' AS strSource,
       strftime('%d/%m/%Y', W.datDate) || ',CUSTOM,frmHourlyBasisVehicleTransaction' AS strSaleTransactionID,
       date(W.datDate) AS numVoucherID
FROM Ac_OpenYear AS Y
CROSS JOIN LedgerWiseWorkCredit AS W
WHERE W.datDate >= Y.yStart AND W.datDate < Y.yAfter
  AND ifnull(W.strLedgerName, '') <> '' AND ifnull(W.numAmount, 0) <> 0
UNION ALL
SELECT W.datDate AS datDate, L.lgr AS strLedgerName, W.numAmount AS numDr, 0 AS numCr,
       W.strLedgerName AS strOtherLedger, 'Work credit' AS strDetails, W.atoID AS numVoucherNo,
       'Hourly Work' AS strVoucherType, W.strRemarks AS strNaration, 'LedgerWiseWorkCredit' AS strSource,
       strftime('%d/%m/%Y', W.datDate) || ',CUSTOM,frmHourlyBasisVehicleTransaction' AS strSaleTransactionID,
       date(W.datDate) AS numVoucherID
FROM (SELECT 'Other Vehicle Expenses' COLLATE NOCASE AS lgr) AS L
CROSS JOIN Ac_OpenYear AS Y
CROSS JOIN LedgerWiseWorkCredit AS W
WHERE W.datDate >= Y.yStart AND W.datDate < Y.yAfter
  AND ifnull(W.strLedgerName, '') <> '' AND ifnull(W.numAmount, 0) <> 0
