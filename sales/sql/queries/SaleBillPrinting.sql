-- params: numVouchNo
-- The printed bill (format 1): one row per item line of the voucher, its head on every row, lines
-- in their serial order. A bill keyed by hand prints the number it was given (strBillNo); other
-- bills hold their voucher number there. The narration is the bill's stored one.
SELECT CASE WHEN ifnull(M.strBillNo, '') <> '' THEN M.strBillNo ELSE M.numSaleVoucherNo END AS numSaleVoucherNo,
       M.datDate AS datDate, M.strLedgerName AS strLedgerName, M.strPartyName AS strPartyName,
       M.strPartyAddress AS strPartyAddress, M.strContactNos AS strContactNos, M.strVillage AS strVillage,
       M.strCity AS strCity, M.numDistance AS numDistance, M.numOrderNo AS numOrderNo,
       M.numGatePassNo AS numGatePassNo, M.strGatePassPrefix AS strGatePassPrefix,
       M.numGrossAmount AS numGrossAmount, M.numFreightAmount AS numFreightAmount, M.strTaxType AS strTaxType,
       M.numTaxRate AS numTaxRate, M.numTaxAmount AS numTaxAmount, M.numDiscount AS numDiscount,
       M.numNetAmount AS numNetAmount, M.strNaration AS strNaration,
       D.numSrNo AS numSrNo, D.strItemName AS strItemName, D.strUnit AS strUnit,
       D.numTotalQuantity AS numTotalQuantity, D.numRate AS numRate, D.numFreight AS numFreight,
       D.numNetRate AS numNetRate, D.numAmount AS numAmount
FROM InvoiceMaster AS M
INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
WHERE M.numSaleVoucherNo = :numVouchNo
ORDER BY D.numSrNo
