-- Hourly work of a hired vehicle: its owner's ledger (the row's strLedgerName, "NA" for the
-- kiln's own vehicles) credited with the amount, "Other Vehicle Expenses" debited. Rows of
-- sale bills carry no amount and are the bill's own. The table keeps old years' rows for the
-- meter readings, so only rows dated inside the open financial year move a balance: a closed
-- year reached the new one through its carried openings. The key is the day.
-- source-table: HourBaseVehicleDetail
SELECT H.datDate AS datDate, H.strLedgerName AS strLedgerName, 0 AS numDr, H.numAmount AS numCr,
       'Other Vehicle Expenses' AS strOtherLedger,
       'Hourly work, ' || ifnull(H.strVehicle, '') || ', ' || ifnull(H.numTotalHr, 0) || ' Hr' AS strDetails,
       H.numVoucherNo AS numVoucherNo, 'Hourly Work' AS strVoucherType, H.strRemarks AS strNaration,
       'HourBaseVehicleDetail' AS strSource,
       strftime('%d/%m/%Y', H.datDate) || ',CUSTOM,frmHourlyBasisVehicleTransaction' AS strSaleTransactionID,
       date(H.datDate) AS numVoucherID
FROM Ac_OpenYear AS Y
CROSS JOIN HourBaseVehicleDetail AS H
WHERE H.datDate >= Y.yStart AND H.datDate < Y.yAfter
  AND ifnull(H.strLedgerName, '') NOT IN ('', 'NA') AND ifnull(H.numAmount, 0) <> 0
  AND ifnull(H.numSaleVoucherNo, '') = ''
UNION ALL
SELECT H.datDate AS datDate, L.lgr AS strLedgerName, H.numAmount AS numDr, 0 AS numCr,
       H.strLedgerName AS strOtherLedger,
       'Hourly work, ' || ifnull(H.strVehicle, '') || ', ' || ifnull(H.numTotalHr, 0) || ' Hr' AS strDetails,
       H.numVoucherNo AS numVoucherNo, 'Hourly Work' AS strVoucherType, H.strRemarks AS strNaration,
       'HourBaseVehicleDetail' AS strSource,
       strftime('%d/%m/%Y', H.datDate) || ',CUSTOM,frmHourlyBasisVehicleTransaction' AS strSaleTransactionID,
       date(H.datDate) AS numVoucherID
FROM (SELECT 'Other Vehicle Expenses' COLLATE NOCASE AS lgr) AS L
CROSS JOIN Ac_OpenYear AS Y
CROSS JOIN HourBaseVehicleDetail AS H
WHERE H.datDate >= Y.yStart AND H.datDate < Y.yAfter
  AND ifnull(H.strLedgerName, '') NOT IN ('', 'NA') AND ifnull(H.numAmount, 0) <> 0
  AND ifnull(H.numSaleVoucherNo, '') = ''
