-- params: paramLedgerID
-- One party's account for all dates, in date order, from the same movements the trial balance
-- adds up: one row per movement, or one row per item line of a document that has lines (each
-- line repeating the document's amounts; QueryType 0 marks them). Lines stand under the party's
-- movement on their own side only, so cash received against a bill keeps a row of its own and
-- the bill's money counts once. VoucherName is the kind the party ledger opens a row by (the
-- voucher type names: "Receipts" and "Payment" for the cash vouchers); strAcNaration holds the
-- general voucher's id, else the row's source reference ("<key>,CUSTOM,<form>"). Within a day the
-- documents come as they are entered: the bills and charges first, each kind in the order it was
-- numbered, then the money received or paid and the general vouchers that settle them, so a
-- receipt of the bill's day follows the bill it pays.
SELECT M.datDate AS datDate,
       CAST(strftime('%Y%m%d', M.datDate) AS INTEGER) AS numFilterDt,
       M.numVoucherNo AS numSaleVoucherNo,
       CASE WHEN L.numVoucherID IS NULL THEN 1 ELSE 0 END AS QueryType,
       CASE M.strSource WHEN 'Ac_Entries_Ac' THEN 'Journal' WHEN 'Ac_Receipts' THEN 'Receipts'
           WHEN 'Ac_Payments' THEN 'Payment' ELSE M.strVoucherType END AS VoucherName,
       CASE WHEN M.strSource = 'Ac_Entries_Ac' THEN CAST(M.numVoucherID AS TEXT) ELSE M.strSaleTransactionID END
           AS strAcNaration,
       L.strGPNo AS strGPNo, L.strItemName AS strItemName, L.numTotalQuantity AS numTotalQuantity,
       L.numRate AS numRate, L.numFreight AS numFreight, L.numNetRate AS numNetRate, L.numAmount AS numAmount,
       L.numFreightAmount AS numFreightAmount,
       ifnull(M.numDr, 0) AS numDebit, ifnull(M.numCr, 0) AS numCredit,
       L.strVehicleNo AS strVehicleNo, L.strCity AS strCity, L.strAreaName AS strAreaName, L.strPhone AS strPhone,
       L.strOrderNo AS strOrderNo, M.strNaration AS strNaration
FROM Ac_qryMovements AS M
LEFT JOIN PartyLedger_Lines AS L ON L.strSource = M.strSource AND L.numVoucherID = M.numVoucherID
    AND CASE WHEN L.strPartySide = 'Cr' THEN ifnull(M.numCr, 0) ELSE ifnull(M.numDr, 0) END <> 0
WHERE M.strLedgerName = :paramLedgerID COLLATE NOCASE
ORDER BY date(M.datDate),
    CASE WHEN M.strSource IN ('Ac_Receipts', 'Ac_Payments', 'CashReturn', 'Ac_Entries_Ac') THEN 1 ELSE 0 END,
    M.strSource, M.numVoucherID, CASE WHEN L.numVoucherID IS NULL THEN 1 ELSE 0 END, L.numLineNo
