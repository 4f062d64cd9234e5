-- params: datStartDate, datEndDate
-- Every pather's raw stock not yet carried, as the pather-wise summary gives it, and the moulding
-- labour that stock is worth at his own rates (rupees for so many items). A rate for no number of
-- items gives no labour: the cell stays empty rather than dividing by nothing, and so does the
-- total of a pather with an empty part.
SELECT p.strPatherName, p.numBalanceBriks, p.numBalanceTiles, p.numBrikLabour, p.numTileLabour,
    CASE WHEN p.numBrikLabour IS NOT NULL AND p.numTileLabour IS NOT NULL
        THEN printf('%.2f', round(p.numBrikLabour, 2) + round(p.numTileLabour, 2)) END AS numTotalLabour
FROM (SELECT s.strPatherName, s.numBalanceBriks, s.numBalanceTiles,
          CASE WHEN VAL(l.numBrikP_RatePerItems) <> 0
              THEN printf('%.2f', s.numBalanceBriks * VAL(l.numBrikP_Rate) / VAL(l.numBrikP_RatePerItems)) END
              AS numBrikLabour,
          CASE WHEN VAL(l.numTileP_RatePerItems) <> 0
              THEN printf('%.2f', VAL(s.numBalanceTiles) * VAL(l.numTileP_Rate) / VAL(l.numTileP_RatePerItems)) END
              AS numTileLabour
      FROM Ac_LedgerMaster AS l
      INNER JOIN PatherWiseRawStkSmry_Grupd AS s ON l.strLedgerName = s.strPatherName) AS p
ORDER BY p.strPatherName
