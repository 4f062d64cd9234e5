-- Moulding locations for the searchable list (ordered as its search compares).
SELECT DISTINCT strLocationName FROM LocationMaster
WHERE strLocationFor = 'Pather'
ORDER BY strLocationName COLLATE UPPERCODE
