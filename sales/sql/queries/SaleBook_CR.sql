-- params: datStartDate, datEndDate
-- The sale book's cash returns: each cash return of the period, its number followed by "CR",
-- the cash paid back to the party as a debit.
SELECT C.datDate AS datDate, C.numVoucherNo || 'CR' AS numSaleVoucherNo, NULL AS strGPNo,
       'Cash' AS strLedgerName, C.strDrSideLgrID AS strPartyName, NULL AS strItemName,
       NULL AS numTotalQuantity, NULL AS numRate, NULL AS numFreight, NULL AS numNetRate, NULL AS numAmount,
       NULL AS numFreightAmount, C.numAmount AS numNetAmount, NULL AS numCashReceived,
       C.numVoucherNo AS numReceiptNo, NULL AS strDriverName, C.strDrSideLgrID AS strLgrName,
       C.strNaration AS strNaration
FROM CashReturn AS C
WHERE C.datDate >= date(:datStartDate) AND C.datDate < date(:datEndDate, '+1 day')
