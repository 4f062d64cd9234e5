-- The ledgers of one group with their balance at the period's end on its side, as the balance
-- sheet shows them (ledgers without a balance left out), by name.
-- params: strGroup, datStartDate, datEndDate
SELECT 0 AS numSrNo,
       strLedgerName,
       CASE WHEN Dr > 0 THEN printf('%.2f', Dr) ELSE '' END AS Dr,
       CASE WHEN Cr > 0 THEN printf('%.2f', Cr) ELSE '' END AS Cr
FROM Ac_qry4PL_BS
WHERE strSecondaryGroupName = :strGroup AND Dr + Cr > 0
ORDER BY strLedgerName
