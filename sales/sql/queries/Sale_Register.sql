-- params: datStartDate, datEndDate
-- One row per sale bill of the period. The bill's text fields carry "_" names (the register's
-- condition fields, equal to the bill's own values), its amounts "_RA_" names (totalled);
-- numSvno marks where the value columns begin that the register moves after the vehicle:
-- the pieces of each category the bill sold ("Brik" and "Tile" as written, case included).
SELECT M.datDate AS [_Date], M.numSaleVoucherNo AS [Bill No], M.strLedgerName AS [_Ledger Name],
       M.strPartyName AS [_Party Name], M.strPartyAddress AS [_Party Address], M.strCity AS [_City],
       M.strVillage AS [_Village], M.strContactNos AS [_Contact No], M.strAgentName AS [_Agent Name],
       M.strDriverName AS [_Driver Name], M.strNaration AS [_Naration], M.strVehicleNumber AS [_Vehicle No],
       ifnull(M.numTotalQuantity, 0) AS [_RA_Quantity], ifnull(M.numGrossAmount, 0) AS [_RA_Gross Amount],
       ifnull(M.numFreightAmount, 0) AS [_RA_Freight],
       CASE WHEN M.strTaxType IN ('VAT', 'CST') THEN ifnull(M.numTaxAmount, 0) ELSE 0 END AS [_RA_Tax],
       ifnull(M.numDiscount, 0) AS [_RA_Discount], ifnull(M.numNetAmount, 0) AS [_RA_Net Amount],
       ifnull(M.numCashReceived, 0) AS [_RA_Cash Received], M.numSaleVoucherNo AS numSvno,
       (SELECT ifnull(sum(D.numTotalQuantity), 0) FROM InvoiceDetails AS D
            INNER JOIN FinishedItems_Master AS I ON I.strItemName = D.strItemName
        WHERE D.numSaleVoucherNo = M.numSaleVoucherNo AND I.strCategory = 'Brik' COLLATE BINARY) AS [_Bricks],
       (SELECT ifnull(sum(D.numTotalQuantity), 0) FROM InvoiceDetails AS D
            INNER JOIN FinishedItems_Master AS I ON I.strItemName = D.strItemName
        WHERE D.numSaleVoucherNo = M.numSaleVoucherNo AND I.strCategory = 'Tile' COLLATE BINARY) AS [_Tiles]
FROM InvoiceMaster AS M
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numSaleVoucherNo
