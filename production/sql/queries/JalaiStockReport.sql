-- params: strItem, datStartDate, datEndDate
-- One row per fuel lot of the item that firing lines of the period burned from (the item's
-- opening stock at a store, or a purchase unloaded there): when burning from it started and
-- when it was finished (over all its lines), the ghers and lines of the period, its weight,
-- status and source. The view adds a column per line type.
SELECT
    (SELECT MIN(a.datDate) FROM Jalai AS a WHERE a.strItemName = l.strItemName
        AND a.strStockLocation = l.strStockLocation AND IFNULL(a.numStockVoucherNo, 0) = l.numStockVoucherNo)
        AS datStockStart,
    (SELECT MAX(a.datDate) FROM Jalai AS a WHERE a.strItemName = l.strItemName
        AND a.strStockLocation = l.strStockLocation AND IFNULL(a.numStockVoucherNo, 0) = l.numStockVoucherNo
        AND a.strStockStatus = 'Finished') AS datFinishedDate,
    l.strGherNo AS strGherNo, l.strStockLocation AS strStockLocation,
    CASE WHEN l.numStockVoucherNo = 0 THEN
        IFNULL((SELECT SUM(o.numOpeningStock) FROM ItemMaster_OpnStock AS o
            WHERE o.strItemNameOther = l.strItemName AND o.strLocationName = l.strStockLocation), 0)
    ELSE
        IFNULL((SELECT SUM(d.numActualPurchQuantity) FROM PurchaseDetails AS d
            WHERE d.numPurchVoucherNo = l.numStockVoucherNo AND d.strItemNameOther = l.strItemName), 0)
    END AS numWeight,
    CASE WHEN EXISTS (SELECT 1 FROM Jalai AS a WHERE a.strItemName = l.strItemName
        AND a.strStockLocation = l.strStockLocation AND IFNULL(a.numStockVoucherNo, 0) = l.numStockVoucherNo
        AND a.strStockStatus = 'Finished') THEN 'Finished' ELSE 'Running' END AS stockStatus,
    CASE WHEN l.numStockVoucherNo = 0 THEN 'Opening Stock'
    ELSE 'Purchase Bill ' || IFNULL((SELECT p.strBillNo FROM Purchase AS p
        WHERE p.numPurchVoucherNo = l.numStockVoucherNo), l.numStockVoucherNo) END AS strStockSource,
    l.numStockVoucherNo AS numStockVoucherNo, l.numTotalLinesBurn AS numTotalLinesBurn
FROM (
    SELECT Jalai.strItemName, Jalai.strStockLocation, IFNULL(Jalai.numStockVoucherNo, 0) AS numStockVoucherNo,
        group_concat(DISTINCT Jalai.strGherNo) AS strGherNo,
        SUM(IFNULL(Jalai.numTotalLinesJalied, 0)) AS numTotalLinesBurn, MIN(Jalai.datDate) AS datFirst
    FROM Jalai
    WHERE Jalai.strItemName = :strItem AND Jalai.datDate >= date(:datStartDate)
        AND Jalai.datDate < date(:datEndDate, '+1 day')
    GROUP BY Jalai.strItemName, Jalai.strStockLocation, IFNULL(Jalai.numStockVoucherNo, 0)
) AS l
ORDER BY l.datFirst, l.strStockLocation, l.numStockVoucherNo
