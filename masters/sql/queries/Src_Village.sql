-- The villages as the look-up lists read them: one row per village, its nick name or its name first.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strAreaName END AS strNickName,
       strAreaName,
       numDistance,
       numFreightRate,
       strFreightBase
FROM Village
