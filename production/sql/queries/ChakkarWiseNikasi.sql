-- params: strChakkarNo, datStartDate, datEndDate
-- The unloading vouchers of one chakkar in the period, their quantity under bricks or tiles by
-- the item's category (every item not a tile counts as bricks), in date order.
SELECT Nikasi.datDate, Nikasi.numNikasiVno, Nikasi.strItemName,
    CASE WHEN IFNULL(FinishedItems_Master.strCategory, '') = 'Tile' THEN NULL ELSE Nikasi.numTotalNikasi END AS numBriks,
    CASE WHEN IFNULL(FinishedItems_Master.strCategory, '') = 'Tile' THEN Nikasi.numTotalNikasi ELSE NULL END AS numTiles,
    Nikasi.strRemarks
FROM Nikasi LEFT JOIN FinishedItems_Master ON FinishedItems_Master.strItemName = Nikasi.strItemName
WHERE Nikasi.strChakkarNo = :strChakkarNo AND Nikasi.datDate >= date(:datStartDate)
    AND Nikasi.datDate < date(:datEndDate, '+1 day')
ORDER BY Nikasi.datDate, Nikasi.numNikasiVno
