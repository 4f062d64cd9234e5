-- params: datStartDate
-- Labour lines of the unloading vouchers dated on or after the effective date: priced again
-- per thousand items.
SELECT L.rowid AS numRowID, L.strLedgerName, L.numNikasiQty, L.numRate, L.numPerItems, L.numAmount
FROM NikasiLabourDetail AS L
INNER JOIN Nikasi AS N ON N.numNikasiVno = L.numNikasiVno
WHERE N.datDate >= date(:datStartDate)
