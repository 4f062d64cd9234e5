-- params: datStartDate, datEndDate
-- Each day's unloading of each finished item in the period as long rows (day, item, quantity);
-- the view turns the items into columns named by the item.
SELECT Nikasi.datDate, Nikasi.strItemName, SUM(IFNULL(Nikasi.numTotalNikasi, 0)) AS numQty
FROM Nikasi
WHERE Nikasi.datDate >= date(:datStartDate) AND Nikasi.datDate < date(:datEndDate, '+1 day')
GROUP BY Nikasi.datDate, Nikasi.strItemName
ORDER BY Nikasi.datDate, Nikasi.strItemName
