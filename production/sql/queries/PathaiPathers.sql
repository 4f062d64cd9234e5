-- Pathers with their moulding rates and agent, one row per pather: "nick-ledger" for a pather
-- with a nick name, else the ledger name; column 1 carries the ledger name, which the list also
-- searches.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName || '-' || strLedgerName ELSE strLedgerName END
           AS strNickName,
       strLedgerName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems,
       strContracterName
FROM Ac_LedgerMaster
WHERE strSecondaryGroupName = 'Pather'
ORDER BY strNickName COLLATE UPPERCODE
