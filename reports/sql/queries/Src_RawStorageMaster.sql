-- params:
-- The raw-storage sheds: the name shown (the nick name, else the name), the shed's name that the
-- vouchers carry, and its opening raw stock.
SELECT IFNULL(NULLIF(strNickName, ''), strLocationName) AS strNickName, strLocationName AS strRawStorageLocationID,
    IFNULL(numOpeningRawBriks, 0) AS numOpeningBriks, IFNULL(numOpeningRawTiles, 0) AS numOpeningTiles
FROM LocationMaster
WHERE strLocationFor = 'Kachi Bharai'
