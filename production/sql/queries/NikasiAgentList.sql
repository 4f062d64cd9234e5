-- The unloading agents (ledgers of the unloading personnel), shown and taken by the ledger name.
SELECT strLedgerName, strLedgerName AS strLedger
FROM Ac_LedgerMaster
WHERE strSecondaryGroupName = 'Nikasi Personnel'
ORDER BY strLedgerName
