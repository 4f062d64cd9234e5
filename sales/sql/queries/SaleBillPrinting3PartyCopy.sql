-- params: numVouchNo
-- The printed bill in copies when the party's name is shown: the party's copy and the office
-- copy. A bill without a party name names its ledger there, so the party row is never blank.
SELECT C.sort AS sort, C.strGroup AS strGroup,
       B.numSaleVoucherNo AS numSaleVoucherNo, B.datDate AS datDate, B.strLedgerName AS strLedgerName,
       CASE WHEN ifnull(B.strPartyName, '') <> '' THEN B.strPartyName ELSE B.strLedgerName END AS strPartyName,
       B.strPartyAddress AS strPartyAddress, B.strContactNos AS strContactNos, B.strVillage AS strVillage,
       B.strCity AS strCity, B.numDistance AS numDistance, B.numOrderNo AS numOrderNo,
       B.numGatePassNo AS numGatePassNo, B.strGatePassPrefix AS strGatePassPrefix,
       B.numGrossAmount AS numGrossAmount, B.numFreightAmount AS numFreightAmount, B.strTaxType AS strTaxType,
       B.numTaxRate AS numTaxRate, B.numTaxAmount AS numTaxAmount, B.numDiscount AS numDiscount,
       B.numNetAmount AS numNetAmount, B.strNaration AS strNaration,
       B.numSrNo AS numSrNo, B.strItemName AS strItemName, B.strUnit AS strUnit,
       B.numTotalQuantity AS numTotalQuantity, B.numRate AS numRate, B.numFreight AS numFreight,
       B.numNetRate AS numNetRate, B.numAmount AS numAmount
FROM (SELECT 1 AS sort, 'Party Copy' AS strGroup UNION ALL SELECT 2, 'Office Copy') AS C
CROSS JOIN SaleBillPrinting AS B
ORDER BY C.sort, B.numSrNo
