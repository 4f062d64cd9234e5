-- params: strLocationName, strPatherName
-- What a pather moulded at a moulding location, over all dates: the most that can be carried
-- of his bricks and tiles from there.
SELECT sum(D.numTotalBriksMoulded) AS numTotalBriksMoulded,
       sum(D.numTotalTilesMoulded) AS numTotalTilesMoulded
FROM PathaiDetails AS D
INNER JOIN Pathai_Master AS M ON M.numID = D.numID
WHERE M.strLocationName = :strLocationName AND D.strPatherName = :strPatherName
