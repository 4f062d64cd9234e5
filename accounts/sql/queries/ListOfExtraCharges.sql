-- params: datStartDate, datEndDate
-- One row per receivable voucher of the period (the party owes the amount on account of the
-- ledger credited), in date order.
SELECT Ac_Receivables.datDate, Ac_Receivables.numRecvblVoucherNo, Ac_Receivables.strDrSideLgrID,
    Ac_Receivables.numAmount, Ac_Receivables.strCrSideLgrID, Ac_Receivables.strNaration
FROM Ac_Receivables
WHERE Ac_Receivables.datDate >= date(:datStartDate) AND Ac_Receivables.datDate < date(:datEndDate, '+1 day')
ORDER BY Ac_Receivables.datDate, Ac_Receivables.numRecvblVoucherNo
