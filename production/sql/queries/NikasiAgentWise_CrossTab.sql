-- params: strAgent, datStartDate, datEndDate
-- One unloading agent's quantities of each finished item per day of the period as long rows
-- (day, item, quantity); the view turns the items into columns.
SELECT Nikasi.datDate, Nikasi.strItemName, SUM(IFNULL(NikasiLabourDetail.numNikasiQty, 0)) AS numQty
FROM Nikasi INNER JOIN NikasiLabourDetail ON NikasiLabourDetail.numNikasiVno = Nikasi.numNikasiVno
WHERE NikasiLabourDetail.strLedgerName = :strAgent AND Nikasi.datDate >= date(:datStartDate)
    AND Nikasi.datDate < date(:datEndDate, '+1 day')
GROUP BY Nikasi.datDate, Nikasi.strItemName
ORDER BY Nikasi.datDate, Nikasi.strItemName
