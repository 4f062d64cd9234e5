-- params: datStartDate, datEndDate
-- Each date of the period with moulding, carrying or loading: the bricks and tiles moulded (as
-- the moulding vouchers hold them, waste not deducted), carried to the sheds and loaded into the
-- kiln that day, and what was carried less what was loaded.
WITH Period AS (SELECT date(:datStartDate) AS datFrom, date(:datEndDate, '+1 day') AS datTo),
Stages AS (
    SELECT date(P.datDate) AS datDay, ifnull(P.numTotalBriks, 0) AS pb, ifnull(P.numTotalTiles, 0) AS pt, 0 AS db,
        0 AS dt, 0 AS bb, 0 AS bt
    FROM Pathai_Master AS P, Period WHERE P.datDate >= Period.datFrom AND P.datDate < Period.datTo
    UNION ALL
    SELECT date(K.datDate), 0, 0, ifnull(K.numTotalBriks, 0), ifnull(K.numTotalTiles, 0), 0, 0
    FROM KachiDhuhai AS K, Period WHERE K.datDate >= Period.datFrom AND K.datDate < Period.datTo
    UNION ALL
    SELECT date(B.datDate), 0, 0, 0, 0, ifnull(B.numTotalBriksFilled, 0), ifnull(B.numTotalTilesFilled, 0)
    FROM Bharai AS B, Period WHERE B.datDate >= Period.datFrom AND B.datDate < Period.datTo)
SELECT datDay AS datDate, sum(pb) AS numBrikPathai, sum(db) AS numBrikDhuhai, sum(bb) AS numBrikBharai,
    sum(db) - sum(bb) AS numBrikDifference, sum(pt) AS numTilePathai, sum(dt) AS numTileDhuhai,
    sum(bt) AS numTileBharai, sum(dt) - sum(bt) AS numTileDifference
FROM Stages
GROUP BY datDay
ORDER BY datDay
