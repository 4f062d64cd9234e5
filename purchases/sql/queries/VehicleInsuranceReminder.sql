-- params: datStartDate
-- The vehicles whose insurance or service falls due on or before the date, soonest first.
SELECT V.strVehicleNo AS strVehicleNo, V.strType AS strType, V.strDriverName AS strDriverName,
       V.datInsuranceDate AS datInsuranceDate, V.datServiceDate AS datServiceDate
FROM VehicleMaster AS V
WHERE V.datInsuranceDate <= date(:datStartDate) OR V.datServiceDate <= date(:datStartDate)
ORDER BY min(coalesce(V.datInsuranceDate, V.datServiceDate), coalesce(V.datServiceDate, V.datInsuranceDate)),
         V.strVehicleNo
