-- The villages as the ledger master's village list shows them: the nick name (the area name
-- for a village without one, so no row is blank), then the area name the list stands for and
-- the village's freight details.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strAreaName END AS strNickName,
       strAreaName,
       numDistance,
       numFreightRate,
       strFreightBase
FROM Village
