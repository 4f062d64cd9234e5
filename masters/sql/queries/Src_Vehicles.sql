-- The vehicles as the look-up lists read them: one row per vehicle. A vehicle without a nick
-- name shows its number, so no list has a blank row.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strVehicleNo END AS strNickName,
       strVehicleNo,
       strDriverName,
       CASE WHEN ifnull(chkThisVehicleisHired, 0) <> 0 THEN 'Yes' ELSE 'No' END AS IsHired,
       numOpeningReading
FROM VehicleMaster
