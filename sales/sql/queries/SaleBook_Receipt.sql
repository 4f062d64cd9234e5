-- params: datStartDate, datEndDate
-- The sale book's receipts: each receipt voucher of the period, its number followed by "RC",
-- the cash or bank ledger as Cash/Credit, the party's credit as the amount received.
SELECT R.datDate AS datDate, R.numReceiptVoucherNo || 'RC' AS numSaleVoucherNo, NULL AS strGPNo,
       R.strDrSideLgrID AS strLedgerName, R.strCrSideLgrID AS strPartyName, NULL AS strItemName,
       NULL AS numTotalQuantity, NULL AS numRate, NULL AS numFreight, NULL AS numNetRate, NULL AS numAmount,
       NULL AS numFreightAmount, NULL AS numNetAmount, R.numAmount AS numCashReceived,
       R.numReceiptVoucherNo AS numReceiptNo, NULL AS strDriverName, R.strCrSideLgrID AS strLgrName,
       R.strNaration AS strNaration
FROM Ac_Receipts AS R
WHERE R.datDate >= date(:datStartDate) AND R.datDate < date(:datEndDate, '+1 day')
