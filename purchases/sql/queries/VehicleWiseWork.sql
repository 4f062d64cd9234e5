-- params: strVehicleNo, datStartDate, datEndDate
-- One vehicle's meter-reading work of the period, both ends included, by day.
SELECT H.datDate AS datDate, H.numOldReading AS numOldReading, H.numNewReading AS numNewReading,
       H.numTotalHr AS numTotalHr, H.strRemarks AS strRemarks
FROM HourBaseVehicleDetail AS H
WHERE H.strVehicle = :strVehicleNo
  AND H.datDate >= date(:datStartDate) AND H.datDate < date(:datEndDate, '+1 day')
ORDER BY H.datDate, H.numVoucherNo
