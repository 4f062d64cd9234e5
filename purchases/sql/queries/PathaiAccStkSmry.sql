-- params:
-- Every accessory of the master with its quantity available, the quantity issued on every issue
-- line naming it (empty when never issued) and the balance, an empty quantity counting 0. Lines
-- of an accessory the master does not hold count nowhere.
SELECT A.strAccessoryName AS strAccessoryName, A.numTotalQtyAvailable AS numAvailableQty, U.numIssuedQty AS numIssuedQty,
       ifnull(A.numTotalQtyAvailable, 0) - ifnull(U.numIssuedQty, 0) AS numBalance
FROM AccessoryMaster AS A
    LEFT JOIN (SELECT D.strAccessoryName AS strAccessoryName, sum(D.numQuantity) AS numIssuedQty
               FROM AccessoryIssueDetail AS D GROUP BY D.strAccessoryName) AS U
        ON U.strAccessoryName = A.strAccessoryName
ORDER BY A.strAccessoryName
