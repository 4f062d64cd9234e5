-- params: datStartDate, datEndDate
-- Income, expenses and profit or loss of every vehicle that has a line in the period, by
-- vehicle number; the figures are the sums of the vehicle's statement lines.
SELECT L.strVehicleNo AS strVehicleNo, round(sum(L.numIncome), 2) AS numIncome,
       round(sum(L.numExpenses), 2) AS numExpenses, round(sum(L.numIncome) - sum(L.numExpenses), 2) AS numProfitLoss
FROM VehicleWise_PL_Lines AS L
GROUP BY L.strVehicleNo
ORDER BY L.strVehicleNo
