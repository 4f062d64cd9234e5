-- params: datStartDate, datEndDate
-- The goods that left on the period's bills: one row per bill, chakka and item, with the bill's
-- rate of the item (its first line of that item). A bill split chakka-wise gives its chakkas; a
-- bill without a split gives its item lines under no chakka, so its challan still shows.
SELECT G.numSaleVoucherNo AS numSaleVoucherNo, G.strChakkaNo AS strChakkaNo, G.strItemName AS strItemName,
       G.numQty AS numQty, G.numRate AS numRate
FROM (SELECT M.datDate AS datDate, C.numSaleVoucherNo AS numSaleVoucherNo, ifnull(C.strChakkaNo, '') AS strChakkaNo,
             C.strItemName AS strItemName, sum(ifnull(C.numQuantity, 0)) AS numQty,
             (SELECT D.numRate FROM InvoiceDetails AS D
              WHERE D.numSaleVoucherNo = C.numSaleVoucherNo AND D.strItemName = C.strItemName
              ORDER BY D.numSrNo LIMIT 1) AS numRate
      FROM InvoiceMaster AS M
      INNER JOIN Invoice_Chakka_Details AS C ON C.numSaleVoucherNo = M.numSaleVoucherNo
      WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
      GROUP BY C.numSaleVoucherNo, ifnull(C.strChakkaNo, ''), C.strItemName
      UNION ALL
      SELECT M.datDate, D.numSaleVoucherNo, '', D.strItemName, sum(ifnull(D.numTotalQuantity, 0)),
             (SELECT F.numRate FROM InvoiceDetails AS F
              WHERE F.numSaleVoucherNo = D.numSaleVoucherNo AND F.strItemName = D.strItemName
              ORDER BY F.numSrNo LIMIT 1)
      FROM InvoiceMaster AS M
      INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
      WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
        AND NOT EXISTS (SELECT 1 FROM Invoice_Chakka_Details AS X WHERE X.numSaleVoucherNo = M.numSaleVoucherNo)
      GROUP BY D.numSaleVoucherNo, D.strItemName) AS G
ORDER BY G.numSaleVoucherNo, CAST(G.strChakkaNo AS INTEGER), G.strChakkaNo, G.strItemName
