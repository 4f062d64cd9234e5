-- params: strVehicle, datStartDate, datEndDate
-- The income and expense lines of one vehicle in the period.
SELECT L.datDate AS datDate, L.numSaleVoucherNo AS numSaleVoucherNo, L.strType AS strType,
       L.strParticulars AS strParticulars, L.numIncome AS numIncome, L.numExpenses AS numExpenses
FROM VehicleWise_PL_Lines AS L
WHERE L.strVehicleNo = :strVehicle
