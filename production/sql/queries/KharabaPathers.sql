-- Pathers with their moulding rates for the waste voucher. The shown name is the nick name,
-- or the ledger name for a pather without one, so every pather can be found by typing.
SELECT strNickName, strLedgerName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems
FROM (SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strLedgerName END AS strNickName,
             strLedgerName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems
      FROM Ac_LedgerMaster
      WHERE strSecondaryGroupName = 'Pather')
ORDER BY strNickName COLLATE UPPERCODE
