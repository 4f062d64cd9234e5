-- params: datStartDate, datEndDate
-- The chakka heaps of every unloading voucher of the period as long rows (the voucher's date,
-- number and item, the chakka, the quantity heaped up); the view turns the chakkas into columns.
-- A voucher without heaps stands with its whole quantity under "No Chakka", so a day here adds
-- up to the day of the unloading cross-tab.
SELECT Nikasi.datDate, Nikasi.numNikasiVno, Nikasi.strItemName,
    CASE WHEN NikasiDetails.numNikasiVno IS NULL THEN 'No Chakka' ELSE 'Chakka ' || NikasiDetails.strChakkaNo END
        AS strChakka,
    CASE WHEN NikasiDetails.numNikasiVno IS NULL THEN IFNULL(Nikasi.numTotalNikasi, 0)
         ELSE IFNULL(NikasiDetails.numQtyHeapedUp, 0) END AS numQty
FROM Nikasi LEFT JOIN NikasiDetails ON NikasiDetails.numNikasiVno = Nikasi.numNikasiVno
WHERE Nikasi.datDate >= date(:datStartDate) AND Nikasi.datDate < date(:datEndDate, '+1 day')
ORDER BY Nikasi.datDate, Nikasi.numNikasiVno, NikasiDetails.numSrNo
