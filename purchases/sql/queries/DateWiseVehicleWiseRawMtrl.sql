-- params: datStartDate, datEndDate, strLocation
-- The loads carried from one raw-earth location in the period, both ends included: the date
-- and unloaded location the rounds register groups by, the vehicle it spreads by, and the feet.
SELECT M.datDate AS datDate, D.strUnloadedLocation AS strUnloadedLocation, D.strVehicleNo AS strVehicleNo,
       Val(D.strMaterialFeet) AS numMaterialFeet
FROM Mitti_Master AS M
INNER JOIN Mitti_Detail AS D ON D.numVoucherNo = M.numVoucherNo
WHERE M.strLocationFrom = :strLocation
  AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
