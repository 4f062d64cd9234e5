-- params: datStartDate, datEndDate
-- The diesel fills of the period, both ends included: each material-issue voucher that issues
-- or sells diesel to a vehicle, its litres and the vehicle's hour meter at the fill; a vehicle's
-- fills together, in the order they were made.
SELECT M.strVehicleNo AS strVehicleNo, M.datDate AS datDate,
       sum(ifnull(D.numActualSaleQuantity, 0)) AS numActualSaleQuantity,
       ifnull(M.numMeterReading, 0) AS numMeterReading
FROM Issues_Master AS M
JOIN Issues_Details AS D ON D.numSalVno = M.numSalVno
WHERE ifnull(M.strVehicleNo, '') <> '' AND D.strItemNameOther = 'Deisel' AND D.strVchType IN ('Issue', 'Sale')
  AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
GROUP BY M.numSalVno
ORDER BY M.strVehicleNo, M.datDate, M.numSalVno
