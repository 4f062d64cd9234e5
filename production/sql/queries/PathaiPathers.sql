-- Pathers with their moulding rates and agent. A pather with a nick name is listed twice: as
-- "nick-ledger" and under the ledger name, both rows carrying the ledger name in column 1.
SELECT strNickName, strLedgerName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate,
       numTileP_RatePerItems, strContracterName
FROM (SELECT strNickName || '-' || strLedgerName AS strNickName, strLedgerName, numBrikP_Rate,
             numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems, strContracterName
      FROM Ac_LedgerMaster
      WHERE ifnull(strNickName, '') <> '' AND strSecondaryGroupName = 'Pather'
      UNION ALL
      SELECT strLedgerName AS strNickName, strLedgerName, numBrikP_Rate, numBrikP_RatePerItems,
             numTileP_Rate, numTileP_RatePerItems, strContracterName
      FROM Ac_LedgerMaster
      WHERE strSecondaryGroupName = 'Pather')
ORDER BY strNickName COLLATE UPPERCODE
