-- params: datStartDate, datEndDate
-- One row per cash return voucher of the period, in date order.
SELECT CashReturn.datDate, CashReturn.numVoucherNo, CashReturn.strDrSideLgrID, CashReturn.numAmount,
    CashReturn.strNaration
FROM CashReturn
WHERE CashReturn.datDate >= date(:datStartDate) AND CashReturn.datDate < date(:datEndDate, '+1 day')
ORDER BY CashReturn.datDate, CashReturn.numVoucherNo
