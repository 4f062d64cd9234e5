-- params: strGroup, datStartDate, datEndDate, numBalanceType
-- The ledgers of one secondary group over a period, read against the trial-balance work table
-- just filled for that period on this connection (a ledger without movements has no row there
-- and counts nil). Opening and closing are signed, debit positive; a nil balance reads "Dr".
-- numBalanceType: 1 keeps debit closings (nil included), 2 credit closings, anything else all.
SELECT strLedgerName,
       printf('%.2f', abs(O)) || CASE WHEN O >= 0 THEN ' Dr' ELSE ' Cr' END AS OpeningBalance,
       printf('%.2f', abs(D)) AS Debit,
       printf('%.2f', abs(C)) AS Credit,
       printf('%.2f', abs(O + D - C)) || CASE WHEN O + D - C >= 0 THEN ' Dr' ELSE ' Cr' END AS ClosingBalance,
       ifnull(strAddress, '') AS strAddress,
       ifnull(strPhone, '') AS strPhone
FROM (SELECT L.strLedgerName AS strLedgerName, L.strAddress AS strAddress, L.strPhone AS strPhone,
             CASE WHEN L.strDrCr = 'Dr'
                  THEN ifnull(L.numOpeningBalance, 0) + ifnull(T.numTotalDrAmtAdB4, 0) - ifnull(T.numTotalCrAmtAdB4, 0)
                  ELSE ifnull(T.numTotalDrAmtAdB4, 0) - (ifnull(T.numTotalCrAmtAdB4, 0) + ifnull(L.numOpeningBalance, 0))
             END AS O,
             ifnull(T.numTotalDrAmt, 0) AS D,
             ifnull(T.numTotalCrAmt, 0) AS C
      FROM Ac_qryLM_Combined AS L
      LEFT JOIN temp.Ac_Temp_TB AS T ON T.strLedgerName = L.strLedgerName
      WHERE L.strSecondaryGroupName = :strGroup)
WHERE NOT (:numBalanceType = 1 AND O + D - C < 0) AND NOT (:numBalanceType = 2 AND O + D - C >= 0)
ORDER BY strLedgerName
