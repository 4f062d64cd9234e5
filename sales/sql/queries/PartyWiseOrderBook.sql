-- params: strPartyName
-- A party's orders, each followed by the sale bills delivered against it: the order's row
-- carries what was ordered (positive), each bill's row what it delivered (negative), so the
-- sums of an order's rows are what is still open. Column 2 only orders the rows.
SELECT M.numOrderNo AS [Order No], NULL AS [Bill No], 0 AS SortKey, M.datDate AS [Date],
       '' AS [Bill Ref], M.strRemarks AS [Remarks], 'Order' AS [Particulars],
       M.numTotalQuantity AS [Quantity], M.numTotalAmount AS [Amount]
FROM OrderMaster AS M
WHERE M.strLedgerName = :strPartyName
UNION ALL
SELECT M.numOrderNo, I.numSaleVoucherNo, 1, I.datDate, I.strBillNo, I.strNaration, 'Sale',
       0 - ifnull((SELECT sum(D.numTotalQuantity) FROM InvoiceDetails AS D
                   WHERE D.numSaleVoucherNo = I.numSaleVoucherNo), 0),
       0 - ifnull(I.numGrossAmount, 0)
FROM OrderMaster AS M INNER JOIN InvoiceMaster AS I ON I.numOrderNo = M.numOrderNo
WHERE M.strLedgerName = :strPartyName
ORDER BY 1, 3, 4, 2
