-- params: datStartDate, datEndDate
-- Every firing line of the period with the coal it burned: its lines times the company's
-- average coal per line (the option, 0 when not set). The names are the grid's captions.
SELECT Jalai.datDate AS "Date", Jalai.numVoucherNo AS "Voucher No",
    IFNULL(Jalai.numTotalLinesJalied, 0) AS "Lines Burned",
    IFNULL(Jalai.numTotalLinesJalied, 0) * IFNULL((SELECT CAST(Defs.strValue AS REAL) FROM Defs
        WHERE Defs.strOptionName = 'numCoalSetting_AvgPerLine'), 0) AS "Coal Consumption"
FROM Jalai
WHERE Jalai.datDate >= date(:datStartDate) AND Jalai.datDate < date(:datEndDate, '+1 day')
ORDER BY Jalai.datDate, Jalai.numVoucherNo
