-- params: datStartDate, datEndDate
-- Each moulding location's raw stock: its opening, what was moulded there and the waste written
-- off there, in bricks and tiles. Without dates (no values given) every voucher counts.
-- Locations keep no opening raw stock yet: the opening is nil.
WITH Period AS (SELECT date(:datStartDate) AS datFrom, date(:datEndDate, '+1 day') AS datTo),
Moved AS (
    SELECT M.strLocationName AS strLocationName, ifnull(D.numTotalBriksMoulded, 0) AS pb,
        ifnull(D.numTotalTilesMoulded, 0) AS pt, 0 AS kb, 0 AS kt
    FROM Pathai_Master AS M INNER JOIN PathaiDetails AS D ON D.numID = M.numID, Period
    WHERE (Period.datFrom IS NULL OR M.datDate >= Period.datFrom) AND (Period.datTo IS NULL OR M.datDate < Period.datTo)
    UNION ALL
    SELECT K.strLocationName, 0, 0, ifnull(K.numTotalBrikWaste, 0), ifnull(K.numTotalTileWaste, 0)
    FROM Kharaba AS K, Period
    WHERE (Period.datFrom IS NULL OR K.datDate >= Period.datFrom) AND (Period.datTo IS NULL OR K.datDate < Period.datTo))
SELECT strLocationName, 0 AS numOpeningBriks, sum(pb) AS numPathaiBriks, sum(kb) AS numKharabaBriks,
    0 AS numOpeningTiles, sum(pt) AS numPathaiTiles, sum(kt) AS numKharabaTiles
FROM Moved
GROUP BY strLocationName
ORDER BY strLocationName
