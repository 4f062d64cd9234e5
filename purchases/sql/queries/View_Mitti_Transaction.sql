-- params: datStartDate, datEndDate
-- One row per load of the raw-earth vouchers of the period; a voucher's loads stay together in
-- the order they were typed. The feet are kept as typed.
SELECT M.numVoucherNo AS numVoucherNo, M.datDate AS datDate, M.strLocationFrom AS strLocationFrom,
       D.strVehicleNo AS strVehicleNo, D.numChallanNo AS numChallanNo, D.strMaterialType AS strMaterialType,
       D.strTime AS strTime, D.strMaterialFeet AS strMaterialFeet, D.strUnloadedLocation AS strUnloadedLocation,
       D.strloadedby AS strloadedby, D.strRemarks AS strRemarks
FROM Mitti_Master AS M
INNER JOIN Mitti_Detail AS D ON D.numVoucherNo = M.numVoucherNo
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numVoucherNo, D.numID
