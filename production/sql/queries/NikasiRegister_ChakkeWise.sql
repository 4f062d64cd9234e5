-- params: datStartDate, datEndDate
-- The chakka heaps of every unloading voucher of the period as long rows (the voucher's date,
-- number and item, the chakka, the quantity heaped up); the view turns the chakkas into columns.
SELECT Nikasi.datDate, Nikasi.numNikasiVno, Nikasi.strItemName, 'Chakka ' || NikasiDetails.strChakkaNo AS strChakka,
    IFNULL(NikasiDetails.numQtyHeapedUp, 0) AS numQty
FROM Nikasi INNER JOIN NikasiDetails ON NikasiDetails.numNikasiVno = Nikasi.numNikasiVno
WHERE Nikasi.datDate >= date(:datStartDate) AND Nikasi.datDate < date(:datEndDate, '+1 day')
ORDER BY Nikasi.datDate, Nikasi.numNikasiVno, NikasiDetails.numSrNo
