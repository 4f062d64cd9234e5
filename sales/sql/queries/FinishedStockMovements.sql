-- params:
-- Every movement of a finished item's stock, one row per item and chakka it touches: unloading
-- heaped up in a chakka, a sale bill taking from it with the rora waste written off there, and
-- plus or minus adjustments. An unloading or a bill line not split by chakka moves the item's
-- stock under an empty chakka number, so the chakkas of an item always add up to the item.
-- strKind: N unloading, S sale, A adjustment; numVno is that voucher's number.
SELECT N.datDate AS datDate, N.strItemName AS strItemName, ifnull(D.strChakkaNo, '') AS strChakkaNo,
    ifnull(D.numQtyHeapedUp, 0) AS numNikasi, 0 AS numSale, 0 AS numRoraWaste, 0 AS numAdjusted,
    'N' AS strKind, N.numNikasiVno AS numVno, 'Nikasi' AS strParticulars
FROM Nikasi AS N INNER JOIN NikasiDetails AS D ON D.numNikasiVno = N.numNikasiVno
UNION ALL
SELECT N.datDate, N.strItemName, '', ifnull(N.numTotalNikasi, 0), 0, 0, 0, 'N', N.numNikasiVno, 'Nikasi'
FROM Nikasi AS N
WHERE NOT EXISTS (SELECT 1 FROM NikasiDetails AS D WHERE D.numNikasiVno = N.numNikasiVno)
UNION ALL
SELECT I.datDate, C.strItemName, ifnull(C.strChakkaNo, ''), 0, ifnull(C.numQuantity, 0), ifnull(C.numRoraWaste, 0), 0,
    'S', I.numSaleVoucherNo, ifnull(I.strLedgerName, '')
FROM InvoiceMaster AS I INNER JOIN Invoice_Chakka_Details AS C ON C.numSaleVoucherNo = I.numSaleVoucherNo
UNION ALL
SELECT I.datDate, L.strItemName, '', 0, ifnull(L.numTotalQuantity, 0), 0, 0, 'S', I.numSaleVoucherNo,
    ifnull(I.strLedgerName, '')
FROM InvoiceMaster AS I INNER JOIN InvoiceDetails AS L ON L.numSaleVoucherNo = I.numSaleVoucherNo
WHERE NOT EXISTS (SELECT 1 FROM Invoice_Chakka_Details AS C
    WHERE C.numSaleVoucherNo = I.numSaleVoucherNo AND C.strItemName = L.strItemName)
UNION ALL
SELECT A.datDate, A.strItemName, ifnull(A.strChakkarNo, ''), 0, 0, 0,
    CASE WHEN A.strAdjType = 'Minus' THEN -ifnull(A.numQty, 0) ELSE ifnull(A.numQty, 0) END, 'A', A.numVoucherNo,
    'Stock Adjustment (' || ifnull(A.strAdjType, '') || ')'
FROM StockAdjustment AS A
