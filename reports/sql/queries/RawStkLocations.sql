-- params:
-- The stock locations: the moulding grounds have ledgers of their own, by pather.
SELECT strLocationName, strLocationName AS strLocationID
FROM LocationMaster
WHERE strLocationFor = 'Stock'
ORDER BY strLocationName
