-- The pathers as every pather list shows them: the nick name, or the ledger name for a pather
-- without one, so no pather is a blank row; column 1 is the ledger name the list stands for.
-- Their moulding rates follow for the forms that price a pather's work.
SELECT strNickName, strLedgerName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems
FROM (SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strLedgerName END AS strNickName,
             strLedgerName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems
      FROM Ac_LedgerMaster
      WHERE strSecondaryGroupName = 'Pather')
ORDER BY strNickName COLLATE UPPERCODE, strLedgerName
