-- The carriers as the carrier lists show them: the nick name, or the ledger name for a carrier
-- without one; column 1 is the ledger name the list stands for.
SELECT strNickName, strLedgerName
FROM (SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strLedgerName END AS strNickName,
             strLedgerName
      FROM Ac_LedgerMaster
      WHERE strSecondaryGroupName = 'Carrier')
ORDER BY strNickName COLLATE UPPERCODE, strLedgerName
