-- params: strChakkarNo, datStartDate, datEndDate
-- The unloading vouchers of one chakkar in the period, their quantity under bricks or tiles by
-- the item's category as the overall summary reads it ("Brik" bricks, "Tile" tiles, written
-- exactly; any other item neither), in date order.
SELECT Nikasi.datDate, Nikasi.numNikasiVno, Nikasi.strItemName,
    CASE WHEN FinishedItems_Master.strCategory = 'Brik' COLLATE BINARY THEN Nikasi.numTotalNikasi
         ELSE NULL END AS numBriks,
    CASE WHEN FinishedItems_Master.strCategory = 'Tile' COLLATE BINARY THEN Nikasi.numTotalNikasi
         ELSE NULL END AS numTiles,
    Nikasi.strRemarks
FROM Nikasi LEFT JOIN FinishedItems_Master ON FinishedItems_Master.strItemName = Nikasi.strItemName
WHERE Nikasi.strChakkarNo = :strChakkarNo AND Nikasi.datDate >= date(:datStartDate)
    AND Nikasi.datDate < date(:datEndDate, '+1 day')
ORDER BY Nikasi.datDate, Nikasi.numNikasiVno
