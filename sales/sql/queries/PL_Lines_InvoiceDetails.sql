-- A sale bill's item lines in the party ledger, under the party's debit for the bill (the
-- cash received against the bill stands on its own row). GP No is the prefix and the number.
-- source-table: InvoiceDetails
SELECT 'InvoiceMaster' AS strSource, M.numSaleVoucherNo AS numVoucherID, D.numSrNo AS numLineNo,
       'Dr' AS strPartySide,
       CASE WHEN M.numGatePassNo IS NULL THEN NULL ELSE ifnull(M.strGatePassPrefix, '') || M.numGatePassNo END
           AS strGPNo,
       D.strItemName AS strItemName, D.numTotalQuantity AS numTotalQuantity, D.numRate AS numRate,
       D.numFreight AS numFreight, D.numNetRate AS numNetRate, D.numAmount AS numAmount,
       M.numFreightAmount AS numFreightAmount, M.strVehicleNumber AS strVehicleNo, M.strCity AS strCity,
       M.strVillage AS strAreaName, M.strContactNos AS strPhone,
       CASE WHEN ifnull(M.numOrderNo, 0) = 0 THEN NULL ELSE M.numOrderNo END AS strOrderNo
FROM InvoiceDetails AS D JOIN InvoiceMaster AS M ON M.numSaleVoucherNo = D.numSaleVoucherNo
