-- params: datStartDate, datEndDate
-- One row per day of firing in the period: the lines burned and the coal they burned at the
-- company's average coal per line; the day's figures are the sums of its lines in
-- Jalai_Detail_Final. The names are the grid's captions.
SELECT Jalai_Detail_Final."Date" AS "Date", SUM(Jalai_Detail_Final."Lines Burned") AS "Lines Burned",
    SUM(Jalai_Detail_Final."Coal Consumption") AS "Coal Consumption"
FROM Jalai_Detail_Final
GROUP BY Jalai_Detail_Final."Date"
ORDER BY Jalai_Detail_Final."Date"
