-- params: strPatherAgent
-- The pathers who work under a pather agent, by name.
SELECT Ac_LedgerMaster.strLedgerName
FROM Ac_LedgerMaster
WHERE Ac_LedgerMaster.strContracterName = :strPatherAgent
ORDER BY Ac_LedgerMaster.strLedgerName
