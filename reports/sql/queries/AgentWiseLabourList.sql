-- params: strAgentName, datStartDate, datEndDate
-- The labourers of an agent (pathers and carriers whose contractor he is) with the labour their
-- ledgers were credited in the period by the documents that earn labour: moulding, carrying,
-- waste and unloading. A pather who moulded in the period worked under the agent and is listed
-- even when his moulding earned nothing yet (paid on carried bricks, none carried).
SELECT L.strLedgerName, L.strAddress, L.strCity, L.strPhone, L.strState,
    round(SUM(U.numCr), 2) AS numTotalLabour
FROM Ac_LedgerMaster AS L INNER JOIN (
    SELECT M.strLedgerName AS strLedgerName, M.numCr AS numCr
    FROM Ac_qryMovements AS M
    WHERE M.strSource IN ('PathaiDetails', 'KachiDhuhai', 'KachiDhuhai_CarrierDetail', 'Kharaba', 'NikasiLabourDetail')
        AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT D.strPatherName, 0
    FROM Pathai_Master AS P INNER JOIN PathaiDetails AS D ON D.numID = P.numID
    WHERE P.datDate >= date(:datStartDate) AND P.datDate < date(:datEndDate, '+1 day')
) AS U ON U.strLedgerName = L.strLedgerName
WHERE L.strContracterName = :strAgentName
GROUP BY L.strLedgerName, L.strAddress, L.strCity, L.strPhone, L.strState
ORDER BY L.strLedgerName
