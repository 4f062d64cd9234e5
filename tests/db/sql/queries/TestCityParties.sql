-- params: strCity
-- updates: Party
SELECT numPartyID, strPartyName, strCity, dblBalance FROM Party WHERE strCity = :strCity ORDER BY strPartyName
