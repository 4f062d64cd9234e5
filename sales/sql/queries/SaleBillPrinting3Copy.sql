-- params: numVouchNo
-- The printed bill in copies (formats 2 and 3, the ledger's name on the bill): every item line
-- once per copy, the copy's label in strGroup and its place in sort; the original goes to the
-- buyer, the duplicate stays in the office. Head, number and narration as in SaleBillPrinting.
SELECT C.sort AS sort, C.strGroup AS strGroup, B.*
FROM (SELECT 1 AS sort, 'Original' AS strGroup UNION ALL SELECT 2, 'Duplicate') AS C
CROSS JOIN SaleBillPrinting AS B
ORDER BY C.sort, B.numSrNo
