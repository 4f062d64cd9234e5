-- params: datStartDate, datEndDate
-- The measured waste (pamayash) of the period as a whole; none of it is recorded as carried away.
SELECT 'Pamayash' AS strPatherName, w.numBrikPam, w.numTilesPam, w.numBrikPam + w.numTilesPam AS numTotalPam,
    0 AS numBriksBhar, 0 AS numTilesBhar, 0 AS numTotalBhar
FROM (SELECT Count(*) AS numVouchers, Sum(IFNULL(numTotalBrikWaste, 0)) AS numBrikPam,
          Sum(IFNULL(numTotalTileWaste, 0)) AS numTilesPam
      FROM Kharaba
      WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day')) AS w
WHERE w.numVouchers > 0
