-- params: datStartDate, datEndDate
-- The quantity the period's bills took from each chakka, in chakka order.
SELECT C.strChakkaNo AS strChakkaNo, sum(ifnull(C.numQuantity, 0)) AS numQty
FROM InvoiceMaster AS M
INNER JOIN Invoice_Chakka_Details AS C ON C.numSaleVoucherNo = M.numSaleVoucherNo
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
  AND ifnull(C.strChakkaNo, '') <> ''
GROUP BY C.strChakkaNo
ORDER BY CAST(C.strChakkaNo AS INTEGER), C.strChakkaNo
