-- params:
-- The locations that hold raw stock of their own: the moulding grounds and the stock locations.
SELECT strLocationName, strLocationName AS strLocationID
FROM LocationMaster
WHERE strLocationFor IN ('Pather', 'Stock')
ORDER BY strLocationName
