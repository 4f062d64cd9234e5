-- params: datStartDate, datEndDate
-- Every firing line of the period, in date and voucher order.
SELECT Jalai.numVoucherNo, Jalai.datDate, Jalai.strLineType, Jalai.numTotalLinesJalied, Jalai.strGherNo,
    Jalai.strItemName, Jalai.strStockLocation, Jalai.strStockStatus, Jalai.strRemarks
FROM Jalai
WHERE Jalai.datDate >= date(:datStartDate) AND Jalai.datDate < date(:datEndDate, '+1 day')
ORDER BY Jalai.datDate, Jalai.numVoucherNo
