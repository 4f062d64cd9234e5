-- params: datStartDate, datEndDate
-- The pawa lines laid on each day of the period.
SELECT P.datDate AS datDate, P.strPawaName AS strPawaName, ifnull(P.numQty, 0) AS numQuantity,
    ifnull(P.numChappa, 0) AS numChappaQty
FROM KachiDhuhai_PawaDetail AS P
WHERE P.datDate >= date(:datStartDate) AND P.datDate < date(:datEndDate, '+1 day')
