-- The ledgers as the look-up lists of every voucher read them: one row per ledger.
-- A ledger without a nick name shows its ledger name, so no list has a blank row.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strLedgerName END AS strNickName,
       strLedgerName,
       strSecondaryGroupName,
       numBrikP_Rate,
       numBrikP_RatePerItems,
       numTileP_Rate,
       numTileP_RatePerItems,
       numLabourRate,
       numPerItems,
       strAddress,
       strCity,
       strPhone,
       strVillage
FROM Ac_LedgerMaster
