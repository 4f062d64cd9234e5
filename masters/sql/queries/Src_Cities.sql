-- The cities as the look-up lists read them: one row per city, its nick name or its name first.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strCity END AS strNickName,
       strCity,
       numDistance,
       numFreightRate,
       strFreightBase
FROM Cities
