-- Every ledger's balance at the period's end, on its side, for the statements: the opening
-- balance plus every movement up to the last day (the trial balance's own arithmetic, so the
-- statements and the trial balance agree to the paisa). A ledger of a group the book does not
-- know stands on the sheet rather than nowhere.
-- params: datStartDate, datEndDate
SELECT B.strLedgerName AS strLedgerName,
       B.strSecondaryGroupName AS strSecondaryGroupName,
       B.strShowIn AS strShowIn,
       B.strPrimaryGroupName AS strPrimaryGroupName,
       B.numHierarchyNo AS numHierarchyNo,
       CASE WHEN B.Bal > 0 THEN B.Bal ELSE 0 END AS Dr,
       CASE WHEN B.Bal < 0 THEN -B.Bal ELSE 0 END AS Cr
FROM (SELECT M.strLedgerName AS strLedgerName,
             ifnull(M.strSecondaryGroupName, '') AS strSecondaryGroupName,
             upper(ifnull(nullif(G.strShowIn, ''), 'BS')) AS strShowIn,
             ifnull(G.strPrimaryGroupName, '') AS strPrimaryGroupName,
             ifnull(P.numHierarchyNo, 0) AS numHierarchyNo,
             round(CASE WHEN upper(trim(M.strDrCr)) = 'CR' THEN -ifnull(M.numOpeningBalance, 0)
                        ELSE ifnull(M.numOpeningBalance, 0) END
                   + ifnull(D.Dr, 0) - ifnull(C.Cr, 0), 2) + 0.0 AS Bal
      FROM Ac_LedgerMaster AS M
      LEFT JOIN (SELECT LedgerID, ifnull(TotalDrAmtAdB4, 0) + ifnull(TotalDrAmt, 0) AS Dr FROM Ac_qryTB_New_Dr) AS D
             ON D.LedgerID = M.strLedgerName
      LEFT JOIN (SELECT LedgerID, ifnull(TotalCrAmtAdB4, 0) + ifnull(TotalCrAmt, 0) AS Cr FROM Ac_qryTB_New_Cr) AS C
             ON C.LedgerID = M.strLedgerName
      LEFT JOIN Ac_SecondaryGroups AS G ON G.strSecondaryGroupName = M.strSecondaryGroupName
      LEFT JOIN Ac_PrimaryGroups AS P ON P.strPrimaryGroupName = G.strPrimaryGroupName) AS B
