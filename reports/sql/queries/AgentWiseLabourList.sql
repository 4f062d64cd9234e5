-- params: strAgentName, datStartDate, datEndDate
-- The labourers of an agent (pathers and carriers whose contractor he is) with the labour their
-- ledgers were credited in the period by the documents that earn labour: moulding, carrying,
-- waste and unloading. Only labourers with labour in the period are listed.
SELECT L.strLedgerName, L.strAddress, L.strCity, L.strPhone, L.strState,
    round(SUM(M.numCr), 2) AS numTotalLabour
FROM Ac_LedgerMaster AS L INNER JOIN Ac_qryMovements AS M ON M.strLedgerName = L.strLedgerName
WHERE L.strContracterName = :strAgentName
    AND M.strSource IN ('PathaiDetails', 'KachiDhuhai', 'KachiDhuhai_CarrierDetail', 'Kharaba', 'NikasiLabourDetail')
    AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
GROUP BY L.strLedgerName, L.strAddress, L.strCity, L.strPhone, L.strState
HAVING SUM(M.numCr) <> 0
ORDER BY L.strLedgerName
