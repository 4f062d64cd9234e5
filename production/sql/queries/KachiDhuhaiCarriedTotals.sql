-- params: strLocationName, strPatherName
-- What was carried of a pather's bricks and tiles from a moulding location, after kat, by
-- both carrying forms and over all dates.
SELECT sum(numTotalBriks) AS SumOfnumTotalBriks,
       sum(numTotalTiles) AS SumOfnumTotalTiles
FROM KachiDhuhai
WHERE strLocationName = :strLocationName AND strPatherName = :strPatherName
