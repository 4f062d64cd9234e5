-- Bills dated within a period, with the party's name.
-- params: datStartDate, datEndDate
SELECT b.numBillNo, b.datDate, p.strPartyName, b.dblAmount
FROM Bill b
JOIN Party p ON p.numPartyID = b.numPartyID
WHERE b.datDate BETWEEN :datStartDate AND :datEndDate
